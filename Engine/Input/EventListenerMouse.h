/*
 * Declares a listener with four separate mouse callbacks, each a std::function that stays empty
 * until assigned, which is checked and cloned through the EventListener interface.
 */
#pragma once

#include "Input/EventListener.h"

namespace cocos2d {

class EventMouse;

class EventListenerMouse : public EventListener
{
public:
    static const std::string LISTENER_ID;

    CREATE_FUNC(EventListenerMouse)

    bool checkAvailable() override;
    EventListenerMouse* clone() override;

    std::function<void(EventMouse*)> onMouseDown;
    std::function<void(EventMouse*)> onMouseUp;
    std::function<void(EventMouse*)> onMouseMove;
    std::function<void(EventMouse*)> onMouseScroll;

protected:
    EventListenerMouse();
    bool init();
};

} // namespace cocos2d
