/*
 * Checks the two popups that show up to three outcomes side by side: item cards that come and go
 * in a cascade, and places of which the player picks one. The item tests step frame by frame,
 * because a card starts to move while its neighbour is still moving, and they read the locks to
 * see who holds the game. The place tests click panels and then read the Lua trail, the player's
 * last outcome and the sounds to see what the choice set off. Both kinds must leave the queues
 * without locks once they are done.
 */
#include "OutcomeFixture.h"

#include "GUI/Widgets/ItemSlot.h"
#include "GUI/Widgets/Outcome/ItemSmallOutcomeWidget.h"
#include "GUI/Widgets/Outcome/MultipleItemsOutcomeWidget.h"
#include "GUI/Widgets/Outcome/MultiplePlacesOutcomeWidget.h"
#include "GUI/Widgets/PlaceSlot.h"

#include <gtest/gtest.h>

namespace {

class MultipleItemsTest : public OutcomeFixture
{
protected:
    // Lists the slot states from left to right, so that one comparison covers the whole cascade.
    std::vector<int> States(CMultipleItemsOutcomeWidget* popup)
    {
        std::vector<int> states;
        for (int i = 0; i < CMultipleItemsOutcomeWidget::SLOT_COUNT; ++i)
            states.push_back(popup->GetSlot(i)->GetState());
        return states;
    }

    // Steps one frame at a time until the slot is in that state; false after too many frames.
    bool StepUntil(CWidget* slot, int state)
    {
        // The state is tested before each step, so a slot already there costs no frame and a short
        // state such as SHOWING is not stepped over. The limit keeps a stalled cascade from
        // hanging the test.
        for (int frame = 0; frame < 100 && slot->GetState() != state; ++frame)
            step(1);
        return slot->GetState() == state;
    }

    static constexpr int HIDDEN = CWidget::STATE_HIDDEN;
    static constexpr int SHOWING = CWidget::STATE_SHOWING;
    static constexpr int SHOWN = CWidget::STATE_SHOWN;
    static constexpr int HIDING = CWidget::STATE_HIDING;
};

// Three items come in one after the other, each one holding the game queue until it has left;
// the popup itself holds both queues only while it stands.
TEST_F(MultipleItemsTest, ThreeItemsCascadeInAndOutAndEachHoldsTheGameUntilItHasGone)
{
    CScriptWorld& world = World();
    auto* popup = Make<CMultipleItemsOutcomeWidget>();
    // A record is the item, whether it burns, and the action. The second Sword is lost and burns,
    // so it does not merge with the found one and three cards remain.
    popup->Setup({{world.itemsManager.Get("Sword"), false, ITEM_ACTION_FOUND},
                  {world.itemsManager.Get("Gem"), false, ITEM_ACTION_FOUND},
                  {world.itemsManager.Get("Sword"), true, ITEM_ACTION_LOSS}});
    popup->Show();
    EXPECT_EQ(States(popup), (std::vector<int>{SHOWING, HIDDEN, HIDDEN}));
    // One game lock is the popup's and one the first card's; the encounter lock is the popup's.
    EXPECT_EQ(Held(), (std::vector<int>{2, 1, 0}));

    // The middle one follows once the left one's show is under way, the right one the middle one.
    step(4);
    EXPECT_EQ(States(popup), (std::vector<int>{SHOWING, HIDDEN, HIDDEN}));
    ASSERT_TRUE(StepUntil(popup->GetSlot(1), SHOWING));
    EXPECT_EQ(popup->GetSlot(2)->GetState(), HIDDEN);
    ASSERT_TRUE(StepUntil(popup->GetSlot(2), SHOWING));
    step(kAnimFrames);
    EXPECT_EQ(States(popup), (std::vector<int>{SHOWN, SHOWN, SHOWN}));
    EXPECT_EQ(popup->GetState(), SHOWN);
    // The popup's own game lock plus one for each of the three cards makes 4.
    EXPECT_EQ(Held(), (std::vector<int>{4, 1, 0}));

    const char* headers[] = {"Useful!", "Valuable!", "Lost"};
    const char* footers[] = {"Old Sword", "Green Gem", "Old Sword"};
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(String(popup->GetSlot(i)->GetHeader()), headers[i]) << i;
        EXPECT_EQ(String(popup->GetSlot(i)->GetFooter()), footers[i]) << i;
        EXPECT_NE(popup->GetSlot(i)->GetItemSlot()->GetItemNode(), nullptr) << i;
    }

