/*
 * Gives listeners their starting state and stores what the dispatcher matches and calls.
 */
#include "Input/EventListener.h"

namespace cocos2d {

EventListener::EventListener()
    : _type(Type::UNKNOWN), _isRegistered(false), _fixedPriority(0), _node(nullptr), _isEnabled(true),
      _registrationOrder(0)
{
}

// Derived classes pass an adapter as callback, which casts the event.
bool EventListener::init(Type type, const ListenerID& listenerID, const std::function<void(Event*)>& callback)
{
    _type = type;
    _listenerID = listenerID;
    _onEvent = callback;
    return true;
}

} // namespace cocos2d
