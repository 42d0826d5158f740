/*
 * Declares the listener whose id is the event name itself, which is how an event finds it.
 */
#pragma once

#include "Input/EventListener.h"

namespace cocos2d {

class EventCustom;

// Hears the custom events of one name.
class EventListenerCustom : public EventListener
{
public:
    static EventListenerCustom* create(const std::string& eventName, const std::function<void(EventCustom*)>& callback);

    bool checkAvailable() override;
    EventListenerCustom* clone() override;

protected:
    EventListenerCustom();
    bool init(const ListenerID& listenerID, const std::function<void(EventCustom*)>& callback);

    // Called through the wrapper set in init; checkAvailable refuses registration while it is
    // empty.
    std::function<void(EventCustom*)> _onCustomEvent;
};

} // namespace cocos2d
