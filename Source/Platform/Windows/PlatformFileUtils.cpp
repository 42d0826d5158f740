#ifdef _WIN32

#include "Utils/PlatformFileUtils.h"

#include <windows.h>

#include <algorithm>

#include "Platform/Windows/WindowsText.h"

namespace PlatformFileUtils
{
namespace
{
// The text from the last "." on, empty without one.
std::wstring ExtensionOf(const std::wstring& name)
{
    const size_t dot = name.find_last_of(L'.');
    return dot == std::wstring::npos ? std::wstring() : name.substr(dot);
}
} // namespace

// The system matches the pattern, case-insensitively. It also matches the short 8.3 form of a
// name, so "*.sav" finds "Notes.save" too; the extension of the real name is checked again.
// A name is kept only when the ANSI code page spells it exactly: the saves are opened with the
// runtime's narrow file calls, which could not open, or could mistake, any other.
void FindAllFiles(std::vector<std::string>& names, const std::string& folder, const std::string& extension)
{
    const std::wstring pattern = NarrowToWide(folder + "/*" + extension, CP_ACP);
    const std::wstring wideExtension = NarrowToWide(extension, CP_ACP);
    WIN32_FIND_DATAW entry;
    HANDLE search = FindFirstFileW(pattern.c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE)
    {
        return;
    }
    do
    {
        if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        {
            continue;
        }
        const std::wstring name = entry.cFileName;
        const std::wstring nameExtension = ExtensionOf(name);
        if (CompareStringOrdinal(nameExtension.c_str(), static_cast<int>(nameExtension.size()), wideExtension.c_str(),
                                 static_cast<int>(wideExtension.size()), TRUE) != CSTR_EQUAL)
        {
            continue;
        }
        std::string narrow;
        if (WideToNarrow(name.c_str(), CP_ACP, narrow))
        {
            names.push_back(narrow);
        }
    } while (FindNextFileW(search, &entry));
    FindClose(search);
    // The same order as on Linux, whatever order the file system delivers.
    std::sort(names.begin(), names.end());
}
} // namespace PlatformFileUtils

#endif
