/*
 * Tests the bottom panel's bar animations, the fade of its right bar, the highlight, and the
 * locking, resetting and forced visibility of its buttons. The fixture binds and shows one panel;
 * a test then starts an animation, steps some frames and compares the state in the middle with the
 * state at the end. Game queue locks, the hidden flag and touchability are watched together,
 * because a bar animation changes them at different moments: locks and touches at its start, the
 * flag at its end.
 */
#include "GUI/Widgets/BottomPanelWidget.h"
#include "GUI/Widgets/ButtonHighlightWidget.h"
#include "GUI/Widgets/ButtonWidget.h"
#include "GUI/Widgets/SimpleAnimatedWidget.h"
#include "PopupsFixture.h"

#include "UI/Widget.h"

using cocos2d::Vec2;

namespace {

using EButton = CBottomPanelWidget::ERightButton;

class BottomPanelTest : public PopupsFixture
{
protected:
    void SetUp() override
    {
        // The base set-up goes first: it adds the folder with the small test layouts to the search
        // path before anything is bound.
        PopupsFixture::SetUp();
        Bind(_panel, CBottomPanelWidget::LAYOUT_FILE);
        _panel.Show();
    }

    std::vector<CButtonWidget*> AllButtons() const
    {
        return {_panel.GetArrowButton(),     _panel.GetXButton(),        _panel.GetHomeButton(),
                _panel.GetMusicButton(),     _panel.GetSoundButton(),    _panel.GetEquipmentButton(),
                _panel.GetSkillsButton(),    _panel.GetAchievementsButton(), _panel.GetValuablesButton()};
    }

    // The buttons the right-bar fade acts on. The home button is left out and serves the fade test
    // as the one that must not change.
    std::vector<CButtonWidget*> RightButtons() const
    {
        return {_panel.GetEquipmentButton(), _panel.GetSkillsButton(), _panel.GetAchievementsButton(),
                _panel.GetValuablesButton()};
    }

    // A node's position is relative to its parent, so comparing it with the highlight's position
    // works only while both use matching coordinates.
    static Vec2 ButtonPosition(CButtonWidget* button) { return button->GetRootNode()->getPosition(); }

    // The highest opacity any part of the node is drawn with (its children's, for a node with them).
    static int BrightestPart(cocos2d::Node* node)
    {
        // Only leaves are measured, since a parent's own opacity says nothing about what its
        // children look like. With leaves at 80 and 255 the result is 255, so a result of 80
        // proves that no part is brighter than 80.
        if (node->getChildren().empty())
            return node->getDisplayedOpacity();
        int brightest = 0;
        for (cocos2d::Node* child : node->getChildren())
            brightest = std::max(brightest, BrightestPart(child));
        return brightest;
    }

    CBottomPanelWidget _panel;
    // Bound only by the test that needs a layout lacking some animations.
    CBottomPanelWidget _bare;
};

TEST_F(BottomPanelTest, BindsEveryChildAndShowsAtOnce)
{
    for (CButtonWidget* button : AllButtons())
    {
        // An assert, not an expect: the lines below dereference the button, so a null must end the
        // test here.
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->IsInitalized()) << button->GetNodeName();
        EXPECT_NE(button->GetPanel(), nullptr) << button->GetNodeName();
    }
    EXPECT_EQ(_panel.GetHomeButton()->GetFileName(), "Widgets/LeftPanel/HomeButton.csb");
    EXPECT_TRUE(_panel.GetHighlight()->IsInitalized());
    EXPECT_TRUE(_panel.GetMistLeft()->IsInitalized());
    EXPECT_TRUE(_panel.GetMistRight()->IsInitalized());
    // The cast from a plain index relies on the right-button values running from 0 without gaps up
    // to the count.
    for (int i = 0; i < CBottomPanelWidget::RIGHT_BUTTON_COUNT; ++i)
        EXPECT_NE(_panel.GetContainer(static_cast<EButton>(i)), nullptr);

    // No frame has been stepped since Show in the set-up, so the panel reaches its shown state
    // without waiting for an animation.
    EXPECT_EQ(_panel.GetState(), CWidget::STATE_SHOWN);
    EXPECT_FALSE(_panel.IsPanelsHidden());
    EXPECT_TRUE(_panel.IsPanelsTouchable());
}

