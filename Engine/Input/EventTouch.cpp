/*
 * Starts each touch event as BEGAN with no touches listed.
 */
#include "Input/EventTouch.h"

namespace cocos2d {

EventTouch::EventTouch() : Event(Type::TOUCH), _eventCode(EventCode::BEGAN) {}

} // namespace cocos2d
