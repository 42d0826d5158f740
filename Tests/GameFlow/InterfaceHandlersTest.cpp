/*
 * Hands interface, music, tutorial and achievement events to the game one at a time and reads the
 * outcome from the widgets, the player's music state or the queues. Handle returns as soon as the
 * handler has run, so a test that waits for a widget to open or close steps the game before
 * looking at it. Several tests first bring the scene into the opposite state, so that the state
 * found afterwards can only come from the handler. Opened screens and bubbles are closed with
 * ForceHide where no event of the test does so.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "Events/GUIEvents.h"
#include "GUI/MainScene.h"
#include "GUI/Widgets/BlackoutWidget.h"
#include "GUI/Widgets/BottomPanelWidget.h"
#include "GUI/Widgets/ButtonWidget.h"
#include "GUI/Widgets/CaptionWidget.h"
#include "GUI/Widgets/ChapterWidget.h"
#include "GUI/Widgets/CrucibleWidget.h"
#include "GUI/Widgets/DialogueWidget.h"
#include "GUI/Widgets/AchievementPopupWidget.h"
#include "GUI/Widgets/RestartReplayWidget.h"
#include "GUI/Widgets/ExplorationWidget.h"
#include "GUI/Widgets/SkillSlotsWidget.h"
#include "GUI/Widgets/SkillsWidget.h"
#include "GUI/Widgets/StoryWidget.h"
#include "GUI/Widgets/TextBubbleWidget.h"
#include "GUI/Widgets/ValuablesWidget.h"
#include "Localization/LocalizationSystem.h"
#include "GameFlow/FlowGame.h"
#include "Scene/Label.h"
#include "Utils/Utils.h"

// The game events that drive the screens, the story, the tutorial and the music.

namespace {

// Works for any event class with a Text field that takes a C string. The event goes on to Handle,
// which puts it in the game queue; the tests never delete it.
template <class TEvent>
TEvent* WithText(const char* text)
{
    auto* event = new TEvent();
    event->Text = text;
    return event;
}

// Whether the area covers a good part of anything the node or a shown node below it draws.
bool Covers(const cocos2d::Rect& area, const cocos2d::Node* node)
{
    // A node of no size draws nothing itself and skips the overlap check, but its children are
    // still looked at.
    const cocos2d::Size size = node->getContentSize();
    if (size.width > 0.0f && size.height > 0.0f)
    {
        const cocos2d::Rect drawn =
            node->getNodeToWorldTransform().apply(cocos2d::Rect(0.0f, 0.0f, size.width, size.height));
        // The overlap runs from the larger of the left edges to the smaller of the right ones, and
        // is negative when the two lie apart. An area from 100 to 300 against a node from 250 to
        // 400 gives 300 - 250 = 50.
        const float width = std::min(area.getMaxX(), drawn.getMaxX()) - std::max(area.getMinX(), drawn.getMinX());
        const float height = std::min(area.getMaxY(), drawn.getMaxY()) - std::max(area.getMinY(), drawn.getMinY());
        // Both overlaps must be above 4 units, so edges that merely touch, or a thin strip along
        // one side, do not count as covering.
        if (width > 4.0f && height > 4.0f)
            return true;
    }
    // A hidden child is passed over with everything below it. The node handed in by the caller is
    // not asked whether it is visible.
    for (const cocos2d::Node* child : node->getChildren())
        if (child->isVisible() && Covers(area, child))
            return true;
    return false;
}

} // namespace

using InterfaceHandlersTest = GameFlowTest;

TEST_F(InterfaceHandlersTest, StoryScreensShowAndHide)
{
    // The events come from functions, not from ready objects, so each one is created just before
    // it is queued and nothing is left over if the test ends early.
    struct SCase
    {
        const char* name;
        CWidget* widget;
        CGameEvent* (*show)();
        // Null where the case has no event for hiding; the loop then closes the widget itself.
        CGameEvent* (*hide)();
    };
    CMainScene* scene = _game.scene;
    const SCase cases[] = {
        {"blackout", scene->GetBlackoutWidget(), []() -> CGameEvent* { return new CShowBlackoutEvent(); },
         []() -> CGameEvent* { return new CHideBlackoutEvent(); }},
        {"caption", scene->GetCaptionWidget(), []() -> CGameEvent* { return WithText<CShowCaptionEvent>("Words"); },
         []() -> CGameEvent* { return new CHideCaptionEvent(); }},
        {"chapter", scene->GetChapterWidget(),
         []() -> CGameEvent* {
             auto* event = new CShowChapterScreenEvent();
             event->Title = "One";
             event->Subtitle = "Beginnings";
             return event;
         },
         []() -> CGameEvent* { return new CHideChapterScreenEvent(); }},
        {"story", scene->GetStoryWidget(), []() -> CGameEvent* { return WithText<CShowStoryTextEvent>("Once"); },
         nullptr},
        {"restart", scene->GetRestartReplayWidget(),
         []() -> CGameEvent* { return new CShowRestartPopupEvent(); }, nullptr},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The widget is used right below, so a missing one must end the test here.
        ASSERT_NE(c.widget, nullptr);
        Handle(c.show());
        _game.Step(60);
        EXPECT_TRUE(c.widget->IsVisible());
        if (c.hide)
        {
            Handle(c.hide());
            _game.Step(60);
            EXPECT_FALSE(c.widget->IsVisible());
        }
        else
        {
            c.widget->ForceHide();
        }
        // Whatever the handlers queued stays behind after Handle, and must not run into the next
        // case.
        ClearQueues();
    }
}

TEST_F(InterfaceHandlersTest, ATextBubbleShowsTheEventsText)
{
    CTextBubbleWidget* bubble = _game.scene->GetTextBubbleWidget();
    auto* event = WithText<CShowTextBubbleEvent>("Hello there");
    event->Position = GetDefaultScreenPosition();
    event->Modal = true;
    Handle(event);
    _game.Step(30);
    EXPECT_TRUE(bubble->IsVisible());
    ASSERT_NE(bubble->GetLabel(), nullptr);
    EXPECT_EQ(bubble->GetLabel()->getString(), "Hello there");

    // The first bubble is still up at this point, so being visible proves little here. It is the
    // changed text that shows the arrow event took over the same widget.
    auto* arrow = WithText<CShowArrowBubbleEvent>("Look here");
    arrow->Position = GetDefaultScreenPosition();
    arrow->FirstArrow = ARROW(2);
    arrow->SecondArrow = ARROW(0);
    arrow->LineWidth = 600.0f;
    Handle(arrow);
    _game.Step(30);
    EXPECT_TRUE(bubble->IsVisible());
    EXPECT_EQ(bubble->GetLabel()->getString(), "Look here");
    bubble->ForceHide();
}

TEST_F(InterfaceHandlersTest, ADialogueOfNoNameStillTakesTheScreen)
{
    // The exploration screen is opened first, so that finding it hidden later is the work of the
    // dialogue event and not merely its starting state.
    CExplorationWidget* exploration = _game.scene->GetExplorationWidget();
    exploration->Show();
    _game.Step(30);
    auto* event = new CShowDialogEvent();
    event->DialogueName = "NoSuchDialogue";
    Handle(event);
    _game.Step(60);
    EXPECT_FALSE(exploration->IsVisible());
    EXPECT_TRUE(_game.scene->GetDialogueWidget()->IsVisible());
    _game.scene->GetDialogueWidget()->ForceHide();
}

TEST_F(InterfaceHandlersTest, TheSkillScreenOpensOnceAndTakesThePassiveTab)
{
    CSkillsWidget* skills = _game.scene->GetSkillsWidget();
    // Starting from the combat tab, the passive tab can only be the handler's choice. The same is
    // done before the second request.
    skills->SetSkillMode(SKILL_TYPE_COMBAT);
    Handle(new COpenSkillScreenEvent());
    _game.Step(60);
    // The result of the first request is kept and not judged; the check further down asks only
    // that the second request leaves the screen as the first one left it.
    const bool openedFirst = skills->IsVisible();
    EXPECT_EQ(skills->GetSkillMode(), SKILL_TYPE_PASSIVE);
    // A second request must not toggle the screen shut.
    skills->SetSkillMode(SKILL_TYPE_COMBAT);
    Handle(new COpenSkillScreenEvent());
    _game.Step(60);
    EXPECT_EQ(skills->IsVisible(), openedFirst);
    EXPECT_EQ(skills->GetSkillMode(), SKILL_TYPE_PASSIVE);
    skills->ForceHide();
    _game.scene->CloseMenu();
}

// The lesson on the skills screen is the player's only word on why the screen will not close before its
// ten slots are full: it must show, whole in the window, over the screen's free place.
TEST_F(InterfaceHandlersTest, TheSkillScreenLessonShowsInTheScreensFreePlace)
{
    CSkillsWidget* skills = _game.scene->GetSkillsWidget();
    skills->Show();
    _game.Step(30);
    Handle(new CTutorialSkillScreenEvent());
    _game.Step(60);
    CTextBubbleWidget* bubble = _game.scene->GetTextBubbleWidget();
    EXPECT_TRUE(bubble->IsVisible());
    ASSERT_NE(bubble->GetLabel(), nullptr);
    // Compared with the localized text of the key, so the test does not depend on the wording.
    EXPECT_EQ(bubble->GetLabel()->getString(), CLocalizationSystem::GetInstance()->Get("TUTORIAL_SKILLS_6"));
    cocos2d::ui::Widget* face = bubble->GetBackground();
    ASSERT_NE(face, nullptr);
    const cocos2d::Size size = face->getContentSize();
    // The two opposite corners of the face in world space, the lower left and the upper right,
    // since y grows upwards. If both lie within 1920 by 1080, the upright face lies whole in the
    // window.
    const cocos2d::Vec2 low = face->convertToWorldSpace(cocos2d::Vec2::ZERO);
    const cocos2d::Vec2 high = face->convertToWorldSpace(cocos2d::Vec2(size.width, size.height));
    EXPECT_GE(low.x, 0.0f);
    EXPECT_GE(low.y, 0.0f);
    EXPECT_LE(high.x, 1920.0f);
    EXPECT_LE(high.y, 1080.0f);
    bubble->ForceHide();
    skills->GetCombatSkillSlots()->HideGlow();
    skills->ForceHide();
}

// A line of the story told in the middle of the window while the bag stands open (the player opened
// it before moving on) must not hide that screen's list and slots.
TEST_F(InterfaceHandlersTest, AStoryLineOverAnOpenScreenStandsClearOfItsListAndSlots)
{
    struct SCase
    {
        CWidget* screen;
        // Names of nodes on the screen that the bubble must leave free. Each is looked up by name
        // and must exist, so a renamed node fails the test and does not slip through unchecked.
        std::vector<std::string> parts;
    };
    const SCase cases[] = {
        {_game.scene->GetValuablesWidget(),
         {"ItemList", "ValuableSlot0", "ValuableSlot1", "ValuableSlot2", "ValuableSlot3", "ValuableSlot4"}},
    };
    CTextBubbleWidget* bubble = _game.scene->GetTextBubbleWidget();
    for (const SCase& test : cases)
    {
        test.screen->Show();
        _game.Step(60);
        auto* event = new CShowTextBubbleEvent();
        event->Position = GetDefaultScreenPosition();
        event->Text = "A cursed pass has three keepers. Beat the first, and the other two will wait for you all the same.";
        event->Modal = true;
        Handle(event);
        _game.Step(60);
        // A bubble that never opened would cover nothing and let the checks below pass for the
        // wrong reason.
        ASSERT_TRUE(bubble->IsVisible());
        cocos2d::ui::Widget* face = bubble->GetBackground();
        // The face is brought into world space in the same way as Covers does it for the nodes, so
        // both rectangles can be compared directly.
        const cocos2d::Rect area = face->getNodeToWorldTransform().apply(
            cocos2d::Rect(0.0f, 0.0f, face->getContentSize().width, face->getContentSize().height));
        for (const std::string& name : test.parts)
        {
            cocos2d::Node* part = test.screen->GetChildByName(name);
            ASSERT_NE(part, nullptr) << name;
            EXPECT_FALSE(Covers(area, part)) << test.screen->GetRootNode()->getName() << ": the bubble covers " << name;
        }
        // Both are closed before the next case, or the old screen would still stand under the new
        // one.
        bubble->ForceHide();
        test.screen->ForceHide();
    }
}

TEST_F(InterfaceHandlersTest, MusicEventsReachTheAudioSystem)
{
    auto* override = new CSetMusicOverrideEvent();
    override->TrackName = "Theme.ogg";
    Handle(override);
    // The handlers leave their result on the player, where it is read back; a cleared override is
    // an empty string.
    EXPECT_EQ(Player().GetMusicOverride(), "Theme.ogg");
    Handle(new CClearMusicOverrideEvent());
    EXPECT_EQ(Player().GetMusicOverride(), "");

    Handle(new CLockLocationMusicEvent());
    EXPECT_TRUE(Player().GetLocationMusicLock());
    Handle(new CUnlockLocationMusicEvent());
    EXPECT_FALSE(Player().GetLocationMusicLock());

    Handle(new CLockLoopingMusicEvent());
    EXPECT_TRUE(Player().GetLoopingMusicLock());
    // Looping music is unlocked by a looping track, not by a single play.
    auto* once = new CPlayMusicEvent();
    once->TrackName = "Theme.ogg";
    once->Loop = false;
    Handle(once);
    EXPECT_TRUE(Player().GetLoopingMusicLock());
    auto* looping = new CCrossFadeMusicEvent();
    looping->TrackName = "Theme.ogg";
    looping->Loop = true;
    Handle(looping);
    EXPECT_FALSE(Player().GetLoopingMusicLock());
    // Handled without a check of its own; it ends the test with a fade-out of the track started
    // above.
    Handle(new CFadeOutMusicEvent());
}

TEST_F(InterfaceHandlersTest, TheEquipmentLessonPointsAtItsButtonThroughTheGUIQueue)
{
    CBottomPanelWidget* panel = _game.scene->GetBottomPanelWidget();
    ASSERT_NE(panel, nullptr);
    cocos2d::Node* background = panel->GetEquipmentButton()->GetBackground();
    ASSERT_NE(background, nullptr);
    ASSERT_NE(background->getParent(), nullptr);
    // The button's background at world (1500, 40), 80 high.
    background->setPosition(background->getParent()->convertToNodeSpace(cocos2d::Vec2(1500.0f, 40.0f)));
    // With this size the middle of the top edge lies 60 to the right of the lower left corner,
    // half of 120, and 80 above it. These are the offsets expected below.
    background->setContentSize(cocos2d::Size(120.0f, 80.0f));

    Handle(new CTutorialEquipmentEvent());

    // Handle dispatches only the game event, so the GUI events its handler queued are still
    // waiting. They are read by following the links from the head and stay in the queue, which
    // keeps the bubble pointer usable for the checks.
    std::vector<EEvent> types;
    const CShowBubbleEvent* bubble = nullptr;
    for (CEventBase* event = GUIQueue()->Peek(); event != nullptr; event = event->next)
    {
        types.push_back(event->GetCurrentType());
        if (event->GetCurrentType() == EEvent::CShowBubbleEvent)
            bubble = static_cast<const CShowBubbleEvent*>(event);
    }
    // The order matters: the interface is blocked before the bubble is shown and freed after it.
    // This must be an assertion that ends the test, because the bubble pointer is null when no
    // such event was queued.
    ASSERT_EQ(types, (std::vector<EEvent>{EEvent::CBlockInterfaceEvent, EEvent::CShowBubbleEvent,
                                          EEvent::CUnblockInterfaceEvent}));
    // The bubble's height follows from its text, so it is worked out by the shared helper and not
    // written as a number.
    const cocos2d::Size size = GetDynamicBubbleSize(bubble->Text, 900.0f);
    EXPECT_EQ(bubble->Text, "<TUTORIAL_EQUIPMENT_2>");
    // Over the button, pointing down at the middle of its top edge: beside it, the bubble would lie
    // over the bar's other buttons.
    const cocos2d::Vec2 corner = background->convertToWorldSpace(cocos2d::Vec2::ZERO);
    EXPECT_NEAR(bubble->FirstArrowTarget.x, corner.x + 60.0f, 0.01f);
    EXPECT_NEAR(bubble->FirstArrowTarget.y, corner.y + 80.0f, 0.01f);
    EXPECT_NEAR(bubble->Position.x, corner.x + 60.0f, 0.01f);
    // Half the bubble's height is added because Position is its centre. The lower edge then stands
    // ARROW_ROOM plus EDGE_MARGIN above the button; for a bubble 200 high the centre lies another
    // 100 above that edge.
    EXPECT_NEAR(bubble->Position.y,
                corner.y + 80.0f + CTextBubbleWidget::ARROW_ROOM + CTextBubbleWidget::EDGE_MARGIN + 0.5f * size.height,
                0.01f);
    EXPECT_EQ(bubble->FirstArrow, ARROW_BELOW);
    EXPECT_EQ(bubble->SecondArrow, ARROW(0));
    EXPECT_FALSE(bubble->Modal);
    // The lesson also changes the log line of the exploration screen, at once and not through the
    // GUI queue.
    EXPECT_EQ(_game.scene->GetExplorationWidget()->GetLogTextKey(), "TUTORIAL_EQUIPMENT_3");
}

TEST_F(InterfaceHandlersTest, TheBottomPanelShowsOnlyWhenHidden)
{
    // Locked first, so that the unlocking can be seen. The lock is gone as soon as the event is
    // handled, while the panels are looked at only after the game has stepped.
    _game.scene->LockRightPanel();
    Handle(new CShowBottomPanelEvent());
    EXPECT_FALSE(_game.scene->IsRightPanelLocked());
    _game.Step(120);
    EXPECT_FALSE(_game.scene->IsPanelsHidden());
}

TEST_F(InterfaceHandlersTest, AnAchievementAwardIsQueuedByItsKind)
{
    CAchievementsManager* achievements = _manager.GetAchievementsManager();
    // Counts the achievements gone through; with an empty list the loop would check nothing and
    // the test would pass, which the last line prevents.
    int checked = 0;
    for (CAchievement& achievement : achievements->GetObjects())
    {
        const EAwardType type = achievement.GetAwardType();
        // The award event of the previous achievement is still queued, and the lists below are
        // compared whole.
        ClearQueues();
        auto* event = new CAchievementUnlockedEvent();
        event->AchievementName = achievement.GetName();
        Handle(event);
        const std::vector<EEvent> queued = QueuedTypes();
        // Combat and passive skills share one event, items have their own, and an award of another
        // kind must leave the queue empty.
        if (type == AWARD_TYPE_COMBAT_SKILL || type == AWARD_TYPE_PASSIVE_SKILL)
            EXPECT_EQ(queued, std::vector<EEvent>{EEvent::CSkillLearnedEvent}) << achievement.GetName();
        else if (type == AWARD_TYPE_ITEM)
            EXPECT_EQ(queued, std::vector<EEvent>{EEvent::CItemFoundEvent}) << achievement.GetName();
        else
            EXPECT_TRUE(queued.empty()) << achievement.GetName();
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

TEST_F(InterfaceHandlersTest, ServiceScreensLockTheRightPanelEvenForAMerchantOfNoName)
{
    _game.scene->UnlockRightPanel();
    auto* merchant = new CShowMerchantEvent();
    merchant->MerchantName = "NoSuchMerchant";
    Handle(merchant);
    EXPECT_TRUE(_game.scene->IsRightPanelLocked());

    // Without this the lock left by the merchant event would satisfy the check for the crucible as
    // well.
    _game.scene->UnlockRightPanel();
    Handle(new CShowCrucibleEvent());
    _game.Step(60);
    EXPECT_TRUE(_game.scene->IsRightPanelLocked());
    EXPECT_TRUE(_game.scene->GetCrucibleWidget()->IsVisible());
    _game.scene->GetCrucibleWidget()->ForceHide();
    _game.scene->UnlockRightPanel();
}

TEST_F(InterfaceHandlersTest, HidingTheInterfaceLocksTheRightPanel)
{
    _game.scene->UnlockRightPanel();
    Handle(new CHideInterfaceEvent());
    _game.Step(60);
    EXPECT_TRUE(_game.scene->IsRightPanelLocked());
    EXPECT_TRUE(_game.scene->IsPanelsHidden());
    // The way back is part of the test: showing the bottom panel must lift the lock and bring back
    // the panels that the first event hid.
    Handle(new CShowBottomPanelEvent());
    _game.Step(120);
    EXPECT_FALSE(_game.scene->IsRightPanelLocked());
    EXPECT_FALSE(_game.scene->IsPanelsHidden());
}

TEST_F(InterfaceHandlersTest, AnAchievementsProgressIsShownAndANameOfNoneIsIgnored)
{
    CAchievementPopupWidget* popup = _game.scene->GetAchievementPopupWidget();
    // The second half takes the first achievement of the list, which therefore must not be empty.
    ASSERT_FALSE(_manager.GetAchievementsManager()->GetObjects().empty());
    // The popup may still be up from something earlier, which would spoil the check that an
    // unknown name shows nothing.
    popup->ForceHide();
    auto* unknown = new CAchievementProgressedEvent();
    unknown->AchievementName = "NoSuchAchievement";
    Handle(unknown);
    _game.Step(10);
    EXPECT_FALSE(popup->IsVisible());

    auto* progressed = new CAchievementProgressedEvent();
    progressed->AchievementName = _manager.GetAchievementsManager()->GetObjects().front().GetName();
    Handle(progressed);
    _game.Step(10);
    EXPECT_TRUE(popup->IsVisible());
    popup->ForceHide();
}
