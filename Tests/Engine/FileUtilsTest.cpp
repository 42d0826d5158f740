/*
 * Checks where files are looked for, read and written, and which shipped font replaces a missing
 * one. The fixture points the shared FileUtils object at a temporary resource root, then clears
 * the search paths and restores the earlier root, since other tests use the same object. Tests lay
 * out files there and ask by relative name: the search paths are tried in order and the root last.
 * Several change the files between two lookups, so a remembered answer must not outlive the
 * change.
 */
#include "Base/Director.h"
#include "Platform/FileUtils.h"
#include "Renderer/TextureCache.h"
#include "Text/FontLocator.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

using cocos2d::FileUtils;
using cocos2d::FontLocator;

namespace {

const FileUtils::Kind AnyFile = {"file", 1u << 20};

TEST(FileUtilsWritablePath, FollowsTheEnvironment)
{
    struct Case
    {
        const char* configHome;
        const char* home;
        const char* expected;
    };
    const Case cases[] = {
        {"/xdg", "/home/ann", "/xdg/Galdmere/"},
        {"/xdg/", "/home/ann", "/xdg/Galdmere/"},
        {nullptr, "/home/ann", "/home/ann/.config/Galdmere/"},
        {"", "/home/ann", "/home/ann/.config/Galdmere/"},
        {nullptr, nullptr, "./.config/Galdmere/"},
    };
    // The first two rows show that a slash is added only when it is missing. An empty config
    // folder counts as unset, and with neither value the path starts at the current folder.
    for (const Case& c : cases)
    {
        EXPECT_EQ(FileUtils::writablePathFor(c.configHome, c.home, "Galdmere"), c.expected);
    }
}

TEST(FileUtilsWritablePath, NamedAfterThisExecutableAndEndsInASlash)
{
    EXPECT_EQ(FileUtils::getExecutableName(), "EngineTests");
    std::string directory = FileUtils::getExecutableDirectory();
    ASSERT_FALSE(directory.empty());
    EXPECT_EQ(directory.back(), '/');
    EXPECT_EQ(FileUtils::getInstance()->getDefaultResourceRootPath(), directory + "Resources/");
}

class FileUtilsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/engine-fileutils-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        _root = std::string(pattern) + "/";
        _files = FileUtils::getInstance();
        _savedRoot = _files->getDefaultResourceRootPath();
        _files->setDefaultResourceRootPath(_root);
    }

    void TearDown() override
    {
        _files->setSearchPaths({});
        _files->setDefaultResourceRootPath(_savedRoot);
        std::string command = "rm -rf '" + _root + "'";
        ASSERT_EQ(std::system(command.c_str()), 0);
    }

    // The fonts the game ships stand in for a missing font where there is no fontconfig (the
    // Windows program); they are looked for in the folders of the search paths.
    void UseFontFolders()
    {
        _files->setSearchPaths({"Data", "Fonts"});
        ASSERT_TRUE(_files->createDirectory(_root + "Data"));
        ASSERT_TRUE(_files->createDirectory(_root + "Fonts"));
    }

    // Writes straight to disk, past FileUtils, and makes no folders, so the folder must exist
    // first. The temporary stream closes at the end of the statement, which completes the file.
    void AddFile(const std::string& path) { std::ofstream(_root + path) << "data"; }

    std::string _root;
    std::string _savedRoot;
    FileUtils* _files = nullptr;
};

TEST_F(FileUtilsTest, WritesReadsRenamesAndRemovesByteForByte)
{
    const std::string folder = _root + "a/b/c";
    ASSERT_TRUE(_files->createDirectory(folder));
    EXPECT_TRUE(_files->isDirectoryExist(folder));
    EXPECT_FALSE(_files->isFileExist(folder));

    // The length is given because the text holds a zero byte, at which the constructor without a
    // length would stop after 6 of the 13 bytes.
    const std::string data("line\r\n\0\xff tail", 13);
    const std::string path = folder + "/Progress.sav";
    ASSERT_TRUE(_files->writeStringToFile(data, path));
    EXPECT_EQ(_files->getStringFromFile(path, AnyFile), data);

    // Two forms: a folder with old and new name, or two full paths. The second call undoes the
    // first, so path is valid again below.
    ASSERT_TRUE(_files->renameFile(folder, "Progress.sav", "Slot.sav"));
    EXPECT_FALSE(_files->isFileExist(path));
    ASSERT_TRUE(_files->renameFile(folder + "/Slot.sav", path));
    EXPECT_EQ(_files->getStringFromFile(path, AnyFile), data);

    EXPECT_TRUE(_files->removeFile(path));
    EXPECT_FALSE(_files->isFileExist(path));
    // A missing file reads as an empty string, so the text alone cannot tell it from an empty
    // file.
    EXPECT_EQ(_files->getStringFromFile(path, AnyFile), "");
    EXPECT_FALSE(_files->removeFile(path));
    EXPECT_FALSE(_files->renameFile(path, path + ".moved"));
    EXPECT_FALSE(_files->writeStringToFile(data, _root + "missing/folder/file"));
}

