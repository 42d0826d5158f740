# Writes the Windows program as a player gets it (run with cmake -P by cmake/Windows.cmake): the
# folder RELEASE_DIR with the stripped program and every resource folder it reads, then the zip
# of that folder beside it. The program's symbols go to SYMBOLS, beside the folder, and the
# stripped program names that file for a debugger. Unchanged resources are not copied again.
#   PROGRAM, OBJCOPY, ZIP_TOOL, BUILD_DIR, RELEASE_DIR, SYMBOLS, ZIP: the paths and tools
#   RESOURCES: the resource folders of BUILD_DIR, separated by ";"
cmake_minimum_required(VERSION 3.25)
foreach(variable PROGRAM OBJCOPY ZIP_TOOL BUILD_DIR RELEASE_DIR SYMBOLS ZIP RESOURCES)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "WindowsRelease.cmake needs -D${variable}=...")
  endif()
endforeach()

file(MAKE_DIRECTORY ${RELEASE_DIR})
# Only what the build makes now: a file the build no longer makes leaves the folder too.
file(GLOB stale LIST_DIRECTORIES true RELATIVE ${RELEASE_DIR} ${RELEASE_DIR}/*)
foreach(entry IN LISTS stale)
  if(NOT entry IN_LIST RESOURCES AND NOT entry STREQUAL "Galdmere.exe")
    file(REMOVE_RECURSE ${RELEASE_DIR}/${entry})
  endif()
endforeach()
foreach(folder IN LISTS RESOURCES)
  if(NOT IS_DIRECTORY ${BUILD_DIR}/${folder})
    message(FATAL_ERROR "The Windows program reads ${folder}/, which the build did not make in ${BUILD_DIR}")
  endif()
  file(GLOB_RECURSE made RELATIVE ${BUILD_DIR}/${folder} ${BUILD_DIR}/${folder}/*)
  file(GLOB_RECURSE copied RELATIVE ${RELEASE_DIR}/${folder} ${RELEASE_DIR}/${folder}/*)
  foreach(file IN LISTS copied)
    if(NOT file IN_LIST made)
      file(REMOVE ${RELEASE_DIR}/${folder}/${file})
    endif()
  endforeach()
  file(COPY ${BUILD_DIR}/${folder} DESTINATION ${RELEASE_DIR})
endforeach()

execute_process(COMMAND ${OBJCOPY} --only-keep-debug ${PROGRAM} ${SYMBOLS} COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${OBJCOPY} --strip-all --add-gnu-debuglink=${SYMBOLS} ${PROGRAM} ${RELEASE_DIR}/Galdmere.exe
                COMMAND_ERROR_IS_FATAL ANY)

# The pictures and sounds are compressed already: stored, the zip is made in seconds rather than
# half a minute and is larger by less than one per cent.
get_filename_component(release_parent ${RELEASE_DIR} DIRECTORY)
get_filename_component(release_name ${RELEASE_DIR} NAME)
file(REMOVE ${ZIP})
execute_process(COMMAND ${ZIP_TOOL} -q -r -0 -X ${ZIP} ${release_name}
                WORKING_DIRECTORY ${release_parent} COMMAND_ERROR_IS_FATAL ANY)
