/*
 * Drives fade-in and fade-out actions through the director's main loop and checks the float they
 * write to. Each row of the table sets a start level, a frame time and a frame count; the one test
 * body builds the action, counts its finish callbacks and compares the level. All fades last 3
 * seconds, which the expected values treat as 180 steps of 1/180.
 */
#include <gtest/gtest.h>

#include "Actions/ActionManager.h"
#include "Audio/FadeInAction.h"
#include "Audio/FadeOutAction.h"
#include "Base/Director.h"
#include "Scene/Node.h"

namespace
{
// One fade run on the director's action manager, stepped with a fixed frame time.
struct SFadeCase
{
    const char* name;
    bool fadeIn;
    float start;
    float frameTime;
    int frames;
    float levelAfter;  // the level after `frames` frames
    bool ended;
};

void PrintTo(const SFadeCase& c, std::ostream* out)
{
    *out << c.name;
}

class FadeActionTest : public testing::TestWithParam<SFadeCase>
{
};

TEST_P(FadeActionTest, MovesTheLevelOneFrameIntervalPerFrameAndLandsOnTheEnd)
{
    // The cast gives both branches one type, since the two action classes do not convert to each
    // other.
    const SFadeCase& c = GetParam();
    float level = c.start;
    int finished = 0;
    CLevelFadeAction* action = c.fadeIn ? static_cast<CLevelFadeAction*>(CFadeInAction::create(3.0f, &level))
                                        : CFadeOutAction::create(3.0f, &level);
    ASSERT_NE(action, nullptr);
    action->setFinishCallback([&finished] { ++finished; });
    cocos2d::Node* target = cocos2d::Node::create();
    cocos2d::Director* director = cocos2d::Director::getInstance();
    director->getActionManager()->addAction(action, target, false);
    for (int i = 0; i < c.frames; ++i)
    {
        director->mainLoop(c.frameTime);
    }
    EXPECT_NEAR(level, c.levelAfter, 1e-5f);
    EXPECT_EQ(finished, c.ended ? 1 : 0);
    if (c.ended)
    {
        // The end value is set, not summed up, so it is compared exactly.
        EXPECT_EQ(level, c.fadeIn ? 1.0f : 0.0f);
    }
    // An unfinished fade still points at the local level, so it must leave the shared action
    // manager before this function returns.
    director->getActionManager()->removeAllActionsFromTarget(target);
}

INSTANTIATE_TEST_SUITE_P(
    Audio, FadeActionTest,
    testing::Values(SFadeCase{"InHalfway", true, 0.0f, 1.0f / 60.0f, 90, 0.5f, false},
                    SFadeCase{"InToTheEnd", true, 0.0f, 1.0f / 60.0f, 180, 1.0f, true},
                    SFadeCase{"InClampsAtFull", true, 0.9f, 1.0f / 60.0f, 60, 1.0f, false},
                    SFadeCase{"OutHalfway", false, 1.0f, 1.0f / 60.0f, 90, 0.5f, false},
                    SFadeCase{"OutClampsAtSilence", false, 0.3f, 1.0f / 60.0f, 60, 0.0f, false},
                    // Paced by frames: slow frames move the level by the same amount each...
                    SFadeCase{"SlowFramesMoveByTheStep", true, 0.0f, 0.5f, 5, 5.0f / 180.0f, false},
                    // ...and the duration running out still lands exactly on the end.
                    SFadeCase{"SlowFramesStillEndOnTime", false, 1.0f, 0.5f, 6, 0.0f, true}),
    [](const testing::TestParamInfo<SFadeCase>& info) { return std::string(info.param.name); });
} // namespace
