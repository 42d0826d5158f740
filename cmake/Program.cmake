# Tests that start the built program or its start script need to know where both are.
if(TARGET TestApplication)
  target_compile_definitions(TestApplication PRIVATE GALDMERE_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
endif()
if(TARGET TestWindow)
  add_dependencies(TestWindow Galdmere galdmere_layouts galdmere_localization_table)
  target_compile_definitions(TestWindow PRIVATE GALDMERE_PROGRAM="$<TARGET_FILE:Galdmere>"
                                                GALDMERE_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
endif()
