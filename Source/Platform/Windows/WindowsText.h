#pragma once

#ifdef _WIN32

#include <windows.h>

#include <string>

// Narrow text on Windows is text in a code page: the C runtime's narrow file calls, and so the
// game's paths, use the ANSI code page (CP_ACP). These convert between it and the system's wide
// text, sized by the system, so no buffer is ever too small and every result is ended.

// The narrow form of `wide` in `codePage`; false when a character has no form there (it is then
// written as the code page's stand-in character, and no near-looking character is picked).
bool WideToNarrow(const wchar_t* wide, UINT codePage, std::string& narrow);

// The wide form of `narrow`, read in `codePage`.
std::wstring NarrowToWide(const std::string& narrow, UINT codePage);

#endif
