#pragma once

#ifdef _WIN32

#include <windows.h>

#include <string>

// Text inside the program is UTF-8 (CP_UTF8); the system's calls take wide text. These convert
// between the two (or any other code page), sized by the system, so no buffer is ever too small
// and every result is ended.

// The narrow form of `wide` in `codePage`; false when a character has no form there (it is then
// written as the code page's stand-in character, and no near-looking character is picked).
bool WideToNarrow(const wchar_t* wide, UINT codePage, std::string& narrow);

// The wide form of `narrow`, read in `codePage`.
std::wstring NarrowToWide(const std::string& narrow, UINT codePage);

#endif
