#pragma once

#include "cocos2d.h"

#include <gtest/gtest.h>

// A running scene on the windowless view, torn down through Director::end so
// that no test leaves callbacks behind for the next.
class EngineFixture : public ::testing::Test
{
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override
    {
        _director = cocos2d::Director::getInstance();
        // The frames the tests step are this long, whatever interval an earlier run set.
        _director->setAnimationInterval(kFrame);
        _view = cocos2d::NullGLView::create("Test", cocos2d::Size(1920.0f, 1080.0f));
        _view->setDesignResolutionSize(1920.0f, 1080.0f, ResolutionPolicy::SHOW_ALL);
        _director->setOpenGLView(_view);
        _scene = cocos2d::Scene::create();
        _director->runWithScene(_scene);
    }

    void TearDown() override
    {
        _director->end();
        _director->mainLoop(0.0f);
    }

    void step(int frames, float dt = kFrame)
    {
        for (int i = 0; i < frames; ++i)
        {
            _director->mainLoop(dt);
        }
    }

    cocos2d::Director* _director = nullptr;
    cocos2d::NullGLView* _view = nullptr;
    cocos2d::Scene* _scene = nullptr;
};
