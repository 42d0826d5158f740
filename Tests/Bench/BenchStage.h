#pragma once

#include "cocos2d.h"

// The running scene on the windowless view, with the game's layouts, that benchmarked fights play
// on (the real combat screen needs a running stage).
struct SBenchStage
{
    SBenchStage()
    {
        cocos2d::NullGLView* view = cocos2d::NullGLView::create("Bench", cocos2d::Size(1920.0f, 1080.0f));
        view->setDesignResolutionSize(1920.0f, 1080.0f, ResolutionPolicy::SHOW_ALL);
        cocos2d::Director::getInstance()->setOpenGLView(view);
        cocos2d::Director::getInstance()->runWithScene(cocos2d::Scene::create());
        cocos2d::FileUtils::getInstance()->setSearchPaths({GALDMERE_LAYOUTS_DIR});
    }
    ~SBenchStage()
    {
        cocos2d::Director::getInstance()->end();
        cocos2d::Director::getInstance()->mainLoop(0.0f);
    }
};
