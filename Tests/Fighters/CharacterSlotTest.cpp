/*
 * Covers how a character slot loads a figure under its "Root" node, replaces or clears it, and
 * holds the encounter queue during a knockback, and how a figure reports the end of its special
 * animations. SetUp writes two small layouts to the scratch folder: a figure with extra animations
 * and a slot without a knockback. The tests bind a slot or figure to a fresh node and step frames
 * by hand, because states and locks change with the timeline. The widgets live on the stack, while
 * their nodes stay in the scene until TearDown.
 */
#include "FightersFixture.h"

#include "GUI/Widgets/CharacterSlot.h"
#include "GUI/Widgets/CharacterWidget.h"
#include "Studio/ActionTimeline.h"

namespace {

// A figure with two special animations besides the three of the state machine.
const char* const kFighterNode = R"({
  "node": { "name": "FighterNode", "visible": false, "children": [ { "type": "Layout", "name": "Figure", "size": [10, 10] } ] },
  "timeline": { "duration": 60, "animations": [
    { "name": "Show", "start": 0, "end": 5 }, { "name": "Idle", "start": 6, "end": 20 },
    { "name": "Hide", "start": 21, "end": 25 }, { "name": "Attack", "start": 26, "end": 40 },
    { "name": "Swap", "start": 41, "end": 60 } ] }
})";

// A slot layout without a knockback.
const char* const kStillSlot = R"({ "node": { "name": "StillSlot", "children": [ { "name": "Root" } ] } })";

class CharacterSlotTest : public FightersFixture
{
protected:
    void SetUp() override
    {
        FightersFixture::SetUp();
        // Must come before the writes: an ofstream does not create missing folders, and the failed
        // write would go unnoticed here.
        MakeFolders();
        Write("Characters/Nodes/FighterNode.csb", kFighterNode);
        Write("Characters/StillSlot.csb", kStillSlot);
    }

    // The slot is constructed without a layout name, so it gets one here before it is bound.
    void BindSlot(CCharacterSlot& slot, const std::string& layout)
    {
        slot.InitFileName(layout);
        Bind(slot, layout);
    }
};

// Counts the end reports by overriding the handler, without passing them on to the base class.
class CCountingCharacterWidget : public CCharacterWidget
{
public:
    using CCharacterWidget::CCharacterWidget;
    void OnSpecialAnimEnd() override { ++ends; }
    int ends = 0;
};

TEST_F(CharacterSlotTest, SetLoadsTheFigureUnderRootAndShowsIt)
{
    CCharacterSlot slot;
    BindSlot(slot, "Characters/SlotLeft.csb");
    ASSERT_EQ(slot.GetRootNode()->getName(), "Root");
    EXPECT_TRUE(slot.IsEmpty());
    EXPECT_EQ(slot.GetCharacterWidget(), nullptr);

    slot.Set("PlayerCharacter", "PlayerNode", false);
    EXPECT_FALSE(slot.IsEmpty());
    EXPECT_EQ(slot.GetCharacter(), "PlayerCharacter");
    EXPECT_EQ(slot.GetCharacterNode(), "PlayerNode");
    ASSERT_NE(slot.GetCharacterWidget(), nullptr);
    // The path is built from the node name: "PlayerNode" becomes
    // "Characters/Nodes/PlayerNode.csb".
    EXPECT_EQ(slot.GetCharacterWidget()->GetFileName(), "Characters/Nodes/PlayerNode.csb");
    ASSERT_EQ(slot.GetRootNode()->getChildrenCount(), 1u);
    cocos2d::Node* figure = slot.GetRootNode()->getChildren().at(0);
    EXPECT_EQ(slot.GetCharacterWidget()->GetRootNode(), figure);
    EXPECT_TRUE(figure->isVisible());
    step(15);
    EXPECT_EQ(slot.GetCharacterWidget()->GetState(), CWidget::STATE_SHOWN);
}

TEST_F(CharacterSlotTest, KeepHiddenLoadsTheFigureWithoutShowingIt)
{
    CCharacterSlot slot;
    BindSlot(slot, "Characters/SlotRight.csb");
    slot.Set("PlayerCharacter", "WraithNode", true);
    ASSERT_NE(slot.GetCharacterWidget(), nullptr);
    // As many frames as the show takes to finish in the test above, so a show started by mistake
    // would be visible by now.
    step(15);
    EXPECT_EQ(slot.GetCharacterWidget()->GetState(), CWidget::STATE_HIDDEN);
    EXPECT_FALSE(slot.GetCharacterWidget()->GetRootNode()->isVisible());

    slot.GetCharacterWidget()->Show();
    step(15);
    EXPECT_EQ(slot.GetCharacterWidget()->GetState(), CWidget::STATE_SHOWN);
}

