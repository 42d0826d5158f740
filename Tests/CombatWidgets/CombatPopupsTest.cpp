/*
 * Drives the popups of the combat screen and checks what they show and how long they hold up the
 * game. Some tests take a running fight from Fight() and open its popups; others build one widget
 * with Make after loading the texts. Each show is followed by step() or Frame() so that animations
 * can run, and then labels, visibility, widget state and boxes on the screen are compared. The
 * lock counts of the encounter and game queues are the shared state: a popup that holds the fight
 * adds one lock and must give it back, or later checks in the same test fail.
 */
#include "CombatWidgets/CombatWidgetsFixture.h"

#include "GUI/Widgets/EncounterKillWidget.h"
#include "GUI/Widgets/EncounterSpeechWidget.h"
#include "GUI/Widgets/ItemSlot.h"
#include "GUI/Widgets/StatWidget.h"
#include "GUI/Widgets/StatsWidget.h"
#include "GUI/Widgets/TriggerPopupWidget.h"
#include "GUI/Widgets/ButtonWidget.h"
#include "GUI/Widgets/FormidableWidget.h"
#include "UI/Text.h"
#include "Game/Item.h"

namespace {

using CombatPopups = CombatWidgetsFixture;

} // namespace

// The minus of a negative number comes with the number itself, so only the plus has to be added;
// zero stands bare.
TEST(ComposeNumberText, SignsOnlyPositiveValues)
{
    const struct
    {
        int value;
        const char* text;
    } cases[] = {{3, "+3"}, {0, "0"}, {-3, "-3"}};
    for (const auto& c : cases)
    {
        // A fresh stream for each case, since str() returns everything written so far and would
        // otherwise carry the earlier numbers along.
        std::ostringstream stream;
        ComposeNumberText(stream, c.value);
        EXPECT_EQ(stream.str(), c.text);
    }
}

// The stat changes of an item trigger pick the layout: none, one coloured number or all three.
TEST_F(CombatPopups, ItemTriggerShowsItsChanges)
{
    CEncounterWorld& w = Fight();
    CTriggerPopupWidget* popup = w.widget.GetTriggerPopup();
    CItem* coin = w.world->itemsManager.Get("Coin");
    ASSERT_NE(coin, nullptr);
    const cocos2d::Color4B none(0, 0, 0, 0);
    // One row for each layout. With no change the title is centred and no numbers show; with one
    // non-zero change only that number shows, in its stat's colour; with two, as in 2, 0, -1, all
    // three show, the zero included.
    const struct
    {
        int f, d, w;
        bool centred;
        // Text of the lone number; null where the row expects no numbers or all three, and then
        // neither this nor the colour is checked.
        const char* single;
        cocos2d::Color4B colour;
        // The fortitude, defense and willpower labels joined by spaces, in that order; null where
        // the three are not expected together.
        const char* all;
    } cases[] = {
        {0, 0, 0, true, nullptr, none, nullptr},
        {0, 3, 0, false, "+3", cocos2d::Color4B::GREEN, nullptr},
        {-4, 0, 0, false, "-4", cocos2d::Color4B::RED, nullptr},
        {0, 0, 5, false, "+5", cocos2d::Color4B::BLUE, nullptr},
        {2, 0, -1, false, nullptr, none, "+2 0 -1"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.f) + " " + std::to_string(c.d) + " " + std::to_string(c.w));
        // The same popup serves every row, so each show must also undo the layout before it: the
        // last row has to hide the single number that the row above it showed.
        popup->ShowItem(coin, "TUTORIAL_RESTORATION", c.f, c.d, c.w);
        const std::string title = "Rest now. Your strength returns to you.";
        EXPECT_EQ(popup->GetCenterLabel()->isVisible(), c.centred);
        EXPECT_EQ(popup->GetTopLabel()->isVisible(), !c.centred);
        EXPECT_EQ(Text(c.centred ? popup->GetCenterLabel() : popup->GetTopLabel()), title);
        EXPECT_EQ(popup->GetDamageNumbers()->isVisible(), !c.centred);
        EXPECT_FALSE(popup->GetSkillIcon()->isVisible());
        if (c.single)
        {
            EXPECT_TRUE(popup->GetSingleStatLabel()->isVisible());
            EXPECT_FALSE(popup->GetMultipleStats()->isVisible());
            EXPECT_EQ(Text(popup->GetSingleStatLabel()), c.single);
            EXPECT_EQ(popup->GetSingleStatLabel()->getTextColor(), c.colour);
        }
        if (c.all)
        {
            EXPECT_FALSE(popup->GetSingleStatLabel()->isVisible());
            EXPECT_TRUE(popup->GetMultipleStats()->isVisible());
            EXPECT_EQ(Text(popup->GetFortitudeLabel()) + " " + Text(popup->GetDefenseLabel()) + " " +
                          Text(popup->GetWillpowerLabel()),
                      c.all);
        }
        // It holds the fight from its show to the end of its hide, and closes by itself.
        EXPECT_EQ(Locks(EncounterQueue()), 1);
        // Long enough for the show, the stay and the hide. The next row counts on a closed popup,
        // because its own lock must be the only one.
        step(60);
        EXPECT_EQ(popup->GetState(), CWidget::STATE_HIDDEN);
        EXPECT_EQ(Locks(EncounterQueue()), 0);
    }

    // Without a title key the item's own name is the title.
    popup->ShowItem(coin, "", 0, 0, 0);
    EXPECT_EQ(Text(popup->GetCenterLabel()), CLocalizationSystem::GetInstance()->Get("Coin"));
    // Lets the item popup close first, so that the one lock counted below belongs to the effect
    // alone.
    step(60);

    // An effect: its icon instead of the item, no numbers.
    CEffect* effect = w.world->effectsManager.Get("CannotFizzleEffect");
    ASSERT_NE(effect, nullptr);
    popup->ShowEffect(effect, "");
    EXPECT_TRUE(popup->GetSkillIcon()->isVisible());
    EXPECT_TRUE(popup->GetItemSlot()->IsEmpty());
    EXPECT_TRUE(popup->GetCenterLabel()->isVisible());
    EXPECT_FALSE(popup->GetDamageNumbers()->isVisible());
    EXPECT_EQ(Locks(EncounterQueue()), 1);
    step(60);
    EXPECT_EQ(Locks(EncounterQueue()), 0);

    // Only the item type picks the first changed stat; any other clears the choice.
    popup->SetSingleStat(1, 5, 0, 0);
    // The 5 is the only change and would be the obvious pick, yet the type 1 passed first is not
    // the item type, so the choice is emptied.
    EXPECT_EQ(popup->GetSingleStatKind(), CTriggerPopupWidget::STAT_NONE);
    EXPECT_EQ(popup->GetSingleStatValue(), CTriggerPopupWidget::NO_VALUE);
    popup->Show();
    EXPECT_EQ(popup->GetState(), CWidget::STATE_HIDDEN) << "the plain show opens nothing";
}

