#ifdef _WIN32

#include "Platform/Windows/WindowsText.h"

bool WideToNarrow(const wchar_t* wide, UINT codePage, std::string& narrow)
{
    narrow.clear();
    if (wide == nullptr || wide[0] == L'\0')
    {
        return true;
    }
    // The Unicode code pages refuse the stand-in report; there only an unpaired surrogate has no
    // form, and the system then says so by failing.
    const bool unicode = codePage == CP_UTF8 || codePage == CP_UTF7;
    const DWORD flags = unicode ? WC_ERR_INVALID_CHARS : WC_NO_BEST_FIT_CHARS;
    BOOL usedStandIn = FALSE;
    BOOL* standIn = unicode ? nullptr : &usedStandIn;
    int size = WideCharToMultiByte(codePage, flags, wide, -1, nullptr, 0, nullptr, standIn);
    bool exact = size > 0;
    if (size <= 0 && unicode)
    {
        // Convert all the same, with the replacement character, so the caller still gets text.
        size = WideCharToMultiByte(codePage, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    }
    if (size <= 0)
    {
        return false;
    }
    // The size counts the terminator, which std::string keeps by itself.
    narrow.resize(static_cast<size_t>(size));
    const int written = WideCharToMultiByte(codePage, exact ? flags : 0, wide, -1, &narrow[0], size, nullptr,
                                            exact ? standIn : nullptr);
    narrow.resize(written > 0 ? static_cast<size_t>(written) - 1 : 0);
    return exact && written > 0 && !usedStandIn;
}

std::wstring NarrowToWide(const std::string& narrow, UINT codePage)
{
    if (narrow.empty())
    {
        return std::wstring();
    }
    const int length = static_cast<int>(narrow.size());
    const int size = MultiByteToWideChar(codePage, 0, narrow.data(), length, nullptr, 0);
    if (size <= 0)
    {
        return std::wstring();
    }
    std::wstring wide(static_cast<size_t>(size), L'\0');
    const int written = MultiByteToWideChar(codePage, 0, narrow.data(), length, &wide[0], size);
    wide.resize(written > 0 ? static_cast<size_t>(written) : 0);
    return wide;
}

#endif