TEST_F(CharacterSlotTest, SetReplacesAndClearEmpties)
{
    CCharacterSlot slot;
    BindSlot(slot, "Characters/SlotLeft.csb");
    slot.Set("PlayerCharacter", "PlayerNode", false);
    slot.Set("Fighter", "FighterNode", false);
    // Checked without a step in between: the first figure leaves at once, even though its show has
    // hardly begun.
    ASSERT_EQ(slot.GetRootNode()->getChildrenCount(), 1u);
    EXPECT_EQ(slot.GetRootNode()->getChildren().at(0)->getName(), "FighterNode");
    EXPECT_EQ(slot.GetCharacterWidget()->GetFileName(), "Characters/Nodes/FighterNode.csb");
    EXPECT_EQ(slot.GetCharacter(), "Fighter");
    step(30);

    slot.Clear();
    EXPECT_TRUE(slot.IsEmpty());
    EXPECT_EQ(slot.GetCharacterWidget(), nullptr);
    EXPECT_EQ(slot.GetRootNode()->getChildrenCount(), 0u);
    // Lets a few frames pass so that anything still running for the removed figure would show
    // itself, then clears the empty slot again.
    step(5);
    slot.Clear();
    EXPECT_TRUE(slot.IsEmpty());

    // A figure whose layout is missing leaves the slot empty.
    testing::internal::CaptureStdout();
    slot.Set("Nobody", "NoSuchNode", false);
    // Captured only to keep the failed load's output out of the test log; the text is not checked.
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(slot.IsEmpty());
    EXPECT_EQ(slot.GetCharacterWidget(), nullptr);
}

TEST_F(CharacterSlotTest, KnockbackHoldsTheEncounterQueueToItsEndFrame)
{
    CCharacterSlot slot;
    BindSlot(slot, "Characters/SlotLeft.csb");
    // Taken from the layout, so the test follows a change in the knockback's length.
    const int end = slot.GetTimeline()->getAnimationInfo("Knockback").endIndex;

    slot.PlayKnockbackAnimation();
    EXPECT_EQ(Locks(EncounterQueue()), 1);
    // StepUntil returns at least 1 on success and -1 after 200 frames, so this fails if the hold
    // is never given back.
    ASSERT_GT(StepUntil([&] { return Locks(EncounterQueue()) == 0; }), 0);
    EXPECT_EQ(slot.GetTimeline()->getCurrentFrame(), end);

    // Restarted while running: one hold, given back once at the one end frame reached.
    slot.PlayKnockbackAnimation();
    step(5);
    slot.PlayKnockbackAnimation();
    EXPECT_EQ(Locks(EncounterQueue()), 1);
    ASSERT_GT(StepUntil([&] { return Locks(EncounterQueue()) == 0; }), 0);
    // The test's own lock makes the count 1. If the first start had left a second unlock pending,
    // it would bring the count to 0 within the next 30 frames.
    EncounterQueue()->Lock();
    step(30);
    EXPECT_EQ(Locks(EncounterQueue()), 1);
    EncounterQueue()->Unlock();
}

TEST_F(CharacterSlotTest, ASlotWithoutKnockbackTakesNoHold)
{
    CCharacterSlot slot;
    BindSlot(slot, "Characters/StillSlot.csb");
    // With no animation there is no end frame to release a hold, so none may be taken.
    slot.PlayKnockbackAnimation();
    EXPECT_EQ(Locks(EncounterQueue()), 0);
}

TEST_F(CharacterSlotTest, SpecialAnimationsPlayOnceAndReportTheirEnd)
{
    CCountingCharacterWidget figure("Characters/Nodes/FighterNode.csb");
    Bind(figure, figure.GetFileName());
    figure.Show();
    // Long enough to pass through Show (frames 0 to 5) and the whole of Idle (6 to 20); neither
    // counts as a special end.
    step(30);
    EXPECT_EQ(figure.ends, 0);

    EXPECT_TRUE(figure.PlaySpecialAnimation("Attack"));
    ASSERT_GT(StepUntil([&] { return figure.ends == 1; }), 0);
    EXPECT_EQ(figure.GetTimeline()->getCurrentFrame(), 40);
    // Attack spans 15 frames (26 to 40), so 30 more would bring a second report if it looped.
    step(30);
    EXPECT_EQ(figure.ends, 1);

    EXPECT_TRUE(figure.PlaySpecialAnimation("Swap"));
    ASSERT_GT(StepUntil([&] { return figure.ends == 2; }), 0);
    EXPECT_FALSE(figure.PlaySpecialAnimation("Dance"));
}

TEST_F(CharacterSlotTest, AFigureWithOnlyStateAnimationsGetsNoSpecialEnds)
{
    CCountingCharacterWidget figure("Characters/Nodes/PlayerNode.csb");
    Bind(figure, figure.GetFileName());
    figure.Show();
    step(60);
    // The show has ended and the hide now runs to its end too; neither may be reported as special.
    figure.Hide();
    step(30);
    EXPECT_EQ(figure.GetState(), CWidget::STATE_HIDDEN);
    EXPECT_EQ(figure.ends, 0);
}

} // namespace
