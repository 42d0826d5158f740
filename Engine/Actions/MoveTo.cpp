#include "Actions/MoveTo.h"

#include "Scene/Node.h"

namespace cocos2d {

MoveTo* MoveTo::create(float duration, const Vec2& position)
{
    MoveTo* action = new (std::nothrow) MoveTo();
    if (action && action->initWithDuration(duration, position))
    {
        action->autorelease();
        return action;
    }
    delete action;
    return nullptr;
}

bool MoveTo::initWithDuration(float duration, const Vec2& position)
{
    _endPosition = position;
    return ActionInterval::initWithDuration(duration);
}

MoveTo* MoveTo::clone() const
{
    return create(_duration, _endPosition);
}

MoveTo* MoveTo::reverse() const
{
    // A move to a point has no way back without knowing where it started.
    return nullptr;
}

std::string MoveTo::description() const
{
    return "<MoveTo>";
}

void MoveTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _startPosition = target != nullptr ? target->getPosition() : Vec2::ZERO;
}

void MoveTo::update(float time)
{
    if (_target == nullptr)
    {
        return;
    }
    // The end is set exactly, free of interpolation rounding.
    _target->setPosition(time >= 1.0f ? _endPosition : _startPosition.lerp(_endPosition, time));
}

} // namespace cocos2d
