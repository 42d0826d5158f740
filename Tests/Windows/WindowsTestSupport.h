#pragma once

// Helpers of the Windows tests: a scratch folder made and removed through the wide file calls,
// so that names outside the ANSI code page can be made at all, a file read whole, and the code page
// of the run.

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Platform/SystemFiles.h"

// The whole of a file, named in UTF-8; empty when it cannot be read.
inline std::string ReadWholeFile(const std::string& path)
{
    std::string text;
    if (std::FILE* file = cocos2d::SystemFiles::open(path, "rb"))
    {
        char buffer[4096];
        size_t got = 0;
        while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        {
            text.append(buffer, got);
        }
        std::fclose(file);
    }
    return text;
}

// The ANSI code page the run was started with, as the test command asks for it.
inline UINT ExpectedCodePage()
{
    const char* expected = std::getenv("GALDMERE_EXPECTED_CODE_PAGE");
    return expected != nullptr ? static_cast<UINT>(std::strtoul(expected, nullptr, 10)) : GetACP();
}

// Runs `check` on each case whose `codePage` is the run's ANSI code page; the test is skipped where
// the table has none for it.
template <typename Case, size_t Count, typename Check>
void ForTheRunsCodePage(const Case (&cases)[Count], Check check)
{
    bool ran = false;
    for (const Case& c : cases)
    {
        if (c.codePage == GetACP())
        {
            ran = true;
            check(c);
        }
    }
    if (!ran)
    {
        GTEST_SKIP() << "no case for code page " << GetACP();
    }
}

class ScratchFolder
{
public:
    // A new empty folder below the system's temporary folder; `name` may hold any characters.
    explicit ScratchFolder(const std::wstring& name = L"GaldmereWindowsTest")
    {
        wchar_t temporary[MAX_PATH];
        const DWORD length = GetTempPathW(MAX_PATH, temporary);
        _path = std::wstring(temporary, length) + name + L"-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                std::to_wstring(++_count);
        CreateDirectoryW(_path.c_str(), nullptr);
    }
    ~ScratchFolder() { Remove(_path); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::wstring& Path() const { return _path; }

    void AddFile(const std::wstring& name) const
    {
        HANDLE file = CreateFileW((_path + L"\\" + name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE)
        {
            DWORD written = 0;
            WriteFile(file, name.data(), static_cast<DWORD>(name.size() * sizeof(wchar_t)), &written, nullptr);
            CloseHandle(file);
        }
    }

    void AddFolder(const std::wstring& name) const { CreateDirectoryW((_path + L"\\" + name).c_str(), nullptr); }

private:
    static void Remove(const std::wstring& path)
    {
        WIN32_FIND_DATAW entry;
        HANDLE search = FindFirstFileW((path + L"\\*").c_str(), &entry);
        if (search != INVALID_HANDLE_VALUE)
        {
            do
            {
                const std::wstring name = entry.cFileName;
                if (name == L"." || name == L"..")
                {
                    continue;
                }
                if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
                {
                    Remove(path + L"\\" + name);
                }
                else
                {
                    DeleteFileW((path + L"\\" + name).c_str());
                }
            } while (FindNextFileW(search, &entry));
            FindClose(search);
        }
        RemoveDirectoryW(path.c_str());
    }

    std::wstring _path;
    static inline int _count = 0;
};
