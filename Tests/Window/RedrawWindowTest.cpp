// Drawing only when something changed, in the real game's window: what the window shows with the
// skip on is what it shows with every frame drawn, on a still screen, during an animation and
// after a click; and a window that lost its picture (hidden and shown again, resized) shows what
// a fresh drawing of the same moment shows.
#include "Support/WindowFixture.h"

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
        // Nothing but the test touches the window.
        PutPointerAway();
        _harness = std::make_unique<CGameHarness>(std::vector<std::string>{"Galdmere", "--nosound"}, true);
        std::ofstream(_harness->GetWritableFolder() + "config.sav")
            << "FullScreen = false,\nWindowWidth = 960,\nWindowHeight = 540";
        ASSERT_TRUE(_harness->Launch(5));
        _view = dynamic_cast<GLViewImpl*>(Director::getInstance()->getOpenGLView());
        ASSERT_NE(_view, nullptr);
        // Past the menu's show; the bottom panel's mist still moves behind it.
        Step(300);
    }

    void TearDown() override
    {
        if (_harness)
            _harness->Shutdown();
    }

    static Director* director() { return Director::getInstance(); }

    // What the window shows against the same moment drawn afresh (a frame that moves nothing, with
    // every frame drawn); the skip is on again afterwards.
    ::testing::AssertionResult ShowsWhatIsThere(const std::string& what)
    {
        const SFrame shown = Shown();
        director()->setDrawOnlyWhenChanged(false);
        _harness->Step(1, 0.0f);
        const SFrame drawn = Shown();
        director()->setDrawOnlyWhenChanged(true);
        return Same(shown, drawn, what);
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

    // What the window shows: the frame last swapped in. Mesa's X11 swap copies the back buffer and
    // keeps it (its front buffer reads back black under Xvfb), so the back buffer holds that frame
    // until the next drawn one.
    SFrame Shown()
    {
        glFinish();
        SFrame frame;
        glfwGetFramebufferSize(_view->getWindow(), &frame.width, &frame.height);
        frame.pixels.resize(static_cast<size_t>(frame.width * frame.height));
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

// The options open with a click and an animation; at a still moment, during the animation and
// once it has ended, the window with the skip on shows what every frame drawn would show.
TEST_F(WindowRedrawTest, StillAnimatedAndClickedScreensShowTheSameWithTheSkipOnAndOff)
{
    Step(3);
    const SFrame menu = Shown();
    EXPECT_TRUE(ShowsWhatIsThere("still"));
    EXPECT_TRUE(_harness->Click("OptionsButton"));
    Step(6);
    EXPECT_TRUE(ShowsWhatIsThere("animating"));
    Step(120);
    EXPECT_TRUE(ShowsWhatIsThere("opened"));
    // The pictures are of something: the options changed what the window shows.
    EXPECT_FALSE(Same(menu, Shown(), "menu-against-options"));
}

TEST_F(WindowRedrawTest, AWindowShownAgainOrResizedShowsWhatIsThere)
{
    glfwHideWindow(_view->getWindow());
    Step(10);
    glfwShowWindow(_view->getWindow());
    Step(20);
    EXPECT_TRUE(ShowsWhatIsThere("shown-again"));

    _view->setWindowed(800, 450);
    Step(20);
    EXPECT_EQ(Shown().width, 800);
    EXPECT_TRUE(ShowsWhatIsThere("resized"));
}

// Without the part copy (the path of drivers that have none, and of Windows): the still menu is
// neither drawn nor swapped again, and a change is drawn in the parts it touches into the window's
// kept picture, which is swapped in whole and shows what a fresh drawing shows.
TEST_F(WindowRedrawTest, WithoutThePartCopyAStillScreenIsNotDrawnAndAChangeIsDrawnInItsParts)
{
    _view->setPartCopyHidden(true);
    Step(3);
    EXPECT_TRUE(_view->canShowParts()) << "no kept picture was made";
    const unsigned int drawn = director()->getDrawnFrames();
    const unsigned int inParts = director()->getPartlyDrawnFrames();
    Step(60);
    EXPECT_EQ(director()->getDrawnFrames(), drawn) << "the still menu is drawn again";
    // A small text on top that changes: only its part is drawn.
    Label* label = Label::createWithTTF("1", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 30.0f);
    ASSERT_NE(label, nullptr);
    label->setPosition(Vec2(200.0f, 200.0f));
    director()->getRunningScene()->addChild(label, 1000);
    Step(2);
    label->setString("22");
    Step(2);
    EXPECT_GT(director()->getPartlyDrawnFrames(), inParts);
    EXPECT_TRUE(ShowsWhatIsThere("kept-part"));
    label->removeFromParent();
    EXPECT_TRUE(_harness->Click("OptionsButton"));
    Step(6);
    EXPECT_TRUE(ShowsWhatIsThere("kept-animating"));
    Step(120);
    EXPECT_GT(director()->getDrawnFrames(), drawn);
    EXPECT_TRUE(ShowsWhatIsThere("kept-opened"));
    // A window of a new size makes its kept picture anew.
    _view->setWindowed(800, 450);
    Step(20);
    EXPECT_EQ(Shown().width, 800);
    EXPECT_TRUE(ShowsWhatIsThere("kept-resized"));
    _view->setPartCopyHidden(false);
}

} // namespace
