/*
 * Writes two broken font files into a temporary folder, asks the font cache for each at two sizes,
 * and checks that non-null faces come back with one printed line per file.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <string>

#include "Text/FontCache.h"

namespace
{

// A font file that is there but cut short or damaged is served by the stand-in face, as a missing
// one is, and said once for all the sizes asked.
TEST(FontCacheTest, ADamagedFontFileIsServedByTheStandInAndSaidOnce)
{
    const std::string folder = std::filesystem::temp_directory_path() /
                               ("galdmere-damaged-font-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    struct SCase
    {
        const char* name;
        std::string bytes;
    };
    std::string real;
    {
        std::ifstream file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", std::ios::binary);
        real.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    // The cut keeps the first third of the font's bytes; if that font cannot be opened,
    // CutFont.ttf is written empty.
    const SCase cases[] = {
        {"NotAFont.ttf", "not a font at all"},
        {"CutFont.ttf", real.substr(0, real.size() / 3)},
    };
    cocos2d::FontCache* fonts = cocos2d::FontCache::getInstance();
    for (const SCase& c : cases)
    {
        const std::string path = folder + "/" + c.name;
        // The temporary stream closes when this statement ends, so the bytes are written out
        // before getFace is called.
        std::ofstream(path, std::ios::binary) << c.bytes;
        ::testing::internal::CaptureStdout();
        cocos2d::FontFace* large = fonts->getFace(path, 40.0f);
        cocos2d::FontFace* small = fonts->getFace(path, 20.0f);
        EXPECT_EQ(fonts->getFace(path, 40.0f), large) << c.name;
        const std::string said = ::testing::internal::GetCapturedStdout();
        EXPECT_NE(large, nullptr) << c.name;
        EXPECT_NE(small, nullptr) << c.name;
        const std::string head = "Text: the font file \"" + path + "\" cannot be read; its texts are drawn in \"";
        EXPECT_EQ(said.rfind(head, 0), 0u) << said;
        // The first newline must be the last character, so three requests print one line. Empty
        // output would pass here, since npos equals the wrapped size() - 1, but fails the check
        // above.
        EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
    }
    std::filesystem::remove_all(folder);
}

} // namespace
