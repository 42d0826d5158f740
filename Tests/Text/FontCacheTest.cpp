#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <string>

#include "Text/FontCache.h"

namespace
{

// A font file that is there but damaged gives no face, and is said once for all the sizes asked.
TEST(FontCacheTest, ADamagedFontFileIsSaidOnce)
{
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("galdmere-damaged-font-" + std::to_string(::getpid()) + ".ttf"))
                                 .string();
    std::ofstream(path, std::ios::binary) << "not a font at all";
    cocos2d::FontCache* fonts = cocos2d::FontCache::getInstance();
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(fonts->getFace(path, 40.0f), nullptr);
    EXPECT_EQ(fonts->getFace(path, 20.0f), nullptr);
    EXPECT_EQ(fonts->getFace(path, 40.0f), nullptr);
    const std::string said = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(said, "Text: the font file \"" + path + "\" cannot be read; its texts are drawn without it.\n");
    std::filesystem::remove(path);
}

} // namespace
