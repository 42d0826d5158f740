/*
 * Adapts a callback taking an EventCustom to the general event callback that the dispatcher calls.
 */
#include "Input/EventListenerCustom.h"

#include "Input/EventCustom.h"

namespace cocos2d {

EventListenerCustom::EventListenerCustom() {}

EventListenerCustom* EventListenerCustom::create(const std::string& eventName,
                                                 const std::function<void(EventCustom*)>& callback)
{
    EventListenerCustom* listener = new (std::nothrow) EventListenerCustom();
    // The caller gets an autoreleased listener, so it has to be registered or retained to last.
    if (listener && listener->init(eventName, callback))
    {
        listener->autorelease();
        return listener;
    }
    delete listener;
    return nullptr;
}

bool EventListenerCustom::init(const ListenerID& listenerID, const std::function<void(EventCustom*)>& callback)
{
    _onCustomEvent = callback;
    // The wrapper captures this, so it is valid only for this object.
    return EventListener::init(Type::CUSTOM, listenerID, [this](Event* event) {
        if (_onCustomEvent)
        {
            _onCustomEvent(static_cast<EventCustom*>(event));
        }
    });
}

bool EventListenerCustom::checkAvailable()
{
    return static_cast<bool>(_onCustomEvent);
}

// Goes through create so that the copy gets a wrapper bound to itself, not to the original.
EventListenerCustom* EventListenerCustom::clone()
{
    return create(_listenerID, _onCustomEvent);
}

} // namespace cocos2d
