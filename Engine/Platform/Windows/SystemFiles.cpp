/*
 * Carries out the same calls on Windows: text goes in through wide and comes back through utf8, so
 * the system's wide functions see every path. Failures come back as false, a null file or an empty
 * result. Paths that the system supplies whole, in executablePath and localAppDataFolder, also
 * pass through withSlashes.
 */
#ifdef _WIN32

#include "Platform/SystemFiles.h"

#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

#include <cwchar>
#include <sys/stat.h>

#include "Platform/Windows/WindowsText.h"

namespace cocos2d {
namespace SystemFiles {

namespace {

std::wstring wide(const std::string& utf8)
{
    return NarrowToWide(utf8, CP_UTF8);
}

std::string utf8(const wchar_t* text)
{
    std::string narrow;
    // The returned flag is not used: a name with an unpaired surrogate still comes back, with a
    // replacement character in it.
    WideToNarrow(text, CP_UTF8, narrow);
    return narrow;
}

// A path the system gave, with "/" between its parts as the program writes its own.
std::string withSlashes(std::string path)
{
    for (char& c : path)
    {
        c = c == '\\' ? '/' : c;
    }
    return path;
}

bool statIs(const std::string& path, bool wantDirectory)
{
    if (path.empty())
    {
        return false;
    }
    const DWORD attributes = GetFileAttributesW(wide(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
    {
        return false;
    }
    // Whatever exists and is not a directory counts as a file. For a symbolic link these are the
    // attributes of the link itself.
    return ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) == wantDirectory;
}

} // namespace

std::FILE* open(const std::string& path, const char* mode)
{
    return _wfopen(wide(path).c_str(), wide(mode).c_str());
}

bool remove(const std::string& path)
{
    return _wremove(wide(path).c_str()) == 0;
}

bool rename(const std::string& from, const std::string& to)
{
    return _wrename(wide(from).c_str(), wide(to).c_str()) == 0;
}

bool replace(const std::string& from, const std::string& to)
{
    // Without the flag that allows copying, a move to another volume fails instead of becoming a
    // copy and a delete.
    return MoveFileExW(wide(from).c_str(), wide(to).c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
}

bool isFile(const std::string& path)
{
    return statIs(path, false);
}

bool isDirectory(const std::string& path)
{
    return statIs(path, true);
}

bool makeDirectory(const std::string& path)
{
    // Only the last level is made, so a missing parent gives false.
    return CreateDirectoryW(wide(path).c_str(), nullptr) != 0 || GetLastError() == ERROR_ALREADY_EXISTS;
}

std::vector<std::string> listFiles(const std::string& folder)
{
    std::vector<std::string> names;
    const std::string prefix = folder.empty() || folder.back() == '/' || folder.back() == '\\' ? folder : folder + "/";
    WIN32_FIND_DATAW entry;
    HANDLE search = FindFirstFileW(wide(prefix + "*").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE)
    {
        return names;
    }
    // FindFirstFileW has already filled in the first entry, so it is handled before asking for the
    // next.
    do
    {
        // This also leaves out "." and "..".
        if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
        {
            names.push_back(utf8(entry.cFileName));
        }
    } while (FindNextFileW(search, &entry));
    FindClose(search);
    return names;
}

std::string executablePath()
{
    // Asked again with a larger buffer while the path does not fit: a long folder path is
    // allowed to exceed MAX_PATH.
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;)
    {
        const DWORD length = GetModuleFileNameW(nullptr, &buffer[0], static_cast<DWORD>(buffer.size()));
        if (length == 0)
        {
            return std::string();
        }
        // A path that does not fit is cut and the buffer's full size returned, so only a smaller
        // length proves that it is whole.
        if (length < buffer.size())
        {
            buffer.resize(length);
            break;
        }
        // Longer than a Windows path can be, so growing stops. From 260 the doubling reaches 33280
        // on the seventh step, and that is the last size tried.
        if (buffer.size() >= 32768)
        {
            return std::string();
        }
        buffer.resize(buffer.size() * 2);
    }
    return withSlashes(utf8(buffer.c_str()));
}

std::string environment(const char* name)
{
    const wchar_t* value = _wgetenv(wide(name).c_str());
    return value != nullptr ? utf8(value) : std::string();
}

std::string localAppDataFolder()
{
    std::string folder = environment("LOCALAPPDATA");
    if (folder.empty())
    {
        wchar_t* known = nullptr;
        if (SHGetKnownFolderPath(FOLDERID_LocalAppData, 0, nullptr, &known) == S_OK)
        {
            folder = utf8(known);
        }
        // Needed whether or not the call succeeded; freeing null does nothing.
        CoTaskMemFree(known);
    }
    // With "/" as the program's other paths: the folders below it are made level by level at those.
    return withSlashes(folder);
}

} // namespace SystemFiles
} // namespace cocos2d

#endif
