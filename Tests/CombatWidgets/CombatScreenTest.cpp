#include "CombatWidgets/CombatWidgetsFixture.h"

#include "GUI/Widgets/AmbushDefeatAnim.h"
#include "GUI/Widgets/BloodyVictoryAnim.h"
#include "GUI/Widgets/DefeatAnim.h"
#include "GUI/Widgets/VictoryAnim.h"

#include <functional>
#include "Scene/Label.h"
#include "UI/ListView.h"
#include "UI/Text.h"

namespace {

using CombatScreen = CombatWidgetsFixture;

void Press(CCombatSkillButton* button)
{
    button->_touchedEvent.Trigger(button);
}

// The encounter events waiting, by number, taken off the queue.
std::vector<int> TakeEncounterEvents(std::vector<int>* slots = nullptr)
{
    std::vector<int> types;
    CEventSystemBase* queue = CEventSystem<CEncounterEventSystem>::GetInstance();
    while (CEventBase* event = queue->Peek())
    {
        if (const CUseCombatSkillEvent* use = EventCast<CUseCombatSkillEvent>(event))
            if (slots)
                slots->push_back(use->Slot);
        types.push_back(static_cast<int>(event->GetCurrentType()));
        queue->Dequeue();
    }
    return types;
}

} // namespace

// First click opens the preview, a click on another button moves the selection, and the second
// click on the selected one closes the prompt, pushes the button in and uses the skill once the
// push-in is over.
TEST_F(CombatScreen, SkillButtonsPreviewThenUse)
{
    CEncounterWorld& w = Fight();
    CEncounterWidget& screen = w.widget;
    CSkillPromptWidget* prompt = screen.GetSkillPrompt();
    CCombatSkillButton* one = screen.GetCombatSkillButton(1);
    CCombatSkillButton* two = screen.GetCombatSkillButton(2);

    Press(one);
    EXPECT_TRUE(prompt->IsVisible());
    EXPECT_EQ(screen.GetSelectedSkill(), 1);
    EXPECT_TRUE(Playing(one, "Select"));
    EXPECT_EQ(Text(prompt->GetNameLabel()), CLocalizationSystem::GetInstance()->Get("Strike"));
    EXPECT_EQ(Text(prompt->GetFizzleLabel()), "Chance to fizzle: 0%");

    Press(two);
    EXPECT_EQ(screen.GetSelectedSkill(), 2);
    EXPECT_TRUE(Playing(two, "Select"));
    EXPECT_FALSE(Playing(one, "Select")) << "the other highlights are reset";

    // While the prompt is still opening the second click does nothing.
    Press(two);
    EXPECT_EQ(screen.GetSelectedSkill(), 2);
    EXPECT_EQ(EncounterQueue()->GetEventCount(), 0);

    step(20);
    ASSERT_EQ(prompt->GetState(), CWidget::STATE_SHOWN);
    Press(two);
    EXPECT_EQ(screen.GetSelectedSkill(), -1);
    EXPECT_FALSE(prompt->IsVisible() && prompt->GetState() != CWidget::STATE_HIDING);
    EXPECT_TRUE(two->IsPushing());
    EXPECT_EQ(Locks(EncounterQueue()), 1) << "the push-in holds the use";
    EXPECT_EQ(EncounterQueue()->GetEventCount(), 1);
    step(20);
    EXPECT_FALSE(two->IsPushing());
    EXPECT_EQ(Locks(EncounterQueue()), 0);
    std::vector<int> slots;
    EXPECT_EQ(TakeEncounterEvents(&slots), std::vector<int>{static_cast<int>(CUseCombatSkillEvent::_type)});
    EXPECT_EQ(slots, std::vector<int>{2});
}

