// The window itself: its context, full screen and back, input reaching the
// dispatcher, focus events, closing, and the desktop size read beside it.
#include "Support/WindowFixture.h"

#include "Settings/ApplicationConfig.h"
#include "Utils/Utils.h"

#include <GLFW/glfw3.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

using namespace cocos2d;
using namespace WindowTest;

class WindowModeTest : public CWindowFixture
{
protected:
    Size WindowSize() const
    {
        int w = 0;
        int h = 0;
        glfwGetWindowSize(_view->getWindow(), &w, &h);
        return Size(static_cast<float>(w), static_cast<float>(h));
    }
    Size ScreenSize() const
    {
        const GLFWvidmode* mode = glfwGetVideoMode(glfwGetPrimaryMonitor());
        return Size(static_cast<float>(mode->width), static_cast<float>(mode->height));
    }
};

TEST_F(WindowModeTest, ContextHasTheAskedBitsAndTheWindowIsNotResizable)
{
    GLint stencil = 0;
    glGetIntegerv(GL_STENCIL_BITS, &stencil);
    EXPECT_EQ(stencil, 8);
    EXPECT_EQ(glfwGetWindowAttrib(_view->getWindow(), GLFW_RESIZABLE), GLFW_FALSE);
    EXPECT_FALSE(_view->isFullscreen());
    EXPECT_TRUE(WindowSize().equals(Size(kWidth, kHeight)));
    EXPECT_TRUE(_view->getFrameSize().equals(Size(kWidth, kHeight)));
}

TEST_F(WindowModeTest, FullScreenAndBackKeepsTheDesignAreaWhole)
{
    _view->setDesignResolutionSize(1920, 1080, ResolutionPolicy::SHOW_ALL);
    _view->setFullscreen();
    glfwPollEvents();
    EXPECT_TRUE(_view->isFullscreen());
    EXPECT_TRUE(_view->getFrameSize().equals(ScreenSize()));
    EXPECT_TRUE(WindowSize().equals(ScreenSize()));
    EXPECT_TRUE(Director::getInstance()->getVisibleSize().equals(Size(1920, 1080)));

    _view->setWindowed(640, 360);
    glfwPollEvents();
    EXPECT_FALSE(_view->isFullscreen());
    EXPECT_TRUE(_view->getFrameSize().equals(Size(640, 360)));
    EXPECT_TRUE(WindowSize().equals(Size(640, 360)));
    EXPECT_FLOAT_EQ(_view->getScaleX(), 1.0f / 3.0f);
    // Drawing still works on the same context, once the resized frame buffer was shown.
    _scene->addChild(SpriteAt(SolidTexture(Color4B(255, 0, 0, 255)), 0, 0, 1920, 1080));
    Director::getInstance()->mainLoop(0.0f);
    SFrame frame = DrawFrame();
    EXPECT_EQ(frame.width, 640);
    EXPECT_TRUE(Near(frame.At(320, 180), Color4B(255, 0, 0, 255)));
}

TEST_F(WindowModeTest, DesktopSizeCanBeReadWhileTheWindowIsOpen)
{
    Size screen = GetDeviceScreenSize();
    EXPECT_TRUE(screen.equals(ScreenSize()));
    // The window library was left running: the window still draws.
    ASSERT_NE(_view->getWindow(), nullptr);
    _scene->addChild(SpriteAt(SolidTexture(Color4B(0, 0, 255, 255)), 0, 0, kWidth, kHeight));
    EXPECT_TRUE(Near(DrawFrame().At(10, 10), Color4B(0, 0, 255, 255)));
}

