/*
 * Prepares a merchant screen for tests and gives short ways to its list, its trade tables and its
 * wares. SetUp binds the screen and gives the player 500 in currency; a test then calls Open with
 * a merchant's name once its goods are ready. SlotCentre, TileCentre and Nowhere supply the points
 * for simulated touches.
 */
#pragma once

#include <string>
#include <vector>

#include "GUI/Widgets/ButtonWidget.h"
#include "GUI/Widgets/CharacterSlot.h"
#include "GUI/Widgets/CurrencyWidget.h"
#include "GUI/Widgets/CursorItemSlot.h"
#include "GUI/Widgets/DraggableItemSlot.h"
#include "GUI/Widgets/Merchant/MerchantTradeWidget.h"
#include "GUI/Widgets/Merchant/MerchantWidget.h"
#include "GUI/Widgets/Merchant/PlayerTradeWidget.h"
#include "GUI/Widgets/Merchant/WaresWidget.h"
#include "TradeWidgets/TradeFixture.h"

namespace trade_test {

using Sounds = std::vector<std::string>;

// The merchant screen bound to its layout and wired as the main scene wires it.
class CMerchantFixture : public CTradeFixture
{
protected:
    void SetUp() override
    {
        CTradeFixture::SetUp();
        _screen = BindScreen(new CMerchantWidget(), CMerchantWidget::LAYOUT_FILE);
        _screen->InitTableLabels();
        player().SetCurrency(500);
    }

    // Opens the screen and lets its show animation end.
    void Open(const std::string& merchant)
    {
        _screen->Show(Merchant(merchant));
        step(15);
        TakePlayed();
    }

    CItemListWidget* list() { return _screen->GetListWidget(); }
    CPlayerTradeWidget* playerTable() { return _screen->GetPlayerTradeWidget(); }
    CMerchantTradeWidget* merchantTable() { return _screen->GetMerchantTradeWidget(); }
    CWaresWidget* wares() { return _screen->GetWaresWidget(); }

    static cocos2d::Vec2 SlotCentre(CDraggableItemSlot* slot) { return Centre(slot->GetPanel()); }
    // The item needs a tile in the list under the current filter. EXPECT_NE is used because the
    // ASSERT macros work only in functions that return void.
    cocos2d::Vec2 TileCentre(const std::string& item)
    {
        SItemTile* tile = list()->GetItemTile(Item(item));
        EXPECT_NE(tile, nullptr) << item;
        return Centre(tile->node->getChildByName("Container")->getChildByName("TouchPanel"));
    }
    // Somewhere no table or ware slot lies.
    static cocos2d::Vec2 Nowhere() { return cocos2d::Vec2(1000.0f, 800.0f); }

    // Lists a table's items in order, with "-" for a null entry so that positions are kept: a null
    // followed by a sword gives "-", "Sword".
    std::vector<std::string> Names(CTradeWidget* table)
    {
        std::vector<CItem*> items;
        table->GetItems(items);
        std::vector<std::string> names;
        for (CItem* item : items)
            names.push_back(item != nullptr ? item->GetName() : "-");
        return names;
    }

    CMerchantWidget* _screen = nullptr;
};

} // namespace trade_test
