/*
 * Checks the parts of the merchant screen one by one: the two trade tables, their coin displays
 * and the grid of wares. Items are set straight into slots instead of being dragged, so sums,
 * labels and sounds come from the widget alone. Each test opens the smith first, whose multipliers
 * decide the prices.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scene/Label.h"
#include "TradeWidgets/MerchantFixture.h"
#include "UI/Text.h"

using cocos2d::Vec2;

namespace trade_test {

class TradeTablesTest : public CMerchantFixture
{
protected:
    // A money display as gold, silver and bronze.
    static std::string Coins(CCurrencyWidget* display)
    {
        // Bronze and silver each carry over at 100, so 290 reads "0 2 90".
        return display->GetGoldText()->getString() + " " + display->GetSilverText()->getString() + " " +
               display->GetBronzeText()->getString();
    }
};

TEST_F(TradeTablesTest, EachTablePricesItsItemsForItsSideAndShowsTheSumsInCoins)
{
    Open("Smith");
    playerTable()->SetItem(0, Item("Sword"));   // the smith pays 100 x 0.5
    playerTable()->SetItem(1, Item("Ruby"));    // and 1000 x 0.3
    merchantTable()->SetItem(0, Item("Sword")); // and asks 100 x 2
    merchantTable()->SetItem(4, Item("Herb"));  // and 60 x 1.5
    // The same sword counts 50 on the player's table and 200 on the merchant's: 50 + 300 = 350
    // against 200 + 90 = 290.
    EXPECT_EQ(playerTable()->GetCurrencyInItems(), 350);
    EXPECT_EQ(merchantTable()->GetCurrencyInItems(), 290);
    EXPECT_EQ(playerTable()->GetSlot(1)->GetPrice(), 300);

    // Gold wraps at a million: 1234567 reads 23 gold, 45 silver, 67 bronze.
    playerTable()->SetCurrencyAdditional(1234567 - 350);
    EXPECT_EQ(playerTable()->GetCurrencyTotal(), 1234567);
    EXPECT_EQ(Coins(playerTable()->GetCurrencyTotalWidget()), "23 45 67");
    // This display shows the laid money without the items: 1234567 - 350 = 1234217.
    EXPECT_EQ(Coins(playerTable()->GetCurrencyWidget()), "23 42 17");
    EXPECT_EQ(Coins(merchantTable()->GetCurrencyTotalWidget()), "0 2 90");
}

TEST_F(TradeTablesTest, ReplacingAnItemTakesTheOldPriceOffAndLabelsFollowTheSlot)
{
    Open("Smith");
    TakePlayed();
    playerTable()->SetItem(2, Item("Sword"));
    playerTable()->SetItem(2, Item("Dagger"));
    // The sword's 50 has to come off before 40 x 0.5 = 20 goes on; 70 would mean that the old
    // price was kept.
    EXPECT_EQ(playerTable()->GetCurrencyInItems(), 20);
    EXPECT_EQ(playerTable()->GetItemCount(), 1);
    EXPECT_EQ(playerTable()->CountItem(Item("Sword")), 0);
    EXPECT_EQ(playerTable()->GetLabel(2)->getString(), "<Dagger>");
    EXPECT_EQ(TakePlayed(), (Sounds{"slot_in.ogg", "slot_in.ogg"}));

    playerTable()->ClearItem(2);
    EXPECT_EQ(playerTable()->GetCurrencyInItems(), 0);
    EXPECT_EQ(playerTable()->GetLabel(2)->getString(), "");
    EXPECT_TRUE(playerTable()->GetSlot(2)->IsEmpty());
}

TEST_F(TradeTablesTest, ClearEmptiesTheTableAndForgetsItsMoney)
{
    Open("Smith");
    merchantTable()->SetItem(0, Item("Herb"));
    merchantTable()->SetItem(1, Item("Herb"));
    merchantTable()->SetCurrencyAdditional(75);
    EXPECT_EQ(merchantTable()->CountItem(Item("Herb")), 2);

    merchantTable()->Clear();
    EXPECT_EQ(merchantTable()->GetItemCount(), 0);
    // The money has to go with the items, or it would still count in the total.
    EXPECT_EQ(merchantTable()->GetCurrencyAdditional(), 0);
    EXPECT_EQ(merchantTable()->GetCurrencyTotal(), 0);
    EXPECT_EQ(Coins(merchantTable()->GetCurrencyWidget()), "0 0 0");

    // Always five entries, whatever the caller's vector held.
    std::vector<CItem*> items(9, Item("Ruby"));
    merchantTable()->GetItems(items);
    EXPECT_EQ(items, std::vector<CItem*>(5, nullptr));
}

TEST_F(TradeTablesTest, APositionFindsTheSlotUnderIt)
{
    Open("Smith");
    for (int slot = 0; slot < CTradeWidget::SLOT_COUNT; ++slot)
        EXPECT_EQ(playerTable()->GetSlotForPosition(SlotCentre(playerTable()->GetSlot(slot))), slot);
    EXPECT_EQ(playerTable()->GetSlotForPosition(Nowhere()), -1);
    // The merchant's slots are not the player's.
    EXPECT_EQ(playerTable()->GetSlotForPosition(SlotCentre(merchantTable()->GetSlot(0))), -1);
}

TEST_F(TradeTablesTest, ATouchOnAnEmptySlotStartsNoDrag)
{
    Open("Smith");
    // Between the press and its release no drag may exist: no dragged item and a current slot of
    // -1. The release ends the touch before the next one starts.
    Press(SlotCentre(merchantTable()->GetSlot(1)));
    EXPECT_EQ(_screen->GetDraggedItem(), nullptr);
    EXPECT_EQ(merchantTable()->GetCurrentSlot(), -1);
    Release(SlotCentre(merchantTable()->GetSlot(1)));

    Press(SlotCentre(wares()->GetSlot(4)));
    EXPECT_EQ(_screen->GetDraggedItem(), nullptr);
    Release(SlotCentre(wares()->GetSlot(4)));
}

TEST_F(TradeTablesTest, WaresShownOnOpeningAreSilentWaresReturnedAreHeard)
{
    // Show is called directly and the sounds are read right after it, so what opening itself plays
    // is what gets compared.
    _screen->Show(Merchant("Smith"));
    EXPECT_EQ(TakePlayed(), Sounds{});
    // Dagger and Herb hold slots 0 and 1, and 'Unknown' gave no item, so 2 is the first free slot.
    EXPECT_EQ(wares()->GetEmptySlot(), 2);
    EXPECT_EQ(wares()->GetLabel(1)->getString(), "<Herb>");

    // The last argument asks for the slot sound, which the opening roll leaves out.
    wares()->SetItem(2, Item("Sword"), true);
    EXPECT_EQ(TakePlayed(), Sounds{"slot_in.ogg"});
    EXPECT_EQ(wares()->GetSlot(2)->GetPrice(), 200);
    wares()->ClearItem(0);
    // Slots 3 and 4 are free as well; the lowest index wins.
    EXPECT_EQ(wares()->GetEmptySlot(), 0);
    EXPECT_EQ(wares()->GetLabel(0)->getString(), "");

    wares()->Clear();
    EXPECT_EQ(wares()->GetItem(1), nullptr);
    EXPECT_EQ(wares()->GetLabel(1)->getString(), "");
}

} // namespace trade_test
