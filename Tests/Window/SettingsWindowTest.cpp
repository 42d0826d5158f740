// The game in a real window, started with settings files a player could have edited by hand: each
// opens a window the screen offers (or the full screen) and plays into the tutorial's first fight.
#include "Support/WindowFixture.h"

#include <gtest/gtest.h>

#include <GLFW/glfw3.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>

#include "Support/GameHarness.h"
#include "Support/PlayBot.h"
#include "cocos2d.h"

using namespace cocos2d;

namespace
{

namespace fs = std::filesystem;

struct SSettingsCase
{
    const char* name;
    const char* settings;
    // The window the game must open: full screen, or a window of this size.
    bool fullscreen;
    int width;
    int height;
};

const SSettingsCase SettingsCases[] = {
    {"no size", "FullScreen = false,\nWindowWidth = 0,\nWindowHeight = 0", false, 1024, 768},
    {"negative size", "FullScreen = false,\nWindowWidth = -1,\nWindowHeight = -1", false, 1024, 768},
    {"one pixel", "FullScreen = false,\nWindowWidth = 1,\nWindowHeight = 1", false, 1024, 768},
    {"past the X limits", "FullScreen = false,\nWindowWidth = 40000,\nWindowHeight = 99999", false, 1920, 1080},
    {"largest ints, full screen", "WindowWidth = 2147483647,\nWindowHeight = 2147483647", true, 1920, 1080},
    {"unknown language, wild volumes", "Language = \"XXX\",\nVolumeMaster = -7,\nVolumeMusic = 99999", true, 1920,
     1080},
};

// A case's name as a test's and a file's name.
std::string CaseName(const SSettingsCase& c)
{
    std::string name = c.name;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return name;
}

class SettingsWindowTest : public ::testing::TestWithParam<SSettingsCase>
{
};

TEST_P(SettingsWindowTest, StartsWithAWindowTheScreenOffers)
{
    GALDMERE_SKIP_WITHOUT_DISPLAY();
#if !defined(GALDMERE_PROGRAM)
    GTEST_SKIP() << "built without the program's path";
#else
    const SSettingsCase& c = GetParam();
    // A file of each case's own: the cases run side by side.
    const fs::path report = fs::current_path() / ("SettingsWindowTest-" + CaseName(c) + ".txt");
    fs::remove(report);

    SBotOptions options;
    options.programFolder = fs::path(GALDMERE_PROGRAM).parent_path().string();
    options.settings = c.settings;
    options.untilChapter = 0;
    options.untilStep = 1;
    const SBotResult result = CPlayBot::PlayInChild(options, [report](CPlayBot&) {
        auto* view = dynamic_cast<GLViewImpl*>(Director::getInstance()->getOpenGLView());
        int width = 0;
        int height = 0;
        if (view != nullptr && view->getWindow() != nullptr)
            glfwGetWindowSize(view->getWindow(), &width, &height);
        std::ofstream(report) << (view != nullptr && view->isFullscreen()) << " " << width << " " << height;
    });
    EXPECT_TRUE(result.Succeeded("")) << c.name << ": " << result.Summary();

    std::ifstream seen(report);
    bool fullscreen = false;
    int width = 0;
    int height = 0;
    ASSERT_TRUE(static_cast<bool>(seen >> fullscreen >> width >> height)) << c.name;
    EXPECT_EQ(fullscreen, c.fullscreen) << c.name;
    EXPECT_EQ(width, c.width) << c.name;
    EXPECT_EQ(height, c.height) << c.name;
#endif
}

INSTANTIATE_TEST_SUITE_P(WindowSettings, SettingsWindowTest, ::testing::ValuesIn(SettingsCases),
                         [](const auto& info) { return CaseName(info.param); });

} // namespace
