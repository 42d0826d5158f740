# The pictures, music, sounds and font the game loads are made from Debian's free packages, never kept
# in the repository: Content/Assets.manifest names, for each resource, its package file and its
# conversion, and Tools/build-assets.py writes them beside the program, below its search paths
# ("Assets/1920x1080", "Audio/Sounds", "Audio/Music", "Fonts"). A missing package or tool is said in
# one line and gives plain faces, so the build and its tests go on without the art.

# Debian's own interpreter, where Pillow (python3-pil) is installed; another python3 on the PATH may
# lack it.
find_program(GALDMERE_PYTHON3 NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(NOT GALDMERE_PYTHON3)
  find_program(GALDMERE_PYTHON3 NAMES python3)
endif()

set(galdmere_assets_manifest ${CMAKE_SOURCE_DIR}/Content/Assets.manifest)

# The resources made are kept in the user's cache folder too, so that the other build folders of a
# machine (sanitizers, Windows) take them instead of converting them again. Empty: none kept.
if(DEFINED ENV{XDG_CACHE_HOME} AND NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
  set(galdmere_asset_store_default $ENV{XDG_CACHE_HOME}/galdmere/assets)
elseif(DEFINED ENV{HOME})
  set(galdmere_asset_store_default $ENV{HOME}/.cache/galdmere/assets)
else()
  set(galdmere_asset_store_default "")
endif()
set(GALDMERE_ASSET_STORE "${galdmere_asset_store_default}" CACHE PATH
    "Where the made art, music and sounds are kept for every build folder of this machine (empty: nowhere)")
if(NOT GALDMERE_PYTHON3)
  message(STATUS "Assets: no python3 found; the game runs with its placeholder faces and no sound files")
else()
  # Run on every build: the tool itself keeps what is unchanged, and so takes up a package that was
  # installed after an earlier build fell back to plain faces.
  add_custom_target(galdmere_assets ALL
    COMMAND ${GALDMERE_PYTHON3} ${CMAKE_SOURCE_DIR}/Tools/build-assets.py ${galdmere_assets_manifest} ${CMAKE_BINARY_DIR}
            ${GALDMERE_ASSET_STORE}
    COMMENT "Making the art, music, sounds and font of Content/Assets.manifest"
    VERBATIM)
  add_dependencies(Galdmere galdmere_assets)
endif()

# The manifest covers every picture, sound and track the game names, and the build step keeps its
# promises (plain faces for a missing package, a clear stop for a malformed line).
if(GALDMERE_TESTS AND GALDMERE_PYTHON3)
  add_test(NAME Assets.ManifestAndBuildStep
    COMMAND ${GALDMERE_PYTHON3} ${CMAKE_SOURCE_DIR}/Tests/Assets/test_assets.py ${CMAKE_SOURCE_DIR})
endif()
