#pragma once

#include "GUI/Widgets/ItemSlot.h"
#include "GUI/Widgets/WidgetEvent.h"

namespace cocos2d {
class Vec2;
}

// The weapon, armour and accessory slots of the equipment screen: a filled slot starts a drag
// when touched.
class CEquipmentSlot : public CItemSlot
{
public:
    CEquipmentSlot();

    void Init(cocos2d::Node* node) override;
    void OnTouchEvent(cocos2d::Ref* sender, cocos2d::ui::Widget::TouchEventType type) override;

    // Whether a point in world coordinates lies in the panel.
    bool Contains(const cocos2d::Vec2& point);
    cocos2d::Node* GetPanel() const { return _panel; }

    // Fired with the slot when a drag starts on it.
    CWidgetEvent _dragEvent;

    static const char* const GLOW_FILE;

protected:
    cocos2d::Node* _panel;
};
