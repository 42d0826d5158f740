/*
 * Describes one mouse action as a value that is filled in and then read. The type is fixed at
 * construction, while button, cursor and scroll are set separately and keep their defaults
 * otherwise. A reader should therefore look at the type first, since a zero scroll or cursor may
 * simply mean that nobody set it.
 */
#pragma once

#include "Base/Vec2.h"
#include "Input/Event.h"

namespace cocos2d {

class EventMouse : public Event
{
public:
    enum class MouseEventType
    {
        MOUSE_NONE,
        MOUSE_DOWN,
        MOUSE_UP,
        MOUSE_MOVE,
        MOUSE_SCROLL
    };

    enum class MouseButton
    {
        // Unset needs a value of its own because 0 is already the left button.
        BUTTON_UNSET = -1,
        BUTTON_LEFT = 0,
        BUTTON_RIGHT = 1,
        BUTTON_MIDDLE = 2
    };

    explicit EventMouse(MouseEventType mouseEventCode);

    MouseEventType getMouseEventType() const { return _mouseEventType; }
    // Wheel amounts; y is positive when the wheel turns towards the user.
    void setScrollData(float scrollX, float scrollY);
    float getScrollX() const { return _scrollX; }
    float getScrollY() const { return _scrollY; }
    // The cursor in design coordinates.
    void setCursorPosition(float x, float y) { _x = x; _y = y; }
    float getCursorX() const { return _x; }
    float getCursorY() const { return _y; }
    Vec2 getLocation() const { return Vec2(_x, _y); }
    void setMouseButton(MouseButton button) { _mouseButton = button; }
    MouseButton getMouseButton() const { return _mouseButton; }

private:
    MouseEventType _mouseEventType;
    MouseButton _mouseButton;
    float _x;
    float _y;
    float _scrollX;
    float _scrollY;
};

} // namespace cocos2d
