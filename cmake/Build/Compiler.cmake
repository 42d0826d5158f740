# The compiler launcher and the linker, chosen before any target exists.

# ccache, when installed: a machine that keeps its cache rebuilds only what changed, and a cold
# cache (as on CI) costs only its bookkeeping. Files compiled with a precompiled header are cached
# only when ccache may ignore the macros and time stamps it cannot see through that header.
option(GALDMERE_CCACHE "Compile through ccache when it is installed" ON)
if(GALDMERE_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  find_program(GALDMERE_CCACHE_PROGRAM ccache)
  if(GALDMERE_CCACHE_PROGRAM)
    set(CMAKE_C_COMPILER_LAUNCHER ${GALDMERE_CCACHE_PROGRAM})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${GALDMERE_CCACHE_PROGRAM})
  endif()
endif()
foreach(lang C CXX)
  if(CMAKE_${lang}_COMPILER_LAUNCHER MATCHES "ccache$")
    set(CMAKE_${lang}_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${CMAKE_${lang}_COMPILER_LAUNCHER})
  endif()
endforeach()

# The linker on Linux: lld, else gold; both link the large test programs in a fraction of the
# default linker's time. A cross build keeps its toolchain's linker.
set(GALDMERE_LINKER "")
if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND NOT CMAKE_CROSSCOMPILING)
  include(CheckLinkerFlag)
  foreach(linker lld gold)
    check_linker_flag(CXX -fuse-ld=${linker} GALDMERE_HAS_${linker})
    if(GALDMERE_HAS_${linker})
      set(GALDMERE_LINKER ${linker})
      add_link_options(-fuse-ld=${linker})
      break()
    endif()
  endforeach()
endif()
