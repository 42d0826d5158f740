#include "Actions/DelayTime.h"

namespace cocos2d {

DelayTime* DelayTime::create(float duration)
{
    DelayTime* action = new (std::nothrow) DelayTime();
    if (action && action->initWithDuration(duration))
    {
        action->autorelease();
        return action;
    }
    delete action;
    return nullptr;
}

DelayTime* DelayTime::clone() const
{
    return create(_duration);
}

DelayTime* DelayTime::reverse() const
{
    return create(_duration);
}

std::string DelayTime::description() const
{
    return "<DelayTime>";
}

void DelayTime::update(float) {}

} // namespace cocos2d
