#include <gtest/gtest.h>

#include "Platform/Windows/WindowsText.h"
#include "Utils/PlatformFileUtils.h"

#include <cstdio>
#include <string>
#include <vector>

#include "WindowsTestSupport.h"

namespace
{

std::string NarrowPath(const std::wstring& wide)
{
    std::string narrow;
    EXPECT_TRUE(WideToNarrow(wide.c_str(), CP_ACP, narrow)) << "the scratch folder's path is outside the code page";
    return narrow;
}

std::vector<std::string> List(const std::string& folder, std::vector<std::string> names = {})
{
    PlatformFileUtils::FindAllFiles(names, folder, ".sav");
    return names;
}

// What the save manager relies on: the files with the extension, in any letter case, sorted as on
// Linux, and never a folder or a file whose extension merely begins with it.
TEST(FindAllFiles, ListsTheSaveFilesOnly)
{
    ScratchFolder folder;
    for (const wchar_t* name : {L"Progress.sav", L"LastChapter.sav", L"config.sav", L"UPPER.SAV", L"Mixed.Sav",
                                L"notes.save", L"Progress.sav.bak", L"sav", L"readme.txt", L"Another.savx"})
    {
        folder.AddFile(name);
    }
    folder.AddFolder(L"Folder.sav");
    const std::vector<std::string> expected = {"LastChapter.sav", "Mixed.Sav", "Progress.sav", "UPPER.SAV", "config.sav"};
    EXPECT_EQ(List(NarrowPath(folder.Path())), expected);
    // With a backslash-free path, as the game builds it from the writable folder.
    std::string forward = NarrowPath(folder.Path());
    for (char& c : forward)
    {
        c = c == '\\' ? '/' : c;
    }
    EXPECT_EQ(List(forward), expected);
}

TEST(FindAllFiles, AppendsToTheListAndSortsItWhole)
{
    ScratchFolder folder;
    folder.AddFile(L"Progress.sav");
    folder.AddFile(L"A.sav");
    EXPECT_EQ(List(NarrowPath(folder.Path()), {"Zed.sav", "Middle.sav"}),
              (std::vector<std::string>{"A.sav", "Middle.sav", "Progress.sav", "Zed.sav"}));
}

TEST(FindAllFiles, MissingOrEmptyFolderAppendsNothing)
{
    ScratchFolder folder;
    const std::vector<std::string> before = {"kept.sav"};
    EXPECT_EQ(List(NarrowPath(folder.Path()), before), before);
    EXPECT_EQ(List(NarrowPath(folder.Path()) + "\\missing", before), before);
}

struct CodePageNames
{
    UINT codePage;
    std::wstring folder;                // the scratch folder's name, made with the wide calls
    std::vector<std::wstring> files;    // made in it
    std::vector<std::string> listed;    // the names FindAllFiles gives, in the code page
};

// Names outside plain ASCII: the folder and the listed names are read and written in the ANSI
// code page, so every name listed opens with the runtime's narrow file calls (as the saves are
// read); a name the code page cannot spell is left out, since no narrow call could open it.
TEST(FindAllFiles, NamesOutsideAsciiFollowTheCodePage)
{
    const CodePageNames cases[] = {
        {1252, L"Sav\u00e9s \u20ac", {L"Partie \u00e9t\u00e9.sav", L"\u20ac.sav", L"\u0416\u0416.sav", L"Plain.sav"},
         {"Partie \xe9t\xe9.sav", "Plain.sav", "\x80.sav"}},
        {932, L"\u65e5\u672c", {L"\u65e5\u672c\u8a9e.sav", L"\u00e9t\u00e9.sav", L"Plain.sav"},
         {"Plain.sav", "\x93\xfa\x96\x7b\x8c\xea.sav"}},
    };
    ForTheRunsCodePage(cases, [](const CodePageNames& c) {
        ScratchFolder scratch(c.folder);
        for (const std::wstring& file : c.files)
        {
            scratch.AddFile(file);
        }
        const std::string folder = NarrowPath(scratch.Path());
        const std::vector<std::string> listed = List(folder);
        EXPECT_EQ(listed, c.listed);
        for (const std::string& name : listed)
        {
            FILE* file = std::fopen((folder + "/" + name).c_str(), "rb");
            EXPECT_NE(file, nullptr) << name;
            if (file != nullptr)
            {
                std::fclose(file);
            }
        }
    });
}

} // namespace
