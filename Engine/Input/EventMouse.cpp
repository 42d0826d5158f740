/*
 * Builds a mouse event with no button, cursor or scroll set; whoever creates it fills in what
 * applies.
 */
#include "Input/EventMouse.h"

namespace cocos2d {

EventMouse::EventMouse(MouseEventType mouseEventCode)
    : Event(Type::MOUSE), _mouseEventType(mouseEventCode), _mouseButton(MouseButton::BUTTON_UNSET), _x(0.0f),
      _y(0.0f), _scrollX(0.0f), _scrollY(0.0f)
{
}

void EventMouse::setScrollData(float scrollX, float scrollY)
{
    _scrollX = scrollX;
    _scrollY = scrollY;
}

} // namespace cocos2d
