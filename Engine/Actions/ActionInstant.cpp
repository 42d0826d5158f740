#include "Actions/ActionInstant.h"

namespace cocos2d {

ActionInstant::ActionInstant() : _done(false), _lastStep(0.0f) {}

ActionInstant* ActionInstant::clone() const
{
    return nullptr;
}

ActionInstant* ActionInstant::reverse() const
{
    return nullptr;
}

bool ActionInstant::isDone() const
{
    return _done;
}

void ActionInstant::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    _done = false;
}

void ActionInstant::step(float dt)
{
    _lastStep = dt;
    _done = true;
    update(1.0f);
}

float ActionInstant::getUnusedTime() const
{
    // Taking no time, it leaves the whole step to whatever follows.
    return _lastStep;
}

} // namespace cocos2d
