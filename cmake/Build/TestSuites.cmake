# Run by ctest (through TEST_INCLUDE_FILES) before it runs anything: lists the tests of one test
# program and adds one ctest test per test suite, which runs the suite's tests in one process.
# A process per test cost more than most tests (starting a large program, the more so under the
# sanitizers); a process per suite still keeps every folder's tests apart from every other's.
# Each test is a process of its own where that matters:
# - the roads of a play-through suite (named "<Prefix>/...RoadsTest"): long runs, which should run
#   side by side (the other value-parameterised suites are short, and their instances share one
#   process, whose start costs more than their tests under the sanitizers);
# - the window tests (suites named Window... or LabelWindow...): each opens a real window, and a
#   process boots one game at most. They carry the label "window" and ask ctest for a display of
#   their own (cmake/Build/OnDisplay.sh): the test command runs them side by side, each on a virtual
#   display of its own, and the others without one.
# Expects: program (the test program), working_dir, list_file (where the listing is kept).
if(NOT EXISTS "${program}")
  # Not built (yet): nothing to add, and ctest says so when it finds no test.
  return()
endif()

if(NOT EXISTS "${list_file}" OR "${program}" IS_NEWER_THAN "${list_file}")
  execute_process(COMMAND "${program}" --gtest_list_tests
                  WORKING_DIRECTORY "${working_dir}"
                  OUTPUT_VARIABLE listing RESULT_VARIABLE result TIMEOUT 120)
  if(NOT result EQUAL 0)
    # A test that fails with the program's own words, rather than tests that silently vanish.
    add_test("${program}.ListsItsTests" "${program}" --gtest_list_tests)
    return()
  endif()
  file(WRITE "${list_file}" "${listing}")
endif()
file(STRINGS "${list_file}" lines)

# One test: its command, where it runs, and its label.
function(galdmere_add_test name filter)
  add_test("${name}" "${program}" "--gtest_filter=${filter}")
  set_tests_properties("${name}" PROPERTIES WORKING_DIRECTORY "${working_dir}" ${ARGN})
endfunction()

# A window test: on a display of its own where ctest hands out displays.
function(galdmere_add_window_test name filter)
  add_test("${name}" "${CMAKE_CURRENT_LIST_DIR}/OnDisplay.sh" "${program}" "--gtest_filter=${filter}")
  set_tests_properties("${name}" PROPERTIES WORKING_DIRECTORY "${working_dir}" LABELS window
                       RESOURCE_GROUPS displays:1 SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
endfunction()

# A road is bounded by its frames (the bot stops a road that takes more than its frame limit, or
# stays at one step too long), not by the wall clock, which a loaded machine stretches many times:
# the time limit of a road only catches a program that hangs inside a frame.
set(road_timeout 7200)

set(suite "")
set(alone FALSE)
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ #][^ ]*)\\.$")
    set(suite "${CMAKE_MATCH_1}")
    set(alone FALSE)
    set(window FALSE)
    if(suite MATCHES "^(Window|LabelWindow)")
      set(alone TRUE)
      set(window TRUE)
    elseif(suite MATCHES "/.*RoadsTest$")
      set(alone TRUE)
    elseif(suite MATCHES "Roads$")
      # The roads are the longest runs: started first, the short tests fill the cores beside them
      # (ctest's own record of the times does that from its second run on).
      galdmere_add_test("${suite}" "${suite}.*" COST 100 TIMEOUT ${road_timeout})
    else()
      galdmere_add_test("${suite}" "${suite}.*")
    endif()
  elseif(window AND line MATCHES "^  ([^ ]+)")
    galdmere_add_window_test("${suite}.${CMAKE_MATCH_1}" "${suite}.${CMAKE_MATCH_1}")
  elseif(alone AND line MATCHES "^  ([^ ]+)")
    # A test alone says when it skipped (a suite's run could hide a failure behind another's skip).
    # (The roads, started first as above.)
    galdmere_add_test("${suite}.${CMAKE_MATCH_1}" "${suite}.${CMAKE_MATCH_1}"
                      SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]" COST 100 TIMEOUT ${road_timeout})
  endif()
endforeach()
