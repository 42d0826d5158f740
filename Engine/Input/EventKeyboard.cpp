/*
 * Builds a keyboard event from a key and its pressed state.
 */
#include "Input/EventKeyboard.h"

namespace cocos2d {

EventKeyboard::EventKeyboard(KeyCode keyCode, bool isPressed)
    : Event(Type::KEYBOARD), _keyCode(keyCode), _isPressed(isPressed)
{
}

} // namespace cocos2d
