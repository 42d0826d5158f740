/*
 * Drives the amalgamation screen with drags and clicks and compares it with the device behind it.
 * Open shows the screen, lets it settle and drops the opening sounds, so that a test hears what
 * its own steps play. Contents reads the device's slots and checks on the way that the screen
 * shows the same items. The tests follow items from the list into slots and back, through one
 * amalgamation, and through closing and reopening.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CraftingWidgets/CraftingFixture.h"
#include "GUI/Widgets/AmaDeviceWidget.h"
#include "GUI/Widgets/ButtonWidget.h"
#include "GUI/Widgets/CharacterSlot.h"
#include "GUI/Widgets/CurrencyWidget.h"
#include "GUI/Widgets/CursorItemSlot.h"
#include "GUI/Widgets/InfoWidget.h"

namespace crafting_test {

class AmaDeviceScreenTest : public CCraftingFixture
{
protected:
    void SetUp() override
    {
        // The base has to run first, since it starts the world and connects the device to the
        // player that the screen then uses.
        CCraftingFixture::SetUp();
        _screen = BindScreen(new CAmaDeviceWidget(), CAmaDeviceWidget::LAYOUT_FILE);
        _screen->InitAmalgamationDevice(&_device);
        SetMoney(12345);
    }

    void Open()
    {
        _screen->Show();
        step(15);
        TakePlayed();
    }

    void Close()
    {
        _screen->OnCancel();
        step(30);
    }

    CItemListWidget* list() { return _screen->GetListWidget(); }
    cocos2d::Vec2 Tile(const std::string& item) { return TileCentre(list(), item); }
    cocos2d::Vec2 Slot(unsigned int index) { return SlotCentre(_screen->GetSlot(index)); }

    // The device's slots as names, "-" for an empty one; the screen's slots must agree.
    Names Contents()
    {
        Names names;
        for (unsigned int index = 0; index < CAmalgamationDevice::SlotCount; ++index)
        {
            CItem* item = _device.GetItem(index);
            EXPECT_EQ(_screen->GetItem(index), item) << "slot " << index;
            names.push_back(item != nullptr ? item->GetName() : "-");
        }
        return names;
    }

    std::string InfoKey() { return _screen->GetInfoPanel()->GetInfoKey(); }

    CAmaDeviceWidget* _screen = nullptr;
};

TEST_F(AmaDeviceScreenTest, EachOpeningStartsFromAnEmptyDevice)
{
    // The device is filled and the button disabled before the opening, so the checks below fail
    // unless showing the screen resets both.
    _device.SetItem(Item("Herb"), 1);
    _screen->GetAmalgamateButton()->Disable();

    Open();
    EXPECT_EQ(_screen->GetState(), CWidget::STATE_SHOWN);
    EXPECT_EQ(Contents(), (Names{"-", "-", "-"}));
    EXPECT_FALSE(_screen->GetAmalgamateButton()->IsDisabled());
    EXPECT_EQ(InfoKey(), "AMALGAMATION_INFO_START");
    EXPECT_EQ(_screen->GetPlayerCurrency()->GetValue(), 12345);
    EXPECT_EQ(_screen->GetPlayerCharacterSlot()->GetCharacter(), "HERO");
    EXPECT_EQ(_screen->GetInfoPanel()->GetType(), DECORATION_AMALGAMATION);
}

TEST_F(AmaDeviceScreenTest, ListItemsFillSlotsAndComeBack)
{
    Give("Dagger", 2);
    Give("Relic");
    Open();
    EXPECT_TRUE(list()->IsDisabled(Item("Relic")));
    // The Relic is not destructible, so its tile is disabled and the drag moves nothing.
    Drag(Tile("Relic"), Slot(0));
    EXPECT_EQ(Contents(), (Names{"-", "-", "-"}));

    Drag(Tile("Dagger"), Slot(1));
    // Covers all sounds since the opening, so it also shows that the refused Relic drag was
    // silent.
    EXPECT_EQ(TakePlayed(), (Sounds{"pickup_sword.ogg", "slot_in.ogg", "putdown_sword.ogg"}));
    EXPECT_EQ(Contents(), (Names{"-", "Dagger", "-"}));
    EXPECT_EQ(_screen->GetSlot(1)->GetPrice(), 40);
    // One of the two Daggers now lies in the slot, and the list counts what is left.
    EXPECT_EQ(list()->GetItemListCount(Item("Dagger")), 1);
    EXPECT_FALSE(_screen->GetCursorSlot()->IsVisible());

    // Beside the device a list item goes straight back.
    Drag(Tile("Dagger"), Nowhere());
    EXPECT_EQ(list()->GetItemListCount(Item("Dagger")), 1);

    Drag(Slot(1), Nowhere());
    EXPECT_EQ(Contents(), (Names{"-", "-", "-"}));
    EXPECT_EQ(list()->GetItemListCount(Item("Dagger")), 2);
    // Moving items between list and slots does not touch the inventory, which holds both copies
    // throughout.
    EXPECT_EQ(Held("Dagger"), 2);
}

TEST_F(AmaDeviceScreenTest, DropsOnFilledSlotsReturnOrSwapTheirItems)
{
    Give("Dagger");
    Give("LightningWand");
    Give("Herb");
    Open();
    Drag(Tile("Dagger"), Slot(0));
    EXPECT_EQ(list()->GetItemTile(Item("Dagger")), nullptr) << "the last copy leaves the list";

    // Dropping a list item on a filled slot sends the old item back to the list, where its tile
    // appears again.
    Drag(Tile("LightningWand"), Slot(0));
    EXPECT_EQ(Contents(), (Names{"LightningWand", "-", "-"}));
    EXPECT_EQ(list()->GetItemListCount(Item("Dagger")), 1);
    EXPECT_NE(list()->GetItemTile(Item("Dagger")), nullptr);

    Drag(Tile("Dagger"), Slot(2));
    // Between two filled slots the items change places. The next drag goes to an empty slot and
    // just moves the wand, and a drop on its own slot changes nothing.
    Drag(Slot(0), Slot(2));
    EXPECT_EQ(Contents(), (Names{"Dagger", "-", "LightningWand"}));
    Drag(Slot(2), Slot(1));
    EXPECT_EQ(Contents(), (Names{"Dagger", "LightningWand", "-"}));
    Drag(Slot(1), Slot(1));
    EXPECT_EQ(Contents(), (Names{"Dagger", "LightningWand", "-"}));
}

TEST_F(AmaDeviceScreenTest, AmalgamationNeedsTwoItemsAndHappensOncePerOpening)
{
    Give("Dagger");
    Give("LightningWand");
    Give("Herb");
    Open();
    Drag(Tile("Dagger"), Slot(1));
    // With a single item the click has no effect: the slot, the message and the button stay as
    // they were.
    Click(_screen->GetAmalgamateButton());
    EXPECT_EQ(Contents(), (Names{"-", "Dagger", "-"}));
    EXPECT_FALSE(_screen->GetAmalgamateButton()->IsDisabled());
    EXPECT_EQ(InfoKey(), "AMALGAMATION_INFO_START");

    Drag(Tile("LightningWand"), Slot(0));
    // The list has to be switched before the Herb, a misc item, can be dragged, because Tile looks
    // for a tile in the list as shown.
    _screen->OnMiscButton();
    Drag(Tile("Herb"), Slot(2));
    // The wand in slot 0 and the Dagger in slot 1 make the DaggerOfDeftness, which lands in slot 0
    // and leaves slot 1 empty.
    Click(_screen->GetAmalgamateButton());
    // The recipe used the two weapons; the herb stays where it was.
    EXPECT_EQ(Contents(), (Names{"DaggerOfDeftness", "-", "Herb"}));
    EXPECT_EQ(Held("Dagger"), 0);
    EXPECT_EQ(Held("LightningWand"), 0);
    // The result is in the inventory as soon as it is made, while it still lies in the slot.
    EXPECT_EQ(Held("DaggerOfDeftness"), 1);
    EXPECT_EQ(Held("Herb"), 1);
    EXPECT_EQ(InfoKey(), "AMALGAMATION_INFO_GENERIC");
    EXPECT_TRUE(_screen->GetAmalgamateButton()->IsDisabled());

    // The result can be taken back to the list, which then shows it.
    _screen->OnUsefulItemsButton();
    Drag(Slot(0), Nowhere());
    EXPECT_EQ(Contents(), (Names{"-", "-", "Herb"}));
    EXPECT_NE(list()->GetItemTile(Item("DaggerOfDeftness")), nullptr);
    EXPECT_EQ(list()->GetItemListCount(Item("DaggerOfDeftness")), 1);

    // Reopening empties the device, keeps the last message and enables the button again.
    Close();
    // Closing with the Herb still in its slot does not cost the player the Herb.
    EXPECT_EQ(Held("Herb"), 1);
    Open();
    EXPECT_EQ(Contents(), (Names{"-", "-", "-"}));
    EXPECT_EQ(InfoKey(), "AMALGAMATION_INFO_GENERIC");
    EXPECT_FALSE(_screen->GetAmalgamateButton()->IsDisabled());
}

TEST_F(AmaDeviceScreenTest, CancelDisappearsAtOnceAndReleasesTheQueues)
{
    Open();
    EXPECT_EQ(Locks(GameQueue()), 1);
    EXPECT_EQ(Locks(EncounterQueue()), 1);

    Click(_screen->GetCancelButton());
    // Checked before any step: the screen vanishes and both queues are free at once, while the
    // hidden state is expected after the steps below.
    EXPECT_FALSE(_screen->GetRootNode()->isVisible());
    EXPECT_EQ(Locks(GameQueue()), 0);
    EXPECT_EQ(Locks(EncounterQueue()), 0);
    step(30);
    EXPECT_EQ(_screen->GetState(), CWidget::STATE_HIDDEN);
}

} // namespace crafting_test
