/*
 * Tests the item filter and the dragging of a trade screen, with the merchant screen as the
 * concrete case. The filter tests follow a choice to the screen's filter, the list's tiles, the
 * label and the highlight that stays lit. The drag tests send touches, straight to the screen's
 * handlers or through the fixture's helpers, and read the cursor slot and the dragged item. Tests
 * that need goods give them before they open the screen.
 */
#include <gtest/gtest.h>

#include <string>

#include "TradeWidgets/MerchantFixture.h"
#include "UI/Text.h"

using cocos2d::Vec2;

namespace trade_test {

// What every drag screen shares, seen through the merchant screen.
class DraggableScreenTest : public CMerchantFixture
{
protected:
    std::string FilterLabel() { return _screen->GetFilterLabel()->getString(); }

    // Which highlights stand visible once their animations are over.
    std::string LitHighlights()
    {
        step(15);
        std::string lit;
        // Collects the names of all visible highlights, separated by spaces. Comparing the result
        // with one name therefore also proves that the other two are dark, and an empty string
        // means that none is lit.
        for (const char* name : {"UsefulItemsHighlight", "ValuablesHighlight", "MiscHighlight"})
            if (_screen->GetChildByName(name)->isVisible())
                lit += std::string(lit.empty() ? "" : " ") + name;
        return lit;
    }
};

TEST_F(DraggableScreenTest, FilterButtonsChooseTheListTheLabelAndTheHighlight)
{
    Give("Sword");
    Give("Ruby");
    Open("Smith");
    EXPECT_EQ(LitHighlights(), "UsefulItemsHighlight");
    EXPECT_EQ(FilterLabel(), "<MERCHANT_WIDGET_FILTER_USABLE>");

    Click(Centre(_screen->GetValuablesButton()->GetPanel()));
    EXPECT_EQ(_screen->GetFilter(), ITEM_TYPE_VALUABLE);
    EXPECT_EQ(list()->GetFilter(), ITEM_TYPE_VALUABLE);
    EXPECT_NE(list()->GetItemTile(Item("Ruby")), nullptr);
    // The sword was given too, but it is no valuable, so the new filter leaves it without a tile.
    EXPECT_EQ(list()->GetItemTile(Item("Sword")), nullptr);
    EXPECT_EQ(FilterLabel(), "<MERCHANT_WIDGET_FILTER_VALUABLES>");
    EXPECT_EQ(LitHighlights(), "ValuablesHighlight");

    _screen->OnMiscButton();
    EXPECT_EQ(FilterLabel(), "<MERCHANT_WIDGET_FILTER_MISC>");
    EXPECT_EQ(LitHighlights(), "MiscHighlight");

    // The filter outlives the screen; only the chosen highlight comes back with it.
    _screen->OnAccept();
    step(15);
    Open("Smith");
    EXPECT_EQ(LitHighlights(), "MiscHighlight");
}

TEST_F(DraggableScreenTest, ChoosingTheCurrentFilterAgainDoesNotRebuildTheList)
{
    Give("Sword");
    Open("Smith");
    // Taken out of the list only, the sword would get its tile back if the list were filled again,
    // which makes a rebuild visible.
    list()->RemoveItem(Item("Sword"));
    _screen->OnUsefulItemsButton();
    EXPECT_EQ(list()->GetItemTile(Item("Sword")), nullptr);
}

TEST_F(DraggableScreenTest, AnUnknownFilterLightsNoHighlightAndKeepsTheLabel)
{
    Open("Smith");
    _screen->SetItemsFilter(ITEM_TYPE_UNDEFINED);
    EXPECT_EQ(_screen->GetFilter(), ITEM_TYPE_UNDEFINED);
    // The filter is stored even though no button stands for it. The label keeps its last text
    // while the highlight that was lit goes out.
    EXPECT_EQ(FilterLabel(), "<MERCHANT_WIDGET_FILTER_USABLE>");
    EXPECT_EQ(LitHighlights(), "");
}

TEST_F(DraggableScreenTest, TouchesWithoutADragOnlyMoveTheCursorSlot)
{
    // Hidden: the scene forwards touches all the same.
    EXPECT_FALSE(_screen->IsActive());
    _screen->OnTouchMoved(Vec2(300.0f, 400.0f));
    // The slot takes the touch's position even while it is invisible and nothing is dragged.
    EXPECT_EQ(_screen->GetCursorSlot()->GetRootNode()->getPosition(), Vec2(300.0f, 400.0f));
    _screen->OnTouchEnded(Vec2(300.0f, 400.0f));
    EXPECT_FALSE(_screen->GetCursorSlot()->IsVisible());

    Give("Sword");
    Open("Smith");
    EXPECT_TRUE(_screen->IsActive());
    // The press lands on no item, so the release over a slot has nothing to drop: the table stays
    // empty, the list keeps its one sword and no sound is heard.
    Press(Nowhere());
    Release(SlotCentre(playerTable()->GetSlot(0)));
    EXPECT_EQ(playerTable()->GetItemCount(), 0);
    EXPECT_EQ(list()->GetItemListCount(Item("Sword")), 1);
    EXPECT_TRUE(TakePlayed().empty());
}

TEST_F(DraggableScreenTest, ADragFollowsTheTouchAndADragWithoutAnItemStartsNothing)
{
    Give("Sword");
    Open("Smith");
    _screen->DragItem(nullptr);
    EXPECT_FALSE(_screen->GetCursorSlot()->IsVisible());
    EXPECT_EQ(_screen->GetDraggedItem(), nullptr);

    Press(TileCentre("Sword"));
    // The press alone starts the drag; no movement is needed first.
    EXPECT_EQ(_screen->GetDraggedItem(), Item("Sword"));
    EXPECT_TRUE(_screen->GetCursorSlot()->IsVisible());
    MoveTo(Vec2(900.0f, 650.0f));
    EXPECT_EQ(_screen->GetCursorSlot()->GetRootNode()->getPosition(), Vec2(900.0f, 650.0f));
    Release(Vec2(900.0f, 650.0f));
    EXPECT_EQ(_screen->GetDraggedItem(), nullptr);
}

} // namespace trade_test
