/*
 * Registers the latest Application built as the shared instance, and runs it from launch through
 * the frame loop.
 */
#include "Platform/Application.h"

#include "Base/Director.h"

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
    // A newer Application may have replaced this one, and its registration must survive this
    // destructor.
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
    // Tested before each frame, so a director already ended during launch draws none and run()
    // still returns 0.
    while (!director->isEnded())
    {
        director->runFrame();
    }
    return 0;
}

} // namespace cocos2d
