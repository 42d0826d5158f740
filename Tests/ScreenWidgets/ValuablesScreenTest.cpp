/*
 * Exercises the valuables screen: the money display, the panel with a slot for each held valuable,
 * and the list of misc items with their use buttons. The fixture binds the screen, gives it the
 * items manager and the player, and borrows its list. Tests give items, open the screen, and press
 * use buttons through the list's own handler. They then compare the tiles, the message line and
 * the inventory, which all have to agree on what was used up.
 */
#include "ScreenFixture.h"

#include <string>

#include "GUI/Widgets/CurrencyWidget.h"
#include "GUI/Widgets/ItemListWidget.h"
#include "GUI/Widgets/ItemSlot.h"
#include "GUI/Widgets/ValuablesWidget.h"

using namespace cocos2d;

namespace
{
class ValuablesScreenTest : public ScreenFixture
{
protected:
    // The list entries are generated only after the screen has its items manager and player. No
    // TearDown is needed here, as the base one detaches the widgets.
    void SetUp() override
    {
        ScreenFixture::SetUp();
        _screen = Bind(new CValuablesWidget(), CValuablesWidget::LAYOUT_FILE);
        _screen->InitItemsManager(&_world->itemsManager);
        _screen->SetPlayer(_player);
        _list = _screen->GetListWidget();
        _list->GenerateItemListEntries();
    }

    // Does not hide first, so a test that reopens the screen calls Hide and steps the scene
    // beforehand.
    void Open()
    {
        _screen->Show();
        step(30);
    }

    // Counts slots, not kinds: three copies of Gem fill three of them.
    int FilledSlots()
    {
        int filled = 0;
        for (CItemSlot* slot : _screen->GetValuableSlots())
            filled += slot->IsEmpty() ? 0 : 1;
        return filled;
    }

    // Reads the inventory itself, independent of what the list shows. The item's slot is still
    // there after the last copy has gone and then reports 0.
    int Held(const std::string& item) { return _world->inventory.GetItemSlot(Item(item))->GetCount(); }

    // Releases the use button of the item's tile.
    void Use(const std::string& item)
    {
        // A failed ASSERT leaves only this helper, not the calling test, whose later checks still
        // run.
        SItemTile* tile = _list->GetItemTile(Item(item));
        ASSERT_NE(tile, nullptr) << item;
        Node* button = _list->GetChildByNameBFS("UseItemButton", tile->node);
        ASSERT_TRUE(button->isVisible()) << item;
        _list->OnUseItem(button, ui::Widget::TouchEventType::ENDED);
    }

    // Gives "none" when the item has no tile or its tile has no caption, so a check fails with a
    // readable value instead of a crash.
    std::string UseWord(const std::string& item)
    {
        SItemTile* tile = _list->GetItemTile(Item(item));
        Node* caption = tile ? _list->GetChildByNameBFS("UseCaption", tile->node) : nullptr;
        return caption ? static_cast<ui::Text*>(caption)->getString() : "none";
    }

    // The line under the description after a use, or "" while it is hidden.
    std::string Said() const
    {
        ui::Text* line = _screen->GetUsedLabel();
        return line != nullptr && line->isVisible() ? line->getString() : std::string();
    }

    // The amount as the tile shows it, such as "x2", or "none" once the tile is gone.
    std::string Amount(const std::string& item)
    {
        SItemTile* tile = _list->GetItemTile(Item(item));
        return tile ? static_cast<ui::Text*>(_list->GetChildByNameBFS("Amount", tile->node))->getString() : "none";
    }

