/*
 * Gives actions their default behaviour: target bookkeeping on start and stop, steps that change
 * nothing, and a base that counts as done at once.
 */
#include "Actions/Action.h"

#include "Actions/ActionManager.h"
#include "Scene/Node.h"

namespace cocos2d {

Action::Action() : _originalTarget(nullptr), _target(nullptr), _tag(INVALID_TAG), _resting(false) {}

void Action::setResting(bool resting)
{
    if (resting == _resting)
    {
        return;
    }
    _resting = resting;
    // Only the change from resting to awake is reported; a stopped action has a null target and so
    // no manager to tell.
    if (!resting && _target != nullptr && _target->getActionManager() != nullptr)
    {
        _target->getActionManager()->wake(_target);
    }
}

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