// Clicks that must do nothing: during the enemy's turn, outside a fight, on a displacing button.
// A click on a locked button closes an open prompt and is refused aloud.
TEST_F(CombatScreen, IgnoredAndLockedClicks)
{
    CEncounterWorld& w = Fight();
    CEncounterWidget& screen = w.widget;
    CSkillPromptWidget* prompt = screen.GetSkillPrompt();
    CCombatSkillButton* zero = screen.GetCombatSkillButton(0);

    screen.LockCombatSkills();
    EXPECT_TRUE(zero->IsDisabled());
    Press(zero);
    EXPECT_FALSE(prompt->IsVisible());
    EXPECT_EQ(Played().back(), "door3.ogg");
    // Even with the subscription restored, the flag alone refuses the click.
    zero->Enable();
    Press(zero);
    EXPECT_FALSE(prompt->IsVisible());
    screen.UnlockCombatSkills();

    zero->Set("strike.png");
    ASSERT_TRUE(zero->IsDisplacing());
    Press(zero);
    EXPECT_FALSE(prompt->IsVisible());
    for (int frame = 0; frame < 30; ++frame)
        w.Frame();

    Press(zero);
    ASSERT_TRUE(prompt->IsVisible());
    step(20);
    screen.LockSkill(1);
    for (int frame = 0; frame < 30; ++frame)
        w.Frame();
    Press(screen.GetCombatSkillButton(1));
    EXPECT_EQ(prompt->GetState(), CWidget::STATE_HIDING);
    EXPECT_EQ(screen.GetSelectedSkill(), -1);
    step(20);
    Press(screen.GetCombatSkillButton(1));
    EXPECT_FALSE(prompt->IsVisible());
    EXPECT_EQ(EncounterQueue()->GetEventCount(), 0);
    EXPECT_EQ(Played().back(), "door3.ogg") << "a dazed card answers a press";
    screen.UnlockSkill(1);
    for (int frame = 0; frame < 30; ++frame)
        w.Frame();

    w.encounter.Stop();
    Press(zero);
    EXPECT_FALSE(prompt->IsVisible());
}

// Showing or hiding the skill buttons gives back exactly the one hold the encounter took.
TEST_F(CombatScreen, SkillBarSlidesReleaseTheEncounterOnce)
{
    CEncounterWorld& w = Fight();
    EncounterQueue()->Lock();
    EncounterQueue()->Lock();
    w.widget.HideCombatSkills();
    step(30);
    EXPECT_EQ(Locks(EncounterQueue()), 1);
    w.widget.ShowCombatSkills();
    step(30);
    EXPECT_EQ(Locks(EncounterQueue()), 0);
}

