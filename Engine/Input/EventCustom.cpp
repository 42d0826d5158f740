/*
 * Builds a custom event from its name, with null user data.
 */
#include "Input/EventCustom.h"

namespace cocos2d {

EventCustom::EventCustom(const std::string& eventName) : Event(Type::CUSTOM), _userData(nullptr), _eventName(eventName)
{
}

} // namespace cocos2d