    Click(Middle(popup->GetChildByName("Panel")));
    EXPECT_EQ(popup->GetState(), HIDING);
    EXPECT_EQ(States(popup), (std::vector<int>{HIDING, SHOWN, SHOWN}));
    // The click gives back the popup's two locks, so the game count falls from 4 to 3, one for
    // each card still on screen.
    EXPECT_EQ(Held(), (std::vector<int>{3, 0, 0}));
    ASSERT_TRUE(StepUntil(popup->GetSlot(1), HIDING));
    EXPECT_EQ(popup->GetSlot(0)->GetState(), HIDING);
    EXPECT_EQ(popup->GetSlot(2)->GetState(), SHOWN);
    ASSERT_TRUE(StepUntil(popup->GetSlot(2), HIDING));
    EXPECT_TRUE(Playing(popup->GetSlot(2), "Burn"));

    ASSERT_TRUE(StepUntil(popup->GetSlot(2), HIDDEN));
    // No step lies between these checks: the popup counts as hidden in the very frame in which its
    // last card is.
    EXPECT_EQ(popup->GetState(), HIDDEN);
    EXPECT_EQ(Held(), (std::vector<int>{0, 0, 0}));

    // A second showing starts the cascade afresh.
    popup->Show();
    // Setup is not called again, so the cards of the first showing must still be there.
    EXPECT_EQ(States(popup), (std::vector<int>{SHOWING, HIDDEN, HIDDEN}));
    ASSERT_TRUE(StepUntil(popup->GetSlot(2), SHOWING));
}

TEST_F(MultipleItemsTest, MissingRecordsShowTheDefaultPictureAndBurnAway)
{
    CScriptWorld& world = World();
    auto* popup = Make<CMultipleItemsOutcomeWidget>();
    // One record for three slots: the other two still get cards, with a placeholder footer and the
    // default picture.
    popup->Setup({{world.itemsManager.Get("Gem"), false, ITEM_ACTION_GAIN}});
    popup->Show();
    ASSERT_TRUE(StepUntil(popup->GetSlot(2), SHOWING));
    step(kAnimFrames);
    for (int i = 1; i < 3; ++i)
    {
        EXPECT_EQ(String(popup->GetSlot(i)->GetFooter()), "Placeholder") << i;
        EXPECT_EQ(String(popup->GetSlot(i)->GetHeader()), "Gained") << i;
        ASSERT_NE(popup->GetSlot(i)->GetItemSlot()->GetItemNode(), nullptr) << i;
        EXPECT_EQ(popup->GetSlot(i)->GetItemSlot()->GetItemNode()->getName(), "DefaultNode") << i;
    }
    Click(Middle(popup->GetChildByName("Panel")));
    // The Gem's record does not burn, so its card hides normally, while the filled-in cards burn.
    EXPECT_TRUE(Playing(popup->GetSlot(0), "Hide"));
    ASSERT_TRUE(StepUntil(popup->GetSlot(1), HIDING));
    EXPECT_TRUE(Playing(popup->GetSlot(1), "Burn"));
    ASSERT_TRUE(StepUntil(popup->GetSlot(2), HIDDEN));
    EXPECT_EQ(Held(), (std::vector<int>{0, 0, 0}));
}

