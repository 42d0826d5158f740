#pragma once

// A real window on the desktop backend, for tests that draw and read the
// pixels back. Without a display every test of the fixture is skipped with
// one clear line; CI runs them under xvfb-run.

#include "cocos2d.h"
#include "Renderer/GLHeaders.h"

#include <GLFW/glfw3.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace WindowTest
{

inline bool DisplayAvailable()
{
    const char* display = std::getenv("DISPLAY");
    return display != nullptr && display[0] != '\0';
}

// The newest file in a folder (the last screenshot the game wrote), or an empty path.
inline std::filesystem::path NewestFile(const std::filesystem::path& folder)
{
    std::filesystem::path newest;
    std::error_code error;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder, error))
    {
        if (newest.empty() || entry.last_write_time() > std::filesystem::last_write_time(newest))
            newest = entry.path();
    }
    return newest;
}

// Moves the newest screenshot the game wrote to file: a rename, or a copy where the game's folder
// lies on another file system (the test harness keeps its folders in memory).
inline void KeepNewestScreenshot(const std::filesystem::path& file)
{
    const std::filesystem::path shot =
        NewestFile(std::filesystem::path(cocos2d::FileUtils::getInstance()->getWritablePath()) / "Screenshots");
    if (shot.empty())
        return;
    std::error_code error;
    std::filesystem::rename(shot, file, error);
    if (error)
    {
        std::filesystem::copy_file(shot, file, std::filesystem::copy_options::overwrite_existing, error);
        std::filesystem::remove(shot, error);
    }
}

inline void SkipLine()
{
    static bool printed = false;
    if (!printed)
    {
        printed = true;
        std::printf("No display (DISPLAY is unset): window tests skipped; run them under "
                    "xvfb-run -a -s \"-screen 0 1920x1080x24\"\n");
    }
}

// Puts the display's pointer in the screen's bottom right corner, outside any window a test opens
// smaller than the screen, before the window opens: a pointer that a test before left over the
// window's place would send it entries, moves and the focus whenever the display gets to them (late
// under load), and the main menu's buttons grow under it.
inline void PutPointerAway()
{
    // Without --sync, which waits long when the pointer is there already.
    if (std::system("command -v xdotool >/dev/null 2>&1") == 0 && std::system("xdotool mousemove 1919 1079 >/dev/null 2>&1") != 0)
        std::printf("xdotool could not move the pointer\n");
}

// Skips the test, with the one line, where there is no display (a skip must stand in the test's
// own body or its SetUp, hence a macro).
#define GALDMERE_SKIP_WITHOUT_DISPLAY()                                                                \
    do                                                                                                 \
    {                                                                                                  \
        if (!WindowTest::DisplayAvailable())                                                           \
        {                                                                                              \
            WindowTest::SkipLine();                                                                    \
            GTEST_SKIP() << "no display";                                                              \
        }                                                                                              \
    } while (false)

// A texture of w x h pixels given row by row from the top.
inline cocos2d::Texture2D* MakeTexture(const std::vector<cocos2d::Color4B>& pixels, int w, int h)
{
    cocos2d::Texture2D* texture = new cocos2d::Texture2D();
    texture->initWithData(pixels.data(), w, h);
    texture->autorelease();
    return texture;
}

inline cocos2d::Texture2D* SolidTexture(const cocos2d::Color4B& color, int w = 4, int h = 4)
{
    return MakeTexture(std::vector<cocos2d::Color4B>(static_cast<size_t>(w * h), color), w, h);
}

// A sprite filling the rectangle (x, y, w, h) of the design area.
inline cocos2d::Sprite* SpriteAt(cocos2d::Texture2D* texture, float x, float y, float w, float h)
{
    cocos2d::Sprite* sprite = cocos2d::Sprite::createWithTexture(texture);
    sprite->setAnchorPoint(cocos2d::Vec2::ANCHOR_BOTTOM_LEFT);
    sprite->setPosition(x, y);
    sprite->setScale(w / texture->getPixelsWide(), h / texture->getPixelsHigh());
    return sprite;
}

// Pixels of the window's frame buffer, addressed from the lower left like design coordinates.
struct SFrame
{
    int width = 0;
    int height = 0;
    std::vector<cocos2d::Color4B> pixels;

    cocos2d::Color4B At(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
};

inline ::testing::AssertionResult Near(const cocos2d::Color4B& actual, const cocos2d::Color4B& expected, int tolerance = 3)
{
    auto off = [tolerance](int a, int b) { return std::abs(a - b) > tolerance; };
    if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b))
    {
        return ::testing::AssertionFailure()
               << "colour (" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b) << "), expected ("
               << int(expected.r) << ", " << int(expected.g) << ", " << int(expected.b) << ")";
    }
    return ::testing::AssertionSuccess();
}

class CWindowFixture : public ::testing::Test
{
protected:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 240;

    void SetUp() override
    {
        if (!DisplayAvailable())
        {
            SkipLine();
            GTEST_SKIP() << "no display";
        }
        _view = cocos2d::GLViewImpl::createWithRect("WindowTest", cocos2d::Rect(0, 0, kWidth, kHeight));
        ASSERT_NE(_view, nullptr);
        _view->setDesignResolutionSize(kWidth, kHeight, ResolutionPolicy::SHOW_ALL);
        cocos2d::Director::getInstance()->setOpenGLView(_view);
        _scene = cocos2d::Scene::create();
        _scene->setContentSize(cocos2d::Size(kWidth, kHeight));
        cocos2d::Director::getInstance()->runWithScene(_scene);
    }

    void TearDown() override
    {
        if (_view != nullptr)
        {
            cocos2d::Director* director = cocos2d::Director::getInstance();
            director->end();
            director->mainLoop(0.0f);
        }
    }

    // Draws the running scene into the window's back buffer and reads it.
    SFrame DrawFrame()
    {
        cocos2d::Renderer* renderer = cocos2d::Director::getInstance()->getRenderer();
        renderer->beginFrame();
        _scene->visit(renderer, cocos2d::AffineTransform::IDENTITY, 0);
        renderer->endFrame();
        renderer->render();
        SFrame frame;
        glfwGetFramebufferSize(_view->getWindow(), &frame.width, &frame.height);
        frame.pixels.resize(static_cast<size_t>(frame.width * frame.height));
        glReadBuffer(GL_BACK);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, frame.width, frame.height, GL_RGBA, GL_UNSIGNED_BYTE, frame.pixels.data());
        return frame;
    }

    cocos2d::GLViewImpl* _view = nullptr;
    cocos2d::Scene* _scene = nullptr;
};

} // namespace WindowTest
