/*
 * Bundles the touches of one report with the phase they are in, which applies to the whole list.
 */
#pragma once

#include "Input/Event.h"

#include <vector>

namespace cocos2d {

class Touch;

class EventTouch : public Event
{
public:
    enum class EventCode
    {
        BEGAN,
        MOVED,
        ENDED,
        CANCELLED
    };

    EventTouch();

    EventCode getEventCode() const { return _eventCode; }
    void setEventCode(EventCode eventCode) { _eventCode = eventCode; }
    const std::vector<Touch*>& getTouches() const { return _touches; }
    // Copies the pointers only and retains nothing, so the touches must outlive the event's use of
    // them.
    void setTouches(const std::vector<Touch*>& touches) { _touches = touches; }

private:
    EventCode _eventCode;
    std::vector<Touch*> _touches;
};

} // namespace cocos2d
