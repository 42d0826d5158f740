# Writes the Windows program as a player gets it (run with cmake -P by cmake/Windows.cmake): the
# folder RELEASE_DIR with the stripped program, every resource folder it reads, the game's licence
# and the credits, then the zip of that folder beside it. The program's symbols go to SYMBOLS,
# beside the folder, and the stripped program names that file for a debugger. Unchanged resources
# are not copied again.
#   PROGRAM, OBJCOPY, ZIP_TOOL, BUILD_DIR, RELEASE_DIR, SYMBOLS, ZIP: the paths and tools;
#   RESOURCES: the resource folders of BUILD_DIR, separated by ";"
#   LICENSE: the game's licence; CREDITS, TEXT_TABLE, MANIFEST: the credits' one source, the text
#   table's source (the categories' headings) and the assets' manifest (the packages the resources
#   come from); DEPS: the cross-built libraries (their licences.txt and copyright files); RUNTIMES:
#   the library files of the compiler's runtime linked into the program, separated by ";"
cmake_minimum_required(VERSION 3.25)
foreach(variable PROGRAM OBJCOPY ZIP_TOOL BUILD_DIR RELEASE_DIR SYMBOLS ZIP RESOURCES LICENSE CREDITS TEXT_TABLE
                 MANIFEST DEPS RUNTIMES)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "WindowsRelease.cmake needs -D${variable}=...")
  endif()
endforeach()

file(MAKE_DIRECTORY ${RELEASE_DIR})
# Only what the build makes now: a file the build no longer makes leaves the folder too.
file(GLOB stale LIST_DIRECTORIES true RELATIVE ${RELEASE_DIR} ${RELEASE_DIR}/*)
foreach(entry IN LISTS stale)
  if(NOT entry IN_LIST RESOURCES AND NOT entry MATCHES "^(Galdmere\\.exe|LICENSE\\.txt|CREDITS\\.txt)$")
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

include(${CMAKE_CURRENT_LIST_DIR}/WindowsCredits.cmake)
# Text files for Windows' own editor: lines end in CR LF.
function(write_windows_text path text)
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE ${path}.new "${text}")
  file(COPY_FILE ${path}.new ${path} ONLY_IF_DIFFERENT)
  file(REMOVE ${path}.new)
endfunction()
galdmere_windows_licence(license_text)
write_windows_text(${RELEASE_DIR}/LICENSE.txt "${license_text}")
galdmere_windows_credits(credits_text)
write_windows_text(${RELEASE_DIR}/CREDITS.txt "${credits_text}")

# The pictures and sounds are compressed already and are stored as they are; everything else
# (the program, the layouts, the text table, the fonts, the licences) is deflated.
get_filename_component(release_parent ${RELEASE_DIR} DIRECTORY)
get_filename_component(release_name ${RELEASE_DIR} NAME)
file(REMOVE ${ZIP})
execute_process(COMMAND ${ZIP_TOOL} -q -r -X -n .png:.ogg ${ZIP} ${release_name}
                WORKING_DIRECTORY ${release_parent} COMMAND_ERROR_IS_FATAL ANY)
