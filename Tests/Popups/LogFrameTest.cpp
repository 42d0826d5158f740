/*
 * Tests two widgets that are shown and hidden by timeline animations: a log frame with a combat
 * and an exploration layout, and a dark screen. In both, events fire within the call, while the
 * widget state changes only when the animation ends. The log frame tests therefore check layout
 * and event counts right after a call, then step frames and check state and visibility.
 */
#include "GUI/Widgets/DarkScreenWidget.h"
#include "GUI/Widgets/LogFrameWidget.h"
#include "PopupsFixture.h"

namespace {

class LogFrameTest : public PopupsFixture
{
protected:
    void SetUp() override
    {
        PopupsFixture::SetUp();
        Bind(_frame, CLogFrameWidget::LAYOUT_FILE);
        // The counters are attached after Bind, so they start at zero and count only what a test
        // itself causes.
        _frame._shownEvent += _shown.Callback();
        _frame._hiddenEvent += _hidden.Callback();
        _frame._explorationEvent += _exploration.Callback();
        _frame._leftExplorationEvent += _leftExploration.Callback();
    }

    // The order of the counts here is the order used in every expected list below.
    std::vector<int> Events() const
    {
        return {_shown.count, _hidden.count, _exploration.count, _leftExploration.count};
    }

    CLogFrameWidget _frame;
    SHits _shown;
    SHits _hidden;
    SHits _exploration;
    SHits _leftExploration;
};

TEST_F(LogFrameTest, HideBeforeAnyShowOnlyRecordsTheHide)
{
    // There is nothing on screen to animate, so the hide changes the layout value and fires its
    // event without starting the timeline.
    _frame.Hide();
    EXPECT_EQ(_frame.GetLayout(), CLogFrameWidget::LAYOUT_HIDDEN);
    EXPECT_FALSE(_frame.GetTimeline()->isPlaying());
    EXPECT_TRUE(_frame.SelfHidden());
    EXPECT_EQ(Events(), (std::vector<int>{0, 1, 0, 0}));

    _frame.Hide();  // already hidden: nothing
    EXPECT_EQ(_hidden.count, 1);
}

TEST_F(LogFrameTest, EachLayoutChangePlaysOneAnimationAndTellsTheScene)
{
    using Op = void (CLogFrameWidget::*)();
    struct SStep
    {
        Op op;
        const char* animation;  // null: nothing starts
        int layout;
        int stateAfter;
        std::vector<int> events;  // shown, hidden, exploration, left exploration, so far
    };
    // The steps build on each other and the counts are running totals, so rows cannot be
    // reordered. A change between layouts leaves the shown count alone: going to combat turns {1,
    // 0, 1, 0} into {1, 0, 1, 1}. Hiding from exploration raises both the hidden and the
    // left-exploration count, hiding from combat only the hidden one.
    const SStep steps[] = {
        {&CLogFrameWidget::ShowAsExploration, "ShowExploration", 2, CWidget::STATE_SHOWN, {1, 0, 1, 0}},
        {&CLogFrameWidget::ShowAsExploration, nullptr, 2, CWidget::STATE_SHOWN, {1, 0, 1, 0}},
        {&CLogFrameWidget::ShowAsCombat, "MorphToCombat", 1, CWidget::STATE_SHOWN, {1, 0, 1, 1}},
        {&CLogFrameWidget::ShowAsCombat, nullptr, 1, CWidget::STATE_SHOWN, {1, 0, 1, 1}},
        {&CLogFrameWidget::ShowAsExploration, "MorphToExploration", 2, CWidget::STATE_SHOWN, {1, 0, 2, 1}},
        {&CLogFrameWidget::Hide, "HideExploration", 0, CWidget::STATE_HIDDEN, {1, 1, 2, 2}},
        {&CLogFrameWidget::ShowAsCombat, "ShowCombat", 1, CWidget::STATE_SHOWN, {2, 1, 2, 2}},
        {&CLogFrameWidget::Hide, "HideCombat", 0, CWidget::STATE_HIDDEN, {2, 2, 2, 2}},
    };
    int index = 0;
    for (const SStep& s : steps)
    {
        // Taken before the call, as the state must still be the same right after it.
        const int stateBefore = _frame.GetState();
        (_frame.*s.op)();
        if (s.animation)
            EXPECT_TRUE(Playing(&_frame, s.animation)) << "step " << index;
        EXPECT_EQ(_frame.GetLayout(), s.layout) << "step " << index;
        EXPECT_EQ(Events(), s.events) << "step " << index;
        // The widget state follows the animation's end, not the call.
        EXPECT_EQ(_frame.GetState(), stateBefore) << "step " << index;
        step(kAnimFrames);
        EXPECT_EQ(_frame.GetState(), s.stateAfter) << "step " << index;
        EXPECT_EQ(_frame.GetRootNode()->isVisible(), s.stateAfter == CWidget::STATE_SHOWN) << "step " << index;
        ++index;
    }
}

TEST_F(LogFrameTest, TheBaseShowIsNotUsed)
{
    // Only the two layout-specific shows bring the frame up; this one leaves layout, events and
    // visibility untouched.
    _frame.Show();
    EXPECT_EQ(_frame.GetLayout(), CLogFrameWidget::LAYOUT_NEVER_SHOWN);
    EXPECT_EQ(_shown.count, 0);
    EXPECT_FALSE(_frame.GetRootNode()->isVisible());
}

class DarkScreenTest : public PopupsFixture
{
protected:
    // Outlives the scene, whose timeline calls back into it.
    CDarkScreenWidget _dark;
};

TEST_F(DarkScreenTest, ShowsAndHidesThroughItsAnimations)
{
    Bind(_dark, CDarkScreenWidget::LAYOUT_FILE);
    SHits shown;
    _dark._shownEvent += shown.Callback();

    _dark.Show();
    _dark.Show();  // the second show does nothing
    // Counted before any frame is stepped, so the event belongs to the call and not to the
    // animation's end.
    EXPECT_EQ(shown.count, 1);
    step(kAnimFrames);
    EXPECT_EQ(_dark.GetState(), CWidget::STATE_SHOWN);
    _dark.Hide();
    step(kAnimFrames);
    EXPECT_EQ(_dark.GetState(), CWidget::STATE_HIDDEN);
    EXPECT_FALSE(_dark.GetRootNode()->isVisible());
    EXPECT_FALSE(_dark.IsModal());
}

} // namespace
