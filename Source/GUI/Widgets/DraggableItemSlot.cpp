#include "GUI/Widgets/DraggableItemSlot.h"

#include "Events/EventSystem.h"
#include "Events/GUIEvents.h"
#include "GUI/Widgets/ItemTooltipWidget.h"
#include "GUI/Widgets/WidgetCallback.h"
#include "Game/Item.h"
#include "Localization/LocalizationSystem.h"
#include "cocos2d.h"

CDraggableItemSlot::CDraggableItemSlot()
    : _tooltipEnabled(true)
    , _price(0)
    , _currentItem(nullptr)
    , _panel(nullptr)
    , _tooltip(nullptr)
{
}

void CDraggableItemSlot::Init(cocos2d::Node* node)
{
    CItemSlot::Init(node);
    // As with the glow: a refill must be able to cut the tooltip's hide short, and a cut-short
    // animation is never reported to a parent, so the slot does not wait for the tooltip.
    if (_tooltip != nullptr)
    {
        _tooltip->SetParent(nullptr);
    }
    _panel = GetChildByName("Panel");
    if (_panel != nullptr)
    {
        RegisterOnTouchEvent("Panel");
    }
}

void CDraggableItemSlot::RegisterChildren()
{
    CItemSlot::RegisterChildren();
    if (!_tooltipEnabled)
    {
        return;
    }
    _tooltip = RegisterChild<CItemTooltipWidget>("Tooltip");
    _tooltip->_buttonEvent += new CWidgetDefaultCallback<CDraggableItemSlot, &CDraggableItemSlot::OnTouchTooltipButton>(this);
}

void CDraggableItemSlot::OnTouchEvent(cocos2d::Ref*, cocos2d::ui::Widget::TouchEventType type)
{
    // A drag starts on the press; the owner follows the pointer from there, so no click sound.
    if (type == cocos2d::ui::Widget::TouchEventType::BEGAN && _state == STATE_SHOWN && _currentItem != nullptr)
    {
        _dragEvent.Trigger(this);
    }
}

void CDraggableItemSlot::Clear()
{
    CItemSlot::Clear();
    if (_tooltipEnabled && _tooltip != nullptr)
    {
        _tooltip->Hide();
    }
    _currentItem = nullptr;
    _price = 0;
}

void CDraggableItemSlot::OnTouchTooltipButton()
{
    if (_currentItem == nullptr)
    {
        return;
    }
    CShowItemInfoEvent* event = new CShowItemInfoEvent();
    event->Item = _currentItem;
    event->Price = _price;
    CEventSystem<CGUIEventSystem>::GetInstance()->Enqueue(event);
}

void CDraggableItemSlot::Set(CItem* item, int price)
{
    if (item == nullptr)
    {
        Clear();
        return;
    }
    const std::string label = CLocalizationSystem::GetInstance()->Get(item->GetName().c_str());
    CItemSlot::Set(item->GetType(), item->GetGUINode(), label);
    if (_tooltipEnabled && _tooltip != nullptr)
    {
        ShowTooltip();
    }
    // After the picture: the clear inside Set has just forgotten the previous item and price.
    _currentItem = item;
    _price = price;
}

void CDraggableItemSlot::ShowTooltip()
{
    // A refilled slot has just started hiding its tooltip in Clear; Show would leave a hiding
    // widget alone and the filled slot without its tooltip.
    if (_tooltip->GetState() == STATE_HIDING)
    {
        _tooltip->ForceShow();
        return;
    }
    _tooltip->Show();
}

bool CDraggableItemSlot::Contains(const cocos2d::Vec2& point)
{
    return PanelContains(_panel, point);
}
