/*
 * Hands dialogue events straight to a standing dialogue screen and checks what each one sets off:
 * other screens of the main scene, the inventory, quests, the location, sounds. The fixture keeps
 * the screen up with a queued wait, so events passed to DispatchEvent skip the queue and act at
 * once. Events that must hold the story add a lock to the dialogue queue; the tests read the lock
 * count before, during and after. Frames are run between steps wherever an animation has to end
 * first.
 */
#include "DialogueWidgets/DialogueFixture.h"

#include <functional>

#include "Base/Director.h"
#include "GUI/Widgets/TextBubbleWidget.h"
#include "GUI/Widgets/ButtonWidget.h"
#include "GUI/Widgets/SkillAnimSlot.h"
#include "Game/Quest.h"
#include "Scene/Node.h"
#include "Utils/Utils.h"

namespace dialogue_test {
namespace {

// The standing screen, with what its opening played taken away.
class HandlersTest : public StandingDialogueFixture
{
protected:
    void SetUp() override
    {
        StandingDialogueFixture::SetUp();
        // The opening plays sounds of its own; without this they would turn up in the tests that
        // compare the whole list of sounds played.
        TakePlayed();
    }

    // A missing widget is reported but does not end the test, and null is returned, so callers
    // check the pointer before using it.
    CWidget* Screen(EMainSceneWidget slot)
    {
        CWidget* widget = _main->GetWidget(slot);
        EXPECT_NE(widget, nullptr) << "slot " << slot;
        return widget;
    }

