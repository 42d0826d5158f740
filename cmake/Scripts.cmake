# Embeds Content/Scripts into the scripting module: every script becomes a constant text of the
# program and the thirteen registries of LuaData are generated from the folder tree.

set(GALDMERE_SCRIPTS_DIR ${CMAKE_SOURCE_DIR}/Content/Scripts)
set(GALDMERE_LUA_DATA_SOURCE ${GALDMERE_GENERATED_DIR}/LuaDataSource.cpp)
set(embed_scripts_source ${CMAKE_SOURCE_DIR}/Tools/EmbedScripts.cpp)

# The tool runs on the build machine. A cross build (the Windows program) compiles it with the host
# compiler instead of the target one, and without the project's sanitizer and fuzzer flags.
if(CMAKE_CROSSCOMPILING)
  find_program(GALDMERE_HOST_CXX NAMES c++ g++ clang++ REQUIRED)
  set(embed_scripts_tool ${CMAKE_BINARY_DIR}/HostTools/EmbedScripts)
  add_custom_command(OUTPUT ${embed_scripts_tool}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/HostTools
    COMMAND ${GALDMERE_HOST_CXX} -std=c++17 -O2 -o ${embed_scripts_tool} ${embed_scripts_source}
    DEPENDS ${embed_scripts_source}
    COMMENT "Building the host tool EmbedScripts"
    VERBATIM)
else()
  add_executable(EmbedScripts ${embed_scripts_source})
  target_compile_options(EmbedScripts PRIVATE -Wall -Wextra)
  set(embed_scripts_tool EmbedScripts)
endif()

file(GLOB_RECURSE galdmere_script_files CONFIGURE_DEPENDS ${GALDMERE_SCRIPTS_DIR}/*.lua)

add_custom_command(OUTPUT ${GALDMERE_LUA_DATA_SOURCE}
  COMMAND ${embed_scripts_tool} ${GALDMERE_SCRIPTS_DIR} ${GALDMERE_LUA_DATA_SOURCE}
  DEPENDS ${embed_scripts_tool} ${galdmere_script_files}
  COMMENT "Embedding the content scripts"
  VERBATIM)

# Its own target, so that the embedding waits for nothing but the tool and the scripts.
add_custom_target(galdmere_lua_data DEPENDS ${GALDMERE_LUA_DATA_SOURCE})
add_dependencies(galdmere_scripting galdmere_lua_data)
target_sources(galdmere_scripting PRIVATE ${GALDMERE_LUA_DATA_SOURCE})
