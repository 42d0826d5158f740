#include "Actions/Action.h"

namespace cocos2d {

Action::Action() : _originalTarget(nullptr), _target(nullptr), _tag(INVALID_TAG) {}

Action::~Action() {}

std::string Action::description() const
{
    return "<Action>";
}

Action* Action::clone() const
{
    return nullptr;
}

Action* Action::reverse() const
{
    return nullptr;
}

bool Action::isDone() const
{
    return true;
}

void Action::startWithTarget(Node* target)
{
    _originalTarget = target;
    _target = target;
}

void Action::stop()
{
    _target = nullptr;
}

void Action::step(float) {}

void Action::update(float) {}

} // namespace cocos2d
