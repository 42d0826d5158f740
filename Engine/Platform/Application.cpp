#include "Platform/Application.h"

#include "Base/Director.h"
#include "Platform/GLView.h"

#include <chrono>
#include <thread>

namespace cocos2d {

namespace {
Application* s_sharedApplication = nullptr;
}

Application::Application()
{
    s_sharedApplication = this;
}

Application::~Application()
{
    if (s_sharedApplication == this)
    {
        s_sharedApplication = nullptr;
    }
}

Application* Application::getInstance()
{
    return s_sharedApplication;
}

void Application::initGLContextAttrs() {}

void Application::applicationDidEnterBackground() {}

void Application::applicationWillEnterForeground() {}

bool Application::launch()
{
    initGLContextAttrs();
    return applicationDidFinishLaunching();
}

int Application::run()
{
    if (!launch())
    {
        return 1;
    }
    Director* director = Director::getInstance();
    while (!director->isEnded())
    {
        std::chrono::steady_clock::time_point frameStart = std::chrono::steady_clock::now();
        GLView* view = director->getOpenGLView();
        if (view != nullptr && view->windowShouldClose())
        {
            director->end();
        }
        director->mainLoop();
        // Wait out the rest of the frame.
        std::chrono::duration<float> interval(director->getAnimationInterval());
        std::this_thread::sleep_until(frameStart + std::chrono::duration_cast<std::chrono::steady_clock::duration>(interval));
    }
    return 0;
}

} // namespace cocos2d
