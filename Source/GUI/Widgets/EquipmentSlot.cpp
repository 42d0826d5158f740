/*
 * Turns a press on a filled slot's panel into a drag event that carries the slot, and tells
 * whether a given point lies in that same panel.
 */
#include "GUI/Widgets/EquipmentSlot.h"

const char* const CEquipmentSlot::GLOW_FILE = "Widgets/EquipmentWidget/EquipmentSlotGlow.csb";

CEquipmentSlot::CEquipmentSlot()
    : _panel(nullptr)
{
}

void CEquipmentSlot::Init(cocos2d::Node* node)
{
    SetGlowFile(GLOW_FILE);
    CItemSlot::Init(node);
    _panel = GetChildByName("Panel");
    if (_panel != nullptr)
    {
        RegisterOnTouchEvent("Panel");
    }
}

void CEquipmentSlot::OnTouchEvent(cocos2d::Ref*, cocos2d::ui::Widget::TouchEventType type)
{
    // Acts on the press, not the release; an empty or not fully shown slot ignores it.
    if (type == cocos2d::ui::Widget::TouchEventType::BEGAN && _state == STATE_SHOWN && !IsEmpty())
    {
        // Silent once an item has been shown: Set empties the click sound.
        PlayClickSound();
        _dragEvent.Trigger(this);
    }
}

bool CEquipmentSlot::Contains(const cocos2d::Vec2& point)
{
    return PanelContains(_panel, point);
}
