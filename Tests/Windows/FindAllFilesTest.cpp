#include <gtest/gtest.h>

#include "Platform/SystemFiles.h"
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
    EXPECT_TRUE(WideToNarrow(wide.c_str(), CP_UTF8, narrow));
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

// Names outside plain ASCII, in the folder's name and the files', whether the code page has their
// letters or not: every one is listed in UTF-8 and opens again through the program's file calls.
TEST(FindAllFiles, NamesInAnyAlphabetAreListedAndOpen)
{
    ScratchFolder scratch(L"Gra \u017b\u00f3\u0142\u0107 \u65e5\u672c");
    for (const wchar_t* name : {L"Partie \u00e9t\u00e9.sav", L"\u20ac.sav", L"\u0416\u0416.sav", L"\u65e5\u672c\u8a9e.sav",
                                L"Plain.sav"})
    {
        scratch.AddFile(name);
    }
    const std::string folder = NarrowPath(scratch.Path());
    const std::vector<std::string> listed = List(folder);
    const std::vector<std::string> expected = {"Partie \xc3\xa9t\xc3\xa9.sav", "Plain.sav", "\xd0\x96\xd0\x96.sav",
                                               "\xe2\x82\xac.sav", "\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e.sav"};
    EXPECT_EQ(listed, expected);
    for (const std::string& name : listed)
    {
        FILE* file = cocos2d::SystemFiles::open(folder + "/" + name, "rb");
        EXPECT_NE(file, nullptr) << name;
        if (file != nullptr)
        {
            std::fclose(file);
        }
    }
}

} // namespace