TEST_F(FileUtilsTest, RelativeNamesAreFoundInSearchPathOrderThenTheRoot)
{
    ASSERT_TRUE(_files->createDirectory(_root + "Assets/1920x1080/Scenes"));
    ASSERT_TRUE(_files->createDirectory(_root + "Data/Scenes"));
    ASSERT_TRUE(_files->writeStringToFile("data", _root + "Data/Scenes/Main.csb"));
    ASSERT_TRUE(_files->writeStringToFile("root", _root + "Only.txt"));
    _files->setSearchPaths({"Assets/1920x1080", "Data"});

    EXPECT_EQ(_files->fullPathForFilename("Scenes/Main.csb"), _root + "Data/Scenes/Main.csb");
    // Main.csb was just found in Data. The new copy in the earlier search path must win at once,
    // so the first answer may not be kept.
    ASSERT_TRUE(_files->writeStringToFile("assets", _root + "Assets/1920x1080/Scenes/Main.csb"));
    EXPECT_EQ(_files->getStringFromFile("Scenes/Main.csb", AnyFile), "assets");
    EXPECT_EQ(_files->getStringFromFile("Only.txt", AnyFile), "root");
    EXPECT_TRUE(_files->isDirectoryExist("Scenes"));
    EXPECT_FALSE(_files->isFileExist("Scenes/Missing.csb"));
    EXPECT_EQ(_files->fullPathForFilename("Scenes/Missing.csb"), "");
    EXPECT_EQ(_files->fullPathForFilename(""), "");

    std::vector<std::string> resolved = _files->getSearchPaths();
    // Each path comes back absolute with a closing slash, and the root is added at the end
    // although it was not listed; that is how Only.txt was found.
    EXPECT_EQ(resolved, (std::vector<std::string>{_root + "Assets/1920x1080/", _root + "Data/", _root}));
}

TEST_F(FileUtilsTest, AMissingFileNamesOnlyTheSearchFoldersThatAreThere)
{
    ASSERT_TRUE(_files->createDirectory(_root + "Assets"));
    _files->setSearchPaths({"DynamicAssets/1920x1080", "Assets", "Data"});
    EXPECT_EQ(_files->describeSearchPaths(), _root + "Assets/, " + _root);

    // With none of them there, the line still says where the game looked.
    _files->setDefaultResourceRootPath(_root + "gone/");
    _files->setSearchPaths({"Assets"});
    EXPECT_EQ(_files->describeSearchPaths(), _root + "gone/Assets/, " + _root + "gone/");
}

TEST_F(FileUtilsTest, AFoundNameFollowsFilesWrittenRemovedAndRenamedAndNewSearchPaths)
{
    ASSERT_TRUE(_files->createDirectory(_root + "Data"));
    ASSERT_TRUE(_files->createDirectory(_root + "Mods"));
    _files->setSearchPaths({"Data"});
    ASSERT_TRUE(_files->writeStringToFile("data", _root + "Data/Sky.png"));
    EXPECT_EQ(_files->fullPathForFilename("Sky.png"), _root + "Data/Sky.png");

    ASSERT_TRUE(_files->renameFile(_root + "Data", "Sky.png", "Cloud.png"));
    EXPECT_EQ(_files->fullPathForFilename("Sky.png"), "");
    EXPECT_EQ(_files->fullPathForFilename("Cloud.png"), _root + "Data/Cloud.png");

    // Mods is not a search path yet, so this copy is not in use until addSearchPath with true puts
    // it in front of Data.
    ASSERT_TRUE(_files->writeStringToFile("mod", _root + "Mods/Cloud.png"));
    _files->addSearchPath("Mods", true);
    EXPECT_EQ(_files->getStringFromFile("Cloud.png", AnyFile), "mod");
    ASSERT_TRUE(_files->removeFile(_root + "Mods/Cloud.png"));
    EXPECT_EQ(_files->getStringFromFile("Cloud.png", AnyFile), "data");
}

