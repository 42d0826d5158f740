/*
 * Lets its duration pass without changing the target, and tells the main loop how long that will
 * last.
 */
#include "Actions/DelayTime.h"

#include <algorithm>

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

float DelayTime::getQuietTime() const
{
    // A wait of 2 with 0.5 elapsed gives 1.5; a finished one gives 0, since something may follow.
    return _done ? 0.0f : static_cast<float>(std::max(0.0, static_cast<double>(_duration) - _elapsed));
}

} // namespace cocos2d