TEST_F(BottomPanelTest, ALockedBarAnimationHoldsTheGameQueueToItsLastFrame)
{
    struct SCase
    {
        void (CBottomPanelWidget::*play)(bool);
        bool hiddenAfter;
    };
    // The order matters: each case starts from the bars the previous one left, so hide and show
    // alternate and the hidden flag really flips every time. Two hides in a row would make the
    // check in the middle of the animation prove nothing.
    const SCase cases[] = {
        {&CBottomPanelWidget::HideBothBars, true},
        {&CBottomPanelWidget::ShowBothBars, false},
        {&CBottomPanelWidget::HideOneBar, true},
        {&CBottomPanelWidget::ShowOneBar, false},
    };
    for (const SCase& c : cases)
    {
        const bool before = _panel.IsPanelsHidden();
        (_panel.*c.play)(true);
        EXPECT_EQ(Locks(GameQueue()), 1);
        EXPECT_FALSE(_panel.IsPanelsTouchable());
        // Five frames end inside the animation, so the lock must still be held and the flag must
        // still have its old value.
        step(5);
        EXPECT_EQ(Locks(GameQueue()), 1);
        EXPECT_EQ(_panel.IsPanelsHidden(), before);  // the flag changes only at the end

        // Enough frames for the rest of the animation. Its end gives back the lock, sets the flag
        // and returns the touches.
        step(kAnimFrames);
        EXPECT_EQ(Locks(GameQueue()), 0);
        EXPECT_EQ(_panel.IsPanelsHidden(), c.hiddenAfter);
        EXPECT_TRUE(_panel.IsPanelsTouchable());
    }

    // Without the lock option the queue never waits.
    _panel.HideBothBars(false);
    EXPECT_EQ(Locks(GameQueue()), 0);
    // The animation still runs and still sets the flag at its end; the option decides only whether
    // the game queue waits for it.
    EXPECT_TRUE(_panel.IsPanelsAnimating());
    step(kAnimFrames);
    EXPECT_TRUE(_panel.IsPanelsHidden());
}

TEST_F(BottomPanelTest, AnimationStartedOverALockedOneKeepsOneLock)
{
    _panel.HideBothBars(true);
    step(3);
    // The show replaces the hide after three frames, before the hide could reach its end and
    // release. The lock is carried over instead of taken again: a second one would leave the count
    // at 1 after the only end that comes, and the queue would stay blocked.
    _panel.ShowBothBars(true);
    EXPECT_EQ(Locks(GameQueue()), 1);
    step(kAnimFrames);
    EXPECT_EQ(Locks(GameQueue()), 0);
    // The flag follows the animation that finished last, not the one that was cut short.
    EXPECT_FALSE(_panel.IsPanelsHidden());
}

TEST_F(BottomPanelTest, ForcedHideReleasesAnInterruptedLockWhenItEnds)
{
    _panel.ShowBothBars(true);
    step(3);
    // The forced hide cuts off the locked show, whose own end will now never come. The lock
    // therefore passes to the hide that plays instead, stays held through its frames and is
    // released when it ends.
    _panel.ForceHidePanels();
    EXPECT_TRUE(Playing(&_panel, "HideBothBars"));
    EXPECT_EQ(Locks(GameQueue()), 1);
    step(5);
    EXPECT_EQ(Locks(GameQueue()), 1);
    step(kAnimFrames);
    EXPECT_EQ(Locks(GameQueue()), 0);
    EXPECT_TRUE(_panel.IsPanelsHidden());
    EXPECT_FALSE(_panel.IsPanelsAnimating());
}

TEST_F(BottomPanelTest, FadedRightBarTakesNoTouchesUntilTheUnfadeEnds)
{
    _panel.FadeRightBar();
    EXPECT_FALSE(_panel.IsPanelsTouchable());
    EXPECT_TRUE(_panel.IsRightPanelFading());
    // Two levels of blocking are at work. The panel as a whole refuses touches while the fade
    // runs, and each right button's own touch panel is switched off as soon as the fade starts.
    for (CButtonWidget* button : RightButtons())
        EXPECT_FALSE(button->GetPanel()->isTouchEnabled()) << button->GetNodeName();
    EXPECT_TRUE(_panel.GetHomeButton()->GetPanel()->isTouchEnabled());

    step(kAnimFrames);
    EXPECT_TRUE(_panel.IsRightPanelFaded());
    // With the fade over the panel takes touches again, but the right buttons stay switched off
    // one by one, so only the rest of the panel answers.
    EXPECT_TRUE(_panel.IsPanelsTouchable());
    for (CButtonWidget* button : RightButtons())
    {
        EXPECT_FALSE(button->GetPanel()->isTouchEnabled()) << button->GetNodeName();
        // What takes no touch looks so: every part of the button is drawn faded.
        EXPECT_EQ(BrightestPart(button->GetRootNode()), 80) << button->GetNodeName();
    }
    EXPECT_EQ(BrightestPart(_panel.GetHomeButton()->GetRootNode()), 255);

    _panel.UnfadeRightBar();
    EXPECT_FALSE(_panel.IsPanelsTouchable());
    // Still inside the unfade: the buttons get their touches back at its end, not at the call.
    step(5);
    EXPECT_FALSE(_panel.GetSkillsButton()->GetPanel()->isTouchEnabled());
    step(kAnimFrames);
    EXPECT_FALSE(_panel.IsRightPanelFaded());
    EXPECT_TRUE(_panel.IsPanelsTouchable());
    for (CButtonWidget* button : RightButtons())
    {
        EXPECT_TRUE(button->GetPanel()->isTouchEnabled()) << button->GetNodeName();
        EXPECT_EQ(BrightestPart(button->GetRootNode()), 255) << button->GetNodeName();
    }
    // Neither the fade nor the unfade leaves a lock on the game queue.
    EXPECT_EQ(Locks(GameQueue()), 0);
}

