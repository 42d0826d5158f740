#include <gtest/gtest.h>

#include <GLFW/glfw3.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "GUI/MainScene.h"
#include "Support/GameHarness.h"
#include "cocos2d.h"

using namespace cocos2d;

namespace
{

bool DisplayAvailable()
{
    const char* display = std::getenv("DISPLAY");
    return display != nullptr && display[0] != '\0';
}

// The real program's start-up in a real window: it opens the configured window, draws the main
// menu for a while, follows the window's focus and ends its run when the window is asked to
// close, as by the user.
TEST(WindowApplication, OpensTheConfiguredWindowDrawsAndClosesOnRequest)
{
    if (!DisplayAvailable())
    {
        GTEST_SKIP() << "no display (the window tests run under Xvfb)";
    }
    if (CGameHarness::HasBooted())
    {
        GTEST_SKIP() << "a game was booted in this process already; run this test on its own";
    }
    CGameHarness harness({"Galdmere", "--nosound"}, true);
    std::ofstream(harness.GetWritableFolder() + "config.sav")
        << "FullScreen = false,\nWindowWidth = 1280,\nWindowHeight = 720";

    Director* director = Director::getInstance();
    const unsigned int framesBefore = director->getTotalFrames();
    int frames = 0;
    bool resizable = true;
    int width = 0;
    int height = 0;
    std::string title;
    bool sceneRunning = false;
    bool pausedOnFocusLoss = false;
    bool resumedOnFocusGain = false;
    // The engine without a sound card still accepts any existing file as a sound.
    const std::string sound = harness.GetWritableFolder() + "Focus.ogg";
    std::ofstream(sound) << "sound";
    // Runs inside the application loop once the start-up has opened the window.
    director->getScheduler()->schedule(
        [&](float) {
            auto* view = dynamic_cast<GLViewImpl*>(director->getOpenGLView());
            if (view == nullptr || ++frames != 30)
            {
                return;
            }
            // The window system's focus changes, as GLFW reports them, reach the sound.
            const int id = experimental::AudioEngine::play2d(sound, true);
            view->onGLFWFocus(false);
            pausedOnFocusLoss = id != experimental::AudioEngine::INVALID_AUDIO_ID && !experimental::AudioEngine::isPlaying(id);
            view->onGLFWFocus(true);
            resumedOnFocusGain = experimental::AudioEngine::isPlaying(id);
            experimental::AudioEngine::stop(id);
            resizable = glfwGetWindowAttrib(view->getWindow(), GLFW_RESIZABLE) == GLFW_TRUE;
            glfwGetWindowSize(view->getWindow(), &width, &height);
            title = view->getViewName();
            sceneRunning = director->getRunningScene() == harness.GetMainScene();
            glfwSetWindowShouldClose(view->getWindow(), GLFW_TRUE);
        },
        &harness, 0.0f, false, "CloseAfterThirtyFrames");

    EXPECT_EQ(harness.Run(), 0);
    EXPECT_EQ(frames, 30);
    EXPECT_GE(director->getTotalFrames() - framesBefore, 30u);
    EXPECT_TRUE(director->isEnded());
    EXPECT_EQ(title, "Galdmere");
    EXPECT_EQ(width, 1280);
    EXPECT_EQ(height, 720);
    EXPECT_FALSE(resizable);
    EXPECT_TRUE(sceneRunning);
    EXPECT_TRUE(pausedOnFocusLoss);
    EXPECT_TRUE(resumedOnFocusGain);
    harness.Shutdown();
}

} // namespace
