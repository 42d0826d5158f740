/*
 * Turns frame deltas into a fraction of the duration for update(), and keeps what the last step
 * did not need for whatever follows.
 */
#include "Actions/ActionInterval.h"

#include <algorithm>

namespace cocos2d {

namespace {
// Frame deltas are floats; an end reached within this margin counts as reached.
const double kTimeTolerance = 1e-6;
} // namespace

ActionInterval::ActionInterval() : _elapsed(0.0), _done(false) {}

bool ActionInterval::initWithDuration(float duration)
{
    _duration = std::max(duration, 0.0f);
    _elapsed = 0.0;
    _done = false;
    return true;
}

ActionInterval* ActionInterval::clone() const
{
    return nullptr;
}

ActionInterval* ActionInterval::reverse() const
{
    return nullptr;
}

bool ActionInterval::isDone() const
{
    return _done;
}

void ActionInterval::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    _elapsed = 0.0;
    _done = false;
}

void ActionInterval::step(float dt)
{
    _elapsed += std::max(dt, 0.0f);
    // Tested before the division, so a zero duration ends on its first step and is not divided by.
    _done = _elapsed + kTimeTolerance >= _duration;
    float fraction = _done ? 1.0f : static_cast<float>(_elapsed / _duration);
    update(fraction);
}

float ActionInterval::getUnusedTime() const
{
    // With a duration of 0.5 and two steps of 0.3, about 0.1 is left over.
    return _done ? static_cast<float>(std::max(0.0, _elapsed - _duration)) : 0.0f;
}

} // namespace cocos2d
