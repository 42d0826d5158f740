/*
 * Shared list, filter and drag handling for screens on which a player drags items out of a
 * scrolling list. RegisterChildren has to run before OnShow, SetPlayer, scrolling, filtering or
 * dragging, since these use the child widgets without a null check. A filter button goes through
 * SetItemsFilter, which brings the highlights, the list and the caption into line with _filter. A
 * drag runs from BeginDrag through MoveCursorSlot to IsDropPending and EndDrag; the derived
 * screens make those calls and decide what a drop does.
 */
#include "GUI/Widgets/DraggableItemScreenWidget.h"

#include "GUI/Widgets/ButtonWidget.h"
#include "GUI/Widgets/CursorItemSlot.h"
#include "GUI/Widgets/FilterHighlightWidget.h"
#include "GUI/Widgets/ItemListWidget.h"
#include "GUI/Widgets/WidgetCallback.h"
#include "Localization/LocalizationSystem.h"
#include "UI/Text.h"
#include "cocos2d.h"

namespace {

// The filters the three buttons choose, with the label each one shows.
struct SFilterEntry
{
    EItemType type;
    const char* labelKey;
};

// Row order matters: UpdateFilterHighlight pairs row i with the highlight at index i, so a row
// added or moved here needs the same change in that method's array.
const SFilterEntry kFilters[] = {
    {ITEM_TYPE_USABLE, "MERCHANT_WIDGET_FILTER_USABLE"},
    {ITEM_TYPE_VALUABLE, "MERCHANT_WIDGET_FILTER_VALUABLES"},
    {ITEM_TYPE_MISC, "MERCHANT_WIDGET_FILTER_MISC"},
};

std::string Localized(const char* key)
{
    return CLocalizationSystem::GetInstance()->Get(key);
}

} // namespace

CDraggableItemScreenWidget::CDraggableItemScreenWidget(const std::string& fileName, bool modal)
    : CWidget(fileName, modal)
    , _filterLabel(nullptr)
    , _filterMainLabel(nullptr)
    , _usefulItemsButton(nullptr)
    , _valuablesButton(nullptr)
    , _miscButton(nullptr)
    , _usefulItemsHighlight(nullptr)
    , _valuablesHighlight(nullptr)
    , _miscHighlight(nullptr)
    , _itemList(nullptr)
    , _cursorSlot(nullptr)
    , _player(nullptr)
    , _draggedItem(nullptr)
    , _filter(ITEM_TYPE_USABLE)
    , _dragSource(0)
    , _sourceSlot(-1)
    , _charactersManager(nullptr)
    , _itemsManager(nullptr)
    , _achievementsManager(nullptr)
    , _plot(nullptr)
{
}

void CDraggableItemScreenWidget::RegisterChildren()
{
    CWidget::RegisterChildren();

    _itemList = RegisterChild<CItemListWidget>("ItemList");
    // OnDragPlayerItem is pure virtual in this class, so the callback reaches the override of the
    // derived screen. The filter button handlers below are virtual too and can be replaced the
    // same way.
    _itemList->_itemPickedEvent +=
        new CWidgetDefaultCallback<CDraggableItemScreenWidget, &CDraggableItemScreenWidget::OnDragPlayerItem>(this);
    _itemList->SetExcludeEquipped(true);
    _itemList->SetButtonPosition(SCROLL_BUTTON_POSITION_SIDE);

    _usefulItemsHighlight = RegisterChild<CFilterHighlightWidget>("UsefulItemsHighlight");
    _valuablesHighlight = RegisterChild<CFilterHighlightWidget>("ValuablesHighlight");
    _miscHighlight = RegisterChild<CFilterHighlightWidget>("MiscHighlight");

    _usefulItemsButton = RegisterChild<CButtonWidget>("UsefulItemsButton", std::string());
    _usefulItemsButton->_touchedEvent +=
        new CWidgetDefaultCallback<CDraggableItemScreenWidget, &CDraggableItemScreenWidget::OnUsefulItemsButton>(this);
    _valuablesButton = RegisterChild<CButtonWidget>("ValuablesButton", std::string());
    _valuablesButton->_touchedEvent +=
        new CWidgetDefaultCallback<CDraggableItemScreenWidget, &CDraggableItemScreenWidget::OnValuablesButton>(this);
    _miscButton = RegisterChild<CButtonWidget>("MiscButton", std::string());
    _miscButton->_touchedEvent +=
        new CWidgetDefaultCallback<CDraggableItemScreenWidget, &CDraggableItemScreenWidget::OnMiscButton>(this);

    _cursorSlot = RegisterChild<CCursorItemSlot>("DragItemSlot");
}

void CDraggableItemScreenWidget::Init(cocos2d::Node* node)
{
    CWidget::Init(node);
    _filterLabel = dynamic_cast<cocos2d::ui::Text*>(GetChildByName("FilterLabel"));
    _filterMainLabel = dynamic_cast<cocos2d::ui::Text*>(GetChildByName("FilterMainLabel"));
    if (_filterMainLabel != nullptr)
    {
        _filterMainLabel->setString(Localized("EQUIPMENT_WIDGET_FILTER"));
    }
    RefreshFilterLabel();
}

