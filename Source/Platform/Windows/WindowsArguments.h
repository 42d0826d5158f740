#pragma once

#ifdef _WIN32

#include <windows.h>

// The narrow argument vector the start-up reads, built from the wide command-line text Windows
// hands to a GUI program: "dummy" where the program path stands elsewhere, then every argument of
// the text in UTF-8, then a null entry. The vector and its strings belong to the caller, who frees them
// with FreeArgumentVector as soon as the options are parsed.
char** BuildArgumentVector(LPCWSTR commandLine, int* argc);
void FreeArgumentVector(char** argv, int argc);

#endif
