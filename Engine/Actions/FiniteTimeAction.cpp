/*
 * Supplies the defaults for timed actions: zero duration, no copy, no reversal and no time left
 * over.
 */
#include "Actions/FiniteTimeAction.h"

namespace cocos2d {

FiniteTimeAction::FiniteTimeAction() : _duration(0.0f) {}

FiniteTimeAction* FiniteTimeAction::clone() const
{
    return nullptr;
}

FiniteTimeAction* FiniteTimeAction::reverse() const
{
    return nullptr;
}

float FiniteTimeAction::getUnusedTime() const
{
    return 0.0f;
}

} // namespace cocos2d
