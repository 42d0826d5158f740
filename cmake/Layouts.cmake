# The layout reader needs a JSON parser, and the layout checker is a small program over the engine.
find_package(nlohmann_json REQUIRED)
target_link_libraries(engine PUBLIC nlohmann_json::nlohmann_json)

add_executable(ValidateLayout ${CMAKE_SOURCE_DIR}/Tools/ValidateLayout.cpp)
target_link_libraries(ValidateLayout PRIVATE engine)

# The layout tests read their small layouts from the source tree.
foreach(test_target TestStudio TestUI)
  if(TARGET ${test_target})
    target_compile_definitions(${test_target} PRIVATE
      GALDMERE_LAYOUT_TEST_DATA="${CMAKE_SOURCE_DIR}/Tests/Studio/Data/")
  endif()
endforeach()

# The game's layouts are data in Content/Layouts, copied to where the program looks for them: its
# first search path, "Assets/1920x1080" below the folder of the program. One copy of the whole
# folder when any of them changes: a command per file cost a process each, a minute of a build.
file(GLOB_RECURSE galdmere_layout_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/Content/Layouts/*.csb)
set(galdmere_layouts_stamp ${CMAKE_BINARY_DIR}/CMakeFiles/galdmere_layouts.stamp)
add_custom_command(OUTPUT ${galdmere_layouts_stamp}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/Content/Layouts ${CMAKE_BINARY_DIR}/Assets/1920x1080
  COMMAND ${CMAKE_COMMAND} -E touch ${galdmere_layouts_stamp}
  DEPENDS ${galdmere_layout_sources} VERBATIM)
add_custom_target(galdmere_layouts ALL DEPENDS ${galdmere_layouts_stamp})
add_dependencies(Galdmere galdmere_layouts)

# Interface tests read the game's layouts straight from the source tree.
if(TARGET galdmere_test_support)
  target_compile_definitions(galdmere_test_support PUBLIC
    GALDMERE_LAYOUTS_DIR="${CMAKE_SOURCE_DIR}/Content/Layouts/")
endif()
