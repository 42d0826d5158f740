/*
 * Drives widgets through their states and checks what a call changes at once and what waits for an
 * animation. Show and Hide fire their event at the start and leave the widget showing or hiding;
 * step() then runs the frames in which the animation ends and the final state is set. With nothing
 * to animate, the same call goes straight to the end. A parent also waits for its children, whose
 * ends travel upwards, while the Force calls finish the tree without waiting. Init has to come
 * first, as Show does nothing on an unbound widget.
 */
#include "Support/WidgetsFixture.h"

using cocos2d::Node;

namespace {

// The two counters are fixture members, so they outlive the widgets that a test holds locally.
// Only the widget returned by Bind is counted: its children get no callbacks here, and two widgets
// bound in one test share the same counters.
class WidgetStateTest : public WidgetsFixture
{
protected:
    // A widget bound to a fresh node of the layout, with its shown and hidden events counted.
    std::unique_ptr<CProbeWidget> Bind(const std::string& file, std::vector<SProbeChild> children = {}, bool modal = false)
    {
        auto widget = std::make_unique<CProbeWidget>(file, std::move(children), modal);
        widget->Init(Load(file));
        // Added after Init, so nothing that Init does is counted.
        widget->_shownEvent += _shown.Callback();
        widget->_hiddenEvent += _hidden.Callback();
        return widget;
    }

