# The credits' one source, Content/Credits.txt, as a text constant of the program (the credits
# screen reads it); the Windows program's CREDITS.txt is written from the same file
# (cmake/Modules/WindowsRelease.cmake).
set(GALDMERE_CREDITS ${CMAKE_SOURCE_DIR}/Content/Credits.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${GALDMERE_CREDITS})
file(READ ${GALDMERE_CREDITS} galdmere_credits_text)
if(galdmere_credits_text MATCHES "\\)credits\"")
  message(FATAL_ERROR "Content/Credits.txt holds the text that would end its constant: )credits\"")
endif()
# Written only when it changed, so that a configure rebuilds nothing.
file(CONFIGURE OUTPUT ${GALDMERE_GENERATED_DIR}/CreditsText.h
  CONTENT "#pragma once\n\n// Content/Credits.txt, as the build found it.\nconst char* const CREDITS_TEXT = R\"credits(@galdmere_credits_text@)credits\";\n"
  @ONLY)
