/*
 * Boots the whole game once on a windowless view and checks its services, settings, search paths,
 * event queues, focus handling and the ways a run ends. The suite shares one CGameHarness, which
 * launches the game and steps its frames, so each test must leave the game usable for the next.
 * The tests that end the run do so in a child process and report back through its exit code and
 * stderr. A separate table test covers the choice of the resource root.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "Application/AppDelegate.h"
#include "Audio/AudioSystem.h"
#include "Events/GUIEvents.h"
#include "Events/EventSystemBase.h"
#include "GUI/MainScene.h"
#include "GUI/Widgets/MainMenuWidget.h"
#include "Localization/LocalizationSystem.h"
#include "Settings/ApplicationConfig.h"
#include "Support/GameHarness.h"
#include "cocos2d.h"

using namespace cocos2d;

namespace
{

namespace fs = std::filesystem;

struct SRootCase
{
    const char* given;
    const char* expected;
};

TEST(ResourceRoot, AFolderNamedResourcesGivesWayToItsParent)
{
    // Only the last folder counts and its case must match, so "resources" and a Resources further
    // up stay as they are. The answer keeps the trailing slash, or the lack of one, that the input
    // had.
    const SRootCase cases[] = {
        {"/opt/galdmere/Resources/", "/opt/galdmere/"},
        {"/opt/galdmere/Resources", "/opt/galdmere"},
        {"/opt/galdmere/Data/", "/opt/galdmere/Data/"},
        {"/opt/galdmere/resources/", "/opt/galdmere/resources/"},
        {"/opt/Resources/galdmere/", "/opt/Resources/galdmere/"},
    };
    for (const SRootCase& c : cases)
    {
        EXPECT_EQ(AppDelegate::ResolveResourceRoot(c.given), c.expected) << c.given;
    }
}

// One game booted for the whole suite on the windowless view, from a settings file of a 1280 x 720
// window with autosave on; the save manager and audio system are process-wide, so it cannot be
// booted twice in one process.
class StartupTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        _harness = new CGameHarness({"Galdmere"});
        // The settings must be on disk before Launch reads them; the temporary stream closes the
        // file at the end of this statement.
        std::ofstream(_harness->GetWritableFolder() + "config.sav")
            << "FullScreen = false,\nWindowWidth = 1280,\nWindowHeight = 720,\nAutosave = true";
        ::testing::internal::CaptureStdout();
        // The result is kept so that each test can stop at its own ASSERT_TRUE after a failed
        // boot, and the output so that it can be searched for Lua errors.
        _launched = _harness->Launch(7);
        _bootOutput = ::testing::internal::GetCapturedStdout();
    }

    static void TearDownTestSuite()
    {
        delete _harness;
        _harness = nullptr;
    }

    // Static, because googletest makes a new fixture object for each test while the booted game
    // has to outlast them.
    static CGameHarness* _harness;
    static bool _launched;
    static std::string _bootOutput;
};

CGameHarness* StartupTest::_harness = nullptr;
bool StartupTest::_launched = false;
std::string StartupTest::_bootOutput;

TEST_F(StartupTest, BootsEveryServiceAndShowsTheMainMenu)
{
    ASSERT_TRUE(_launched) << _bootOutput;
    EXPECT_EQ(_bootOutput.find("LuaVM error"), std::string::npos) << _bootOutput;
    EXPECT_FALSE(_harness->GetDelegate()->IsNoSound());
    EXPECT_TRUE(CAudioSystem::IsEnabled());

    // The settings file was read through the user settings.
    EXPECT_FALSE(CApplicationConfig::IsFullscreen());
    EXPECT_EQ(CApplicationConfig::GetWindowWidth(), 1280);
    EXPECT_EQ(CApplicationConfig::GetWindowHeight(), 720);
    // The text table of the resource root was read: a key gives its text, not "<KEY>".
    EXPECT_EQ(CLocalizationSystem::GetInstance()->Get("CLOG_PLAYER_EXTRA_TURN"), "You gain an extra turn.");

    Director* director = Director::getInstance();
    GLView* view = director->getOpenGLView();
    ASSERT_NE(view, nullptr);
    // The design size stays 1920 x 1080 although the window is 1280 x 720; SHOW_ALL scales the
    // picture to fit and keeps its proportions.
    EXPECT_EQ(view->getDesignResolutionSize(), Size(1920.0f, 1080.0f));
    EXPECT_EQ(view->getResolutionPolicy(), ResolutionPolicy::SHOW_ALL);
    EXPECT_FALSE(director->isDisplayStats());
    EXPECT_FLOAT_EQ(director->getAnimationInterval(), 1.0f / 60.0f);

    FileUtils* files = FileUtils::getInstance();
    EXPECT_EQ(files->getDefaultResourceRootPath(), _harness->GetResourceRoot());
    const std::vector<std::string> paths = files->getSearchPaths();
    ASSERT_FALSE(paths.empty());
    // cocos2d searches the paths in order, so a file in the 1920x1080 assets is found before one
    // of the same name in the root.
    EXPECT_EQ(paths.front(), _harness->GetResourceRoot() + "Assets/1920x1080/");
    EXPECT_EQ(paths.back(), _harness->GetResourceRoot());

    CGameManager* manager = _harness->GetGameManager();
    CMainScene* scene = _harness->GetMainScene();
    ASSERT_NE(scene, nullptr);
    _harness->Step(1);
    EXPECT_EQ(director->getRunningScene(), scene);
    EXPECT_EQ(manager->GetDirectory(), _harness->GetResourceRoot() + "Scripts");
    EXPECT_TRUE(director->getScheduler()->isScheduled(CC_SCHEDULE_SELECTOR(CGameManager::Update), manager));
    // A first run: the main menu stands in front of the game.
    ASSERT_NE(scene->GetMainMenuWidget(), nullptr);
    EXPECT_TRUE(scene->GetMainMenuWidget()->IsVisible());
}

TEST_F(StartupTest, TheGameManagerDrivesTheQueuesEveryFrame)
{
    ASSERT_TRUE(_launched);
    _harness->Step(1);
    CEventSystemBase* gui = CGameHarness::GUIQueue();
    // Each event gets a single step, so it has to be taken from the queue and handled within the
    // next frame.
    gui->Enqueue(new CBlockInterfaceEvent());
    _harness->Step(1);
    EXPECT_TRUE(_harness->GetMainScene()->IsUIBlocked());
    gui->Enqueue(new CUnblockInterfaceEvent());
    _harness->Step(1);
    EXPECT_FALSE(_harness->GetMainScene()->IsUIBlocked());
    EXPECT_TRUE(gui->IsEmpty());
}

TEST_F(StartupTest, FocusPausesTheSoundAndBackgroundStopsTheDirector)
{
    ASSERT_TRUE(_launched);
    // The windowless engine accepts any existing file as a sound.
    const std::string sound = _harness->GetWritableFolder() + "Focus.ogg";
    std::ofstream(sound) << "sound";
    // Played as a loop, so that the sound cannot end by itself and pass for a paused one.
    const int id = experimental::AudioEngine::play2d(sound, true);
    ASSERT_NE(id, experimental::AudioEngine::INVALID_AUDIO_ID);
    AppDelegate* delegate = _harness->GetDelegate();

    delegate->applicationLostFocus();
    EXPECT_FALSE(experimental::AudioEngine::isPlaying(id));
    delegate->applicationGainedFocus();
    EXPECT_TRUE(experimental::AudioEngine::isPlaying(id));

    Director* director = Director::getInstance();
    delegate->applicationDidEnterBackground();
    EXPECT_TRUE(director->isAnimationStopped());
    EXPECT_TRUE(experimental::AudioEngine::isPlaying(id)) << "the background leaves the sound alone";
    delegate->applicationWillEnterForeground();
    EXPECT_FALSE(director->isAnimationStopped());
    // The process is shared, so the looping sound must not play on into the next test.
    experimental::AudioEngine::stop(id);
}

// The exit steps run in a child process, so that the suite's game stays for the other tests.
TEST_F(StartupTest, ExitWritesTheAutosaveAndEndsTheRun)
{
    ASSERT_TRUE(_launched);
    const std::string save = _harness->GetWritableFolder() + "default.sav";
    // No save may exist yet, or the child's "saved=1" would not prove that Shutdown wrote it. The
    // child shares the disk with this process, so the file it writes outlives it.
    ASSERT_FALSE(fs::exists(save));
    ::testing::FLAGS_gtest_death_test_style = "fast";
    // The fast style forks the running process, so the child inherits the booted game; the
    // threadsafe style would start the program anew. Exit code 2 reports a scene that is still
    // running after Shutdown.
    EXPECT_EXIT(
        {
            _harness->Shutdown();
            std::fprintf(stderr, "saved=%d\n", fs::exists(save) ? 1 : 0);
            std::exit(Director::getInstance()->getRunningScene() == nullptr ? 0 : 2);
        },
        ::testing::ExitedWithCode(0), "saved=1");
}

// The main menu's exit button ends the run: the director purges the scene and the loop stops.
TEST_F(StartupTest, TheMainMenusExitButtonEndsTheRun)
{
    ASSERT_TRUE(_launched);
    ::testing::FLAGS_gtest_death_test_style = "fast";
    // This child exits with 0 either way, so the result lies in the stderr text: the click
    // succeeded, and the director had ended within the 120 frames after it.
    EXPECT_EXIT(
        {
            _harness->Step(120);
            const bool clicked = _harness->Click("ExitButton");
            _harness->Step(120);
            Director* director = Director::getInstance();
            std::fprintf(stderr, "clicked=%d ended=%d\n", clicked ? 1 : 0, director->isEnded() ? 1 : 0);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "clicked=1 ended=1");
}

} // namespace