    SHits _shown;
    SHits _hidden;
};

TEST_F(WidgetStateTest, AnimatedShowAndHideRunThroughTheirTransitions)
{
    auto widget = Bind("Test/Animated.csb");
    EXPECT_EQ(widget->GetState(), CWidget::STATE_HIDDEN);
    EXPECT_TRUE(widget->IsInitalized());

    widget->Show();
    EXPECT_EQ(widget->GetState(), CWidget::STATE_SHOWING);
    EXPECT_EQ(_shown.count, 1);  // at the start, not at the end
    EXPECT_TRUE(widget->GetRootNode()->isVisible());
    step(kAnimFrames);
    EXPECT_EQ(widget->GetState(), CWidget::STATE_SHOWN);
    // The idle animation is expected only now, after the show animation has ended.
    EXPECT_TRUE(Playing(widget.get(), "Idle"));
    EXPECT_EQ(_shown.count, 1);

    widget->Hide();
    EXPECT_EQ(widget->GetState(), CWidget::STATE_HIDING);
    EXPECT_EQ(_hidden.count, 1);
    // The node must stay visible while hiding, or the hide animation could not be seen; it turns
    // invisible together with the hidden state.
    EXPECT_TRUE(widget->GetRootNode()->isVisible());
    step(kAnimFrames);
    EXPECT_EQ(widget->GetState(), CWidget::STATE_HIDDEN);
    EXPECT_FALSE(widget->GetRootNode()->isVisible());
    EXPECT_EQ(_hidden.count, 1);
}

TEST_F(WidgetStateTest, WithoutAnimationsTransitionsCompleteAtOnce)
{
    for (const char* file : {"Test/Static.csb", "Test/IdleOnly.csb"})
    {
        SCOPED_TRACE(file);
        // The counters live as long as the fixture, so each round has to start them from zero.
        _shown = {};
        _hidden = {};
        auto widget = Bind(file);
        widget->Show();
        // There is no step() before this check: the state is final when Show returns. An idle
        // animation alone is not a transition to wait for.
        EXPECT_EQ(widget->GetState(), CWidget::STATE_SHOWN);
        EXPECT_EQ(_shown.count, 1);
        EXPECT_EQ(Playing(widget.get(), "Idle"), std::string(file) == "Test/IdleOnly.csb");
        widget->Hide();
        EXPECT_EQ(widget->GetState(), CWidget::STATE_HIDDEN);
        EXPECT_FALSE(widget->GetRootNode()->isVisible());
        EXPECT_EQ(_hidden.count, 1);
    }
}

TEST_F(WidgetStateTest, ShowIgnoresVisibleStates)
{
    CProbeWidget unbound("Test/Animated.csb");
    EXPECT_TRUE(unbound.IsVisible());  // not initialised counts as visible
    // Show turns away a widget that counts as visible, which is why the unbound one stays
    // uninitialised.
    unbound.Show();
    EXPECT_EQ(unbound.GetState(), CWidget::STATE_NOT_INITIALIZED);

    auto widget = Bind("Test/Animated.csb");
    widget->Show();
    widget->Show();  // showing
    step(kAnimFrames);
    widget->Show();  // shown
    EXPECT_EQ(_shown.count, 1);
    EXPECT_EQ(widget->_onShow, 1);

    widget->Hide();
    // A hiding widget still counts as visible, so this Show is dropped, not kept for later, and
    // the hide goes on.
    widget->Show();  // hiding
    EXPECT_EQ(widget->GetState(), CWidget::STATE_HIDING);
    EXPECT_EQ(_shown.count, 1);
}

TEST_F(WidgetStateTest, HideDuringShowingEndsShown)
{
    auto widget = Bind("Test/Animated.csb");
    widget->Show();
    // A Hide during the show does not break it off: it only sets the self-hidden mark and fires no
    // event. The show runs to its end, which clears the mark and leaves the widget shown.
    widget->Hide();
    EXPECT_TRUE(widget->SelfHidden());
    EXPECT_EQ(_hidden.count, 0);
    step(kAnimFrames);
    EXPECT_EQ(widget->GetState(), CWidget::STATE_SHOWN);
    EXPECT_FALSE(widget->SelfHidden());
}

TEST_F(WidgetStateTest, SelfHiddenChildStaysHiddenThroughParentShow)
{
    // "Shy" is invisible in the layout, "Anim" is hidden by Hide while the parent is hidden.
    auto parent = Bind("Test/Tree.csb", {{"Shy", "Test/Static.csb", {}}, {"Anim", "Test/Animated.csb", {}}});
    CProbeWidget* shy = parent->Child(0);
    CProbeWidget* anim = parent->Child(1);
    // Neither child is shown yet, but only Shy is marked as hidden by itself; Anim merely follows
    // its parent. This mark decides whether the parent's show takes a child along.
    EXPECT_TRUE(shy->SelfHidden());
    EXPECT_FALSE(anim->SelfHidden());
    anim->Hide();
    EXPECT_TRUE(anim->SelfHidden());
    // On a child that is already hidden, Hide sets the mark without running the hide handler.
    EXPECT_EQ(anim->_onHide, 0);

    parent->Show();
    step(kAnimFrames);
    EXPECT_EQ(parent->GetState(), CWidget::STATE_SHOWN);
    for (CProbeWidget* child : {shy, anim})
    {
        EXPECT_EQ(child->GetState(), CWidget::STATE_HIDDEN);
        EXPECT_EQ(child->_onShow, 0);
    }
    EXPECT_FALSE(shy->GetRootNode()->isVisible());

    // Shown once on its own, a child then follows its parent again.
    anim->Show();
    step(kAnimFrames);
    // Hiding through the parent must not mark the child as self-hidden; if it did, the parent's
    // next show would leave Anim hidden.
    parent->Hide();
    step(kAnimFrames);
    parent->Show();
    EXPECT_EQ(anim->GetState(), CWidget::STATE_SHOWING);
}

TEST_F(WidgetStateTest, ParentWaitsForAnimatedDescendantLevelByLevel)
{
    // Nest (no animations) > Middle (no animations) > Leaf (animated).
    auto top = Bind("Test/Nest.csb", {{"Middle", "", {{"Leaf", "Test/Animated.csb", {}}}}});
    CProbeWidget* middle = top->Child(0);
    CProbeWidget* leaf = middle->Child(0);

    top->Show();
    EXPECT_EQ(leaf->GetState(), CWidget::STATE_SHOWING);
    EXPECT_EQ(middle->GetState(), CWidget::STATE_SHOWING);
    EXPECT_EQ(top->GetState(), CWidget::STATE_SHOWING);
    // Leaf has the only animation, yet both levels above it wait. A parent counts its direct
    // children: top has 1, for Middle, although Middle and Leaf are both showing.
    EXPECT_EQ(middle->PendingChildAnims(), 1);
    EXPECT_EQ(top->PendingChildAnims(), 1);
    EXPECT_EQ(_shown.count, 1);

    // Leaf's end brings Middle's count to 0, which completes Middle and in turn brings top's count
    // to 0, all within the frames of one animation.
    step(kAnimFrames);
    for (CProbeWidget* widget : {leaf, middle, top.get()})
        EXPECT_EQ(widget->GetState(), CWidget::STATE_SHOWN);
    EXPECT_FALSE(top->ChildrenAnim());

    top->Hide();
    EXPECT_EQ(top->GetState(), CWidget::STATE_HIDING);
    step(kAnimFrames);
    for (CProbeWidget* widget : {leaf, middle, top.get()})
        EXPECT_EQ(widget->GetState(), CWidget::STATE_HIDDEN);
    EXPECT_FALSE(top->GetRootNode()->isVisible());
}

TEST_F(WidgetStateTest, ForceShowAndForceHideCompletePendingChildrenSilently)
{
    auto top = Bind("Test/Nest.csb", {{"Middle", "", {{"Leaf", "Test/Animated.csb", {}}}}});
    CProbeWidget* middle = top->Child(0);
    CProbeWidget* leaf = middle->Child(0);

    top->Show();
    // All three are still showing here, and each parent has one child pending. The counts must
    // drop to 0, or a parent would go on waiting for an animation that has been stopped.
    top->ForceShow();
    for (CProbeWidget* widget : {leaf, middle, top.get()})
    {
        EXPECT_EQ(widget->GetState(), CWidget::STATE_SHOWN);
        EXPECT_EQ(widget->PendingChildAnims(), 0);
    }
    // The simulated child ends run the end handlers, which complete the parents on their way up.
    EXPECT_EQ(middle->_showEnds, 1);
    EXPECT_EQ(top->_showEnds, 1);
    // Leaf is completed without its own end handler, unlike the two parents above it.
    EXPECT_EQ(leaf->_showEnds, 0);
    EXPECT_EQ(_shown.count, 1);
    step(kAnimFrames);  // the stopped show no longer ends anything
    EXPECT_EQ(top->GetState(), CWidget::STATE_SHOWN);

    top->Hide();
    EXPECT_EQ(top->GetState(), CWidget::STATE_HIDING);
    top->ForceHide();
    EXPECT_EQ(middle->_hideEnds, 1);
    for (CProbeWidget* widget : {leaf, middle, top.get()})
    {
        EXPECT_EQ(widget->GetState(), CWidget::STATE_HIDDEN);
        EXPECT_EQ(widget->PendingChildAnims(), 0);
        EXPECT_FALSE(widget->GetRootNode()->isVisible());
    }
    // The event and the handler ran at the start of Hide; ForceHide adds no second call.
    EXPECT_EQ(_hidden.count, 1);
    EXPECT_EQ(top->_onHide, 1);

    // Forcing a hidden widget shown marks it shown without touching its node or firing events.
    top->ForceShow();
    // State and node now disagree: shown by state, invisible on screen. A shown state is therefore
    // no proof of a visible node after ForceShow. The counts of 1 below are still those of the
    // first Show.
    EXPECT_EQ(top->GetState(), CWidget::STATE_SHOWN);
    EXPECT_FALSE(top->GetRootNode()->isVisible());
    EXPECT_EQ(_shown.count, 1);
    EXPECT_EQ(top->_onShow, 1);
}

TEST_F(WidgetStateTest, ModalLocksAreBalancedAndForcedHideKeepsThem)
{
    auto modal = Bind("Test/Animated.csb", {}, true);
    // A modal show takes one lock on the game queue and one on the encounter queue.
    modal->Show();
    EXPECT_EQ(Locks(GameQueue()), 1);
    EXPECT_EQ(Locks(EncounterQueue()), 1);
    step(kAnimFrames);
    modal->Hide();  // released at the start of the hide
    EXPECT_EQ(Locks(GameQueue()), 0);
    EXPECT_EQ(Locks(EncounterQueue()), 0);
    step(kAnimFrames);

    modal->Show();
    // Both counts were back at 0, so the 1s below come from the Show just made: ForceHide does not
    // do the release that Hide does, and the locks outlast the hidden state.
    modal->ForceHide();
    EXPECT_EQ(Locks(GameQueue()), 1);
    EXPECT_EQ(Locks(EncounterQueue()), 1);
    EXPECT_EQ(Locks(DialogueQueue()), 0);

    auto plain = Bind("Test/Static.csb");
    plain->Show();
    plain->Hide();
    // This 1 is the lock left after the forced hide; the plain widget's show and hide leave the
    // count as they found it.
    EXPECT_EQ(Locks(GameQueue()), 1);
}

} // namespace
