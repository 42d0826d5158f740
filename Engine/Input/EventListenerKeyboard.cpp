/*
 * Routes each keyboard event to the pressed or the released handler.
 */
#include "Input/EventListenerKeyboard.h"

namespace cocos2d {

const std::string EventListenerKeyboard::LISTENER_ID = "__cc_keyboard";

EventListenerKeyboard::EventListenerKeyboard() {}

bool EventListenerKeyboard::init()
{
    // The handlers are looked up at call time, so they can be assigned after init; an empty one is
    // skipped.
    return EventListener::init(Type::KEYBOARD, LISTENER_ID, [this](Event* event) {
        EventKeyboard* key = static_cast<EventKeyboard*>(event);
        const std::function<void(EventKeyboard::KeyCode, Event*)>& handler =
            key->isPressed() ? onKeyPressed : onKeyReleased;
        if (handler)
        {
            handler(key->getKeyCode(), event);
        }
    });
}

// One handler of the two is enough.
bool EventListenerKeyboard::checkAvailable()
{
    return static_cast<bool>(onKeyPressed) || static_cast<bool>(onKeyReleased);
}

// Copies the handlers only; the new listener starts unregistered, with its own wrapper from init.
EventListenerKeyboard* EventListenerKeyboard::clone()
{
    EventListenerKeyboard* copy = create();
    if (copy != nullptr)
    {
        copy->onKeyPressed = onKeyPressed;
        copy->onKeyReleased = onKeyReleased;
    }
    return copy;
}

} // namespace cocos2d
