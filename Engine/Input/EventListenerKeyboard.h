/*
 * Declares a listener with separate public handlers for key presses and releases.
 */
#pragma once

#include "Input/EventKeyboard.h"
#include "Input/EventListener.h"

namespace cocos2d {

class EventListenerKeyboard : public EventListener
{
public:
    static const std::string LISTENER_ID;

    CREATE_FUNC(EventListenerKeyboard)

    bool checkAvailable() override;
    EventListenerKeyboard* clone() override;

    // At least one of the two handlers must be set before the listener is registered.
    std::function<void(EventKeyboard::KeyCode, Event*)> onKeyPressed;
    std::function<void(EventKeyboard::KeyCode, Event*)> onKeyReleased;

protected:
    EventListenerKeyboard();
    bool init();
};

} // namespace cocos2d
