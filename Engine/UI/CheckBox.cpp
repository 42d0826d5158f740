#include "UI/CheckBox.h"

namespace cocos2d {
namespace ui {

CheckBox::CheckBox() : _isSelected(false) {}

bool CheckBox::init()
{
    if (!Widget::init())
    {
        return false;
    }
    setTouchEnabled(true);
    return true;
}

void CheckBox::onTouchEndedInside()
{
    _isSelected = !_isSelected;
    ccCheckBoxCallback callback = _eventCallback;
    if (callback)
    {
        callback(this, _isSelected ? EventType::SELECTED : EventType::UNSELECTED);
    }
}

Widget* CheckBox::createCloneInstance()
{
    return CheckBox::create();
}

void CheckBox::copySpecialProperties(Widget* model)
{
    Widget::copySpecialProperties(model);
    if (CheckBox* box = dynamic_cast<CheckBox*>(model))
    {
        _isSelected = box->_isSelected;
        _eventCallback = box->_eventCallback;
    }
}

} // namespace ui
} // namespace cocos2d