    // Accepts null, so a missing widget counts as not up.
    static bool Up(CWidget* widget) { return widget != nullptr && widget->IsVisible(); }
};

// Every dialogue event class with its payload left at its defaults.
template <class... TEvents>
std::vector<std::pair<int, bool>> DispatchEach(CDialogueWidget* dialogue, SEventList<TEvents...>)
{
    // The list argument only carries the event types. The fold below runs over the comma operator,
    // which works from left to right, so the results keep the order of the list.
    std::vector<std::pair<int, bool>> results;
    auto one = [&](auto* event) {
        // The caller keeps ownership of a dispatched event; it is deleted here as soon as its
        // result is stored.
        std::unique_ptr<std::remove_pointer_t<decltype(event)>> owned(event);
        results.emplace_back(static_cast<int>(event->GetCurrentType()), dialogue->DispatchEvent(event));
    };
    (one(new TEvents()), ...);
    return results;
}

// Empty payloads must be accepted as well: an event with no name or text still has to report that
// it was handled.
TEST_F(HandlersTest, EveryDialogueEventIsHandled)
{
    const auto results = DispatchEach(_dialogue, DialogueEventList{});
    ASSERT_EQ(results.size(), 37u);
    for (size_t i = 0; i < results.size(); ++i)
    {
        // The list must follow the numbering of the event types without gaps: 37 entries from 45
        // run up to 81. A new event class changes the count above, and one out of order fails
        // here.
        EXPECT_EQ(results[i].first, 45 + static_cast<int>(i));
        EXPECT_TRUE(results[i].second) << "event " << results[i].first;
    }
}

// Each row names a screen and makes its events. A row without a hide event is checked for showing
// only.
TEST_F(HandlersTest, StoryScreensAndPopupsShowAndHideOnBehalfOfTheDialogue)
{
    struct SCase
    {
        const char* name;
        EMainSceneWidget slot;
        // Functions rather than ready events, so that each event is created when its row runs and
        // is owned by that turn of the loop.
        std::function<CDialogueEvent*()> show;
        std::function<CDialogueEvent*()> hide; // null: the screen hides itself
    };
    auto caption = [] {
        auto* event = new CShowDialogueCaptionEvent();
        event->Text = "Dawn";
        return event;
    };
    auto story = [] {
        auto* event = new CDialogueStoryEvent();
        event->Text = "LINE_1";
        return event;
    };
    auto death = [] {
        auto* event = new CDialogueCharacterDeathEvent();
        event->Character = "the Wraith";
        return event;
    };
    const std::vector<SCase> cases = {
        {"blackout", MSW_BLACKOUT, [] { return new CShowDialogueBlackoutEvent(); },
         [] { return new CHideDialogueBlackoutEvent(); }},
        {"caption", MSW_CAPTION, caption, [] { return new CHideDialogueCaptionEvent(); }},
        {"dark screen", MSW_DARK_SCREEN, [] { return new CShowDialogueDarkScreenEvent(); },
         [] { return new CHideDialogueDarkScreenEvent(); }},
        {"story", MSW_STORY, story, nullptr},
        {"death popup", MSW_DEATH_POPUP, death, nullptr},
        {"credits", MSW_CREDITS, [] { return new CDialoguePlayCreditsEvent(); }, nullptr},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CWidget* screen = Screen(c.slot);
        // Screen has already reported the failure; the other rows are still worth running.
        if (screen == nullptr)
            continue;
        std::unique_ptr<CDialogueEvent> show(c.show());
        EXPECT_TRUE(_dialogue->DispatchEvent(show.get()));
        EXPECT_TRUE(Up(screen));
        if (c.hide)
        {
            // Sixty frames let the show animation end before the hide is asked for, and the same
            // again lets the hide end before the check.
            Frame(kAnimFrames * 4);
            std::unique_ptr<CDialogueEvent> hide(c.hide());
            EXPECT_TRUE(_dialogue->DispatchEvent(hide.get()));
            Frame(kAnimFrames * 4);
            EXPECT_FALSE(Up(screen));
        }
        // Takes down the screens that have no hide event, so that none is left standing over the
        // next row.
        screen->ForceHide();
    }
}

// The rows build on each other: the ruby has to be gained, making the count 1, before it can be
// lost, making it 0. The custom item has only a title and a node, so the count stays 0.
TEST_F(HandlersTest, ItemEventsShowThePopupChangeTheInventoryAndHoldTheDialogueUntilThePopupHasGone)
{
    struct SCase
    {
        const char* name;
        std::function<CDialogueEvent*()> event;
        int heldAfter;
    };
    // Returns a function that makes the event, with the action captured by value, since the outer
    // call has ended by the time the row runs.
    auto item = [](int action) {
        return [action] {
            auto* event = new CDialogueItemEvent();
            event->ItemType = static_cast<EItemType>(0);
            event->ItemName = "Ruby";
            event->ItemNode = "RubyNode";
            // The cast takes the field's own type, so the action can be given as a plain number: 1
            // gains the item, 2 loses it.
            event->Action = static_cast<decltype(event->Action)>(action);
            return static_cast<CDialogueEvent*>(event);
        };
    };
    auto custom = [] {
        auto* event = new CDialogueCustomItemEvent();
        event->HeaderText = "LINE_1";
        event->ItemNode = "RubyNode";
        event->ItemTitle = "A gift";
        return static_cast<CDialogueEvent*>(event);
    };
    // In turn: the ruby is gained, lost again, and a custom item leaves the inventory alone.
    const std::vector<SCase> cases = {
        {"gained", item(1), 1},
        {"lost", item(2), 0},
        {"custom", custom, 0},
    };
    CWidget* popup = Screen(MSW_ITEM_OUTCOME);
    ASSERT_NE(popup, nullptr);
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Read anew for each row, because the fixture's own wait may already hold the queue. Only
        // the one lock added by the popup matters.
        const int held = Locks(DialogueQueue());
        std::unique_ptr<CDialogueEvent> event(c.event());
        EXPECT_TRUE(_dialogue->DispatchEvent(event.get()));
        EXPECT_EQ(Held("Ruby"), c.heldAfter) << "at once, before the popup has gone";
        EXPECT_TRUE(Up(popup));
        EXPECT_EQ(Locks(DialogueQueue()), held + 1);

        // The popup is given time to come in before it is told to hide. Its lock must last until
        // the hide animation has ended, or the story would run on behind it.
        Frame(kAnimFrames * 2);
        popup->Hide();
        Frame(kAnimFrames * 4);
        EXPECT_FALSE(Up(popup));
        EXPECT_EQ(Locks(DialogueQueue()), held) << "released at the end of the popup's hide";
    }
    // Read once after the three rows, so a sound from any of them would show up here.
    EXPECT_EQ(TakePlayed(), std::vector<std::string>{}) << "no found-item jingle during a dialogue";
}

// Follows the pause from the event to the button press: one lock is taken with the event, survives
// a click elsewhere and is given back by the button.
TEST_F(HandlersTest, TheKillButtonPausesTheDialogueUntilItIsPressed)
{
    auto* event = new CDialogueKillButtonEvent();
    event->Character = "WRAITH";
    const int held = Locks(DialogueQueue());
    // Dispatch deletes the event, so its pointer must not be used from here on.
    EXPECT_TRUE(Dispatch(event));
    CDialogueKillWidget* kill = _dialogue->GetKillWidget();
    EXPECT_TRUE(_dialogue->IsPaused());
    EXPECT_EQ(Locks(DialogueQueue()), held + 1);
    EXPECT_TRUE(kill->IsVisible());
    // The name is a text key: WRAITH becomes "the Wraith", which then fills the {0} of the
    // button's label.
    EXPECT_EQ(TextOf(kill->GetTextLabel()), "Finish off the Wraith");

    Frame(kAnimFrames);
    ClickPanel();
    EXPECT_EQ(Locks(DialogueQueue()), held + 1) << "a click on the panel is the story's while paused";

    // The click goes through the view at the button's own centre, so the button must really be
    // there to receive it.
    Click(Centre(kill->GetButton()->GetPanel()));
    Frame(kAnimFrames);
    EXPECT_FALSE(_dialogue->IsPaused());
    EXPECT_EQ(Locks(DialogueQueue()), held);
    EXPECT_FALSE(kill->IsVisible());
}

// The unknown name comes first, while the merchant screen is still closed and the right panel
// unlocked, so that its checks can tell whether anything happened.
TEST_F(HandlersTest, MerchantEventsOpenTheMerchantScreenOnlyForAKnownMerchant)
{
    CWidget* merchant = Screen(MSW_MERCHANT);
    ASSERT_NE(merchant, nullptr);
    auto* unknown = new CDialogueMerchantEvent();
    unknown->MerchantName = "Nobody";
    // Handled does not mean opened: the event is accepted although no merchant has that name.
    EXPECT_TRUE(Dispatch(unknown));
    EXPECT_FALSE(Up(merchant));
    EXPECT_FALSE(_main->IsRightPanelLocked());

    auto* known = new CDialogueMerchantEvent();
    known->MerchantName = "Trader";
    EXPECT_TRUE(Dispatch(known));
    EXPECT_TRUE(Up(merchant));
    EXPECT_TRUE(_main->IsRightPanelLocked());
}

// The quest is read from the world's manager and the location from the player, so the checks see
// what the event changed and not the event itself.
TEST_F(HandlersTest, QuestAndLocationEventsReachThePlayer)
{
    CQuest* quest = _world->questsManager.Get("QuestMead");
    ASSERT_NE(quest, nullptr);
    auto* received = new CDialogueQuestEvent();
    received->QuestName = "QuestMead";
    EXPECT_TRUE(Dispatch(received));
    EXPECT_TRUE(quest->GetReceived());
    // One event class serves both stages. With Completed left at its default the quest is received
    // but not yet completed.
    EXPECT_FALSE(quest->GetCompleted());

    auto* completed = new CDialogueQuestEvent();
    completed->QuestName = "QuestMead";
    completed->Completed = true;
    EXPECT_TRUE(Dispatch(completed));
    EXPECT_TRUE(quest->GetCompleted());

    auto* location = new CDialogueLocationEvent();
    location->LocationName = "Marsh";
    EXPECT_TRUE(Dispatch(location));
    // Fatal, because the next line reads through the pointer.
    ASSERT_NE(player().GetCurrentLocation(), nullptr);
    EXPECT_EQ(player().GetCurrentLocation()->GetName(), "Marsh");
}

// The first bubble brings its own position; the second has only a character's name, so its place
// is worked out from that character's slot.
TEST_F(HandlersTest, BubblesStandWhereTheirEventSaysOrLevelWithTheCharacter)
{
    CWidget* bubble = _main->GetTextBubbleWidget();
    ASSERT_NE(bubble, nullptr);
    auto* plain = new CDialogueBubbleEvent();
    plain->Text = "Look";
    plain->Position = cocos2d::Vec2(700.0f, 300.0f);
    EXPECT_TRUE(Dispatch(plain));
    EXPECT_TRUE(Up(bubble));
    EXPECT_EQ(bubble->GetChildByName("Container")->getPosition(), cocos2d::Vec2(700.0f, 300.0f));
    // The first bubble is taken down and its locks are cleared, so the second starts with neither
    // in its way.
    bubble->ForceHide();
    DialogueQueue()->ClearQueue(); // the bubble's holds

    auto* show = new CShowCharacterEvent();
    show->Character = "Innkeep";
    show->Slot = CHARACTER_SLOT_RIGHT;
    // Only preparation, so the result is not checked: the innkeeper has to stand in the right slot
    // before a bubble can be placed at her level.
    Dispatch(show);
    auto* beside = new CDialogueBubbleAtCharacterEvent();
    beside->Character = "Innkeep";
    beside->Text = "Over here";
    EXPECT_TRUE(Dispatch(beside));
    // Kept inside the window, off its edge.
    const float x = cocos2d::Director::getInstance()->getVisibleSize().width - CTextBubbleWidget::SIDE_MARGIN -
                    0.5f * GetDynamicBubbleSize("Over here", 900.0f).width;
    // The height comes from the slot, while x keeps the whole bubble inside. If the window were
    // 1920 wide, the margin 20 and the bubble 300, its centre would stand at 1920 - 20 - 150 =
    // 1750.
    const float y = _dialogue->GetCharacterSlot(CHARACTER_SLOT_RIGHT)->GetRootNode()->getPosition().y;
    EXPECT_EQ(bubble->GetChildByName("Container")->getPosition(), cocos2d::Vec2(x, y));
}

TEST_F(HandlersTest, SoundsAndMusicPlayAndASkillAnimationNeedsAName)
{
    auto* sound = new CDialoguePlaySoundEvent();
    sound->FileName = "thunder.ogg";
    EXPECT_TRUE(Dispatch(sound));
    auto* music = new CDialoguePlayMusicEvent();
    music->TrackName = "Theme.ogg";
    EXPECT_TRUE(Dispatch(music));
    // One list covers effects and music, in the order they were played. Both names are among the
    // fixture's sound files, without which the engine would play nothing.
    EXPECT_EQ(TakePlayed(), (std::vector<std::string>{"thunder.ogg", "Theme.ogg"}));

    CSkillAnimSlot* slot = _main->GetSkillAnimSlot();
    ASSERT_NE(slot, nullptr);
    // Without a name the event is still handled but leaves the slot empty. It goes first, as the
    // named one fills the slot.
    auto* nameless = new CDialogueSkillAnimEvent();
    EXPECT_TRUE(Dispatch(nameless));
    EXPECT_TRUE(slot->IsEmpty());
    auto* named = new CDialogueSkillAnimEvent();
    named->AnimName = "PlaceholderImpactAnim";
    EXPECT_TRUE(Dispatch(named));
    EXPECT_FALSE(slot->IsEmpty());
}

} // namespace
} // namespace dialogue_test
