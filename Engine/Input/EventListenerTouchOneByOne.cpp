/*
 * Sets up, validates and copies a listener that takes touches singly; a new one does not swallow
 * until told to.
 */
#include "Input/EventListenerTouchOneByOne.h"

namespace cocos2d {

const std::string EventListenerTouchOneByOne::LISTENER_ID = "__cc_touch_one_by_one";

EventListenerTouchOneByOne::EventListenerTouchOneByOne() : _needSwallow(false) {}

bool EventListenerTouchOneByOne::init()
{
    // Touches are routed by the dispatcher itself, not through the generic callback.
    return EventListener::init(Type::TOUCH_ONE_BY_ONE, LISTENER_ID, nullptr);
}

bool EventListenerTouchOneByOne::checkAvailable()
{
    // The other three callbacks are not checked, so whoever calls them must allow for empty ones.
    return static_cast<bool>(onTouchBegan);
}

EventListenerTouchOneByOne* EventListenerTouchOneByOne::clone()
{
    // _claimedTouches is not copied below, so a clone made in mid-touch starts with no touch
    // claimed.
    EventListenerTouchOneByOne* copy = create();
    if (copy != nullptr)
    {
        copy->onTouchBegan = onTouchBegan;
        copy->onTouchMoved = onTouchMoved;
        copy->onTouchEnded = onTouchEnded;
        copy->onTouchCancelled = onTouchCancelled;
        copy->_needSwallow = _needSwallow;
        copy->_isEnabled = _isEnabled;
    }
    return copy;
}

} // namespace cocos2d
