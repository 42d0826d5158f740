# How the folders of Tests/ become test programs.
#
# Compiling the tests is most of the build, and most of that is the same headers (GoogleTest, the
# engine, the game's classes) read and expanded again by every file. So:
# - the files of a folder are compiled together, a few at a time (a unity build): the headers are
#   read once per batch instead of once per file. Files that define a name at file scope (also in
#   an anonymous namespace) that another file of the folder defines as well go to different
#   batches (galdmere_unity_batches); a name that the scan misses shows as a redefinition;
# - the folders are object libraries linked into a few programs (one per set of modules they stand
#   on), which link and list their tests once instead of once per folder;
# - clang, whose precompiled headers are small and quick to load, also precompiles the headers a
#   program's tests share once for all of its folders (GCC's were slower to load than to parse);
# - test code is not optimised (the game's code it tests is), which halves the cost of the files
#   whose templates expand into many small functions.
# ctest runs each test suite in a process of its own (cmake/Build/TestSuites.cmake), so tests of
# different folders never meet at run time, and a folder that installs a global test environment
# gets a program of its own. At link
# time nothing would say that two folders define a helper or fixture of the same name differently:
# a test of each program ("<program>.NamesDefinedOnce") looks for that.

set(GALDMERE_TEST_UNITY_BATCH 8 CACHE STRING "How many files of a test folder are compiled together (0: all)")

# Headers that every test program precompiles (clang), and those of the programs on the whole game.
set(galdmere_test_pch_headers
  <gtest/gtest.h> <algorithm> <cstdio> <cstdlib> <filesystem> <fstream> <functional> <map> <memory>
  <set> <sstream> <string> <vector> cocos2d.h)
set(galdmere_test_pch_game_headers
  Support/ScriptWorld.h Support/InterfaceFixture.h Support/GameHarness.h Support/LuaProbe.h
  Support/TestSaveBranch.h Events/Events.h GUI/MainScene.h GUI/Widgets/ButtonWidget.h
  Audio/AudioSystem.h Localization/LocalizationSystem.h SaveData/SaveDataManager.h)

# Compile settings of test code: no optimisation in the optimised configurations; the rest as the
# game. In a unity batch a test file is an included file, whose tests GCC would warn about for
# standing outside their file's anonymous namespace.
function(galdmere_test_compile_options target)
  target_compile_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo,Release,MinSizeRel>:-O0>
                                           $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endfunction()

# galdmere_test_program(<program> <folder>...): links the object libraries Test<folder> into one
# program whose tests ctest finds by listing them when it starts.
function(galdmere_test_program program)
  set(folders ${ARGN})
  add_executable(${program})
  foreach(folder IN LISTS folders)
    galdmere_test_compile_options(Test${folder})
    galdmere_unity_batches(Test${folder} ${GALDMERE_TEST_UNITY_BATCH})
    target_link_libraries(${program} PRIVATE Test${folder})
  endforeach()
  target_link_libraries(${program} PRIVATE GTest::gtest_main)
  set(suites_file ${CMAKE_CURRENT_BINARY_DIR}/${program}Suites.cmake)
  file(GENERATE OUTPUT ${suites_file} CONTENT
"set(program [==[$<TARGET_FILE:${program}>]==])
set(working_dir [==[${CMAKE_CURRENT_BINARY_DIR}]==])
set(list_file [==[${CMAKE_CURRENT_BINARY_DIR}/${program}.tests.txt]==])
include([==[${CMAKE_SOURCE_DIR}/cmake/Build/TestSuites.cmake]==])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${suites_file})

  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # The precompiled headers are built by a target of their own with the compile settings of the
    # folders (the program itself cannot: it depends on the folders, which would depend on it).
    list(GET folders 0 first)
    get_target_property(first_libraries Test${first} LINK_LIBRARIES)
    set(headers ${galdmere_test_pch_headers})
    if(galdmere_test_support IN_LIST first_libraries)
      list(APPEND headers ${galdmere_test_pch_game_headers})
    endif()
    # Quoted, so that the include paths find them as they find the tests' own includes.
    list(TRANSFORM headers REPLACE "^([^<].*)$" "\"\\1\"")
    set(stub ${GALDMERE_GENERATED_DIR}/${program}Headers.cpp)
    file(WRITE ${stub} "// Builds the precompiled headers of ${program}.\n")
    add_library(${program}Headers OBJECT ${stub})
    target_link_libraries(${program}Headers PRIVATE ${first_libraries})
    galdmere_test_compile_options(${program}Headers)
    # ccache keeps files compiled with a precompiled header only when it has no time stamp.
    target_compile_options(${program}Headers PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
    target_precompile_headers(${program}Headers PRIVATE ${headers})
    foreach(folder IN LISTS folders)
      target_precompile_headers(Test${folder} REUSE_FROM ${program}Headers)
    endforeach()
  endif()

  list(LENGTH folders count)
  if(count GREATER 1 AND CMAKE_NM AND NOT CMAKE_CROSSCOMPILING AND NOT GALDMERE_SANITIZE)
    set(lines "")
    foreach(folder IN LISTS folders)
      string(APPEND lines "${folder} $<JOIN:$<TARGET_OBJECTS:Test${folder}>, >\n")
    endforeach()
    set(list_file ${CMAKE_BINARY_DIR}/TestFolders/${program}.txt)
    file(GENERATE OUTPUT ${list_file} CONTENT "${lines}")
    add_test(NAME ${program}.NamesDefinedOnce
      COMMAND sh ${CMAKE_SOURCE_DIR}/cmake/Build/check-test-symbols.sh ${CMAKE_NM} ${CMAKE_SOURCE_DIR}
              ${list_file} ${program})
  endif()
endfunction()