// The numbers of the player's last turn wait on both number queues until the animation's
// impact; then the enemy, who took damage, is knocked back. An extra-turn animation brings no
// numbers and no knockback.
TEST_F(CombatScreen, SkillNumbersWaitForTheImpact)
{
    CEncounterWorld& w = Fight({"Maul", "Maul", "Maul", "Maul"});
    CEncounterWidget& screen = w.widget;
    w.Use(w.encounter.GetSkillSlotFromName("Maul"));
    int frames = 0;
    for (; frames < 60 && Locks(LeftNumberQueue()) == 0; ++frames)
        w.Frame();
    ASSERT_EQ(Locks(LeftNumberQueue()), 1);
    EXPECT_EQ(Locks(RightNumberQueue()), 1);
    EXPECT_EQ(LeftNumberQueue()->GetEventCount(), 6);
    EXPECT_EQ(RightNumberQueue()->GetEventCount(), 6);
    EXPECT_TRUE(screen.GetKnockbackEnemy());
    EXPECT_FALSE(screen.GetKnockbackPlayer());

    // Only the stage steps, so that no dispatcher takes the released numbers before they are read.
    for (frames = 0; frames < 40 && Locks(LeftNumberQueue()) > 0; ++frames)
        step(1);
    EXPECT_GT(frames, 1) << "released at the impact, not at the show";
    EXPECT_EQ(Locks(LeftNumberQueue()), 0);
    EXPECT_EQ(Locks(RightNumberQueue()), 0);
    EXPECT_TRUE(Playing(w.scene.GetEnemySlot(), "Knockback"));
    EXPECT_EQ(Take<PushRightNumberEvent>(RightNumberQueue()),
              (std::vector<std::string>{"Fortitude -3", "Defense 0", "Willpower 0", "Fortitude 0", "Defense 0",
                                        "Willpower 0"}));
    EXPECT_EQ(Take<PushLeftNumberEvent>(LeftNumberQueue()),
              (std::vector<std::string>{"Fortitude 0", "Defense 0", "Willpower 0", "Fortitude 0", "Defense 0",
                                        "Willpower 0"}));
    ASSERT_TRUE(w.Settle());
    EXPECT_EQ(w.TakeCalls(), "Maul; Bite");
    Take<PushLeftNumberEvent>(LeftNumberQueue());
    Take<PushRightNumberEvent>(RightNumberQueue());
    step(60);

    screen.SetSkillAnim("ExtraTurnAnim", "");
    screen.SetExtraTurnAnim(true);
    screen.ShowSkillAnim();
    for (int frame = 0; frame < 60; ++frame)
    {
        step(1);
        EXPECT_FALSE(Playing(w.scene.GetEnemySlot(), "Knockback"));
    }
    EXPECT_EQ(Locks(LeftNumberQueue()), 0);
    EXPECT_EQ(Locks(RightNumberQueue()), 0);

    // An animation whose file is missing never reaches an impact: the numbers go at once.
    screen.SetSkillAnim("NoSuchAnim", "");
    screen.SetExtraTurnAnim(false);
    screen.SetSkillAnimNumbers(false);
    screen.ShowSkillAnim();
    EXPECT_EQ(Locks(LeftNumberQueue()), 0);
    EXPECT_EQ(Locks(RightNumberQueue()), 0);
}

// The victory popup plays its jingle and holds the queues; its end stops the fight, which hides
// the screen, and the popup closes and lets go.
TEST_F(CombatScreen, VictoryPopupStopsTheFight)
{
    CEncounterWorld& w = Fight();
    const int game = Locks(GameQueue());
    w.widget.ShowVictoryAnim();
    EXPECT_EQ(Played().back(), "JingleVictory.ogg");
    EXPECT_EQ(Locks(GameQueue()), game + 1);
    EXPECT_EQ(Locks(EncounterQueue()), 1);
    EXPECT_EQ(Text(dynamic_cast<cocos2d::ui::Text*>(w.widget.GetVictoryAnim()->GetChildByName("Text"))), "Victory!");
    step(80);
    EXPECT_FALSE(w.encounter.IsActive());
    EXPECT_FALSE(w.widget.IsVisible());
    EXPECT_FALSE(w.widget.GetVictoryAnim()->IsVisible());
    EXPECT_EQ(Locks(GameQueue()), 0);
    EXPECT_EQ(Locks(EncounterQueue()), 0);
}

// Every end of a fight stands a second before the screen goes, on a band that says why the pools are
// full again (less the weariness): a lost fight as long as a won one, or the hero's fall goes unseen.
TEST_F(CombatScreen, EveryResultStandsASecondBeforeTheFightStops)
{
    struct SCase
    {
        const char* result;
        void (CEncounterWidget::*show)();
        std::function<CWidget*(CEncounterWidget&)> popup;
    };
    const SCase cases[] = {
        {"victory", &CEncounterWidget::ShowVictoryAnim, [](CEncounterWidget& w) { return w.GetVictoryAnim(); }},
        {"defeat", &CEncounterWidget::ShowDefeatAnim, [](CEncounterWidget& w) { return w.GetDefeatAnim(); }},
        {"ambush", &CEncounterWidget::ShowAmbushDefeatAnim, [](CEncounterWidget& w) { return w.GetAmbushDefeatAnim(); }},
        {"both fall", &CEncounterWidget::ShowBloodyVictoryAnim,
         [](CEncounterWidget& w) { return w.GetBloodyVictoryAnim(); }},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.result);
        CEncounterWorld& w = Fight();
        (w.widget.*c.show)();
        step(50);
        EXPECT_TRUE(w.encounter.IsActive());
        EXPECT_TRUE(c.popup(w.widget)->IsVisible());
        auto* note = dynamic_cast<cocos2d::ui::Text*>(c.popup(w.widget)->GetChildByName("Note"));
        ASSERT_NE(note, nullptr);
        EXPECT_FALSE(Text(note).empty());
        step(40);
        EXPECT_FALSE(w.encounter.IsActive());
        EXPECT_FALSE(w.widget.IsVisible());
    }
}

