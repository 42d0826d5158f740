# 32-bit Windows with Debian's mingw-w64: the toolchain of Galdmere.exe (the "windows" preset).
#
# The game's libraries are cross-built from Debian's source packages by
# Tools/build-windows-deps.sh, which keeps them in the user's cache folder. Unless
# GALDMERE_WINDOWS_DEPS already names them, a configure runs the script (it returns at
# once when the cache holds the current versions) and remembers where they are.

set(GALDMERE_MINGW_TRIPLE i686-w64-mingw32)
set(CMAKE_SYSTEM_PROCESSOR i686)

# Inner configures (compiler checks) see the same libraries.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES GALDMERE_WINDOWS_DEPS)
if(NOT GALDMERE_WINDOWS_DEPS OR NOT IS_DIRECTORY "${GALDMERE_WINDOWS_DEPS}/lib/pkgconfig")
  execute_process(
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/../Tools/build-windows-deps.sh --print-prefix ${GALDMERE_MINGW_TRIPLE}
    OUTPUT_VARIABLE galdmere_deps_prefix
    OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE galdmere_deps_result)
  if(NOT galdmere_deps_result EQUAL 0 OR NOT IS_DIRECTORY "${galdmere_deps_prefix}")
    message(FATAL_ERROR "The Windows libraries could not be built (Tools/build-windows-deps.sh)")
  endif()
  set(GALDMERE_WINDOWS_DEPS ${galdmere_deps_prefix} CACHE PATH
      "The cross-built Windows libraries (Tools/build-windows-deps.sh)" FORCE)
endif()

include(${CMAKE_CURRENT_LIST_DIR}/Toolchain-mingw-w64.cmake)