TEST_F(WindowModeTest, KeysClicksWheelAndFocusReachTheDispatcher)
{
    // The window is shown with its first picture, and takes the focus then; the pointer is put
    // only into a shown one.
    Director::getInstance()->mainLoop(0.0f);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    Director::getInstance()->mainLoop(0.0f);
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    std::vector<int> keys;
    EventListenerKeyboard* keyboard = EventListenerKeyboard::create();
    keyboard->onKeyPressed = [&keys](EventKeyboard::KeyCode code, Event*) { keys.push_back(static_cast<int>(code)); };
    dispatcher->addEventListenerWithFixedPriority(keyboard, -1);
    std::vector<Vec2> touches;
    EventListenerTouchOneByOne* touch = EventListenerTouchOneByOne::create();
    touch->onTouchBegan = [&touches](Touch* t, Event*) {
        touches.push_back(t->getLocation());
        return true;
    };
    touch->onTouchEnded = [&touches](Touch* t, Event*) { touches.push_back(t->getLocation()); };
    dispatcher->addEventListenerWithFixedPriority(touch, -1);
    std::vector<float> scrolls;
    EventListenerMouse* mouse = EventListenerMouse::create();
    mouse->onMouseScroll = [&scrolls](EventMouse* event) { scrolls.push_back(event->getScrollY()); };
    dispatcher->addEventListenerWithFixedPriority(mouse, -1);
    int focused = 0;
    int unfocused = 0;
    dispatcher->addCustomEventListener(GLViewImpl::EVENT_WINDOW_FOCUSED, [&focused](EventCustom*) { ++focused; });
    dispatcher->addCustomEventListener(GLViewImpl::EVENT_WINDOW_UNFOCUSED, [&unfocused](EventCustom*) { ++unfocused; });

    // The window system's callbacks, as GLFW delivers them.
    _view->onGLFWKey(GLFW_KEY_PRINT_SCREEN, GLFW_PRESS);
    _view->onGLFWKey(GLFW_KEY_PRINT_SCREEN, GLFW_REPEAT);
    _view->onGLFWKey(GLFW_KEY_A, GLFW_PRESS);
    // A click reads where the real pointer is, so the pointer is put there as well as reported.
    glfwSetCursorPos(_view->getWindow(), 100, 40);
    _view->onGLFWCursorPos(100, 40);
    _view->onGLFWMouseButton(GLFW_MOUSE_BUTTON_LEFT, GLFW_PRESS);
    _view->onGLFWMouseButton(GLFW_MOUSE_BUTTON_LEFT, GLFW_RELEASE);
    _view->onGLFWMouseButton(GLFW_MOUSE_BUTTON_RIGHT, GLFW_PRESS);
    _view->onGLFWScroll(0, -1); // the wheel turned towards the user
    _view->onGLFWFocus(false);
    _view->onGLFWFocus(true);

    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0], 3); // Print Screen is the engine's key code 3
    EXPECT_EQ(keys[1], static_cast<int>(EventKeyboard::KeyCode::KEY_A));
    ASSERT_EQ(touches.size(), 2u);
    // Window pixels from the top left become design points from the bottom left.
    EXPECT_FLOAT_EQ(touches[0].x, 100.0f);
    EXPECT_FLOAT_EQ(touches[0].y, kHeight - 40.0f);
    ASSERT_EQ(scrolls.size(), 1u);
    EXPECT_GT(scrolls[0], 0.0f);
    EXPECT_EQ(unfocused, 1);
    EXPECT_EQ(focused, 1);
}

TEST_F(WindowModeTest, RealKeyAndClickThroughTheWindowSystem)
{
    if (std::system("command -v xdotool >/dev/null 2>&1") != 0)
    {
        GTEST_SKIP() << "xdotool is not installed";
    }
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    bool printPressed = false;
    EventListenerKeyboard* keyboard = EventListenerKeyboard::create();
    keyboard->onKeyPressed = [&printPressed](EventKeyboard::KeyCode code, Event*) {
        printPressed = printPressed || code == EventKeyboard::KeyCode::KEY_PRINT;
    };
    dispatcher->addEventListenerWithFixedPriority(keyboard, -1);
    int clicks = 0;
    EventListenerTouchOneByOne* touch = EventListenerTouchOneByOne::create();
    touch->onTouchBegan = [](Touch*, Event*) { return true; };
    touch->onTouchEnded = [&clicks](Touch*, Event*) { ++clicks; };
    dispatcher->addEventListenerWithFixedPriority(touch, -1);

    int x = 0;
    int y = 0;
    glfwGetWindowPos(_view->getWindow(), &x, &y);
    glfwShowWindow(_view->getWindow());
    glfwFocusWindow(_view->getWindow());
    Director::getInstance()->mainLoop(0.0f);
    std::string command = "xdotool mousemove --sync " + std::to_string(x + 50) + " " + std::to_string(y + 50) +
                          " click 1 key Print";
    ASSERT_EQ(std::system(command.c_str()), 0);
    for (int i = 0; i < 50 && (!printPressed || clicks == 0); ++i)
    {
        glfwWaitEventsTimeout(0.1);
    }
    EXPECT_TRUE(printPressed);
    EXPECT_EQ(clicks, 1);
}

