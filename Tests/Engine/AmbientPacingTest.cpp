#include <gtest/gtest.h>

#include <vector>

#include "Base/AmbientPacing.h"

using cocos2d::AmbientPacing;

namespace
{
constexpr float kInterval = 1.0f / 60.0f;

// Ambient-only frames until a look is due; the frames the look waited.
int FramesToLook(AmbientPacing& pacing)
{
    for (int frames = 1; frames < 1000; ++frames)
        if (pacing.lookDue(true))
            return frames;
    return -1;
}

bool Never()
{
    ADD_FAILURE() << "asked whether a picture is close to the shown one where no drift may wait";
    return false;
}
} // namespace

TEST(AmbientPacing, LooksComeLessOftenWhileTheyFindThePictureAsShown)
{
    AmbientPacing pacing;
    // Five frames a look; each look that finds nothing new waits for the next prime, up to 29.
    std::vector<int> waits;
    for (int look = 0; look < 10; ++look)
    {
        waits.push_back(FramesToLook(pacing));
        EXPECT_FALSE(pacing.seen(true, true, Never));
    }
    EXPECT_EQ(waits, (std::vector<int>{5, 7, 11, 13, 17, 19, 23, 29, 29, 29}));

    // A look that finds the picture changed starts again at five, and a marked change is looked
    // at in its own frame.
    EXPECT_TRUE(pacing.lookDue(false));
    EXPECT_TRUE(pacing.seen(true, false, [] { return false; }));
    EXPECT_EQ(FramesToLook(pacing), 5);
    EXPECT_EQ(pacing.seenLooks(), 1u);
}

TEST(AmbientPacing, ADriftTooSmallToSeeWaitsUntilItShowsOrHasWaitedThirtyFrames)
{
    struct SCase
    {
        const char* what;
        bool ambientOnly;
        int closeLooks; // looks that find the picture changed but close to the shown one
        bool drawn;     // whether the last of them is drawn
    };
    const SCase cases[] = {
        {"a drift that shows at once", true, 1, false},
        {"a drift that waits its thirty frames", true, 7, true},
        {"a marked change, however small", false, 1, true},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        AmbientPacing pacing;
        bool drawn = false;
        for (int look = 0; look < c.closeLooks; ++look)
        {
            ASSERT_TRUE(c.ambientOnly ? FramesToLook(pacing) > 0 : pacing.lookDue(false));
            drawn = pacing.seen(c.ambientOnly, false, [] { return true; });
        }
        EXPECT_EQ(drawn, c.drawn);
        // A drift that waits keeps the motion under way for the loop's sleep.
        EXPECT_EQ(pacing.moving(false), !drawn);
        EXPECT_EQ(pacing.frameSaw(false, false), !drawn);
    }
}

TEST(AmbientPacing, WhatAPictureCostMakesTheNextLookWait)
{
    struct SCase
    {
        double seconds;
        int frames;
    };
    // Two percent of a core, and never longer than two seconds.
    const SCase cases[] = {{0.0, 5}, {0.0005, 5}, {0.002, 6}, {0.010, 30}, {0.100, 120}};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.seconds);
        AmbientPacing pacing;
        pacing.pictureCost(c.seconds, kInterval);
        EXPECT_EQ(pacing.lookEvery(), c.frames);
        EXPECT_EQ(FramesToLook(pacing), c.frames);
    }
    // A forced frame finds the cost again.
    AmbientPacing pacing;
    pacing.pictureCost(0.010, kInterval);
    pacing.forgetCost();
    EXPECT_EQ(FramesToLook(pacing), 5);
}

TEST(AmbientPacing, TheLoopSleepsUntilTheNextLookAndItsFramesCountAsWaited)
{
    AmbientPacing pacing;
    EXPECT_TRUE(pacing.lastFrameMarked()) << "the first frame is drawn";
    EXPECT_TRUE(pacing.frameSaw(false, true)) << "ambient motion is marked";
    EXPECT_FALSE(pacing.lastFrameMarked());
    EXPECT_TRUE(pacing.moving(false)) << "the last frame saw ambient motion";
    EXPECT_FALSE(pacing.lookDue(true));
    EXPECT_FLOAT_EQ(pacing.untilNextLook(kInterval), 4 * kInterval);

    // The loop sleeps through three frames: they count as frames that ran.
    pacing.slept();
    EXPECT_TRUE(pacing.afterSleep());
    pacing.beginFrame(4 * kInterval, kInterval);
    EXPECT_TRUE(pacing.afterSleep()) << "through the frame";
    EXPECT_TRUE(pacing.lookDue(true)) << "the fifth frame looks";
    pacing.endFrame();
    EXPECT_FALSE(pacing.afterSleep());

    // Without motion under way the frames slept through are not counted.
    AmbientPacing still;
    still.frameSaw(true, false);
    still.frameSaw(false, false);
    still.slept();
    still.beginFrame(30 * kInterval, kInterval);
    EXPECT_EQ(FramesToLook(still), 5);

    // The sleep never outlasts half a second, whatever is quiet.
    EXPECT_FLOAT_EQ(AmbientPacing::sleepFor(0.1f), 0.1f);
    EXPECT_FLOAT_EQ(AmbientPacing::sleepFor(10.0f), 0.5f);
}
