#pragma once

#include "GUI/ScrollingScreen.h"
#include "GUI/Widgets/Widget.h"
#include "Utils/MiscTools.h"

namespace cocos2d {
class Vec2;
namespace ui {
class Text;
}
} // namespace cocos2d

class CAchievementsManager;
class CButtonWidget;
class CCharactersManager;
class CCursorItemSlot;
class CFilterHighlightWidget;
class CItem;
class CItemListWidget;
class CItemsManager;
class CPlayer;
class CPlot;

// The common base of the screens on which the player drags items out of a scrolling list of
// what he holds (merchant, crucible, amalgamation). It owns the list with its three filter
// buttons and highlights, the cursor slot that follows a drag, and the dragged item. The scene
// forwards every touch move and end to it, visible or not, so each screen decides by itself
// whether a drag is in progress.
class CDraggableItemScreenWidget : public CWidget, public IScrollingScreen
{
public:
    CDraggableItemScreenWidget(const std::string& fileName, bool modal);

    void Init(cocos2d::Node* node) override;
    void OnShow() override;
    void RegisterChildren() override;

    // Added virtual operations, in this order.
    bool IsActive() override;
    void OnMouseScrolled(EScrollDirection direction) override;
    virtual CItemListWidget* GetListWidget();
    virtual void SetPlayer(CPlayer* player);
    // Touch positions in world coordinates, as the scene forwards them.
    virtual void OnTouchMoved(const cocos2d::Vec2& position) = 0;
    virtual void OnTouchEnded(const cocos2d::Vec2& position) = 0;
    virtual void OnTouchCancelled(const cocos2d::Vec2& position) = 0;
    virtual void DragItem(CItem* item) = 0;
    // A touch began on a tile of the list: drag the list's current item.
    virtual void OnDragPlayerItem() = 0;
    // Rebuilds the list and marks what the screen will not accept as disabled.
    virtual void ShowPlayerItems() = 0;
    virtual void UpdateFilterHighlight(EItemType type);
    virtual void SetItemsFilter(EItemType type);
    virtual void RefreshFilterLabel();
    virtual void OnUsefulItemsButton();
    virtual void OnValuablesButton();
    virtual void OnMiscButton();

    // What the main scene hands every such screen: the managers it reads and the story it tells.
    void InitCharactersManager(CCharactersManager* manager) { _charactersManager = manager; }
    void InitItemsManager(CItemsManager* manager) { _itemsManager = manager; }
    void InitAchievementsManager(CAchievementsManager* manager) { _achievementsManager = manager; }
    void SetPlot(CPlot* plot) { _plot = plot; }
    CItemsManager* GetItemsManager() const { return _itemsManager; }

    CPlayer* GetPlayer() const { return _player; }
    CItem* GetDraggedItem() const { return _draggedItem; }
    // Where the current drag started (each screen names its sources; 0 is none) and the slot it
    // left (-1 when it came from the list).
    int GetDragSource() const { return _dragSource; }
    int GetSourceSlot() const { return _sourceSlot; }
    EItemType GetFilter() const { return _filter; }
    CCursorItemSlot* GetCursorSlot() const { return _cursorSlot; }
    CButtonWidget* GetUsefulItemsButton() const { return _usefulItemsButton; }
    CButtonWidget* GetValuablesButton() const { return _valuablesButton; }
    CButtonWidget* GetMiscButton() const { return _miscButton; }
    cocos2d::ui::Text* GetFilterLabel() const { return _filterLabel; }

protected:
    // The drag protocol every screen shares; the screens add their own drop targets around it.
    // Starts a drag of a non-null item; `fromList` takes one copy off the list while it is dragged.
    void BeginDrag(CItem* item, bool fromList);
    // Keeps the cursor slot under the touch, dragging or not.
    void MoveCursorSlot(const cocos2d::Vec2& position);
    // Whether a touch end is a drop: the cursor slot stands shown with an item.
    bool IsDropPending();
    // Ends any drag: no dragged item nor source slot, cursor slot hidden (its put-down sound plays
    // when it was shown).
    void EndDrag();

    cocos2d::ui::Text* _filterLabel;
    cocos2d::ui::Text* _filterMainLabel;
    CButtonWidget* _usefulItemsButton;
    CButtonWidget* _valuablesButton;
    CButtonWidget* _miscButton;
    CFilterHighlightWidget* _usefulItemsHighlight;
    CFilterHighlightWidget* _valuablesHighlight;
    CFilterHighlightWidget* _miscHighlight;
    CItemListWidget* _itemList;
    CCursorItemSlot* _cursorSlot;
    CPlayer* _player;
    CItem* _draggedItem;
    EItemType _filter;
    int _dragSource;
    int _sourceSlot;
    CCharactersManager* _charactersManager;
    CItemsManager* _itemsManager;
    CAchievementsManager* _achievementsManager;
    CPlot* _plot;
};
