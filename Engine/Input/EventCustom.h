#pragma once

#include "Input/Event.h"

#include <string>

namespace cocos2d {

// A named event with an optional pointer the sender chooses.
class EventCustom : public Event
{
public:
    explicit EventCustom(const std::string& eventName);

    void setUserData(void* data) { _userData = data; }
    void* getUserData() const { return _userData; }
    const std::string& getEventName() const { return _eventName; }

protected:
    void* _userData;
    std::string _eventName;
};

} // namespace cocos2d
