#pragma once

#include "Studio/ValueFrame.h"

#include <string>

namespace cocostudio {
namespace timeline {

// Changes nothing on the node: reaching it calls the timeline's frame event callback with it.
class EventFrame : public ValueFrame<EventFrame, std::string>
{
public:
    void setEvent(const std::string& event) { _value = event; }
    const std::string& getEvent() const { return _value; }

    using ValueFrame<EventFrame, std::string>::blend;
    static void applyValue(cocos2d::Node*, const std::string&) {}

protected:
    friend class ValueFrame<EventFrame, std::string>;
    EventFrame() { _tween = false; }
};

} // namespace timeline
} // namespace cocostudio