TEST_F(FileUtilsTest, AMissingPictureIsReportedOnceWhileTheSearchPathsStayAsTheyWere)
{
    cocos2d::TextureCache* cache = cocos2d::Director::getInstance()->getTextureCache();
    testing::internal::CaptureStdout();
    EXPECT_EQ(cache->addImage("Gone.png"), nullptr);
    EXPECT_EQ(cache->addImage("Gone.png"), nullptr);
    // Setting the paths makes the third request report again, so three requests give two lines.
    // Data does not exist here, so the picture stays missing.
    _files->setSearchPaths({"Data"});
    EXPECT_EQ(cache->addImage("Gone.png"), nullptr);
    const std::string printed = testing::internal::GetCapturedStdout();
    const std::string line = "TextureCache: image \"Gone.png\" not found\n";
    EXPECT_EQ(printed, line + line);
}

TEST_F(FileUtilsTest, SetWritablePathIsUsedAsGivenWithATrailingSlash)
{
    _files->setWritablePath(_root + "saves");
    EXPECT_EQ(_files->getWritablePath(), _root + "saves/");
}

TEST_F(FileUtilsTest, ShippedFontIsTheFamilysOwnFileElseTheFirstByName)
{
    UseFontFolders();
    AddFile("Fonts/Plain Book.otf");
    AddFile("Fonts/Letterer Pro Regular.TTF");
    AddFile("Fonts/Alpha.ttc");
    AddFile("Fonts/notes.txt");
    // Data is searched before Fonts, so this file would win if .ttf anywhere in the name were
    // enough.
    AddFile("Data/readme.ttf.txt");
    ASSERT_TRUE(_files->createDirectory(_root + "Fonts/Aardvark.ttf"));  // a folder, not a font

    struct Case
    {
        const char* asked;
        const char* found;
    };
    // Extension and folder of the name asked for do not count: plain book.ttf finds Plain
    // Book.otf. With no match the first font by name is taken, Alpha.ttc.
    const Case cases[] = {
        {"Letterer Pro Regular.ttf", "Fonts/Letterer Pro Regular.TTF"},  // letter case aside
        {"plain book.ttf", "Fonts/Plain Book.otf"},
        {"Fonts/Letterer Pro Regular.ttf", "Fonts/Letterer Pro Regular.TTF"},
        {"Missing Face.ttf", "Fonts/Alpha.ttc"},
        {"", "Fonts/Alpha.ttc"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(FontLocator::findShippedFont(c.asked), _root + c.found) << c.asked;
    }
}

TEST_F(FileUtilsTest, ShippedPlainFaceStandsInForAMissingOrUnnamedFont)
{
    UseFontFolders();
    AddFile("Fonts/Alpha.ttc");
    AddFile("Fonts/Oldania.otf");
    AddFile(std::string("Fonts/") + FontLocator::PlainFamily + ".ttf");
    const std::string plain = _root + "Fonts/" + FontLocator::PlainFamily + ".ttf";
    // The plain face goes before the choice by first name, so Alpha.ttc is not taken, while a font
    // asked for by its own name still goes before the plain face.
    EXPECT_EQ(FontLocator::findShippedFont(""), plain);
    EXPECT_EQ(FontLocator::findShippedFont("Missing Face.ttf"), plain);
    EXPECT_EQ(FontLocator::findShippedFont("Oldania.otf"), _root + "Fonts/Oldania.otf");
}

TEST_F(FileUtilsTest, ShippedFontsOfEarlierSearchPathsComeFirst)
{
    UseFontFolders();
    // This empty answer must not be remembered: the same name finds a font once files are added.
    EXPECT_EQ(FontLocator::findShippedFont("Any.ttf"), "");
    AddFile("Fonts/Alpha.ttf");
    AddFile("Data/Zulu.ttf");
    // Folder order counts before name order, so Zulu in Data beats Alpha in Fonts; a matching name
    // is still found in the later folder.
    EXPECT_EQ(FontLocator::findShippedFont("Any.ttf"), _root + "Data/Zulu.ttf");
    EXPECT_EQ(FontLocator::findShippedFont("Alpha.ttf"), _root + "Fonts/Alpha.ttf");
}

} // namespace
