/*
 * Plays whole visits to a merchant through touches and button calls, then compares the tables,
 * money, inventory and sounds with fixed figures. Open starts a visit, drags move goods between
 * the player's list, the wares and the two tables, pay lays money down and OnTrade settles the
 * deal. Until a trade succeeds the inventory and the player's real money stay untouched, so the
 * tests check what the screen displays apart from what Held and player() report. TakePlayed hands
 * over the sounds since its previous call, which is why it is often called just to drop earlier
 * ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Localization/LocalizationSystem.h"
#include "TradeWidgets/MerchantFixture.h"

using cocos2d::Vec2;

namespace trade_test {

class MerchantScreenTest : public CMerchantFixture
{
};

TEST_F(MerchantScreenTest, OpensWithRolledWaresPortraitsAndMoney)
{
    Open("Smith");
    EXPECT_EQ(_screen->GetState(), CWidget::STATE_SHOWN);
    EXPECT_EQ(wares()->GetItem(0), Item("Dagger"));
    EXPECT_EQ(wares()->GetItem(1), Item("Herb"));
    // "Unknown" names no item, and two slots drew nothing.
    for (int slot : {2, 3, 4})
        EXPECT_EQ(wares()->GetItem(slot), nullptr) << slot;
    // Priced at what the merchant asks: 40 x 2.
    EXPECT_EQ(wares()->GetSlot(0)->GetPrice(), 80);
    // Both displays start from the full purses: 500 of the player and the 800 in the smith's
    // script.
    EXPECT_EQ(_screen->GetPlayerCurrency()->GetValue(), 500);
    EXPECT_EQ(_screen->GetMerchantCurrency()->GetValue(), 800);
    EXPECT_EQ(_screen->GetPlayerCharacterSlot()->GetCharacter(), "HERO");
    EXPECT_EQ(_screen->GetMerchantCharacterSlot()->GetCharacter(), "SMITH");
}


// Two swords are held. Moving one leaves 1 in the list and 50 on the table, and moving it back
// restores 2 and 0. Held stays 2, since laying an item on the table does not take it out of the
// inventory.
TEST_F(MerchantScreenTest, DraggingFromTheListToTheTableAndBackMovesOneCopy)
{
    Give("Sword", 2);
    Open("Smith");
    ASSERT_EQ(list()->GetItemListCount(Item("Sword")), 2);

    Drag(TileCentre("Sword"), SlotCentre(playerTable()->GetSlot(2)));
    // The order counts: the item's own pickup sound, the slot taking it, then the item's put-down
    // sound. The later drop on nothing has no slot_in, because no table slot is filled.
    EXPECT_EQ(TakePlayed(), (Sounds{"pickup_sword.ogg", "slot_in.ogg", "putdown_sword.ogg"}));
    EXPECT_EQ(playerTable()->GetItem(2), Item("Sword"));
    // Offered at what the merchant pays: 100 x 0.5.
    EXPECT_EQ(playerTable()->GetCurrencyInItems(), 50);
    EXPECT_EQ(list()->GetItemListCount(Item("Sword")), 1);
    EXPECT_FALSE(_screen->GetCursorSlot()->IsVisible());
    EXPECT_EQ(_screen->GetDraggedItem(), nullptr);

    // Out of the table onto nothing: back to the list.
    Drag(SlotCentre(playerTable()->GetSlot(2)), Nowhere());
    EXPECT_EQ(TakePlayed(), (Sounds{"pickup_sword.ogg", "putdown_sword.ogg"}));
    EXPECT_EQ(playerTable()->GetItemCount(), 0);
    EXPECT_EQ(playerTable()->GetCurrencyInItems(), 0);
    EXPECT_EQ(list()->GetItemListCount(Item("Sword")), 2);
    EXPECT_EQ(Held("Sword"), 2);
}

// With a single copy the whole tile goes away, so GetItemTile gives null. Bringing the sword back
// has to restore the tile with a count of 1.
TEST_F(MerchantScreenTest, TheLastCopyLeavesTheListAndComesBackWhenDroppedOnNothing)
{
    Give("Sword");
    Give("Dagger");
    Open("Smith");

    Drag(TileCentre("Sword"), SlotCentre(playerTable()->GetSlot(0)));
    EXPECT_EQ(list()->GetItemTile(Item("Sword")), nullptr);

    // A list item dropped beside the table goes straight back.
    Drag(TileCentre("Dagger"), Nowhere());
    EXPECT_EQ(list()->GetItemListCount(Item("Dagger")), 1);
    // The dagger must not have slipped into a free slot; "-" stands for an empty one.
    EXPECT_EQ(Names(playerTable()), (std::vector<std::string>{"Sword", "-", "-", "-", "-"}));

    Drag(SlotCentre(playerTable()->GetSlot(0)), Nowhere());
    EXPECT_NE(list()->GetItemTile(Item("Sword")), nullptr);
    EXPECT_EQ(list()->GetItemListCount(Item("Sword")), 1);
}

TEST_F(MerchantScreenTest, DroppingOnAnotherSlotOfTheSameTableSwapsOrMoves)
{
    Give("Sword");
    Give("Dagger");
    Open("Smith");
    Drag(TileCentre("Sword"), SlotCentre(playerTable()->GetSlot(0)));
    Drag(TileCentre("Dagger"), SlotCentre(playerTable()->GetSlot(1)));
    // 50 for the sword and 20 for the dagger make 70. Moves inside the table must leave this sum
    // alone.
    const int value = playerTable()->GetCurrencyInItems();

    // A drop on a filled slot makes the two items change places; the drop on the empty slot 4
    // after it leaves slot 1 empty.
    Drag(SlotCentre(playerTable()->GetSlot(0)), SlotCentre(playerTable()->GetSlot(1)));
    EXPECT_EQ(Names(playerTable()), (std::vector<std::string>{"Dagger", "Sword", "-", "-", "-"}));
    Drag(SlotCentre(playerTable()->GetSlot(1)), SlotCentre(playerTable()->GetSlot(4)));
    EXPECT_EQ(Names(playerTable()), (std::vector<std::string>{"Dagger", "-", "-", "-", "Sword"}));
    EXPECT_EQ(playerTable()->GetCurrencyInItems(), value);
    // Nothing went back to the list on the way.
    EXPECT_EQ(list()->GetItemListCount(Item("Sword")), 0);
}

TEST_F(MerchantScreenTest, WaresGoOnlyToTheMerchantsTableAndComeBackToTheGrid)
{
    Open("Smith");

    // A ware dropped anywhere but on the merchant's table stays where it was.
    Drag(SlotCentre(wares()->GetSlot(0)), SlotCentre(playerTable()->GetSlot(0)));
    Drag(SlotCentre(wares()->GetSlot(0)), Nowhere());
    EXPECT_EQ(wares()->GetItem(0), Item("Dagger"));
    EXPECT_EQ(playerTable()->GetItemCount() + merchantTable()->GetItemCount(), 0);

    Drag(SlotCentre(wares()->GetSlot(0)), SlotCentre(merchantTable()->GetSlot(3)));
    EXPECT_EQ(wares()->GetItem(0), nullptr);
    EXPECT_EQ(merchantTable()->GetItem(3), Item("Dagger"));
    EXPECT_EQ(merchantTable()->GetCurrencyTotal(), 80);
    TakePlayed();

    // Onto the filled slot: the displaced ware goes back to where the new one came from.
    Drag(SlotCentre(wares()->GetSlot(1)), SlotCentre(merchantTable()->GetSlot(3)));
    EXPECT_EQ(wares()->GetItem(1), Item("Dagger"));
    EXPECT_EQ(merchantTable()->GetItem(3), Item("Herb"));
    // The dagger's 80 comes off and the herb's 60 x 1.5 = 90 goes on.
    EXPECT_EQ(merchantTable()->GetCurrencyTotal(), 90);
    // slot_in is heard twice because the swap fills two slots, Herb on the table and Dagger in the
    // grid. The herb's script names no sounds, hence the generic pair.
    EXPECT_EQ(TakePlayed(), (Sounds{"pickup_generic.ogg", "slot_in.ogg", "slot_in.ogg", "putdown_generic.ogg"}));

    // Off the table onto nothing: the first empty ware slot, with sound.
    Drag(SlotCentre(merchantTable()->GetSlot(3)), Nowhere());
    // Herb came from ware slot 1, but the dagger sits there now. Slot 0 has been empty since the
    // dagger first left it.
    EXPECT_EQ(wares()->GetItem(0), Item("Herb"));
    EXPECT_EQ(merchantTable()->GetItemCount(), 0);
    EXPECT_EQ(merchantTable()->GetCurrencyTotal(), 0);
}

TEST_F(MerchantScreenTest, BuyingPaysTheMerchantFromTheMoneyLaidOnTheTable)
{
    Open("Smith");
    Drag(SlotCentre(wares()->GetSlot(0)), SlotCentre(merchantTable()->GetSlot(0)));
    TakePlayed();

    // 0 against 80: the trade button does nothing.
    _screen->OnTrade();
    EXPECT_TRUE(TakePlayed().empty());
    EXPECT_EQ(merchantTable()->GetItem(0), Item("Dagger"));

    // No item of the player's lies on the table, so the whole 80 has to be money. The purse
    // display drops to 500 - 80 = 420 at once.
    Click(Centre(_screen->GetPlayerPayButton()->GetPanel()));
    EXPECT_EQ(playerTable()->GetCurrencyAdditional(), 80);
    EXPECT_EQ(_screen->GetPlayerCurrency()->GetValue(), 420);
    // Laid on the table is not yet paid.
    EXPECT_EQ(player().GetCurrency(), 500);

    // Drops the sounds of paying, so the last sound check sees the trade click alone.
    TakePlayed();
    Click(Centre(_screen->GetTradeButton()->GetPanel()));
    EXPECT_EQ(Held("Dagger"), 1);
    EXPECT_EQ(player().GetCurrency(), 420);
    // The merchant's money and its display must agree after the trade: 800 + 80 = 880.
    EXPECT_EQ(_screen->GetMerchantMoney(), 880);
    EXPECT_EQ(_screen->GetMerchantCurrency()->GetValue(), 880);
    EXPECT_EQ(playerTable()->GetCurrencyTotal() + merchantTable()->GetCurrencyTotal(), 0);
    EXPECT_EQ(merchantTable()->GetItemCount(), 0);
    EXPECT_EQ(TakePlayed(), (Sounds{"Click1.ogg", "trade_complete.ogg"}));
    EXPECT_EQ(list()->GetItemListCount(Item("Dagger")), 1);
}

TEST_F(MerchantScreenTest, SellingForMoneyOnlyTakesTheItemAndGivesTheMerchantsMoney)
{
    Give("Sword");
    Open("Smith");
    Drag(TileCentre("Sword"), SlotCentre(playerTable()->GetSlot(0)));

    // The same rule with the sides reversed: the merchant has to match the sword's 50, and its
    // display falls from 800 to 750.
    _screen->OnMerchantPay();
    EXPECT_EQ(merchantTable()->GetCurrencyAdditional(), 50);
    EXPECT_EQ(_screen->GetMerchantCurrency()->GetValue(), 750);

    _screen->OnTrade();
    EXPECT_EQ(Held("Sword"), 0);
    EXPECT_EQ(player().GetCurrency(), 550);
    EXPECT_EQ(_screen->GetMerchantMoney(), 750);
    EXPECT_EQ(list()->GetItemTile(Item("Sword")), nullptr);
}

// The player's side ends at 50 + 50 + 40 = 140 against 90. The trade goes through, but the extra
// 50 is lost and the 40 laid down is taken in full: 500 - 40 = 460 and 800 + 40 = 840.
TEST_F(MerchantScreenTest, ASurplusOfThePlayersItemsIsNotRefunded)
{
    Give("Sword", 2);
    Open("Smith");
    // Sword 50 against Herb 90: the player lays the 40 that are missing.
    Drag(TileCentre("Sword"), SlotCentre(playerTable()->GetSlot(0)));
    Drag(SlotCentre(wares()->GetSlot(1)), SlotCentre(merchantTable()->GetSlot(0)));
    _screen->OnPlayerPay();
    EXPECT_EQ(playerTable()->GetCurrencyAdditional(), 40);

    // Then a second sword makes the player's side worth more than asked.
    Drag(TileCentre("Sword"), SlotCentre(playerTable()->GetSlot(1)));
    _screen->OnTrade();
    EXPECT_EQ(Held("Sword"), 0);
    EXPECT_EQ(Held("Herb"), 1);
    EXPECT_EQ(player().GetCurrency(), 460);
    EXPECT_EQ(_screen->GetMerchantMoney(), 840);
}

// A trade that fails for lack of room must fail as a whole: both purses, the herbs and the tables
// stay as they were, so the offer can be changed and tried again.
TEST_F(MerchantScreenTest, AWareThePlayerCannotCarryIsNeitherPaidForNorTaken)
{
    // Two herbs fill the stack; a third, bought, would be refused by the inventory.
    Give("Herb", 2);
    Open("Smith");
    Drag(SlotCentre(wares()->GetSlot(1)), SlotCentre(merchantTable()->GetSlot(0)));
    _screen->OnPlayerPay();
    // Without the full 90 on the table OnTrade would have another reason to refuse, and the checks
    // below would say nothing about room.
    ASSERT_EQ(playerTable()->GetCurrencyAdditional(), 90);
    TakePlayed();
    _screen->OnTrade();
    EXPECT_EQ(TakePlayed(), Sounds{"bzzt.ogg"});
    EXPECT_EQ(player().GetCurrency(), 500);
    EXPECT_EQ(_screen->GetMerchantMoney(), 800);
    EXPECT_EQ(Held("Herb"), 2);
    EXPECT_EQ(merchantTable()->GetItem(0), Item("Herb"));
    EXPECT_EQ(playerTable()->GetCurrencyAdditional(), 90) << "the money stays on the table";

    // With one of the player's herbs given in the same trade there is room for it.
    playerTable()->SetItem(0, Item("Herb"));
    // Placing the herb directly on the table makes a slot sound, which must not mix with that of
    // the trade.
    TakePlayed();
    _screen->OnTrade();
    EXPECT_EQ(TakePlayed(), Sounds{"trade_complete.ogg"});
    // 2 held - 1 given + 1 bought = 2, which fits the stack only if the given herb is counted off.
    EXPECT_EQ(Held("Herb"), 2);
    EXPECT_EQ(merchantTable()->GetItemCount(), 0);
}

// Both sides stand at 0, yet equal totals alone do not complete the trade: Stranger stays silent,
// while Giver, whose script sets AcceptsFree, completes it without moving money.
TEST_F(MerchantScreenTest, AnEmptyTradeNeedsAMerchantWhoAcceptsFreeItems)
{
    Open("Stranger");
    _screen->OnTrade();
    EXPECT_TRUE(TakePlayed().empty());

    Open("Giver");
    _screen->OnTrade();
    EXPECT_EQ(TakePlayed(), Sounds{"trade_complete.ogg"});
    EXPECT_EQ(player().GetCurrency(), 500);
}

// Pay with the merchant as the other side: need = other total - payer items.
TEST_F(MerchantScreenTest, PayLaysWhatIsMissingOrAllThereIs)
{
    Give("Sword");
    Open("Smith");
    // Pay settles on a sum instead of adding to the last one: the missing amount, not below 0 and
    // not above purse plus table money. The two together keep their sum, so 100 + 50 becomes 0 +
    // 150.
    struct SCase
    {
        int otherTotal;
        bool swordOnTable; // worth 50
        int tableMoney;
        int purse;
        int expectedPurse;
        int expectedTableMoney;
    };
    // Third row traced: 300 less 50 for the sword leaves 250 to lay, and 500 - 250 = 250 stay in
    // the purse. Last row: 100 are needed and 300 lie there, so 200 go back.
    const SCase cases[] = {
        {40, true, 30, 200, 230, 0},     // the items already cover it: all money back
        {500, false, 50, 100, 0, 150},   // too little: all of it on the table
        {300, true, 0, 500, 250, 250},   // exactly what is missing
        {100, false, 300, 0, 200, 100},  // paying again takes back what is no longer needed
    };
    for (const SCase& c : cases)
    {
        // Clear drops the table's money too, so no row depends on the one before it.
        playerTable()->Clear();
        if (c.swordOnTable)
            playerTable()->SetItem(0, Item("Sword"));
        playerTable()->SetCurrencyAdditional(c.tableMoney);
        _screen->GetPlayerCurrency()->SetValue(c.purse);
        // The merchant's table has no items in this test, so this money alone is the other side's
        // total.
        merchantTable()->SetCurrencyAdditional(c.otherTotal);

        _screen->OnPlayerPay();
        EXPECT_EQ(_screen->GetPlayerCurrency()->GetValue(), c.expectedPurse) << c.otherTotal;
        EXPECT_EQ(playerTable()->GetCurrencyAdditional(), c.expectedTableMoney) << c.otherTotal;
    }
    // The sounds of all rows have gathered here, slot_in of the laid swords among them, so just
    // the last one is compared.
    EXPECT_EQ(TakePlayed().back(), "coins.ogg");
}

TEST_F(MerchantScreenTest, LeavingWithoutTradingChangesNothingAndReleasesTheQueues)
{
    Give("Sword");
    // Counted before Open, so the checks work as differences whatever locks the world already
    // holds.
    const int gameLocks = Locks(GameQueue());
    const int encounterLocks = Locks(EncounterQueue());
    Open("Smith");
    EXPECT_EQ(Locks(GameQueue()), gameLocks + 1);
    EXPECT_EQ(Locks(EncounterQueue()), encounterLocks + 1);

    Drag(TileCentre("Sword"), SlotCentre(playerTable()->GetSlot(0)));
    Drag(SlotCentre(wares()->GetSlot(0)), SlotCentre(merchantTable()->GetSlot(0)));
    _screen->OnPlayerPay();

    // Accept ends the visit while a sword, a dagger and the player's money still lie on the
    // tables; none of it may count as traded.
    Click(Centre(_screen->GetAcceptButton()->GetPanel()));
    EXPECT_EQ(Locks(GameQueue()), gameLocks);
    EXPECT_EQ(Locks(EncounterQueue()), encounterLocks);
    // The locks are compared right after the click, the state only once the screen has had this
    // time to finish hiding.
    step(15);
    EXPECT_EQ(_screen->GetState(), CWidget::STATE_HIDDEN);
    EXPECT_EQ(Held("Sword"), 1);
    EXPECT_EQ(Held("Dagger"), 0);
    EXPECT_EQ(player().GetCurrency(), 500);
}

// The tables empty at once after a trade: a line says what was bought and what was sold, until
// the next visit.
TEST_F(MerchantScreenTest, ATradeSaysWhatWasBoughtAndSold)
{
    Give("Sword");
    Open("Smith");
    // The pointer is used again after the second Open, so the screen has to keep the same text
    // object between visits.
    cocos2d::ui::Text* note = _screen->GetTradeNote();
    ASSERT_NE(note, nullptr);
    EXPECT_FALSE(note->isVisible());
    Drag(TileCentre("Sword"), SlotCentre(playerTable()->GetSlot(0)));
    Drag(SlotCentre(wares()->GetSlot(0)), SlotCentre(merchantTable()->GetSlot(0)));
    // Sword 50 against Dagger 80: 30 in money closes the gap.
    _screen->OnPlayerPay();
    _screen->OnTrade();
    ASSERT_EQ(Held("Dagger"), 1);
    EXPECT_TRUE(note->isVisible());
    // The expected text is built from the same localization keys, item names included, so it does
    // not depend on the wording. The bought line comes before the sold one.
    CLocalizationSystem* texts = CLocalizationSystem::GetInstance();
    EXPECT_EQ(note->getString(), texts->Get("MERCHANT_TRADE_BOUGHT", texts->Get("Dagger")) + "\n" +
                                     texts->Get("MERCHANT_TRADE_SOLD", texts->Get("Sword")));
    Open("Smith");
    EXPECT_FALSE(note->isVisible()) << "a new visit starts without it";
}

TEST_F(MerchantScreenTest, ShowingAgainWhileOpenStartsAFreshVisitWithoutASecondLock)
{
    Give("Sword");
    Open("Smith");
    Drag(TileCentre("Sword"), SlotCentre(playerTable()->GetSlot(0)));
    Drag(SlotCentre(wares()->GetSlot(0)), SlotCentre(merchantTable()->GetSlot(0)));
    // Read after the first Open, so it already includes the visit's own lock; an equal count below
    // means that the second Open added none.
    const int gameLocks = Locks(GameQueue());

    Open("Smith");
    EXPECT_EQ(Locks(GameQueue()), gameLocks);
    EXPECT_EQ(playerTable()->GetItemCount() + merchantTable()->GetItemCount(), 0);
    EXPECT_EQ(wares()->GetItem(0), Item("Dagger"));
    EXPECT_EQ(list()->GetItemListCount(Item("Sword")), 1);
}

TEST_F(MerchantScreenTest, AMerchantWithASpecialExitKeepsTheAcceptButtonDisabled)
{
    Open("Gatekeeper");
    EXPECT_TRUE(_screen->GetAcceptButton()->IsDisabled());
    Click(Centre(_screen->GetAcceptButton()->GetPanel()));
    EXPECT_TRUE(_screen->IsVisible());
    EXPECT_EQ(TakePlayed(), Sounds{"door3.ogg"});
}

TEST_F(MerchantScreenTest, ItemsTheMerchantWillNotTakeAreDisabled)
{
    Give("Sword");
    Give("Dagger");
    Give("Robe");
    Give("Ruby");
    Give("Herb");
    // The disabled list works both ways: a held item named in it must be marked, and one that is
    // not named must be free.
    struct SCase
    {
        const char* merchant;
        std::vector<std::string> disabled;
    };
    // Herbalist has ItemType 'weapon', yet the BuyList of Herb and Robe replaces that rule, so the
    // weapons and even the ruby are marked.
    const SCase cases[] = {
        {"Smith", {"Robe", "Herb"}},                        // weapons and, always, valuables
        {"Swordsmith", {"Dagger", "Robe", "Herb"}},         // its subtype only
        {"Herbalist", {"Sword", "Dagger", "Ruby"}},         // a buy list decides alone
        {"Stranger", {"Sword", "Dagger", "Robe", "Herb"}},  // no item is "undefined": valuables only
    };
    for (const SCase& c : cases)
    {
        // Opens over the visit still running, so the marks of the previous merchant must not
        // survive.
        Open(c.merchant);
        for (const char* name : {"Sword", "Dagger", "Robe", "Ruby", "Herb"})
        {
            const bool expected =
                std::find(c.disabled.begin(), c.disabled.end(), name) != c.disabled.end();
            EXPECT_EQ(list()->IsDisabled(Item(name)), expected) << c.merchant << " " << name;
        }
    }
}

// The smith marks Robe and Herb when a copy is free to offer. Here the only robe is worn and the
// only herb is on the table, so there is nothing left to mark.
TEST_F(MerchantScreenTest, CopiesThatAreAllWornOrOnTheTableAreNotMarked)
{
    Give("Robe");
    Give("Herb");
    player().SetGarb("Robe");
    Open("Smith");
    EXPECT_FALSE(list()->IsDisabled(Item("Robe")));

    // A misc item is not the smith's; with its only copy on the table it is not marked either.
    playerTable()->SetItem(0, Item("Herb"));
    // Works the marks out again, now that the herb was put on the table directly and not by a
    // drag.
    _screen->ShowPlayerItems();
    EXPECT_FALSE(list()->IsDisabled(Item("Herb")));
}

// The filter outlives a visit: the misc button's choice is still there at the next Open. A
// merchant with ItemType 'valuable' overrides it, and the list must follow the screen.
TEST_F(MerchantScreenTest, AValuablesMerchantOpensTheValuablesFilterOthersKeepTheLastOne)
{
    Open("Smith");
    EXPECT_EQ(_screen->GetFilter(), ITEM_TYPE_USABLE);
    _screen->OnMiscButton();
    Open("Smith");
    EXPECT_EQ(_screen->GetFilter(), ITEM_TYPE_MISC);
    Open("Jeweller");
    EXPECT_EQ(_screen->GetFilter(), ITEM_TYPE_VALUABLE);
    EXPECT_EQ(list()->GetFilter(), ITEM_TYPE_VALUABLE);
}

} // namespace trade_test
