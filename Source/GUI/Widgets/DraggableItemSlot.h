#pragma once

#include "GUI/Widgets/ItemSlot.h"
#include "GUI/Widgets/WidgetEvent.h"

class CItem;
class CItemTooltipWidget;

namespace cocos2d {
class Vec2;
}

// An item slot from which the player can start a drag (its "Panel" is the touch and drop area),
// with an optional tooltip button that opens the item info popup for the slot's item and price.
class CDraggableItemSlot : public CItemSlot
{
public:
    CDraggableItemSlot();

    void Init(cocos2d::Node* node) override;
    void RegisterChildren() override;
    void OnTouchEvent(cocos2d::Ref* sender, cocos2d::ui::Widget::TouchEventType type) override;
    void Clear() override;

    // Added virtual operation.
    virtual void OnTouchTooltipButton();

    using CItemSlot::Set;
    // Shows the item with its localised name as the label and keeps item and price.
    void Set(CItem* item, int price);

    // Whether the slot has a tooltip button; must be set before Init.
    void SetTooltip(bool tooltip) { _tooltipEnabled = tooltip; }
    bool HasTooltip() const { return _tooltipEnabled; }
    CItem* GetCurrentItem() const { return _currentItem; }
    int GetPrice() const { return _price; }
    cocos2d::Node* GetPanel() const { return _panel; }
    CItemTooltipWidget* GetTooltip() const { return _tooltip; }

    // Whether a point in world coordinates lies in the panel.
    bool Contains(const cocos2d::Vec2& point);

    // Fired with the slot when a drag starts on it.
    CWidgetEvent _dragEvent;

protected:
    void ShowTooltip();

    bool _tooltipEnabled;
    int _price;
    CItem* _currentItem;
    cocos2d::Node* _panel;
    CItemTooltipWidget* _tooltip;
};
