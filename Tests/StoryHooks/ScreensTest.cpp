/*
 * Checks how the plot reacts when screens, deeds, skills, weapons and items change. Each test
 * places the story with At, calls one of the plot's hooks directly and compares what landed on the
 * event queues, as text, with an expected list. Draining empties a queue, so a comparison covers
 * only what was queued since the last one. Some tests also read the scene's widgets, whose state
 * outlives a single check, so they hide again what they showed.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "Events/GameEvents.h"
#include "GUI/MainScene.h"
#include "GUI/Widgets/AmaDeviceWidget.h"
#include "GUI/Widgets/BottomPanelWidget.h"
#include "GUI/Widgets/ButtonWidget.h"
#include "GUI/Widgets/CrucibleWidget.h"
#include "GUI/Widgets/SkillsWidget.h"
#include "GUI/Widgets/TextBubbleArrow.h"
#include "GUI/Widgets/TextBubbleWidget.h"
#include "StoryHooks/StoryGame.h"
#include "Utils/Utils.h"

namespace
{

using Events = std::vector<std::string>;

class ScreensTest : public StoryHooksTest
{
protected:
    CItem* Item(const char* name) { return _manager.GetItemsManager()->Get(name); }
    // Into the inventory itself, so that no item hook runs on the way.
    void Hold(const char* name) { _player.GetInventory()->AddItem(Item(name)); }
    CBottomPanelWidget* Panel() { return _game.scene->GetBottomPanelWidget(); }
};

TEST_F(ScreensTest, EquipmentLessonWalksThroughTheInventory)
{
    At(0, 5);
    _plot.OnInventoryOpened();
    // The button is locked while the lesson runs; only the lesson's sword, further down, gives it
    // back.
    EXPECT_TRUE(Panel()->GetEquipmentButton()->IsDisabled());
    EXPECT_EQ(DrainGame(), Events{"TutorialInventory"});

    _plot.OnWeaponEquipped("Aeternus");
    EXPECT_EQ(DrainGame(), Events{}) << "only the sword of the lesson counts";

    _plot.OnWeaponEquipped("EmpyrealSword");
    EXPECT_FALSE(Panel()->GetEquipmentButton()->IsDisabled());
    EXPECT_EQ(Saved("TaughtEquipment"), "true");
    EXPECT_EQ(DrainGame(), Events{"AdvancePlotStep"});
    // The bubble travels on the GUI queue, framed by a block and an unblock, while the step's
    // advance goes to the game queue. The two queues are therefore drained and compared apart.
    EXPECT_EQ(DrainGUI(), (Events{"BlockInterface", "GuiBubble TUTORIAL_EQUIPMENT_5", "UnblockInterface"}));

    // The same sword again must add nothing to either queue; a second AdvancePlotStep would move
    // the story two steps for one lesson.
    _plot.OnWeaponEquipped("EmpyrealSword");
    EXPECT_EQ(DrainGame(), Events{});
    EXPECT_EQ(DrainGUI(), Events{});
}

TEST_F(ScreensTest, LeavingTheInventoryOnceFixesTheNextDestinations)
{
    At(0, 6);
    // Two closings, yet one NextLocation below: the second closing stays silent.
    for (int closed = 0; closed < 2; ++closed)
        _plot.OnInventoryClosed();
    EXPECT_EQ(DrainGame(), Events{"NextLocation"});
    EXPECT_EQ(Saved("TaughtScreenExit"), "true");
    // The destinations are compared by position, so their order counts as well as their names.
    EXPECT_EQ(_player.GetNextLocations()[0]->GetName(), "TutorialRuinedKeep");
    EXPECT_EQ(_player.GetNextLocations()[1]->GetName(), "TutorialUndergroundPassage");
}

TEST_F(ScreensTest, SkillsLessonActsEachTimeAtItsSteps)
{
    At(0, 8);
    // Unlike the lessons told once per game, this one answers each opening, so two openings give
    // two events.
    for (int opened = 0; opened < 2; ++opened)
        _plot.OnSkillScreenOpened();
    EXPECT_EQ(DrainGame(), (Events{"TutorialSkillScreen", "TutorialSkillScreen"}));
    EXPECT_TRUE(Panel()->GetSkillsButton()->IsDisabled());

    // Fewer than ten filled combat slots do not end the lesson.
    ASSERT_LT(_player.GetSlottedCombatSkillCount(), CPlayer::CombatSkillSlotCount);
    // The assertion above settles the premise first: with all the slots filled, an empty queue
    // here would mean something else.
    _plot.OnSkillSlotted("Slash");
    EXPECT_EQ(DrainGame(), Events{});

    At(0, 9);
    // Cleared by hand, so that the true expected below can only come from the hook.
    _player.SetCanRollLocations(false);
    _plot.OnSkillScreenClosed();
    EXPECT_TRUE(_player.GetCanRollLocations());
    // The three bubbles are queued ahead of the events that move the story on, which are the same
    // three as in MoveOn.
    EXPECT_EQ(DrainGame(), (Events{"Bubble TUTORIAL_SKILLS_7", "Bubble TUTORIAL_SKILLS_8", "Bubble TUTORIAL_SKILLS_9",
                                   "AdvancePlotStep", "ResetLocations", "NextLocation"}));
}

TEST_F(ScreensTest, OncePerGameLessonsQueueTheirBubblesOnce)
{
    At(3, 2);
    // The second round repeats all three hooks. The first yields two, one and two events, so the
    // list below holds five and not ten.
    for (int time = 0; time < 2; ++time)
    {
        _plot.OnAchievementUnlocked();
        _plot.OnArmorEquipFailed();
        _plot.OnPassiveSkillLearned("Ambidexterity");
    }
    const Events events = DrainGame();
    // OpenSkillScreen has to come before the arrow bubble, since the arrow points at a row of that
    // screen.
    EXPECT_EQ(events, (Events{"Bubble TUTORIAL_ACHIEVEMENTS_4", "Bubble TUTORIAL_ACHIEVEMENTS_5",
                              "Bubble TUTORIAL_ARMOR_RANK", "OpenSkillScreen", "ArrowBubble TUTORIAL_PASSIVE_1"}));
    for (const char* lesson : {"TaughtAchievements", "TaughtArmorRank", "TaughtPassive"})
        EXPECT_EQ(Saved(lesson), "true") << lesson;
}

// The tutorial's first deed comes as the innkeeper's dialogue gives way to his table: the next deed
// tells the lesson.
TEST_F(ScreensTest, TheTutorialsFirstDeedLeavesItsLessonToTheNext)
{
    At(0, 13);
    _plot.OnAchievementUnlocked();
    EXPECT_EQ(DrainGame(), Events{});
    At(1, 1);
    _plot.OnAchievementUnlocked();
    EXPECT_EQ(DrainGame(), (Events{"Bubble TUTORIAL_ACHIEVEMENTS_4", "Bubble TUTORIAL_ACHIEVEMENTS_5"}));
}

TEST_F(ScreensTest, PassiveSkillBubblePointsAtThePassiveSlotsAndCoversNoRow)
{
    At(3, 2);
    _plot.OnPassiveSkillLearned("Ambidexterity");
    // Takes OpenSkillScreen off the queue, which makes the arrow bubble the head that GameHead
    // looks at.
    GameQueue()->Dequeue();
    // The event stays queued, so the pointer can be used down to the end of the test. Draining
    // here would take the event off the queue and leave only its description.
    const CShowArrowBubbleEvent* bubble = GameHead<CShowArrowBubbleEvent>();
    ASSERT_NE(bubble, nullptr);
    EXPECT_TRUE(bubble->Modal);
    // The rows of the skills screen as they are drawn.
    // Nearest first, as the widgets look their nodes up.
    const auto find = [](cocos2d::Node* root, const std::string& name) {
        // A breadth-first walk: children are compared level by level, so a near match wins over a
        // deeper one of the same name. The root's own name is not compared.
        std::deque<cocos2d::Node*> open{root};
        while (!open.empty())
        {
            cocos2d::Node* node = open.front();
            open.pop_front();
            for (cocos2d::Node* child : node->getChildren())
            {
                if (child->getName() == name)
                    return child;
                open.push_back(child);
            }
        }
        // The cast gives both returns the same type, which the lambda's deduced return type
        // requires.
        return static_cast<cocos2d::Node*>(nullptr);
    };
    const auto box = [&](const char* row, const char* part = nullptr) {
        cocos2d::Node* parent = find(_game.scene->GetSkillsWidget()->GetRootNode(), row);
        // Several rows have a part called "Panel", so the part is searched for below its own row
        // and not from the root.
        cocos2d::Node* panel = parent != nullptr && part != nullptr ? find(parent, part) : parent;
        // An ASSERT would not compile in a lambda that returns a value. The failure is recorded
        // here and an empty rectangle lets the rest run.
        EXPECT_NE(panel, nullptr) << row;
        if (panel == nullptr)
            return cocos2d::Rect();
        // The node's own origin in world coordinates is its lower left corner, which makes rows
        // under different parents comparable.
        const cocos2d::Vec2 corner = panel->convertToWorldSpace(cocos2d::Vec2::ZERO);
        return cocos2d::Rect(corner.x, corner.y, panel->getContentSize().width, panel->getContentSize().height);
    };
    const cocos2d::Rect passive = box("PassiveSkillsSlots", "Panel");
    const cocos2d::Rect free = box("FreeSkillsSlots", "Panel");
    const cocos2d::Rect combat = box("CombatSkillsSlots", "Panel");
    const cocos2d::Rect description = box("ItemDescription", "ListView");
    const cocos2d::Rect title = box("ItemDescription", "Title");
    const cocos2d::Vec2 target = bubble->FirstArrowTarget;
    EXPECT_NE(bubble->FirstArrow, ARROW_NONE);
    EXPECT_TRUE(target.y >= passive.getMinY() && target.y <= passive.getMaxY()) << target.y;
    // One unit of slack on the right lets the arrow's tip sit on the edge of the panel.
    EXPECT_TRUE(target.x >= passive.getMinX() && target.x <= passive.getMaxX() + 1.0f) << target.x;
    const cocos2d::Size size = GetDynamicBubbleSize(bubble->Text, bubble->LineWidth);
    // Position is the bubble's centre. A bubble 400 wide at x = 1000 reaches from 800 to 1200.
    const cocos2d::Rect face(bubble->Position.x - 0.5f * size.width, bubble->Position.y - 0.5f * size.height,
                             size.width, size.height);
    // intersectsRect counts a shared edge as an overlap too, so the bubble must keep a real gap to
    // each of these.
    for (const cocos2d::Rect& row : {passive, free, combat, description, title, box("PassiveSkillsRowLabel"),
                                     box("FreeSkillsRowLabel")})
        EXPECT_FALSE(face.intersectsRect(row)) << row.origin.x << "," << row.origin.y;
    EXPECT_LE(face.getMaxX(), 1920.0f);
}

TEST_F(ScreensTest, CraftingLessonsShowTheirBubbleAtOnce)
{
    At(2, 2);
    // The story hears of a screen as it opens.
    _game.scene->GetCrucibleWidget()->CWidget::Show();
    // The qualified call above runs CWidget's own Show even where the widget's class overrides it;
    // the story's hook is then called by hand.
    _plot.OnCrucibleScreenOpened();
    EXPECT_TRUE(_game.scene->GetTextBubbleWidget()->IsVisible());
    EXPECT_EQ(Saved("TaughtCrucible"), "true");
    // The empty game queue shows that the bubble was put up directly, not queued as an event.
    EXPECT_EQ(DrainGame(), Events{});
    _game.scene->GetTextBubbleWidget()->ForceHide();

    // The bubble was hidden just before, so if it is visible now, this second opening brought it
    // back.
    _plot.OnCrucibleScreenOpened();
    EXPECT_FALSE(_game.scene->GetTextBubbleWidget()->IsVisible());
    _game.scene->GetCrucibleWidget()->ForceHide();
    _game.scene->GetAmalgamationWidget()->CWidget::Show();
    _plot.OnAmalgamationScreenOpened();
    CTextBubbleWidget* bubble = _game.scene->GetTextBubbleWidget();
    EXPECT_TRUE(bubble->IsVisible());
    // The lesson leaves the device's slots, where the items go, in sight.
    const cocos2d::Vec2 at = bubble->GetChildByName("Container")->getPosition();
    const cocos2d::Size size = bubble->GetBackgroundSize();
    const cocos2d::Rect face(at.x - 0.5f * size.width, at.y - 0.5f * size.height, size.width, size.height);
    for (const char* name : {"Slot0", "Slot1", "Slot2"})
    {
        cocos2d::Node* slot = _game.scene->GetAmalgamationWidget()->GetChildByName(name);
        ASSERT_NE(slot, nullptr) << name;
        const cocos2d::Vec2 corner = slot->convertToWorldSpace(cocos2d::Vec2::ZERO);
        // Each slot is taken as a square of 120 by 120 from its lower left corner.
        EXPECT_FALSE(face.intersectsRect(cocos2d::Rect(corner.x, corner.y, 120.0f, 120.0f))) << name;
    }
    bubble->ForceHide();
    _game.scene->GetAmalgamationWidget()->ForceHide();
}

// The Deeds lesson waits for its glowing button: opening the screen through it ends the lesson; the
// screen opened another time leaves a bubble standing.
TEST_F(ScreensTest, OpeningDeedsThroughItsGlowingButtonEndsItsLesson)
{
    CButtonWidget* deeds = Panel()->GetAchievementsButton();
    CTextBubbleWidget* bubble = _game.scene->GetTextBubbleWidget();
    const cocos2d::Vec2 at = GetDefaultScreenPosition();
    for (const bool glowing : {false, true})
    {
        SCOPED_TRACE(glowing ? "glowing" : "not glowing");
        // Both rounds start from a hidden bubble that is then shown, so the first leaves nothing
        // behind for the second.
        bubble->ForceHide();
        bubble->Show("Deeds", at, false, ARROW_BELOW, at, ARROW_NONE, at, 900.0f);
        bubble->ForceShow();
        if (glowing)
            deeds->ShowGlow();
        _plot.OnAchievementsScreenOpened();
        EXPECT_FALSE(deeds->IsGlowing());
        // Without the glow the bubble must still be shown; with it, the bubble must have left that
        // state, though it need not be fully hidden yet.
        EXPECT_EQ(bubble->GetState() == CWidget::STATE_SHOWN, !glowing);
    }
    bubble->ForceHide();
}

TEST_F(ScreensTest, PausedDialogueWaitsForTheSword)
{
    At(1, 5);
    DialogueQueue()->Lock();
    _plot.OnDialogueClick();
    EXPECT_EQ(DialogueQueue()->GetLockCount(), 1) << "the hero wields no Aeternus yet";

    // The sword is held before it is wielded, and the assertion confirms that it took; otherwise
    // the lock count would say nothing about the hook.
    Hold("Aeternus");
    _player.SetWeapon("Aeternus");
    ASSERT_EQ(_player.GetWeapon(), "Aeternus");
    _plot.OnDialogueClick();
    EXPECT_EQ(DialogueQueue()->GetLockCount(), 0);
    // The weapon is put away before the item goes, so that the hero never wields what he does not
    // hold.
    _player.SetWeapon("");
    _player.RemoveItem(std::string("Aeternus"));
}

TEST_F(ScreensTest, ExorcismItemsBecomeTheTrinketsOnceAllAreHeld)
{
    At(4, 29);
    for (const char* item : {"FeySpearheads", "SilverChalice", "TabletOfPaganLore"})
        Hold(item);
    _plot.OnItemAdded(Item("TabletOfPaganLore"));
    EXPECT_EQ(DrainGame(), Events{}) << "one is still missing";

    Hold("ConsecratedSpringWater");
    // All four items are held by now, so only the item named to the hook can keep it silent.
    _plot.OnItemAdded(Item("Garlic"));
    EXPECT_EQ(DrainGame(), Events{}) << "another item never counts";

    _plot.OnItemAdded(Item("ConsecratedSpringWater"));
    // The four are gone before the queue is drained: the hook takes them itself, while the
    // trinkets come by a queued event.
    for (const char* item : {"FeySpearheads", "SilverChalice", "TabletOfPaganLore", "ConsecratedSpringWater"})
        EXPECT_FALSE(_player.HasItem(item)) << item;
    EXPECT_EQ(DrainGame(), (Events{"Found RitualTrinkets modal", "Dialog C428ExorcismItems", "AdvancePlotStep",
                                   "Completed QuestExorcise2", "Received QuestSepulcher",
                                   "AddExtra BlightedSepulcher 1", "ResetLocations", "NextLocation"}));
}

} // namespace