void CDraggableItemScreenWidget::OnShow()
{
    CWidget::OnShow();
    // The highlights come back without animation; only the chosen one then plays in.
    for (CFilterHighlightWidget* highlight : {_usefulItemsHighlight, _valuablesHighlight, _miscHighlight})
    {
        highlight->OnHideAnimEnd();
    }
    // No method here resets _filter when the screen hides, so the highlight that plays in belongs
    // to the filter chosen last.
    UpdateFilterHighlight(_filter);
}

bool CDraggableItemScreenWidget::IsActive()
{
    return IsVisible();
}

void CDraggableItemScreenWidget::OnMouseScrolled(EScrollDirection direction)
{
    if (direction == SCROLL_UP)
    {
        _itemList->ScrollUp();
    }
    else if (direction == SCROLL_DOWN)
    {
        _itemList->ScrollDown();
    }
}

CItemListWidget* CDraggableItemScreenWidget::GetListWidget()
{
    return _itemList;
}

void CDraggableItemScreenWidget::SetPlayer(CPlayer* player)
{
    _player = player;
    _itemList->SetPlayer(player);
}

// Enables the highlight of the given type and disables the other two. For ITEM_TYPE_VALUABLE the
// match is at i = 1, so _valuablesHighlight is enabled while indexes 0 and 2 are disabled. It
// reads its argument, not _filter, so it can run before the new filter is stored.
void CDraggableItemScreenWidget::UpdateFilterHighlight(EItemType type)
{
    CFilterHighlightWidget* const highlights[] = {_usefulItemsHighlight, _valuablesHighlight, _miscHighlight};
    for (size_t i = 0; i < sizeof(kFilters) / sizeof(kFilters[0]); ++i)
    {
        if (kFilters[i].type == type)
        {
            highlights[i]->Enable();
        }
        else
        {
            highlights[i]->Disable();
        }
    }
}

void CDraggableItemScreenWidget::SetItemsFilter(EItemType type)
{
    // The chosen filter again: no highlight restarts and the list is not rebuilt.
    if (type == _filter)
    {
        return;
    }
    UpdateFilterHighlight(type);
    // Must be stored before RefreshFilterLabel, which looks up the caption by _filter and would
    // otherwise show the previous one.
    _filter = type;
    _itemList->SetFilter(type);
    RefreshFilterLabel();
}

void CDraggableItemScreenWidget::RefreshFilterLabel()
{
    if (_filterMainLabel != nullptr)
    {
        _filterMainLabel->setString(Localized("EQUIPMENT_WIDGET_FILTER"));
    }
    // Both labels are optional in the layout: without the filter label there is no caption to
    // write or to line up.
    if (_filterLabel == nullptr)
    {
        return;
    }
    for (const SFilterEntry& entry : kFilters)
    {
        if (entry.type == _filter)
        {
            _filterLabel->setString(Localized(entry.labelKey));
        }
    }
    // Done last, because the width of the line depends on the strings just set.
    CentreOnOneLine(_filterMainLabel, _filterLabel);
}

void CDraggableItemScreenWidget::OnUsefulItemsButton()
{
    SetItemsFilter(ITEM_TYPE_USABLE);
}

void CDraggableItemScreenWidget::OnValuablesButton()
{
    SetItemsFilter(ITEM_TYPE_VALUABLE);
}

void CDraggableItemScreenWidget::OnMiscButton()
{
    SetItemsFilter(ITEM_TYPE_MISC);
}

// A null item is ignored and leaves a drag already under way as it was. The method does not set
// _dragSource or _sourceSlot; a screen that uses them records them itself.
void CDraggableItemScreenWidget::BeginDrag(CItem* item, bool fromList)
{
    if (item == nullptr)
    {
        return;
    }
    _draggedItem = item;
    _cursorSlot->Set(item);
    _cursorSlot->Show();
    if (fromList)
    {
        // The list gives up one copy for the length of the drag. EndDrag does not put it back, so
        // returning it after a failed drop is up to the screen.
        _itemList->DecreaseItemCount(item);
    }
}

void CDraggableItemScreenWidget::MoveCursorSlot(const cocos2d::Vec2& position)
{
    cocos2d::Node* cursor = _cursorSlot->GetRootNode();
    if (cursor == nullptr || _rootNode == nullptr)
    {
        return;
    }
    // The touch arrives in world coordinates, while setPosition expects those of the parent node,
    // hence the conversion into the space of the screen's root.
    cursor->setPosition(_rootNode->convertToNodeSpace(position));
}

bool CDraggableItemScreenWidget::IsDropPending()
{
    // Both tests count: touch ends arrive even when nothing is dragged, and EndDrag clears the
    // item at once, whatever the cursor slot reports while it hides.
    return _cursorSlot->IsVisible() && _draggedItem != nullptr;
}

// Forgets the item without applying any drop, so a screen must read GetDraggedItem and
// GetSourceSlot before calling this. _dragSource keeps its value.
void CDraggableItemScreenWidget::EndDrag()
{
    _draggedItem = nullptr;
    _sourceSlot = -1;
    _cursorSlot->Hide();
}
