# Embeds Content/Scripts into the scripting module: every script becomes a constant text of the
# program and the thirteen registries of LuaData are generated from the folder tree.

set(GALDMERE_SCRIPTS_DIR ${CMAKE_SOURCE_DIR}/Content/Scripts)
set(GALDMERE_LUA_DATA_SOURCE ${GALDMERE_GENERATED_DIR}/LuaDataSource.cpp)
set(embed_scripts_source ${CMAKE_SOURCE_DIR}/Tools/EmbedScripts.cpp)

# The tool runs on the build machine; a cross build compiles it with the host compiler.
if(CMAKE_CROSSCOMPILING)
  include(${CMAKE_SOURCE_DIR}/cmake/Modules/HostProgram.cmake)
  galdmere_host_program(embed_scripts_tool EmbedScripts SOURCES ${embed_scripts_source})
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
