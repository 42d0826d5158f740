#include "GUI/Widgets/SkillSlot.h"

#include "UI/ImageView.h"

const char* const CSkillSlot::ICON_FOLDER = "Skills/Icons/";

CSkillSlot::CSkillSlot()
    : CWidget(std::string(), false)
    , _image(nullptr)
{
}

void CSkillSlot::Init(cocos2d::Node* node)
{
    CWidget::Init(node);
    _image = dynamic_cast<cocos2d::ui::ImageView*>(_rootNode);
    if (_image != nullptr)
    {
        _image->addTouchEventListener(
            [this](cocos2d::Ref* sender, cocos2d::ui::Widget::TouchEventType type) { OnTouchEvent(sender, type); });
    }
}

void CSkillSlot::OnTouchEvent(cocos2d::Ref*, cocos2d::ui::Widget::TouchEventType type)
{
    // Only a press on a shown slot starts a drag; a slot still showing is not ready.
    if (type != cocos2d::ui::Widget::TouchEventType::BEGAN || _state != STATE_SHOWN)
    {
        return;
    }
    PlayClickSound();
    _dragEvent.Trigger(this);
}

void CSkillSlot::Set(const SSkillInfo& info)
{
    _skillInfo = info;
    if (_image != nullptr)
    {
        _image->loadTexture(ICON_FOLDER + _skillInfo.icon);
    }
}

void CSkillSlot::Clear()
{
    _skillInfo.empty = true;
    _skillInfo.name.clear();
    _skillInfo.icon.clear();
    Hide();
}

bool CSkillSlot::Contains(const cocos2d::Vec2& point)
{
    if (_image == nullptr || _rootNode->getParent() == nullptr)
    {
        return false;
    }
    // Empty slots are hidden but must still take drops, so measure as if visible.
    const bool wasVisible = _image->isVisible();
    _image->setVisible(true);
    const cocos2d::Vec2 local = _rootNode->getParent()->convertToNodeSpace(point);
    const bool inside = _image->getBoundingBox().containsPoint(local);
    _image->setVisible(wasVisible);
    return inside;
}