    CValuablesWidget* _screen = nullptr;
    CItemListWidget* _list = nullptr;
};

TEST_F(ValuablesScreenTest, OpeningShowsTheMoneyOneSlotPerValuableAndTheMiscItems)
{
    _player->SetCurrency(123456);
    Give("Gem", 3);
    Give("Potion", 2);
    Give("Sword");
    // Sets a different filter in advance, so the check after opening proves that the screen resets
    // it.
    _list->SetFilter(ITEM_TYPE_WEAPON);

    Open();
    EXPECT_EQ(_screen->GetState(), CWidget::STATE_SHOWN);
    EXPECT_EQ(_screen->GetCurrencyWidget()->GetValue(), 123456);
    EXPECT_EQ(FilledSlots(), 3) << "one slot per held copy";
    EXPECT_EQ(_list->GetFilter(), ITEM_TYPE_MISC) << "the screen always opens on the misc items";
    ASSERT_EQ(_list->GetTiles().size(), 1u);
    EXPECT_EQ(Amount("Potion"), "x2");
    EXPECT_EQ(static_cast<ui::Text*>(_screen->GetChildByName("ValuablesLabel"))->getString(), Text("VALUABLES"));

    // The inventory's five valuables fill the panel; a lost one frees its slot at the next opening.
    Give("Pearl", 2);
    _screen->RefreshValuablePanel();
    EXPECT_EQ(FilledSlots(), 5);
    // One copy of each goes: three gems and two pearls become two and one, hence three filled
    // slots after reopening.
    _player->RemoveItem("Gem");
    _player->RemoveItem("Pearl");
    _screen->Hide();
    step(30);
    Open();
    EXPECT_EQ(FilledSlots(), 3);
}

// Each use says so in a line; the description of the potion stays while one is left and goes with
// the last one, and the next opening starts without the line.
TEST_F(ValuablesScreenTest, DrinkingCountsThePotionDownAndTheLastOneTakesItsTile)
{
    Give("Potion", 2);
    Open();
    EXPECT_EQ(UseWord("Potion"), "Drink");
    // The item has to be current in the list before OnSetItem, which makes it the described one.
    _list->SetCurrentItem(Item("Potion"));
    _screen->OnSetItem();
    EXPECT_EQ(_screen->GetDescribedItem(), Item("Potion"));
    EXPECT_EQ(Said(), "");

    Use("Potion");
    EXPECT_EQ(Amount("Potion"), "x1");
    EXPECT_EQ(Held("Potion"), 1);
    EXPECT_EQ(_sounds->TimesPlayed("drink_potion.ogg"), 1);
    EXPECT_EQ(Said(), "Used: Red Potion.");
    EXPECT_EQ(_screen->GetDescribedItem(), Item("Potion"));

    // Uses the last copy: tile and description go, but the message line stays until the next
    // opening. The sound count covers both uses, so it is 2.
    Use("Potion");
    EXPECT_EQ(Amount("Potion"), "none");
    EXPECT_EQ(Held("Potion"), 0);
    EXPECT_EQ(_sounds->TimesPlayed("drink_potion.ogg"), 2);
    EXPECT_EQ(Said(), "Used: Red Potion.");
    EXPECT_EQ(_screen->GetDescribedItem(), nullptr);

    _screen->Hide();
    step(30);
    Open();
    EXPECT_EQ(Said(), "");
}

// Potion, Chest and Key are all misc items, hence three tiles at first. Opening the Chest uses up
// the Chest and its paired Key, so 3 - 2 = 1 tile is left, and the untouched Potion must still
// show "x1" in the rebuilt list.
TEST_F(ValuablesScreenTest, OpeningAnOpenableItemRebuildsTheWholeList)
{
    Give("Potion");
    Give("Chest");
    Give("Key");
    Open();
    ASSERT_EQ(_list->GetTiles().size(), 3u);

    EXPECT_EQ(UseWord("Chest"), "Open it");
    Use("Chest");
    EXPECT_EQ(Said(), "Opened: Old Chest.");
    EXPECT_EQ(Held("Chest"), 0);
    EXPECT_EQ(Held("Key"), 0) << "the key goes with the chest";
    EXPECT_EQ(_list->GetTiles().size(), 1u);
    EXPECT_EQ(Amount("Potion"), "x1");
    EXPECT_EQ(_sounds->TimesPlayed("drink_potion.ogg"), 0);
}
} // namespace