// Several of one find make one card with their count; a copy that burns, or one lost, stays a card
// of its own, and the slots the merged copies free are never shown.
TEST_F(MultipleItemsTest, SeveralOfOneFindMakeOneCardWithTheirCount)
{
    CScriptWorld& world = World();
    CItem* gem = world.itemsManager.Get("Gem");
    CItem* sword = world.itemsManager.Get("Sword");
    struct SCase
    {
        std::vector<ItemInfo> records;
        // Expected footers in slot order; their number is also the expected number of cards.
        std::vector<std::string> footers;
    };
    // Merging does not need neighbours: Gem, Sword, Gem gives "Green Gem x2" in slot 0 and the
    // Sword in slot 1, leaving slot 2 free. Empty records are not merged, so two of them make two
    // placeholder cards.
    const SCase cases[] = {
        {{{gem, false, ITEM_ACTION_FOUND}, {gem, false, ITEM_ACTION_FOUND}, {sword, false, ITEM_ACTION_FOUND}},
         {"Green Gem x2", "Old Sword"}},
        {{{gem, false, ITEM_ACTION_FOUND}, {sword, false, ITEM_ACTION_FOUND}, {gem, false, ITEM_ACTION_FOUND}},
         {"Green Gem x2", "Old Sword"}},
        {{{gem, false, ITEM_ACTION_FOUND}, {gem, false, ITEM_ACTION_FOUND}, {gem, false, ITEM_ACTION_FOUND}},
         {"Green Gem x3"}},
        {{{gem, false, ITEM_ACTION_FOUND}, {gem, true, ITEM_ACTION_FOUND}, {gem, false, ITEM_ACTION_LOSS}},
         {"Green Gem", "Green Gem", "Green Gem"}},
        {{{gem, false, ITEM_ACTION_FOUND}, {}, {}}, {"Green Gem", "Placeholder", "Placeholder"}},
    };
    // One popup serves all the cases, so each Setup must replace the cards of the one before, for
    // example when two cards are followed by one.
    auto* popup = Make<CMultipleItemsOutcomeWidget>();
    for (const SCase& test : cases)
    {
        const std::string where = test.footers.front() + " and " + std::to_string(test.footers.size() - 1) + " more";
        popup->Setup(test.records);
        popup->Show();
        // Runs a fixed number of frames instead of waiting for a state, so that a slot meant to
        // stay hidden has time to show up by mistake.
        for (int frame = 0; frame < 100; ++frame)
            step(1);
        EXPECT_EQ(popup->GetCardCount(), static_cast<int>(test.footers.size())) << where;
        for (int i = 0; i < CMultipleItemsOutcomeWidget::SLOT_COUNT; ++i)
        {
            // With the single footer "Green Gem x3", slot 0 must be shown and slots 1 and 2
            // hidden.
            const bool card = i < static_cast<int>(test.footers.size());
            EXPECT_EQ(popup->GetSlot(i)->GetState(), card ? SHOWN : HIDDEN) << where << ", slot " << i;
            if (card)
                EXPECT_EQ(String(popup->GetSlot(i)->GetFooter()), test.footers[i]) << where << ", slot " << i;
        }
        Click(Middle(popup->GetChildByName("Panel")));
        // Waits for the popup and not for a slot, since the last card sits in a different slot
        // from case to case.
        for (int frame = 0; frame < 200 && popup->GetState() != HIDDEN; ++frame)
            step(1);
        EXPECT_EQ(popup->GetState(), HIDDEN) << where;
        EXPECT_EQ(Held(), (std::vector<int>{0, 0, 0})) << where;
    }
}

class MultiplePlacesTest : public OutcomeFixture
{
protected:
    // Returns the popup while it is still coming in, so a test that wants to choose must step
    // kAnimFrames first. The player and the achievements manager are set before the show because a
    // choice reaches both.
    CMultiplePlacesOutcomeWidget* MakePopup()
    {
        CScriptWorld& world = World();
        auto* popup = Make<CMultiplePlacesOutcomeWidget>();
        popup->SetPlayer(&world.player);
        popup->InitAchievementsManager(&world.achievementsManager);
        popup->Show({world.placesManager.Get("Grove"), world.placesManager.Get("Shrine"),
                     world.merchantsManager.Get("Trader")});
        return popup;
    }

    static std::string PlaceNode(CMultiplePlacesOutcomeWidget* popup, int index)
    {
        cocos2d::Node* node = popup->GetPlaceSlot(index)->GetPlaceNode();
        return node != nullptr ? node->getName() : "<none>";
    }
};

