# Shared part of the two Windows toolchains: Debian's mingw-w64 cross compilers for the triple
# that the including toolchain file names in GALDMERE_MINGW_TRIPLE.
#
# The POSIX-threads flavour of the compilers: the engine uses std::thread, which the Win32 flavour
# of GCC 12 lacks. Everything is linked statically (the C++ runtime, the threads library and the
# cross-built libraries), so the program needs no DLL beside it but the system's own.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_C_COMPILER ${GALDMERE_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${GALDMERE_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${GALDMERE_MINGW_TRIPLE}-windres)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# The game's libraries are cross-built from Debian's source packages by
# Tools/build-windows-deps.sh, which keeps them in the user's cache folder. Unless
# GALDMERE_WINDOWS_DEPS already names them (or GALDMERE_WINDOWS_NO_DEPS says that none are
# needed), a configure runs the script (it returns at once when the cache holds the current
# versions) and remembers where they are.
# Inner configures (compiler checks) see the same libraries.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES GALDMERE_WINDOWS_DEPS GALDMERE_WINDOWS_NO_DEPS)
if(NOT GALDMERE_WINDOWS_NO_DEPS AND (NOT GALDMERE_WINDOWS_DEPS OR NOT IS_DIRECTORY "${GALDMERE_WINDOWS_DEPS}/lib/pkgconfig"))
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

# Headers and libraries come only from the cross compiler's own tree and the cross-built
# libraries; programs that run during the build come from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${GALDMERE_MINGW_TRIPLE} ${GALDMERE_WINDOWS_DEPS})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config answers for the cross-built libraries only, never for the build machine's.
if(GALDMERE_WINDOWS_DEPS)
  set(ENV{PKG_CONFIG_LIBDIR} ${GALDMERE_WINDOWS_DEPS}/lib/pkgconfig)
else()
  set(ENV{PKG_CONFIG_LIBDIR} /nonexistent)
endif()
set(ENV{PKG_CONFIG_PATH} "")