// A fight that starts or ends while the bars are hidden only sets the flag; the bars that come up
// afterwards look, and take touches, as the flag says.
TEST_F(BottomPanelTest, BarsShownAfterAHiddenFadeLookAsTheFadeSays)
{
    _panel.HideBothBars(false);
    step(kAnimFrames);
    ASSERT_TRUE(_panel.IsPanelsHidden());
    // Faded comes first so that the second pass starts from dimmed, switched-off buttons and has
    // to restore them. Starting with false would check only the look the buttons already have.
    for (bool faded : {true, false})
    {
        _panel.SetRightPanelFadedStatus(faded);
        _panel.ShowBothBars(false);
        // Three times the usual wait, so that anything started by the end of the bar animation has
        // finished too before the looks are read.
        step(3 * kAnimFrames);
        EXPECT_EQ(_panel.IsRightPanelFaded(), faded);
        for (CButtonWidget* button : RightButtons())
        {
            EXPECT_EQ(BrightestPart(button->GetRootNode()), faded ? 80 : 255) << button->GetNodeName() << " " << faded;
            EXPECT_EQ(button->GetPanel()->isTouchEnabled(), !faded) << button->GetNodeName() << " " << faded;
        }
        // Hides the bars again so that the next pass also sets its flag while they are hidden.
        _panel.HideBothBars(false);
        step(3 * kAnimFrames);
    }
}

TEST_F(BottomPanelTest, AMissingBarAnimationChangesNothing)
{
    CBottomPanelWidget& panel = _bare;
    // The reduced layout is chosen before Bind, and the assert after it prints the loader's error
    // if no timeline came of it.
    panel.SetFileName("Test/BottomPanelBothBarsOnly.csb");
    Bind(panel, CBottomPanelWidget::LAYOUT_FILE);
    ASSERT_NE(panel.GetTimeline(), nullptr) << cocos2d::CSLoader::getLastError();

    // Both calls ask for the lock. Without an animation there is no end to release it, so taking
    // it would block the game queue for good; the same goes for the panel's touches.
    for (void (CBottomPanelWidget::*play)(bool) : {&CBottomPanelWidget::ShowOneBar, &CBottomPanelWidget::HideOneBar})
    {
        (panel.*play)(true);
        EXPECT_EQ(Locks(GameQueue()), 0);
        EXPECT_FALSE(panel.IsPanelsAnimating());
        EXPECT_TRUE(panel.IsPanelsTouchable());
    }
    panel.FadeRightBar();
    // A fade that cannot play must not switch the buttons off, because no end would follow to
    // settle their state.
    EXPECT_FALSE(panel.IsRightPanelFading());
    EXPECT_TRUE(panel.GetSkillsButton()->GetPanel()->isTouchEnabled());

    // The animations it has still work.
    panel.HideBothBars(true);
    step(kAnimFrames);
    EXPECT_TRUE(panel.IsPanelsHidden());
    EXPECT_EQ(Locks(GameQueue()), 0);
}