// Log lines go on top while the screen is shown and are dropped while it is hidden.
TEST_F(CombatScreen, LogShowsNewestLineFirst)
{
    CEncounterWorld& w = Fight();
    CEncounterWidget& screen = w.widget;
    screen.ClearLog();
    screen.PushLog("first");
    screen.PushLog("second");
    auto& items = screen.GetLogList()->getItems();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(Text(dynamic_cast<cocos2d::ui::Text*>(items.at(0))), "second");
    EXPECT_TRUE(items.at(0)->isVisible());
    w.encounter.Stop();
    EXPECT_TRUE(items.empty());
    screen.PushLog("dropped");
    EXPECT_TRUE(items.empty());
}

// The log keeps every turn of the fight, the newest on top in view: a player's turn and the
// enemy's answer stand whole in the box together, and the wheel reads back to the opening line
// and returns to the newest.
TEST_F(CombatScreen, LogKeepsTheWholeFightForTheWheel)
{
    CEncounterWorld& w = Fight();
    CEncounterWidget& screen = w.widget;
    cocos2d::ui::ListView* log = screen.GetLogList();
    screen.ClearLog();
    screen.PushLog("Beastman attacks!\n---");
    for (int round = 1; round <= 8; ++round)
    {
        screen.PushLog("The hero uses Steady Blow.\nBeastman loses " + std::to_string(round) +
                       " Fortitude.\nBeastman loses 2 Defense.\n---");
        screen.PushLog("Beastman uses Ominous Roar.\nThe hero loses 3 Willpower.\nThe hero is affected by "
                       "Ominous Roar.\n---");
    }
    auto& items = log->getItems();
    ASSERT_EQ(items.size(), 17u) << "no turn is dropped";
    EXPECT_EQ(Text(dynamic_cast<cocos2d::ui::Text*>(items.at(0))).rfind("Beastman uses Ominous Roar.", 0), 0u)
        << "a turn keeps the line that names who acted";
    log->doLayout();
    const float both = items.at(0)->getContentSize().height + log->getItemsMargin() + items.at(1)->getContentSize().height;
    EXPECT_LE(both, log->getContentSize().height) << "the last turn of each side stands whole in the box";
    EXPECT_FLOAT_EQ(log->getScrolledPercentVertical(), 0.0f);

    for (int turn = 0; turn < 200; ++turn)
    {
        screen.OnMouseScrolled(SCROLL_DOWN);
        step(15);
    }
    EXPECT_FLOAT_EQ(log->getScrolledPercentVertical(), 100.0f) << "the wheel reaches the opening line";
    for (int turn = 0; turn < 200; ++turn)
    {
        screen.OnMouseScrolled(SCROLL_UP);
        step(15);
    }
    EXPECT_FLOAT_EQ(log->getScrolledPercentVertical(), 0.0f);

    // A new turn brings the view back to the top, where it stands.
    for (int turn = 0; turn < 3; ++turn)
        screen.OnMouseScrolled(SCROLL_DOWN);
    step(15);
    screen.PushLog("The hero uses Mana Blast.\n---");
    EXPECT_FLOAT_EQ(log->getScrolledPercentVertical(), 0.0f);
}

