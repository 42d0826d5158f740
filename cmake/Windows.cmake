# The Windows program (the "windows" preset with cmake/Toolchain-i686-w64-mingw32.cmake): the same
# game with the entry and the directory listing of Source/Platform/Windows in place of the Linux
# ones, a GUI-subsystem program carrying its icon, version and manifest resources.
if(NOT WIN32)
  return()
endif()

enable_language(RC)
include(${CMAKE_SOURCE_DIR}/cmake/Modules/HostProgram.cmake)
set(galdmere_windows_dir ${CMAKE_SOURCE_DIR}/Source/Platform/Windows)

# Windows 7 and later; no min and max macros from the system headers.
target_compile_definitions(galdmere_options INTERFACE _WIN32_WINNT=0x0601 NOMINMAX WIN32_LEAN_AND_MEAN)

# The engine's file, folder and environment calls through the system's wide forms.
file(GLOB galdmere_engine_windows_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/Engine/Platform/Windows/*.cpp)
if(galdmere_engine_windows_sources)
  target_sources(engine PRIVATE ${galdmere_engine_windows_sources})
endif()
# SHGetKnownFolderPath and its folder ids.
target_link_libraries(engine PUBLIC shell32 ole32 uuid)

# Sound goes through PortAudio when the cross-built libraries have it (the package registry may
# not give its source); without it the program plays silently and says so.
get_target_property(galdmere_engine_sources engine SOURCES)
list(FILTER galdmere_engine_sources EXCLUDE REGEX "/Engine/Audio/OpenAL[^/]*\\.cpp$")
pkg_check_modules(GALDMERE_PORTAUDIO QUIET IMPORTED_TARGET portaudio-2.0)
if(GALDMERE_PORTAUDIO_FOUND)
  target_link_libraries(engine PUBLIC PkgConfig::GALDMERE_PORTAUDIO)
  target_compile_definitions(Galdmere PRIVATE GALDMERE_PORTAUDIO)
else()
  message(STATUS "Windows: the cross-built libraries have no PortAudio; Galdmere.exe is built without sound")
  list(FILTER galdmere_engine_sources EXCLUDE REGEX "/Engine/Audio/PortAudio[^/]*\\.cpp$")
endif()
set_property(TARGET engine PROPERTY SOURCES ${galdmere_engine_sources})

# The icon: the helmet of a knight's portrait of the game's art (Debian's wesnoth-1.16-data), with
# its transparency, at the sizes Explorer and the task bar show (16, 32, 48 and 256 pixels; the
# largest stored as PNG, as Windows expects), put together by icoutils; a plain generated one
# where the art, Pillow or the tool is not installed.
set(galdmere_icon ${CMAKE_BINARY_DIR}/Windows/Galdmere.ico)
set(galdmere_icon_art /usr/share/games/wesnoth/1.16/data/core/images/portraits/humans/knight.png)
find_program(GALDMERE_ICOTOOL icotool)
if(GALDMERE_PYTHON3)
  execute_process(COMMAND ${GALDMERE_PYTHON3} -c "import PIL" RESULT_VARIABLE galdmere_no_pillow OUTPUT_QUIET ERROR_QUIET)
else()
  set(galdmere_no_pillow 1)
endif()
if(EXISTS ${galdmere_icon_art} AND GALDMERE_ICOTOOL AND galdmere_no_pillow EQUAL 0)
  set(galdmere_icon_dir ${CMAKE_BINARY_DIR}/Windows/Icon)
  add_custom_command(OUTPUT ${galdmere_icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${galdmere_icon_dir}
    COMMAND ${GALDMERE_PYTHON3} ${CMAKE_SOURCE_DIR}/Tools/make-icon-pictures.py ${galdmere_icon_art} 55,0,245,190
            ${galdmere_icon_dir} 16 32 48 256
    COMMAND ${GALDMERE_ICOTOOL} --create --output=${galdmere_icon} ${galdmere_icon_dir}/icon-16.png
            ${galdmere_icon_dir}/icon-32.png ${galdmere_icon_dir}/icon-48.png --raw=${galdmere_icon_dir}/icon-256.png
    DEPENDS ${galdmere_icon_art} ${CMAKE_SOURCE_DIR}/Tools/make-icon-pictures.py
    COMMENT "Making the program's icon from the game's art"
    VERBATIM)
else()
  message(STATUS "Windows: no wesnoth-1.16-data, Pillow or icoutils; Galdmere.exe gets a plain placeholder icon")
  galdmere_host_program(galdmere_placeholder_icon MakePlaceholderIcon
    SOURCES ${CMAKE_SOURCE_DIR}/Tools/MakePlaceholderIcon.cpp)
  add_custom_command(OUTPUT ${galdmere_icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/Windows
    COMMAND ${galdmere_placeholder_icon} ${galdmere_icon}
    DEPENDS ${galdmere_placeholder_icon}
    COMMENT "Making the program's placeholder icon"
    VERBATIM)
endif()
add_custom_target(galdmere_windows_icon DEPENDS ${galdmere_icon})

# The program: the Windows entry and the resource script, whose icon and manifest the resource
# compiler finds through the include path.
set(galdmere_resource_script ${galdmere_windows_dir}/Galdmere.rc)
set_source_files_properties(${galdmere_resource_script} PROPERTIES
  OBJECT_DEPENDS "${galdmere_icon};${galdmere_windows_dir}/Galdmere.manifest")
set_property(TARGET Galdmere PROPERTY SOURCES
  ${galdmere_windows_dir}/WindowsMain.cpp ${galdmere_windows_dir}/WindowsArguments.cpp ${galdmere_resource_script})
set_property(TARGET Galdmere PROPERTY WIN32_EXECUTABLE ON)
target_include_directories(Galdmere PRIVATE ${CMAKE_BINARY_DIR}/Windows ${galdmere_windows_dir})
# wWinMain is the entry; CommandLineToArgvW lives in shell32.
target_link_options(Galdmere PRIVATE -municode)
target_link_libraries(Galdmere PRIVATE shell32)
# The threads library that the compiler's runtime asks for (-lpthread) is the cross-built one,
# without assertion texts: the linker looks here before the toolchain's own folders.
target_link_directories(Galdmere BEFORE PRIVATE ${GALDMERE_WINDOWS_DEPS}/lib)
add_dependencies(Galdmere galdmere_windows_icon)

# The Windows program as a player gets it, written by every build: the folder Galdmere-Windows-<cpu>
# with the stripped Galdmere.exe, every resource folder it reads, the licence and the credits
# (nothing else), and its zip, both in the build folder; the symbols stay beside them in
# Galdmere.debug.
set(GALDMERE_WINDOWS_RELEASE ${CMAKE_BINARY_DIR}/Galdmere-Windows-${CMAKE_SYSTEM_PROCESSOR})
find_program(GALDMERE_ZIP zip REQUIRED)
# The compiler's runtime that -static links into the program, for the credits: the C++ library,
# GCC's own and the MinGW-w64 start-up code (the threads library is among the cross-built ones).
set(galdmere_runtimes "")
foreach(option -print-file-name=libstdc++.a -print-libgcc-file-name -print-file-name=crt2.o)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${option} OUTPUT_VARIABLE runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
  list(APPEND galdmere_runtimes ${runtime})
endforeach()
list(JOIN galdmere_runtimes "$<SEMICOLON>" galdmere_runtimes)
add_custom_target(galdmere_windows_release ALL
  COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:Galdmere> -DOBJCOPY=${CMAKE_OBJCOPY} -DZIP_TOOL=${GALDMERE_ZIP}
          -DBUILD_DIR=${CMAKE_BINARY_DIR} -DRELEASE_DIR=${GALDMERE_WINDOWS_RELEASE}
          -DSYMBOLS=${CMAKE_BINARY_DIR}/Galdmere.debug -DZIP=${GALDMERE_WINDOWS_RELEASE}.zip
          "-DRESOURCES=Assets$<SEMICOLON>Audio$<SEMICOLON>Fonts$<SEMICOLON>Localization"
          -DLICENSE=${CMAKE_SOURCE_DIR}/LICENSE -DCREDITS=${GALDMERE_CREDITS}
          -DTEXT_TABLE=${CMAKE_SOURCE_DIR}/Content/Localization/Localization.csv
          -DMANIFEST=${CMAKE_SOURCE_DIR}/Content/Assets.manifest -DDEPS=${GALDMERE_WINDOWS_DEPS}
          "-DRUNTIMES=${galdmere_runtimes}"
          -P ${CMAKE_SOURCE_DIR}/cmake/Modules/WindowsRelease.cmake
  COMMENT "Writing the Windows program's folder and zip"
  VERBATIM)
add_dependencies(galdmere_windows_release Galdmere galdmere_layouts galdmere_localization_table)
if(TARGET galdmere_assets)
  add_dependencies(galdmere_windows_release galdmere_assets)
endif()
