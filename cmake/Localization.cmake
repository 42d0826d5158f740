# The text table is kept as a plain CSV and enciphered at build time into the resource the game
# reads, by a host tool that uses the game's own cipher code and key.

if(CMAKE_CROSSCOMPILING)
  # It uses only the cipher's inline step and the key, so the host build needs no library.
  include(${CMAKE_SOURCE_DIR}/cmake/Modules/HostProgram.cmake)
  galdmere_host_program(encipher_table EncipherTable SOURCES ${CMAKE_SOURCE_DIR}/Tools/EncipherTable.cpp
    INCLUDES ${CMAKE_SOURCE_DIR}/Source ${CMAKE_SOURCE_DIR}/Engine DEFINES "GALDMERE_TEXT_KEY=\"${GALDMERE_TEXT_KEY}\"")
else()
  add_executable(EncipherTable ${CMAKE_SOURCE_DIR}/Tools/EncipherTable.cpp)
  target_link_libraries(EncipherTable PRIVATE galdmere_utils)
  set(encipher_table EncipherTable)
endif()

set(GALDMERE_TABLE_SOURCE ${CMAKE_SOURCE_DIR}/Content/Localization/Localization.csv)
# The program reads the table below its resource root, the folder of the program.
set(GALDMERE_TABLE_RESOURCE ${CMAKE_BINARY_DIR}/Localization/Localization.dat)

add_custom_command(
  OUTPUT ${GALDMERE_TABLE_RESOURCE}
  COMMAND ${encipher_table} ${GALDMERE_TABLE_SOURCE} ${GALDMERE_TABLE_RESOURCE}
  DEPENDS ${encipher_table} ${GALDMERE_TABLE_SOURCE}
  COMMENT "Enciphering the localisation table"
  VERBATIM)
add_custom_target(galdmere_localization_table ALL DEPENDS ${GALDMERE_TABLE_RESOURCE})
add_dependencies(Galdmere galdmere_localization_table)

# The localisation tests compare the built resource with its source.
if(TARGET TestLocalization)
  add_dependencies(TestLocalization galdmere_localization_table)
  target_compile_definitions(TestLocalization PRIVATE
    GALDMERE_TABLE_SOURCE="${GALDMERE_TABLE_SOURCE}" GALDMERE_TABLE_RESOURCE="${GALDMERE_TABLE_RESOURCE}")
endif()
# The settings tests read what the main menu tells of a settings file in both languages.
if(TARGET TestSettings)
  add_dependencies(TestSettings galdmere_localization_table)
  target_compile_definitions(TestSettings PRIVATE GALDMERE_TABLE_RESOURCE="${GALDMERE_TABLE_RESOURCE}")
endif()
