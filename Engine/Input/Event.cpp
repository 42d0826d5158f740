/*
 * Sets up an event as not stopped and without a current target.
 */
#include "Input/Event.h"

namespace cocos2d {

Event::Event(Type type) : _type(type), _isStopped(false), _currentTarget(nullptr) {}

Event::~Event() {}

} // namespace cocos2d