TEST_F(MultiplePlacesTest, ShowsThreePlacesAndAMerchantByItsIcon)
{
    CMultiplePlacesOutcomeWidget* popup = MakePopup();
    // Grove names a picture of its own, "GroveNode", but the slot is expected to fall back to the
    // default one.
    EXPECT_EQ(PlaceNode(popup, 0), "DefaultNode");
    EXPECT_EQ(PlaceNode(popup, 1), "ShrineNode");
    // The Trader's script has both a GUINode and an IconNode; the icon wins.
    EXPECT_EQ(PlaceNode(popup, 2), "TraderIcon");
    EXPECT_EQ(String(popup->GetFooter(0)), "Quiet Grove");
    EXPECT_EQ(String(popup->GetFooter(1)), "Old Shrine");
    EXPECT_EQ(String(popup->GetFooter(2)), "Wandering Trader");
    EXPECT_EQ(Held(), (std::vector<int>{1, 1, 0}));
}

// The choice runs the place's script and tells the achievements while the game still waits;
// the popup then hides and lets the game go on. The place does not become the current one.
TEST_F(MultiplePlacesTest, ChoosingAPlaceRunsItAndClosesThePopup)
{
    CMultiplePlacesOutcomeWidget* popup = MakePopup();
    // Taken before the choice, to show later that the player's location has not moved.
    CPlace* before = World().player.GetCurrentLocation();
    step(kAnimFrames);
    const size_t sounds = Played().size();

    // Beside the three panels nothing happens.
    Click(cocos2d::Vec2(960.0f, 1040.0f));
    EXPECT_EQ(popup->GetState(), CWidget::STATE_SHOWN);
    EXPECT_EQ(Trail(), "");

    Click(Middle(popup->GetPanel(1)));
    // The order matters: the place's own script runs before the achievement hears of it.
    EXPECT_EQ(Trail(), "Shrine entered;heard Shrine;");
    EXPECT_EQ(World().player.GetLastOutcome(), "PL_Shrine");
    EXPECT_EQ(World().player.GetCurrentLocation(), before);
    ASSERT_EQ(Played().size(), sounds + 1);
    EXPECT_EQ(Played().back(), "shrine_bell.ogg");
    EXPECT_EQ(popup->GetState(), CWidget::STATE_HIDING);
    // Both locks are already gone while the popup is still hiding, unlike those of the item cards,
    // which last until a card has left.
    EXPECT_EQ(Held(), (std::vector<int>{0, 0, 0}));
}

TEST_F(MultiplePlacesTest, AChoiceBeforeThePopupStandsIsIgnored)
{
    CMultiplePlacesOutcomeWidget* popup = MakePopup();
    const std::string before = World().player.GetLastOutcome();
    // The same click works further down once the popup stands, so it is the state and not the
    // position that makes this one fail.
    Click(Middle(popup->GetPanel(0)));
    step(kAnimFrames);
    EXPECT_EQ(World().player.GetLastOutcome(), before);
    EXPECT_EQ(popup->GetState(), CWidget::STATE_SHOWN);
    Click(Middle(popup->GetPanel(0)));
    EXPECT_EQ(World().player.GetLastOutcome(), "PL_Grove");
    EXPECT_EQ(popup->GetState(), CWidget::STATE_HIDING);
}

// Fewer places than slots leave the rest empty, and an empty slot offers no choice.
TEST_F(MultiplePlacesTest, AnEmptySlotShowsNothingAndCannotBeChosen)
{
    CMultiplePlacesOutcomeWidget* popup = MakePopup();
    step(kAnimFrames);
    // Choosing the merchant closes the first showing, which had filled slot 2. The next one brings
    // two places, so the old picture and footer must be cleared from that slot.
    Click(Middle(popup->GetPanel(2)));
    step(kAnimFrames);
    // Read after the merchant was chosen, so any change seen below can come only from the click on
    // the empty slot.
    const std::string before = World().player.GetLastOutcome();
    popup->Show({World().placesManager.Get("Shrine"), World().placesManager.Get("Grove")});
    step(kAnimFrames);
    EXPECT_EQ(PlaceNode(popup, 2), "<none>");
    EXPECT_EQ(String(popup->GetFooter(2)), "");
    Click(Middle(popup->GetPanel(2)));
    EXPECT_EQ(popup->GetState(), CWidget::STATE_SHOWN);
    EXPECT_EQ(World().player.GetLastOutcome(), before);
    EXPECT_EQ(Held(), (std::vector<int>{1, 1, 0}));
}

} // namespace
