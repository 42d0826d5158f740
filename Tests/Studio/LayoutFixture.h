#pragma once

#include "Support/EngineFixture.h"
#include "cocos2d.h"

// A running scene whose resources are the small layouts of Tests/Studio/Data.
class LayoutFixture : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        cocos2d::FileUtils::getInstance()->setSearchPaths({GALDMERE_LAYOUT_TEST_DATA});
        cocos2d::CSLoader::purgeCache();
    }

    void TearDown() override
    {
        cocos2d::CSLoader::purgeCache();
        cocos2d::FileUtils::getInstance()->setSearchPaths({});
        EngineFixture::TearDown();
    }

    // Steps frames of the given length until the timeline stops, at most limit times; the steps taken.
    int stepUntilStopped(cocostudio::timeline::ActionTimeline* timeline, float dt, int limit = 200)
    {
        int steps = 0;
        while (timeline->isPlaying() && steps < limit)
        {
            step(1, dt);
            ++steps;
        }
        return steps;
    }
};
