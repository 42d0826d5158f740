# The play-through bot of the test support: where it reads the story's needs, and its command-line
# program (Tools/run-bot.sh builds and runs it). The bot plays the shipped game, text table included,
# so whatever runs it waits for the table.
if(TARGET galdmere_test_support)
  target_compile_definitions(galdmere_test_support PUBLIC
    GALDMERE_BOT_ROADS="${CMAKE_SOURCE_DIR}/Tests/Support/BotRoads.txt")
  add_executable(GaldmereBot ${CMAKE_SOURCE_DIR}/Tools/RunBot.cpp)
  target_link_libraries(GaldmereBot PRIVATE galdmere_test_support)
  # Its contact sheet plays in the real window, with the resources built beside the program
  # (Tools/contact-sheet.sh builds them).
  target_compile_definitions(GaldmereBot PRIVATE GALDMERE_PROGRAM_FOLDER="$<TARGET_FILE_DIR:Galdmere>")
  foreach(player GaldmereBot TestPlayThrough BenchPlayThrough)
    if(TARGET ${player} AND TARGET galdmere_localization_table)
      add_dependencies(${player} galdmere_localization_table)
    endif()
  endforeach()
endif()
