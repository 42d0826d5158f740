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