// A speaker who is not the figure on that side takes the slot while the bubble is open; the hide
// puts the figure back with its node. The figure already there is left alone.
TEST_F(CombatPopups, SpeechReplacesAnotherSpeakerAndRestores)
{
    CEncounterWorld& w = Fight();
    CEncounterSpeechWidget* speech = w.widget.GetSpeechWidget();
    speech->InitSlots(w.scene.GetPlayerSlot(), w.scene.GetEnemySlot());
    CCharacterSlot* right = w.scene.GetEnemySlot();
    // Gives the slot a known figure and node, the pair that the hide must bring back.
    right->Set("Rat", "PlayerNode", false);

    // Side 1 is the enemy's slot here, the second one handed to InitSlots, and it goes with the
    // right bubble.
    speech->Show("Vavizovu", "PlayerTutorialNode", "TUTORIAL_RESTORATION", static_cast<ECharacterSlot>(1));
    EXPECT_EQ(right->GetCharacter(), "Vavizovu");
    EXPECT_EQ(right->GetCharacterNode(), "PlayerTutorialNode");
    EXPECT_EQ(Text(static_cast<cocos2d::ui::Text*>(speech->GetChildByName("Text"))),
              "Rest now. Your strength returns to you.");
    EXPECT_TRUE(speech->GetChildByName("BubbleRight")->isVisible());
    EXPECT_EQ(Locks(GameQueue()), 2) << "the fight's own hold and the bubble's";
    step(20);
    speech->Hide();
    // Checked with no step after Hide: the figure returns and the game queue's lock is released as
    // the hide starts, not when its animation is over.
    EXPECT_EQ(right->GetCharacter(), "Rat");
    EXPECT_EQ(right->GetCharacterNode(), "PlayerNode");
    EXPECT_EQ(speech->GetSide(), CEncounterSpeechWidget::SIDE_NONE);
    EXPECT_FALSE(speech->GetChildByName("BubbleRight")->isVisible());
    EXPECT_EQ(Locks(GameQueue()), 1);
    step(20);

    // The same character with another node: the speaker is matched by character, so nothing is
    // replaced and OtherNode never reaches the slot.
    speech->Show("Rat", "OtherNode", "TUTORIAL_RESTORATION", static_cast<ECharacterSlot>(1));
    EXPECT_FALSE(speech->IsReplaced());
    EXPECT_EQ(right->GetCharacterNode(), "PlayerNode");
    step(20);
    speech->Hide();
    EXPECT_EQ(right->GetCharacterNode(), "PlayerNode");
}

