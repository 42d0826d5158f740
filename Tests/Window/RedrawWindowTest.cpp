// Drawing only when something changed, in the real game's window: what the window shows with the
// skip on is what it shows with every frame drawn, on a still screen, during an animation and
// after a click; and a window that lost its picture (hidden and shown again, resized) is drawn
// again though nothing in the scene changed.
#include "Window/WindowFixture.h"

#include <GLFW/glfw3.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "Support/GameHarness.h"

using namespace cocos2d;
using namespace WindowTest;

namespace
{

class WindowRedrawTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!DisplayAvailable())
        {
            SkipLine();
            GTEST_SKIP() << "no display";
        }
        if (CGameHarness::HasBooted())
            GTEST_SKIP() << "a game was booted in this process already; run this test on its own";
        _harness = std::make_unique<CGameHarness>(std::vector<std::string>{"Galdmere", "--nosound"}, true);
        std::ofstream(_harness->GetWritableFolder() + "config.sav")
            << "FullScreen = false,\nWindowWidth = 960,\nWindowHeight = 540";
        ASSERT_TRUE(_harness->Launch(5));
        _view = dynamic_cast<GLViewImpl*>(Director::getInstance()->getOpenGLView());
        ASSERT_NE(_view, nullptr);
        ASSERT_GT(Settle(), 0) << "the main menu does not come to rest";
    }

    void TearDown() override
    {
        if (_harness)
            _harness->Shutdown();
    }

    static Director* director() { return Director::getInstance(); }

    // Steps until nothing was drawn for 30 frames in a row; the frames it took, -1 when it never rests.
    int Settle()
    {
        int still = 0;
        for (int i = 0; i < 900; ++i)
        {
            const unsigned int drawn = director()->getDrawnFrames();
            Step(1);
            still = director()->getDrawnFrames() == drawn ? still + 1 : 0;
            if (still == 30)
                return i + 1;
        }
        return -1;
    }

    // Frames of 1/60 s, with time for the window system to deliver what it sends.
    void Step(int frames)
    {
        for (int i = 0; i < frames; ++i)
        {
            _harness->Step(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    // What the window shows: its front buffer, the frame last swapped in.
    SFrame Shown()
    {
        glFinish();
        SFrame frame;
        glfwGetFramebufferSize(_view->getWindow(), &frame.width, &frame.height);
        frame.pixels.resize(static_cast<size_t>(frame.width * frame.height));
        glReadBuffer(GL_FRONT);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, frame.width, frame.height, GL_RGBA, GL_UNSIGNED_BYTE, frame.pixels.data());
        glReadBuffer(GL_BACK);
        return frame;
    }

    // The two pictures agree pixel for pixel (within rounding); on a difference both are written
    // as PNG files into the test's temporary folder, to be looked at.
    ::testing::AssertionResult Same(const SFrame& skipping, const SFrame& drawingAll, const std::string& what)
    {
        if (skipping.width != drawingAll.width || skipping.height != drawingAll.height)
            return ::testing::AssertionFailure() << what << ": the sizes differ";
        size_t differing = 0;
        for (size_t i = 0; i < skipping.pixels.size(); ++i)
            if (!Near(skipping.pixels[i], drawingAll.pixels[i], 2))
                ++differing;
        if (differing == 0)
            return ::testing::AssertionSuccess();
        const std::string base = ::testing::TempDir() + "WindowRedraw-" + what;
        Write(skipping, base + "-skipping.png");
        Write(drawingAll, base + "-drawing-all.png");
        return ::testing::AssertionFailure() << what << ": " << differing << " pixels differ; see " << base << "-*.png";
    }

    static void Write(const SFrame& frame, const std::string& path)
    {
        // Rows from the top, as images keep them.
        std::vector<Color4B> rows(frame.pixels.size());
        for (int y = 0; y < frame.height; ++y)
            for (int x = 0; x < frame.width; ++x)
                rows[static_cast<size_t>((frame.height - 1 - y) * frame.width + x)] = frame.At(x, y);
        Image image;
        if (image.initWithRawData(reinterpret_cast<const unsigned char*>(rows.data()), frame.width, frame.height))
            image.saveToFile(path, true);
    }

    std::unique_ptr<CGameHarness> _harness;
    GLViewImpl* _view = nullptr;
};

// The options open with a click and an animation; the same moments are compared with the skip on
// and with every frame drawn, each from the menu at rest.
TEST_F(WindowRedrawTest, StillAnimatedAndClickedScreensShowTheSameWithTheSkipOnAndOff)
{
    struct SShots
    {
        SFrame still;
        SFrame animating;
        SFrame opened;
    };
    auto shoot = [this](bool skip) {
        director()->setDrawOnlyWhenChanged(skip);
        SShots shots;
        Step(3);
        shots.still = Shown();
        EXPECT_TRUE(_harness->Click("OptionsButton"));
        Step(6);
        shots.animating = Shown();
        Step(120);
        shots.opened = Shown();
        // Back to the menu at rest for the next round.
        EXPECT_TRUE(_harness->Click("ConfirmButton"));
        director()->setDrawOnlyWhenChanged(true);
        EXPECT_GT(Settle(), 0);
        return shots;
    };
    const SShots skipping = shoot(true);
    const SShots drawingAll = shoot(false);
    EXPECT_TRUE(Same(skipping.still, drawingAll.still, "still"));
    EXPECT_TRUE(Same(skipping.animating, drawingAll.animating, "animating"));
    EXPECT_TRUE(Same(skipping.opened, drawingAll.opened, "opened"));
    // The pictures are of something: the options changed what the window shows.
    EXPECT_FALSE(Same(skipping.still, skipping.opened, "menu-against-options"));
}

TEST_F(WindowRedrawTest, AWindowShownAgainOrResizedIsDrawnAgain)
{
    const SFrame before = Shown();
    unsigned int drawn = director()->getDrawnFrames();
    glfwHideWindow(_view->getWindow());
    Step(10);
    glfwShowWindow(_view->getWindow());
    Step(20);
    EXPECT_GT(director()->getDrawnFrames(), drawn) << "the uncovered window was not drawn again";
    EXPECT_GT(Settle(), 0);
    EXPECT_TRUE(Same(Shown(), before, "shown-again"));

    drawn = director()->getDrawnFrames();
    _view->setWindowed(800, 450);
    Step(20);
    EXPECT_GT(director()->getDrawnFrames(), drawn) << "the resized window was not drawn again";
    EXPECT_GT(Settle(), 0);
    const SFrame resized = Shown();
    EXPECT_EQ(resized.width, 800);
    director()->setDrawOnlyWhenChanged(false);
    Step(3);
    EXPECT_TRUE(Same(resized, Shown(), "resized"));
}

} // namespace
