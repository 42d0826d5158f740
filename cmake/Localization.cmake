# The text table is kept as a plain CSV and enciphered at build time into the resource the game
# reads, by a host tool that uses the game's own cipher code and key.

add_executable(EncipherTable ${CMAKE_SOURCE_DIR}/Tools/EncipherTable.cpp)
target_link_libraries(EncipherTable PRIVATE galdmere_utils)

set(GALDMERE_TABLE_SOURCE ${CMAKE_SOURCE_DIR}/Content/Localization/Localization.csv)
# The program reads the table below its resource root, the folder of the program.
set(GALDMERE_TABLE_RESOURCE ${CMAKE_BINARY_DIR}/Localization/Localization.dat)

add_custom_command(
  OUTPUT ${GALDMERE_TABLE_RESOURCE}
  COMMAND EncipherTable ${GALDMERE_TABLE_SOURCE} ${GALDMERE_TABLE_RESOURCE}
  DEPENDS EncipherTable ${GALDMERE_TABLE_SOURCE}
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
