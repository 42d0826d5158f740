#pragma once

#include "GUI/Widgets/ItemIconData.h"
#include "GUI/Widgets/ItemTile.h"
#include "GUI/Widgets/ScrollButtonPosition.h"
#include "GUI/Widgets/Widget.h"
#include "GUI/Widgets/WidgetEvent.h"
#include "Utils/MiscTools.h"

#include <list>
#include <map>
#include <set>
#include <string>
#include <vector>

class CButtonWidget;
class CInventory;
class CItem;
class CItemsManager;
class CPlayer;

namespace cocos2d {
class Node;
class Ref;
namespace ui {
class ListView;
class Widget;
} // namespace ui
} // namespace cocos2d

// The vertical, scrolling list of the player's items embedded by the equipment, valuables and
// drag screens. Each tile shows an item's picture, name, the copies available to this list, an
// equip indicator and, where allowed, a use button. Tiles are clones of entries prepared once per
// run for every item definition; every frame they are scaled and greyed by their distance from
// the middle of the screen.
class CItemListWidget : public CWidget
{
public:
    CItemListWidget();
    // Deletes the tile records; their nodes belong to the list view.
    ~CItemListWidget() override;

    void Init(cocos2d::Node* node) override;
    void Show() override;
    void RegisterChildren() override;

    // Added virtual operation: prepares the shared entries once (nothing when they exist).
    virtual void GenerateItemListEntries();

    // Set-up, by the owning screen and the scene's injection.
    void InitItemsManager(CItemsManager* itemsManager) { _itemsManager = itemsManager; }
    void SetPlayer(CPlayer* player) { _player = player; }
    void SetAllowUse(bool allowUse) { _allowUse = allowUse; }
    void SetExcludeEquipped(bool excludeEquipped) { _excludeEquipped = excludeEquipped; }
    void SetButtonPosition(EScrollButtonPosition position) { _buttonPosition = position; }

    // Content.
    // Rebuilds the counts of copies available to this list from the inventory.
    void InitItems();
    // Rebuilds the tiles for the current filter, then the colour and scale pass.
    void Refresh();
    void SetFilter(EItemType filter);
    EItemType GetFilter() const { return _filter; }
    void IncreaseItemCount(CItem* item);
    void DecreaseItemCount(CItem* item);
    void RefreshItemCount(CItem* item);
    int GetItemListCount(CItem* item) const;
    void RemoveItem(CItem* item);
    void RemoveAllItems();
    void AddDisabled(CItem* item);
    void RemoveDisabled(CItem* item);
    bool IsDisabled(CItem* item) const;
    void ClearDisabled();
    void RefreshEquipStatus(CItem* item);
    CItem* GetCurrentItem() const { return _currentItem; }
    // Stores the item, then fires the selected and the picked events.
    void SetCurrentItem(CItem* item);
    CInventory* GetInventory() const;

    // Scrolling and display.
    void ScrollUp();
    void ScrollDown();
    void OnSliderButtonUp(CWidget* widget);
    void OnSliderButtonDown(CWidget* widget);
    void RefreshColorAndScale();

    // Touch handlers bound to tile nodes.
    void OnTouchItem(cocos2d::Ref* sender, cocos2d::ui::Widget::TouchEventType type);
    void OnUseItem(cocos2d::Ref* sender, cocos2d::ui::Widget::TouchEventType type);
    void OnUseDisabledItem(cocos2d::Ref* sender, cocos2d::ui::Widget::TouchEventType type);

    // Lookups; the last match wins, null when there is none.
    static SItemIconData* GetItemIconData(CItem* item);
    // Moves the item's picture into its prepared entry, once: a list loads the pictures of the items
    // it shows, so start-up loads none and the pictures of items never held are never loaded.
    static void LoadEntryIcon(SItemIconData* data);
    SItemTile* GetItemTile(CItem* item) const;
    SItemTile* GetItemTile(const cocos2d::Node* tileNode) const;

    const std::list<SItemTile*>& GetTiles() const { return _tiles; }
    cocos2d::ui::ListView* GetListView() const { return _listView; }
    cocos2d::ui::Widget* GetTemplate() const { return _template; }
    CButtonWidget* GetSliderCenterUp() const { return _sliderCenterUp; }
    CButtonWidget* GetSliderCenterDown() const { return _sliderCenterDown; }
    CButtonWidget* GetSliderSideUp() const { return _sliderSideUp; }
    CButtonWidget* GetSliderSideDown() const { return _sliderSideDown; }

    // Fired when a tile is touched, first.
    CWidgetEvent _itemSelectedEvent;
    // Fired right after the selection; screens start a drag from it.
    CWidgetEvent _itemPickedEvent;
    // Fired when a use button is released.
    CWidgetEvent _itemUsedEvent;

    // The prepared entries shared by every list, in items-manager order. Kept for the whole run: the
    // list itself is never destroyed, so the entries stay reachable to the end.
    static std::list<SItemIconData*>& _iconData;
    // Frees the prepared entries (at the end of a run, or before a test prepares its own items).
    static void ReleaseItemListEntries();

    static const char* const LAYOUT_FILE;
    // Design height whose middle the drum look is centred on.
    static constexpr float DESIGN_HEIGHT = 1080.0f;
    // Duration of a wheel or slider scroll.
    static constexpr float SCROLL_TIME = 2.0f;

protected:
    // Empties the list view and adds a tile for each item in order.
    void BuildList(const std::vector<CItem*>& items);
    // Adds a tile when the item has a prepared entry and a count above 0.
    void AddItem(CItem* item, bool disabled);
    // Whether the current filter lists items of that type.
    bool FilterAccepts(EItemType type) const;
    // The tile that holds a node touched inside its "Container".
    SItemTile* GetTouchedTile(cocos2d::Ref* sender) const;
    void SetAmountText(SItemTile* tile, unsigned count);

    std::list<SItemTile*> _tiles;
    CItemsManager* _itemsManager;
    CPlayer* _player;
    cocos2d::ui::Widget* _template;
    cocos2d::ui::ListView* _listView;
    EScrollButtonPosition _buttonPosition;
    EItemType _filter;
    CButtonWidget* _sliderCenterUp;
    CButtonWidget* _sliderCenterDown;
    CButtonWidget* _sliderSideUp;
    CButtonWidget* _sliderSideDown;
    float _scrollStep;
    bool _allowUse;
    bool _excludeEquipped;
    std::set<CItem*> _disabledItems;
    std::map<CItem*, unsigned> _listCounts;
    CItem* _currentItem;
};