// The kill button holds the fight until it is pressed; the press finishes the enemy off with the
// hide, the death and the won finish, in that order.
TEST_F(CombatPopups, KillButtonHoldsTheFightUntilPressed)
{
    CEncounterWorld& w = Fight();
    CEncounterWidget& screen = w.widget;
    CEncounterKillWidget* kill = screen.GetKillWidget();
    SHits kills;
    kill->_killEvent += kills.Callback();
    // The kill button's hold is measured against this count, so locks already taken by the fight
    // do not matter.
    const int before = Locks(EncounterQueue());

    screen.ShowKillButton();
    EXPECT_EQ(Locks(EncounterQueue()), before + 1);
    EXPECT_TRUE(kill->IsVisible());
    EXPECT_EQ(Text(kill->GetTextLabel()), "Finish off " + CLocalizationSystem::GetInstance()->Get("Rat"));
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(screen.GetCombatSkillButton(i)->IsVisible());
    for (int frame = 0; frame < 30; ++frame)
        w.Frame();
    EXPECT_EQ(EncounterQueue()->GetEventCount(), 0) << "nothing happens while the button waits";

    kill->GetButton()->_touchedEvent.Trigger(kill->GetButton());
    EXPECT_EQ(kills.count, 1);
    EXPECT_FALSE(kill->IsVisible());
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(screen.GetCombatSkillButton(i)->IsVisible());
    EXPECT_EQ(Locks(EncounterQueue()), before);
    std::vector<int> types;
    // No frame has run since the press, so the events still wait in the queue. The loop takes them
    // off by hand and notes each type before its Dequeue.
    for (CEventBase* event = EncounterQueue()->Peek(); event != nullptr; event = EncounterQueue()->Peek())
    {
        if (const CEncounterDeathEvent* death = EventCast<CEncounterDeathEvent>(event))
            EXPECT_EQ(death->Character, CLocalizationSystem::GetInstance()->Get("Rat"));
        if (const CFinishEncounterEvent* finish = EventCast<CFinishEncounterEvent>(event))
            EXPECT_TRUE(finish->Victory && !finish->SkipAnimation);
        types.push_back(static_cast<int>(event->GetCurrentType()));
        EncounterQueue()->Dequeue();
    }
    // Comparing the whole list catches a missing or an extra event as well as a wrong order.
    EXPECT_EQ(types, (std::vector<int>{static_cast<int>(CHideEnemyEvent::_type),
                                       static_cast<int>(CEncounterDeathEvent::_type),
                                       static_cast<int>(CFinishEncounterEvent::_type)}));
}

// The prompt fills its texts from the keys it is given (a {0} of the description becomes a space)
// and closes when clicked.
TEST_F(CombatPopups, SkillPromptShowsThePreviewAndClosesOnClick)
{
    CEncounterWorld::LoadTexts();
    auto* prompt = Make<CSkillPromptWidget>();
    prompt->Set("Strike", "LABEL_KILL_BUTTON", 4, 0, -2, 15);
    EXPECT_EQ(Text(prompt->GetNameLabel()), CLocalizationSystem::GetInstance()->Get("Strike"));
    // Two spaces at the end: the one that stands before the {0} in the text, and the one that
    // replaces it.
    EXPECT_EQ(Text(prompt->GetDescriptionLabel()), "Finish off  ");
    EXPECT_EQ(Text(prompt->GetFizzleLabel()), "Chance to fizzle: 15%");
    EXPECT_EQ(Text(dynamic_cast<cocos2d::ui::Text*>(prompt->GetChildByName("FortDmg"))), "Fortitude");

    prompt->Show();
    step(20);
    // The click is meant for a fully open prompt; if it is still opening, the test ends here.
    ASSERT_EQ(prompt->GetState(), CWidget::STATE_SHOWN);
    prompt->_touchedEvent.Trigger(prompt);
    step(20);
    EXPECT_EQ(prompt->GetState(), CWidget::STATE_HIDDEN);
}

namespace {

// Where a node's box lies on the screen.
cocos2d::Rect ScreenBox(cocos2d::Node* node)
{
    // Both corners are converted so that the scale of the node and its parents counts. Two corners
    // describe the box only while nothing is rotated.
    const cocos2d::Vec2 low = node->convertToWorldSpace(cocos2d::Vec2::ZERO);
    const cocos2d::Vec2 high = node->convertToWorldSpace(cocos2d::Vec2(node->getContentSize().width, node->getContentSize().height));
    return cocos2d::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
}

} // namespace

