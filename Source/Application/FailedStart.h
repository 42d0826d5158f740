#pragma once

#include <string>

// A start that cannot go on says why in one sentence, the same words wherever the player sees
// them: on standard error after the program's name, and on Windows, where a GUI program's lines
// reach no console, in a message box too (titled with the program's name, naming the log file),
// which waits for the player before the program ends. The paths it names are shown with the
// platform's separators.
void ReportFailedStart(const std::string& sentence);

// The words that close every such sentence about the game's own files: they are part of the
// installation, so the remedy is the same for each.
extern const char* const InstallAgain;