// A full-screen window opens with the pointer put at its middle; the pointer moves away, comes
// back to exactly the middle pixel and clicks: the touch lands there, not where the pointer was
// last reported to be (the window library takes that move for the echo of its own placing).
TEST(WindowPointerTest, ClickOnTheMiddlePixelOfAFullScreenWindowLandsThere)
{
    if (!DisplayAvailable())
    {
        SkipLine();
        GTEST_SKIP() << "no display";
    }
    if (std::system("command -v xdotool >/dev/null 2>&1") != 0)
    {
        GTEST_SKIP() << "xdotool is not installed";
    }
    GLViewImpl* view = GLViewImpl::createWithFullScreen("WindowPointer");
    ASSERT_NE(view, nullptr);
    const Size screen = view->getFrameSize();
    view->setDesignResolutionSize(screen.width, screen.height, ResolutionPolicy::SHOW_ALL);
    Director* director = Director::getInstance();
    director->setOpenGLView(view);
    director->runWithScene(Scene::create());
    std::vector<Vec2> touches;
    EventListenerTouchOneByOne* touch = EventListenerTouchOneByOne::create();
    touch->onTouchBegan = [&touches](Touch* t, Event*) {
        touches.push_back(t->getLocationInView());
        return true;
    };
    director->getEventDispatcher()->addEventListenerWithFixedPriority(touch, -1);
    // Shown with its first picture.
    director->mainLoop(0.0f);
    auto settle = [view]() {
        for (int i = 0; i < 5; ++i)
        {
            glfwWaitEventsTimeout(0.05);
            view->pollEvents();
        }
    };
    const int middleX = static_cast<int>(screen.width) / 2;
    const int middleY = static_cast<int>(screen.height) / 2;
    settle();
    ASSERT_EQ(std::system(("xdotool mousemove --sync " + std::to_string(middleX / 2) + " " +
                           std::to_string(middleY / 2)).c_str()), 0);
    settle();
    ASSERT_EQ(std::system(("xdotool mousemove --sync " + std::to_string(middleX) + " " + std::to_string(middleY) +
                           " click 1").c_str()), 0);
    for (int i = 0; i < 40 && touches.empty(); ++i)
    {
        settle();
    }
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_FLOAT_EQ(touches[0].x, static_cast<float>(middleX));
    EXPECT_FLOAT_EQ(touches[0].y, static_cast<float>(middleY));
    director->end();
    director->mainLoop(0.0f);
}

TEST(WindowScreenSizeTest, DesktopSizeIsTheMonitorsModeOrZeroWithoutADisplay)
{
    Size screen = GetDeviceScreenSize();
    if (!DisplayAvailable())
    {
        EXPECT_TRUE(screen.equals(Size(0, 0)));
        return;
    }
    // The virtual screen of the test run, 1920 x 1080 in CI.
    EXPECT_GT(screen.width, 0.0f);
    GLViewImpl* view = GLViewImpl::createWithFullScreen("FullScreen");
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isFullscreen());
    EXPECT_TRUE(view->getFrameSize().equals(screen));
    view->end();
    EXPECT_FALSE(view->isOpenGLReady());
}

namespace
{
// Opens a window, draws two frames and asks it to close, as the user would.
class CClosingApplication : public Application
{
public:
    bool applicationDidFinishLaunching() override
    {
        Director* director = Director::getInstance();
        GLViewImpl* view = GLViewImpl::createWithRect("Closing", Rect(0, 0, 200, 100));
        if (view == nullptr)
        {
            return false;
        }
        _window = view->getWindow();
        director->setOpenGLView(view);
        Scene* scene = Scene::create();
        director->runWithScene(scene);
        director->getScheduler()->schedule(
            [this](float) {
                if (++_frames == 2)
                {
                    glfwSetWindowShouldClose(_window, GLFW_TRUE);
                }
            },
            this, 0.0f, false, "close");
        return true;
    }
    int _frames = 0;
    GLFWwindow* _window = nullptr;
};
} // namespace

TEST(WindowCloseTest, ClosingTheWindowEndsTheRun)
{
    if (!DisplayAvailable())
    {
        SkipLine();
        GTEST_SKIP() << "no display";
    }
    CClosingApplication application;
    EXPECT_EQ(application.run(), 0);
    EXPECT_TRUE(Director::getInstance()->isEnded());
    EXPECT_EQ(Director::getInstance()->getOpenGLView(), nullptr);
    EXPECT_GE(application._frames, 2);
}

// The options screen applies its window mode through the settings, on the director's view.
TEST_F(WindowModeTest, SettingsApplyTheirWindowModeToTheDirectorsView)
{
    CApplicationConfig::SetFullScreen(true);
    CApplicationConfig::UpdateScreen();
    glfwPollEvents();
    EXPECT_TRUE(_view->isFullscreen());
    EXPECT_TRUE(WindowSize().equals(ScreenSize()));

    CApplicationConfig::SetFullScreen(false);
    CApplicationConfig::SetWindowSize(1280, 720);
    CApplicationConfig::UpdateScreen();
    glfwPollEvents();
    EXPECT_FALSE(_view->isFullscreen());
    EXPECT_TRUE(WindowSize().equals(Size(1280, 720)));
}
