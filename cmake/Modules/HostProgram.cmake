include_guard(GLOBAL)

# Build steps run programs of the project (the script embedder, the table cipher, ...). A cross
# build (the Windows program) cannot run what it compiles, so there such a program is compiled
# with the build machine's compiler instead, without the project's target and sanitizer flags.
#
# galdmere_host_program(<variable> <name> SOURCES <file>... [INCLUDES <dir>...] [DEFINES <def>...])
# sets <variable> to the program's path, for the COMMAND and DEPENDS of a custom command.
function(galdmere_host_program variable name)
  cmake_parse_arguments(HOST "" "" "SOURCES;INCLUDES;DEFINES" ${ARGN})
  find_program(GALDMERE_HOST_CXX NAMES c++ g++ clang++ REQUIRED)
  set(program ${CMAKE_BINARY_DIR}/HostTools/${name})
  set(flags)
  foreach(dir IN LISTS HOST_INCLUDES)
    list(APPEND flags -I${dir})
  endforeach()
  foreach(definition IN LISTS HOST_DEFINES)
    list(APPEND flags -D${definition})
  endforeach()
  add_custom_command(OUTPUT ${program}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/HostTools
    COMMAND ${GALDMERE_HOST_CXX} -std=c++17 -O2 ${flags} -MD -MF ${program}.d -o ${program} ${HOST_SOURCES}
    DEPENDS ${HOST_SOURCES}
    DEPFILE ${program}.d
    COMMENT "Building the host tool ${name}"
    VERBATIM)
  set(${variable} ${program} PARENT_SCOPE)
endfunction()