TEST_F(BottomPanelTest, HighlightJumpsOrGlidesOntoTheChosenButton)
{
    CWidget* highlight = _panel.GetHighlight();
    // Without the glide the highlight is on the button within the call, so no frame is stepped
    // before the comparison.
    _panel.HighlightSkills(false);
    EXPECT_EQ(highlight->GetRootNode()->getPosition(), ButtonPosition(_panel.GetSkillsButton()));

    _panel.HighlightValuables(true);
    step(5);
    EXPECT_NE(highlight->GetRootNode()->getPosition(), ButtonPosition(_panel.GetValuablesButton()));
    step(90);  // the glide takes 1.15 s
    const Vec2 reached = highlight->GetRootNode()->getPosition();
    const Vec2 target = ButtonPosition(_panel.GetValuablesButton());
    // The glide's end is compared with a small tolerance, the jump above exactly.
    EXPECT_NEAR(reached.x, target.x, 0.01f);
    EXPECT_NEAR(reached.y, target.y, 0.01f);
}

TEST_F(BottomPanelTest, LockingTakesAButtonOffTheBarWithoutDisablingIt)
{
    // One row for each right button: the pair of calls under test, the index of its container and
    // the getter of the button inside it.
    struct SCase
    {
        void (CBottomPanelWidget::*lock)();
        void (CBottomPanelWidget::*unlock)();
        EButton button;
        CButtonWidget* (CBottomPanelWidget::*get)() const;
    };
    const SCase cases[] = {
        {&CBottomPanelWidget::LockEquipment, &CBottomPanelWidget::UnlockEquipment,
         CBottomPanelWidget::RIGHT_EQUIPMENT, &CBottomPanelWidget::GetEquipmentButton},
        {&CBottomPanelWidget::LockSkills, &CBottomPanelWidget::UnlockSkills, CBottomPanelWidget::RIGHT_SKILLS,
         &CBottomPanelWidget::GetSkillsButton},
        {&CBottomPanelWidget::LockAchievements, &CBottomPanelWidget::UnlockAchievements,
         CBottomPanelWidget::RIGHT_ACHIEVEMENTS, &CBottomPanelWidget::GetAchievementsButton},
        {&CBottomPanelWidget::LockValuables, &CBottomPanelWidget::UnlockValuables,
         CBottomPanelWidget::RIGHT_VALUABLES, &CBottomPanelWidget::GetValuablesButton},
    };
    // The highlight is put on the button that is locked first, so the last check shows that taking
    // a highlighted button off the bar and back does not move the highlight.
    _panel.HighlightEquipment(false);
    const Vec2 highlightAt = _panel.GetHighlight()->GetRootNode()->getPosition();
    for (const SCase& c : cases)
    {
        (_panel.*c.lock)();
        EXPECT_FALSE(_panel.GetContainer(c.button)->isVisible()) << c.button;
        // Locking hides the container around the button; the button's own disabled flag is
        // separate and stays clear.
        EXPECT_FALSE((_panel.*c.get)()->IsDisabled()) << c.button;
        (_panel.*c.unlock)();
        EXPECT_TRUE(_panel.GetContainer(c.button)->isVisible()) << c.button;
    }
    EXPECT_EQ(_panel.GetHighlight()->GetRootNode()->getPosition(), highlightAt);
}

TEST_F(BottomPanelTest, ResetEnablesAllButTheLeftBar)
{
    // All are disabled first, so a button found enabled afterwards can only have been enabled by
    // the reset.
    for (CButtonWidget* button : AllButtons())
        button->Disable();
    _panel.ResetAllButtons();
    for (CButtonWidget* button : AllButtons())
    {
        const bool leftBar = button == _panel.GetHomeButton() || button == _panel.GetMusicButton() ||
                             button == _panel.GetSoundButton();
        EXPECT_EQ(button->IsDisabled(), leftBar) << button->GetNodeName();
    }
}

TEST_F(BottomPanelTest, ForcedArrowAndXVisibilityLeavesTheirState)
{
    CButtonWidget* arrow = _panel.GetArrowButton();
    CButtonWidget* x = _panel.GetXButton();
    // The states are noted before the forced calls and compared after each button has been forced
    // both ways, since those calls should touch only the visibility of the root node.
    const int arrowState = arrow->GetState();
    const int xState = x->GetState();
    EXPECT_FALSE(x->GetRootNode()->isVisible());

    _panel.ForceHideArrow();
    _panel.ForceShowX();
    EXPECT_FALSE(arrow->GetRootNode()->isVisible());
    EXPECT_TRUE(x->GetRootNode()->isVisible());
    _panel.ForceShowArrow();
    _panel.ForceHideX();
    EXPECT_TRUE(arrow->GetRootNode()->isVisible());
    EXPECT_FALSE(x->GetRootNode()->isVisible());
    EXPECT_EQ(arrow->GetState(), arrowState);
    EXPECT_EQ(x->GetState(), xState);
}

} // namespace