// The longest skill descriptions and those of the opening deck, in both languages, stand whole in
// their box above the chance to fizzle; each figure of the estimate is named once; the figures'
// panel stands clear of the prompt's frame.
TEST_F(CombatPopups, SkillPromptKeepsItsTextsApartAndNamesEachFigureOnce)
{
    CEncounterWorld::LoadTexts();
    CLocalizationSystem* texts = CLocalizationSystem::GetInstance();
    auto* prompt = Make<CSkillPromptWidget>();
    for (CLocalizationSystem::Language language : {CLocalizationSystem::ENG, CLocalizationSystem::POL})
        for (const char* key : {"Backstab_DESC", "Vitriol_DESC", "MimicShot_DESC", "Doom_DESC", "ManaBlast_DESC"})
        {
            SCOPED_TRACE(std::string(key) + " in column " + std::to_string(language));
            // Set looks the keys up, so the language has to be chosen before it.
            texts->SetLanguage(language);
            prompt->Set("MimicShot", key, 1, 2, 3, 10);
            cocos2d::ui::Text* description = prompt->GetDescriptionLabel();
            // Height the wrapped text takes: five lines of 20 units would need 100, and the
            // label's box must be at least that tall.
            const float needed = description->getStringNumLines() * description->getLabel()->getLineHeight();
            EXPECT_LE(needed, description->getContentSize().height);
            // World y grows upwards, so the description's lower edge must lie above the top of the
            // fizzle line.
            EXPECT_GT(ScreenBox(description).getMinY(), ScreenBox(prompt->GetFizzleLabel()).getMaxY());
        }
    // The localization system is shared by everything that calls GetInstance, so Polish would
    // otherwise stay on after the loop.
    texts->SetLanguage(CLocalizationSystem::ENG);

    CStatsWidget* figures = prompt->GetDamageEstimation();
    // The stats widget has captions of its own. They must be hidden here because the prompt's
    // labels, checked next, already name the figures.
    for (CStatsWidget::EStat stat : {CStatsWidget::STAT_FORTITUDE, CStatsWidget::STAT_DEFENSE, CStatsWidget::STAT_WILLPOWER})
        EXPECT_FALSE(figures->GetStat(stat)->GetChildByName("Caption")->isVisible()) << "the prompt names it";
    for (const char* caption : {"FortDmg", "DefDmg", "WPDmg"})
    {
        // The cast gives null both for a missing child and for one that is not a text, so the
        // assert covers the two cases before the label is used.
        auto* label = dynamic_cast<cocos2d::ui::Text*>(prompt->GetChildByName(caption));
        ASSERT_NE(label, nullptr) << caption;
        EXPECT_FALSE(Text(label).empty()) << caption;
        EXPECT_TRUE(label->isVisible()) << caption;
    }
    const cocos2d::Rect frame = ScreenBox(prompt->GetChildByName("Panel"));
    const cocos2d::Rect panel = ScreenBox(prompt->GetChildByName("DamageEstimation")->getChildByName("Panel"));
    // The figures' panel must end at least 20 units above the frame's lower edge, measured on the
    // screen after scaling.
    EXPECT_GE(panel.getMinY() - frame.getMinY(), 20.0f);
    EXPECT_GT(ScreenBox(prompt->GetFizzleLabel()).getMinY(), panel.getMaxY());
}

// A formidable foe's mark stands beside its stats, with its word, and leaves the three figures
// in sight.
TEST_F(CombatPopups, TheFormidableMarkLeavesTheFiguresInSight)
{
    CEncounterWorld::LoadTexts();
    auto* stats = Make<CStatsWidget>();
    stats->SetOrientation(WIDGET_ORIENTATION_RIGHT);
    stats->SetValue(60, "Fortitude");
    stats->GetFrontPanel()->Show();
    stats->GetBackPanel()->Show();
    // The boxes are measured only after both panels have had time to finish their show.
    step(20);
    cocos2d::Node* front = stats->GetFrontPanel()->GetRootNode();
    auto* mark = dynamic_cast<cocos2d::ui::Text*>(front->getChildByName("Mark"));
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(Text(mark), CLocalizationSystem::GetInstance()->Get("Formidable"));
    for (CStatsWidget::EStat stat : {CStatsWidget::STAT_FORTITUDE, CStatsWidget::STAT_DEFENSE, CStatsWidget::STAT_WILLPOWER})
    {
        const cocos2d::Rect figure = ScreenBox(stats->GetStat(stat)->GetChildByName("Value"));
        // Goes through all direct children of the front panel, not just the mark, and does not ask
        // whether they are visible, so any part added there must keep off the figures too.
        for (cocos2d::Node* part : front->getChildren())
            EXPECT_FALSE(ScreenBox(part).intersectsRect(figure)) << part->getName() << " over figure " << stat;
    }
}
