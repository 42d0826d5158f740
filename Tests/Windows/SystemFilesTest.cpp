/*
 * Exercises the SystemFiles calls against the real disk and environment, with names no single ANSI
 * code page covers. The save test walks one file through the life of a save: written beside the
 * old one, put in its place, moved, listed and removed, each step relying on the state the one
 * before left. The environment test sets variables through the wide C runtime and expects them
 * back as UTF-8. Paths enter through Utf8, and contents go through Write and Read, which
 * themselves open files with SystemFiles::open.
 */
#include <gtest/gtest.h>

#include "Platform/SystemFiles.h"
#include "Platform/Windows/WindowsText.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "WindowsTestSupport.h"

namespace
{

namespace SystemFiles = cocos2d::SystemFiles;

// A character lost in the conversion fails the running test but does not stop it, as EXPECT_TRUE
// is not fatal.
std::string Utf8(const std::wstring& wide)
{
    std::string narrow;
    EXPECT_TRUE(WideToNarrow(wide.c_str(), CP_UTF8, narrow));
    return narrow;
}

// True only if the file opened, took all the bytes and closed without error. fclose stands first
// in the condition, so the file is closed after a short write too, and a failed flush counts as a
// failed write.
bool Write(const std::string& path, const std::string& text)
{
    std::FILE* file = SystemFiles::open(path, "wb");
    if (file == nullptr)
    {
        return false;
    }
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    return std::fclose(file) == 0 && written;
}

// A file that cannot be opened reads as empty text, so the tests ask isFile where absence matters.
std::string Read(const std::string& path)
{
    std::string text;
    if (std::FILE* file = SystemFiles::open(path, "rb"))
    {
        char buffer[256];
        size_t count;
        while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        {
            text.append(buffer, count);
        }
        std::fclose(file);
    }
    return text;
}

// What a save does, in a folder whose name the Western code page cannot spell (nor the Japanese
// one all of): make the folder, write beside the file, put it in place over the old one, list it,
// read it back, remove it.
TEST(SystemFiles, SavesInAFolderNamedInAnyAlphabet)
{
    ScratchFolder scratch(L"Gra \u017b\u00f3\u0142\u0107");
    const std::string folder = Utf8(scratch.Path()) + "/Zapisy \u0119\u015b\u017a";
    ASSERT_TRUE(SystemFiles::makeDirectory(folder));
    EXPECT_TRUE(SystemFiles::makeDirectory(folder)) << "a folder that is there already";
    EXPECT_TRUE(SystemFiles::isDirectory(folder));
    EXPECT_FALSE(SystemFiles::isFile(folder));

    const std::string save = folder + "/Post\u0119p.sav";
    const std::string temporary = save + ".tmp";
    ASSERT_TRUE(Write(save, "old"));
    ASSERT_TRUE(Write(temporary, "new"));
    EXPECT_FALSE(SystemFiles::rename(temporary, save)) << "the C library's rename keeps an existing target";
    EXPECT_TRUE(SystemFiles::replace(temporary, save));
    EXPECT_EQ(Read(save), "new");
    EXPECT_FALSE(SystemFiles::isFile(temporary));
    EXPECT_TRUE(SystemFiles::isFile(save));

    // The replace above used up the temporary file, so it is written again. With the save removed
    // first, the same rename that was refused now has a free target.
    ASSERT_TRUE(Write(temporary, "moved"));
    ASSERT_TRUE(SystemFiles::remove(save));
    EXPECT_TRUE(SystemFiles::rename(temporary, save));
    EXPECT_EQ(Read(save), "moved");

    // A folder beside the save, there to show up in the listing if folders were not left out.
    ASSERT_TRUE(SystemFiles::makeDirectory(folder + "/Inny"));
    std::vector<std::string> listed = SystemFiles::listFiles(folder);
    EXPECT_EQ(listed, std::vector<std::string>{"Post\u0119p.sav"}) << "files only, no folders";
    EXPECT_EQ(SystemFiles::listFiles(folder + "/"), listed);
    EXPECT_TRUE(SystemFiles::remove(save));
    EXPECT_FALSE(SystemFiles::isFile(save));
    EXPECT_TRUE(SystemFiles::listFiles(folder + "/missing").empty());
}

TEST(SystemFiles, EnvironmentAndProgramPathAreUtf8)
{
    ASSERT_EQ(_wputenv_s(L"GALDMERE_TEST_FOLDER", L"C:\\Users\\\u0141ucja \u017b\u00f3\u0142\u0107"), 0);
    EXPECT_EQ(SystemFiles::environment("GALDMERE_TEST_FOLDER"), "C:\\Users\\\u0141ucja \u017b\u00f3\u0142\u0107");
    EXPECT_EQ(SystemFiles::environment("GALDMERE_TEST_UNSET"), "");

    // The per-user folder follows LOCALAPPDATA, and the system's own folder without it.
    const std::string saved = SystemFiles::environment("LOCALAPPDATA");
    ASSERT_EQ(_wputenv_s(L"LOCALAPPDATA", L"C:\\Users\\\u0141ucja\\AppData\\Local"), 0);
    // With "/" between its parts, so that the folders below it are made level by level.
    EXPECT_EQ(SystemFiles::localAppDataFolder(), "C:/Users/\u0141ucja/AppData/Local");
    // An empty value makes _wputenv_s remove the variable, which gives the case without
    // LOCALAPPDATA.
    ASSERT_EQ(_wputenv_s(L"LOCALAPPDATA", L""), 0);
    EXPECT_FALSE(SystemFiles::localAppDataFolder().empty());
    _wputenv_s(L"LOCALAPPDATA", NarrowToWide(saved, CP_UTF8).c_str());

    // The path is compared in lower case because Windows file names ignore case. The expected
    // ending has 16 characters, so the size is asserted before substr subtracts 16 from it.
    std::string path = SystemFiles::executablePath();
    std::transform(path.begin(), path.end(), path.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    EXPECT_EQ(path.find('\\'), std::string::npos) << path;
    ASSERT_GT(path.size(), 16u);
    EXPECT_EQ(path.substr(path.size() - 16), "/testwindows.exe") << path;
}

} // namespace
