/*
 * Drives the crucible screen with button calls, clicks and drags, and checks that it agrees with
 * the crucible behind it, the item list, and the player's inventory and money. The screen is given
 * a pointer to the test's own crucible, so a test can write to it directly and read it back after
 * a gesture. Loading and unloading change the list's counts alone; the inventory and the money
 * change at the burn. A usual test gives items, opens the screen, picks a list tab, drags, then
 * reads slots, counts and glows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CraftingWidgets/CraftingFixture.h"
#include "GUI/Widgets/ButtonWidget.h"
#include "GUI/Widgets/CharacterSlot.h"
#include "GUI/Widgets/CrucibleDeviceSlot.h"
#include "GUI/Widgets/CrucibleDeviceWidget.h"
#include "GUI/Widgets/CrucibleWidget.h"
#include "GUI/Widgets/CurrencyWidget.h"
#include "GUI/Widgets/CursorItemSlot.h"
#include "GUI/Widgets/InfoWidget.h"
#include "GUI/Widgets/ItemSlotGlow.h"

namespace crafting_test {

// The helpers look up tiles and slots afresh on each call and keep no pointers, because loading
// the last copy of an item takes its tile out of the list.
class CrucibleScreenTest : public CCraftingFixture
{
protected:
    // The base fixture is set up before its helpers are used. The screen gets its crucible before
    // the first Show, and the money checks in the tests below count from these 100 coins.
    void SetUp() override
    {
        CCraftingFixture::SetUp();
        _screen = BindScreen(new CCrucibleWidget(), CCrucibleWidget::LAYOUT_FILE);
        _screen->InitCrucible(&_crucible);
        SetMoney(100);
    }

    // Opens the screen and lets its show animation end.
    void Open()
    {
        _screen->Show();
        step(15);
        // Drops the sounds of the opening, so that the next TakePlayed returns only what the
        // test's own gestures played.
        TakePlayed();
    }

    CItemListWidget* list() { return _screen->GetListWidget(); }
    CCrucibleDeviceWidget* device() { return _screen->GetDeviceWidget(); }
    CCrucibleDeviceSlot* slot(unsigned int index) { return device()->GetSlot(index); }
    // The centre is worked out at the moment of the call, so the item needs a tile on show by
    // then; tests switch to its tab first.
    cocos2d::Vec2 Tile(const std::string& item) { return TileCentre(list(), item); }
    cocos2d::Vec2 Slot(unsigned int index) { return SlotCentre(slot(index)); }

    // The crucible's slots as names, "-" for an empty one; the screen's slots must agree.
    Names Contents()
    {
        Names names;
        for (unsigned int index = 0; index < CCrucible::SlotCount; ++index)
        {
            // Compared by pointer, so an equal name is not enough. A mismatch is reported without
            // ending the loop, and the full list of names still comes back for the caller's own
            // check.
            CItem* item = _crucible.GetItem(index);
            EXPECT_EQ(device()->GetItem(index), item) << "slot " << index;
            names.push_back(item != nullptr ? item->GetName() : "-");
        }
        return names;
    }

    // A glow coming in or standing; one that is going out no longer counts.
    static bool On(CWidget* glow)
    {
        // Counting a glow that is still coming in lets tests check it right after a drop, without
        // waiting for its animation.
        return glow->GetState() == CWidget::STATE_SHOWING || glow->GetState() == CWidget::STATE_SHOWN;
    }

    // Which glow a slot shows: "blue", "orange" or "" for none.
    std::string Glow(unsigned int index)
    {
        // Both glows are read because a slot that changes colour can have one fading out while the
        // other comes in. Both on at once is a failure.
        const bool blue = On(slot(index)->GetBlueGlow());
        const bool orange = On(slot(index)->GetOrangeGlow());
        EXPECT_FALSE(blue && orange) << "slot " << index;
        return blue ? "blue" : orange ? "orange" : "";
    }

    // The key tells the stage of the screen: the pre-burn key until a burn has gone through, the
    // post-burn key after it.
    std::string InfoKey() { return _screen->GetInfoPanel()->GetInfoKey(); }

    CCrucibleWidget* _screen = nullptr;
};

// The leftovers go straight into the crucible before Show, so the reset can only come from the
// opening. The player is given a sulfur because the sulfur button is disabled when none is held,
// and here it must be enabled.
TEST_F(CrucibleScreenTest, EachOpeningStartsFromAnEmptyCrucibleWithTheButtonsEnabled)
{
    Give("Sulfur");
    // Left over from an earlier opening.
    _crucible.SetItem(Item("Herb"), 2);
    *_crucible.GetCurrencyPtr() = 30;
    _crucible.AddSulfur();
    // A burn leaves these two buttons disabled, so the next opening has to enable them again.
    _screen->GetBurnButton()->Disable();
    _screen->GetCurrencyButton()->Disable();

    Open();
    EXPECT_EQ(_screen->GetState(), CWidget::STATE_SHOWN);
    EXPECT_EQ(Contents(), (Names{"-", "-", "-", "-"}));
    EXPECT_EQ(*_crucible.GetCurrencyPtr(), 0);
    EXPECT_FALSE(_crucible.HasSulfur());
    EXPECT_FALSE(_screen->GetSulfurIcon()->isVisible());
    EXPECT_FALSE(_screen->GetBurnButton()->IsDisabled());
    EXPECT_FALSE(_screen->GetCurrencyButton()->IsDisabled());
    EXPECT_FALSE(_screen->GetSulfurButton()->IsDisabled());
    EXPECT_EQ(InfoKey(), "CRUCIBLE_INFO_PRE_BURN");
    // The 30 leftover coins were never taken from the player, so clearing them pays nothing back
    // and the display shows 100.
    EXPECT_EQ(_screen->GetPlayerCurrency()->GetValue(), 100);
    EXPECT_EQ(_screen->GetPlayerCharacterSlot()->GetCharacter(), "HERO");
    EXPECT_EQ(_screen->GetInfoPanel()->GetType(), DECORATION_CRUCIBLE);
}

TEST_F(CrucibleScreenTest, IndestructibleItemsAreDisabledAndCannotBeDragged)
{
    Give("Relic");
    Give("Dagger");
    Open();
    EXPECT_TRUE(list()->IsDisabled(Item("Relic")));
    // The dagger is the counter-check: disabling goes by item, not by list.
    EXPECT_FALSE(list()->IsDisabled(Item("Dagger")));

    Drag(Tile("Relic"), Slot(0));
    EXPECT_EQ(Contents(), (Names{"-", "-", "-", "-"}));
    EXPECT_EQ(list()->GetItemListCount(Item("Relic")), 1);
    // Not even a pickup sound was played, so the drag was refused at its start and not at the
    // drop.
    EXPECT_TRUE(TakePlayed().empty());
}

// Takes one of two daggers into slot 1 and out again. The list counts the copies outside the
// crucible, so it goes from 2 to 1 and back to 2, while the inventory holds 2 throughout.
TEST_F(CrucibleScreenTest, ItemsGoFromTheListIntoASlotAndBack)
{
    Give("Dagger", 2);
    Open();

    Drag(Tile("Dagger"), Slot(1));
    EXPECT_EQ(TakePlayed(), (Sounds{"pickup_sword.ogg", "slot_in.ogg", "putdown_sword.ogg"}));
    EXPECT_EQ(Contents(), (Names{"-", "Dagger", "-", "-"}));
    EXPECT_EQ(slot(1)->GetPrice(), 40);
    EXPECT_EQ(_crucible.GetTotalCost(), 40);
    EXPECT_EQ(list()->GetItemListCount(Item("Dagger")), 1);
    EXPECT_EQ(Glow(1), "blue");
    EXPECT_EQ(Glow(0), "");
    EXPECT_FALSE(_screen->GetCursorSlot()->IsVisible());
    // With no drag under way the source slot is -1. A value left standing here would mean the drop
    // had not been wound up.
    EXPECT_EQ(_screen->GetSourceSlot(), -1);

    // Out of the crucible onto nothing: back to the list.
    Drag(Slot(1), Nowhere());
    EXPECT_EQ(Contents(), (Names{"-", "-", "-", "-"}));
    EXPECT_EQ(list()->GetItemListCount(Item("Dagger")), 2);
    EXPECT_EQ(Glow(1), "");
    // Nothing left the inventory.
    EXPECT_EQ(Held("Dagger"), 2);
}

TEST_F(CrucibleScreenTest, DropsOnFilledSlotsReturnOrSwapTheirItems)
{
    Give("Dagger");
    Give("Herb");
    Give("Ruby");
    Open();
    // The filter is set by hand so that the missing tile below is due to the last copy being
    // loaded, not to another tab being open.
    list()->SetFilter(ITEM_TYPE_USABLE);
    Drag(Tile("Dagger"), Slot(0));
    EXPECT_EQ(list()->GetItemTile(Item("Dagger")), nullptr) << "the last copy leaves the list";

    // A list item onto a filled slot sends the slot's item back.
    _screen->OnMiscButton();
    Drag(Tile("Herb"), Slot(0));
    EXPECT_EQ(Contents(), (Names{"Herb", "-", "-", "-"}));
    // The count of the returned dagger can be read although the misc tab is the one open.
    EXPECT_EQ(list()->GetItemListCount(Item("Dagger")), 1);

    _screen->OnValuablesButton();
    Drag(Tile("Ruby"), Slot(3));
    EXPECT_EQ(Contents(), (Names{"Herb", "-", "-", "Ruby"}));

    // Slot onto a filled slot swaps, onto an empty one moves, onto itself changes nothing.
    Drag(Slot(0), Slot(3));
    EXPECT_EQ(Contents(), (Names{"Ruby", "-", "-", "Herb"}));
    Drag(Slot(3), Slot(2));
    EXPECT_EQ(Contents(), (Names{"Ruby", "-", "Herb", "-"}));
    Drag(Slot(2), Slot(2));
    EXPECT_EQ(Contents(), (Names{"Ruby", "-", "Herb", "-"}));
    // Ruby at 2000 and Herb at 10 make 2010. The displaced dagger, worth 40, must no longer be in
    // the sum, which would then be 2050.
    EXPECT_EQ(_crucible.GetTotalCost(), 2010);
}

// Sulfur is a flag of the crucible and not a slot item, so slot 2 stays empty after the drop. Two
// are given so that refusing the second cannot be mistaken for having none left.
TEST_F(CrucibleScreenTest, SulfurDroppedOnTheCrucibleLoadsItWithoutTakingASlot)
{
    Give("Sulfur", 2);
    Give("Dagger", 2);
    Open();
    Drag(Tile("Dagger"), Slot(0));
    _screen->OnMiscButton();

    Drag(Tile("Sulfur"), Slot(2));
    EXPECT_TRUE(_crucible.HasSulfur());
    EXPECT_EQ(Contents(), (Names{"Dagger", "-", "-", "-"}));
    EXPECT_EQ(list()->GetItemListCount(Item("Sulfur")), 1);
    EXPECT_TRUE(_screen->GetSulfurIcon()->isVisible());
    EXPECT_TRUE(On(device()->GetFurnaceGlow()));
    // The filled slot turns orange at once; the empty ones do not glow.
    EXPECT_EQ(Glow(0), "orange");
    EXPECT_EQ(Glow(1), "");

    // A second sulfur is refused and goes back.
    Drag(Tile("Sulfur"), Slot(1));
    // Still 1: of the two, one is loaded and one listed, so the refused copy was neither lost nor
    // counted twice.
    EXPECT_EQ(list()->GetItemListCount(Item("Sulfur")), 1);
    EXPECT_EQ(Contents(), (Names{"Dagger", "-", "-", "-"}));

    // A slot filled later glows orange too.
    _screen->OnUsefulItemsButton();
    Drag(Tile("Dagger"), Slot(3));
    EXPECT_EQ(Glow(3), "orange");
}

// Loading the only copy brings its list count to zero and removes the tile, while the inventory
// still holds 1.
TEST_F(CrucibleScreenTest, TheLastSulfurLeavesTheListWhenLoaded)
{
    Give("Sulfur");
    // Cancelling spends nothing, so the one sulfur serves both ways of loading it.
    for (bool byButton : {false, true})
    {
        SCOPED_TRACE(byButton ? "sulfur button" : "drop");
        Open();
        _screen->OnMiscButton();
        if (byButton)
            _screen->OnSulfur();
        else
            Drag(Tile("Sulfur"), Slot(0));
        EXPECT_TRUE(_crucible.HasSulfur());
        EXPECT_EQ(list()->GetItemTile(Item("Sulfur")), nullptr);
        EXPECT_EQ(Held("Sulfur"), 1);
        _screen->OnCancel();
        // The hide has to end before the next round opens the screen again; that opening also
        // takes the loaded sulfur out.
        step(30);
    }
}

TEST_F(CrucibleScreenTest, TheSulfurButtonTogglesAndNeedsSulfur)
{
    // Each key gets a text of its own, so the caption shows which of the two the button is using.
    UseTexts("KEY,NOTE,ENG\nLAYOUT_SULFUR_ADD,,Add sulphur\nLAYOUT_SULFUR_REMOVE,,Remove sulphur\n");
    // A missing or differently typed node gives a marker text, so a changed layout fails the
    // comparison instead of crashing on a null pointer.
    auto caption = [this]() {
        auto* text = dynamic_cast<cocos2d::ui::Text*>(_screen->GetSulfurButton()->GetRootNode()->getChildByName("Caption"));
        return text != nullptr ? text->getString() : std::string("<no caption>");
    };
    Open();
    EXPECT_TRUE(_screen->GetSulfurButton()->IsDisabled());
    // Called directly, past the disabled button: the handler itself must also do nothing when no
    // sulfur is held.
    _screen->OnSulfur();
    EXPECT_FALSE(_crucible.HasSulfur());

    _screen->OnCancel();
    step(30);
    // Given while the screen is closed; the next opening finds the sulfur and enables the button.
    Give("Sulfur", 2);
    Give("Dagger");
    Open();
    Drag(Tile("Dagger"), Slot(1));
    _screen->OnMiscButton();
    // Two child nodes mark the button's state: Background shows while sulfur can be added,
    // Subtract while it can be removed.
    cocos2d::Node* button = _screen->GetSulfurButton()->GetRootNode();
    EXPECT_FALSE(_screen->GetSulfurButton()->IsDisabled());
    EXPECT_TRUE(button->getChildByName("Background")->isVisible());
    EXPECT_FALSE(button->getChildByName("Subtract")->isVisible());
    EXPECT_EQ(caption(), "Add sulphur");

    Click(_screen->GetSulfurButton());
    EXPECT_EQ(caption(), "Remove sulphur");
    EXPECT_TRUE(_crucible.HasSulfur());
    EXPECT_EQ(list()->GetItemListCount(Item("Sulfur")), 1);
    EXPECT_EQ(Glow(1), "orange");
    EXPECT_FALSE(button->getChildByName("Background")->isVisible());
    EXPECT_TRUE(button->getChildByName("Subtract")->isVisible());

    Click(_screen->GetSulfurButton());
    EXPECT_FALSE(_crucible.HasSulfur());
    EXPECT_FALSE(_screen->GetSulfurIcon()->isVisible());
    EXPECT_EQ(list()->GetItemListCount(Item("Sulfur")), 2);
    EXPECT_EQ(Glow(1), "blue");
    // The icon goes at once, but the furnace glow has to fade out, so it is checked after these
    // steps.
    step(30);
    EXPECT_FALSE(device()->GetFurnaceGlow()->IsVisible());
    EXPECT_TRUE(button->getChildByName("Background")->isVisible());
    EXPECT_EQ(caption(), "Add sulphur");
    // Nothing left the inventory.
    EXPECT_EQ(Held("Sulfur"), 2);
}

// With nothing loaded the total is 0 and OnBurn changes nothing; a single coin makes it 1 and the
// burn runs. The herb is held but never loaded, so it must survive the burn.
TEST_F(CrucibleScreenTest, ABurnNeedsATotalOfAtLeastOneAndHappensOncePerOpening)
{
    Give("Herb");
    Open();
    _screen->OnBurn();
    EXPECT_EQ(InfoKey(), "CRUCIBLE_INFO_PRE_BURN");
    EXPECT_FALSE(_screen->GetBurnButton()->IsDisabled());
    EXPECT_EQ(player().GetCurrency(), 100);

    // One coin alone is enough; a low roll without sulfur gives nothing back.
    *_crucible.GetCurrencyPtr() = 1;
    SeedRoll(1, 32);
    Click(_screen->GetBurnButton());
    EXPECT_EQ(InfoKey(), "CRUCIBLE_INFO_POST_BURN");
    // The coin is taken from the player at the burn: 100 - 1 = 99.
    EXPECT_EQ(player().GetCurrency(), 99);
    EXPECT_EQ(Contents(), (Names{"-", "-", "-", "-"}));
    EXPECT_TRUE(_screen->GetBurnButton()->IsDisabled());
    EXPECT_TRUE(_screen->GetCurrencyButton()->IsDisabled());
    EXPECT_EQ(Held("Herb"), 1);

    // The disabled burn button only plays its disabled sound.
    TakePlayed();
    Click(_screen->GetBurnButton());
    EXPECT_EQ(TakePlayed(), (Sounds{"door3.ogg"}));
    EXPECT_EQ(player().GetCurrency(), 99);

    // Reopening enables both buttons again.
    _screen->OnCancel();
    step(30);
    Open();
    EXPECT_FALSE(_screen->GetBurnButton()->IsDisabled());
    EXPECT_FALSE(_screen->GetCurrencyButton()->IsDisabled());
}

TEST_F(CrucibleScreenTest, ARewardItemShowsInASlotAndTheSulfurIsSpent)
{
    Give("Herb");
    Give("Sulfur");
    Open();
    _screen->OnMiscButton();
    Drag(Tile("Herb"), Slot(2));
    Drag(Tile("Sulfur"), Slot(0));
    // With sulfur a low roll on a small total falls through to the potion.
    SeedRoll(1, 24);
    _screen->OnBurn();

    // The reward lies in slot 0 although the herb was in slot 2. It is already in the inventory
    // too, as the count below shows.
    EXPECT_EQ(Contents(), (Names{"HealingPotion", "-", "-", "-"}));
    EXPECT_EQ(Held("Herb"), 0);
    EXPECT_EQ(Held("Sulfur"), 0);
    EXPECT_EQ(Held("HealingPotion"), 1);
    EXPECT_FALSE(_crucible.HasSulfur());
    EXPECT_FALSE(_screen->GetSulfurIcon()->isVisible());
    // The only sulfur has been spent, so there is none left to load. The reward glows blue because
    // orange needs loaded sulfur.
    EXPECT_TRUE(_screen->GetSulfurButton()->IsDisabled());
    EXPECT_EQ(Glow(0), "blue");

    // The reward can be taken back to the list.
    Drag(Slot(0), Nowhere());
    EXPECT_EQ(Contents(), (Names{"-", "-", "-", "-"}));
    // The burn already added the potion to the inventory, so taking it out of the slot only gives
    // it its place in the list.
    EXPECT_EQ(list()->GetItemListCount(Item("HealingPotion")), 1);
    EXPECT_NE(list()->GetItemTile(Item("HealingPotion")), nullptr);
}

TEST_F(CrucibleScreenTest, CoinsWonShowInTheCrucibleAndAreLeftOutOfThePlayersDisplay)
{
    Give("Ruby");
    Open();
    _screen->OnValuablesButton();
    Drag(Tile("Ruby"), Slot(0));
    // A high roll on a total of 2000 pays out coins.
    SeedRoll(80, 99);
    _screen->OnBurn();

    // The payout varies from 30 to 49, so the checks below use the sum actually won.
    const int won = *_crucible.GetCurrencyPtr();
    EXPECT_GE(won, 30);
    EXPECT_LT(won, 50);
    EXPECT_EQ(player().GetCurrency(), 100 + won);
    EXPECT_EQ(device()->GetCurrencyAdded()->GetValue(), won);
    // The player already owns the winnings, but the display leaves out what lies in the crucible:
    // with 35 won the money is 135 and the display shows 135 - 35 = 100.
    EXPECT_EQ(_screen->GetPlayerCurrency()->GetValue(), 100);
    EXPECT_EQ(Contents(), (Names{"-", "-", "-", "-"}));
    EXPECT_EQ(Held("Ruby"), 0);
}

TEST_F(CrucibleScreenTest, CancellingLeavesTheInventoryAndTheMoneyAlone)
{
    Give("Dagger");
    Give("Sulfur");
    Open();
    Drag(Tile("Dagger"), Slot(0));
    _screen->OnSulfur();
    *_crucible.GetCurrencyPtr() = 60;
    // The coins were written past the screen, so its display has to be refreshed by hand.
    device()->RefreshCurrency(&_crucible);
    EXPECT_EQ(device()->GetCurrencyAdded()->GetValue(), 60);

    Click(_screen->GetCancelButton());
    // Slots and coins are emptied on the click itself, while the screen still needs the steps
    // below to hide.
    EXPECT_EQ(Contents(), (Names{"-", "-", "-", "-"}));
    EXPECT_EQ(*_crucible.GetCurrencyPtr(), 0);
    EXPECT_EQ(device()->GetCurrencyAdded()->GetValue(), 0);
    EXPECT_EQ(Held("Dagger"), 1);
    EXPECT_EQ(Held("Sulfur"), 1);
    // Coins in the crucible are not taken from the player before a burn, so cancelling has nothing
    // to pay back.
    EXPECT_EQ(player().GetCurrency(), 100);
    step(30);
    EXPECT_EQ(_screen->GetState(), CWidget::STATE_HIDDEN);

    // The sulfur still loaded is taken out by the next opening.
    Open();
    EXPECT_FALSE(_crucible.HasSulfur());
    _screen->OnMiscButton();
    EXPECT_EQ(list()->GetItemListCount(Item("Sulfur")), 1);
}

} // namespace crafting_test