// The box shows whole entries only, at the newest turn and wherever the wheel leaves the view: an entry
// cut by the box's lower edge read as half a line in every fight.
TEST_F(CombatScreen, LogShowsOnlyWholeEntries)
{
    CEncounterWorld& w = Fight();
    CEncounterWidget& screen = w.widget;
    cocos2d::ui::ListView* log = screen.GetLogList();
    screen.ClearLog();
    for (int round = 1; round <= 8; ++round)
        screen.PushLog("The hero uses Steady Blow.\nBeastman loses " + std::to_string(round) +
                       " Fortitude.\nBeastman loses 2 Defense.\n---");
    const float bottom = log->convertToWorldSpace(cocos2d::Vec2::ZERO).y;
    const float top = log->convertToWorldSpace(cocos2d::Vec2(0.0f, log->getContentSize().height)).y;
    const auto check = [&](const char* where) {
        SCOPED_TRACE(where);
        int shown = 0;
        bool cutOne = false;
        for (cocos2d::ui::Widget* entry : log->getItems())
        {
            // An entry's lines stand at its top; the room under them is the gap to the next.
            const float height = entry->getContentSize().height;
            cocos2d::Label* label = static_cast<cocos2d::ui::Text*>(entry)->getLabel();
            const float lines = label->getLineHeight() * static_cast<float>(label->getStringNumLines());
            const float low = entry->convertToWorldSpace(cocos2d::Vec2(0.0f, height - lines)).y;
            const float high = entry->convertToWorldSpace(cocos2d::Vec2(0.0f, height)).y;
            const bool whole = low >= bottom - 0.5f && high <= top + 0.5f;
            cutOne = cutOne || (!whole && high > bottom && low < top);
            if (entry->isVisible())
            {
                ++shown;
                EXPECT_TRUE(whole) << "an entry from " << low << " to " << high << " in a box from " << bottom
                                   << " to " << top;
            }
        }
        EXPECT_GE(shown, 1);
        return cutOne;
    };
    EXPECT_TRUE(check("the newest turn")) << "the fixture must put an entry across the box's edge";
    screen.OnMouseScrolled(SCROLL_DOWN);
    step(8);
    screen.RefreshLogLines();
    check("half way through the wheel's scroll");

    // A turn whose lines fit the box, though not with the room under them: whole at the top, it
    // shows; pushed down by the next turn until its lines are cut, it does not.
    bool fitsOnlyWithoutRoom = false;
    for (int count = 1; count < 20 && !fitsOnlyWithoutRoom; ++count)
    {
        screen.ClearLog();
        std::string fits;
        for (int line = 0; line < count; ++line)
            fits += "The hero loses 1 Fortitude.\n";
        screen.PushLog(fits + "---");
        auto* entry = static_cast<cocos2d::ui::Text*>(log->getItems().at(0));
        const float lines = entry->getLabel()->getLineHeight() * entry->getLabel()->getStringNumLines();
        fitsOnlyWithoutRoom = lines < top - bottom && entry->getContentSize().height > top - bottom;
    }
    ASSERT_TRUE(fitsOnlyWithoutRoom);
    EXPECT_FALSE(check("a turn that fits without its room below"));
    EXPECT_TRUE(log->getItems().at(0)->isVisible());
    screen.PushLog("The hero uses Steady Blow.\n---");
    EXPECT_TRUE(check("pushed down by the next turn")) << "the fixture must cut the older turn's lines";

    // A turn too long ever to lie whole in the box still shows, as far as the box goes.
    screen.ClearLog();
    std::string tall;
    for (int line = 0; line < 16; ++line)
        tall += "The hero loses 1 Fortitude.\n";
    screen.PushLog(tall + "---");
    ASSERT_EQ(log->getItems().size(), 1u);
    ASSERT_GT(log->getItems().at(0)->getContentSize().height, log->getContentSize().height);
    EXPECT_TRUE(log->getItems().at(0)->isVisible());
}
