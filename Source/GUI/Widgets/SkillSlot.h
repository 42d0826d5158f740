#pragma once

#include "Base/Vec2.h"
#include "GUI/Widgets/Widget.h"
#include "GUI/Widgets/WidgetEvent.h"
#include "Game/Player/Player.h"

namespace cocos2d {
namespace ui {
class ImageView;
}
} // namespace cocos2d

// One square of the skills screen showing one skill's icon. It is shown only
// while it holds a skill, so only filled slots start drags; hidden slots
// still count as drop targets.
class CSkillSlot : public CWidget
{
public:
    CSkillSlot();

    void Init(cocos2d::Node* node) override;
    void OnTouchEvent(cocos2d::Ref* sender, cocos2d::ui::Widget::TouchEventType type) override;

    // Added virtual operations, in this order.
    // Shows the skill's icon; does not show the slot.
    virtual void Set(const SSkillInfo& info);
    // Empties the slot and hides it.
    virtual void Clear();

    const SSkillInfo& GetSkillInfo() const { return _skillInfo; }
    // Whether a point in world coordinates lies on the slot, visible or not.
    bool Contains(const cocos2d::Vec2& point);

    cocos2d::ui::ImageView* GetImage() const { return _image; }

    static const char* const ICON_FOLDER;

    // Fired when a touch begins on the shown slot.
    CWidgetEvent _dragEvent;

protected:
    cocos2d::ui::ImageView* _image;
    SSkillInfo _skillInfo;
};
