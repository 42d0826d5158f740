#ifdef _WIN32

#include "Utils/PlatformFileUtils.h"

#include <windows.h>

namespace PlatformFileUtils
{
// The system matches the pattern (case-insensitively, with its wildcard rules); the names come in
// the order it delivers them. Save names are plain ASCII, so a byte per character serves.
void FindAllFiles(std::vector<std::string>& names, const std::string& folder, const std::string& extension)
{
    const std::string pattern = folder + "/*" + extension;
    std::wstring widePattern;
    widePattern.reserve(pattern.size());
    for (char c : pattern)
    {
        widePattern.push_back(static_cast<wchar_t>(static_cast<signed char>(c)));
    }
    WIN32_FIND_DATAW entry;
    HANDLE search = FindFirstFileW(widePattern.c_str(), &entry);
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
        std::string name;
        for (const wchar_t* c = entry.cFileName; *c != L'\0'; ++c)
        {
            name.push_back(static_cast<char>(*c & 0xFF));
        }
        names.push_back(name);
    } while (FindNextFileW(search, &entry));
    FindClose(search);
}
} // namespace PlatformFileUtils

#endif
