/*
 * Plays its actions in order by keeping an index to the current one and a flag for whether it was
 * started. step() feeds the frame time to that action and, when it ends, passes the surplus on
 * within the same loop. Time arrives either directly through step() or as a fraction through
 * update(), which turns it into a step.
 */
#include "Actions/Sequence.h"

#include <cstdarg>

namespace cocos2d {

Sequence::Sequence() : _current(0), _currentStarted(false) {}

Sequence* Sequence::create(FiniteTimeAction* action1, ...)
{
    Vector<FiniteTimeAction*> actions;
    va_list arguments;
    va_start(arguments, action1);
    // The first null ends the walk, so a null in the middle drops everything after it.
    for (FiniteTimeAction* action = action1; action != nullptr; action = va_arg(arguments, FiniteTimeAction*))
    {
        actions.pushBack(action);
    }
    va_end(arguments);
    return create(actions);
}

Sequence* Sequence::create(const Vector<FiniteTimeAction*>& actions)
{
    Sequence* sequence = new (std::nothrow) Sequence();
    if (sequence && sequence->initWithActions(actions))
    {
        sequence->autorelease();
        return sequence;
    }
    delete sequence;
    return nullptr;
}

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second)
{
    return create(first, second, nullptr);
}

bool Sequence::initWithActions(const Vector<FiniteTimeAction*>& actions)
{
    float duration = 0.0f;
    for (FiniteTimeAction* action : actions)
    {
        // Summed once here; a later change to a child's duration does not reach the total.
        duration += action->getDuration();
    }
    _actions = actions;
    return ActionInterval::initWithDuration(duration);
}

Sequence* Sequence::clone() const
{
    Vector<FiniteTimeAction*> copies;
    for (FiniteTimeAction* action : _actions)
    {
        FiniteTimeAction* copy = action->clone();
        if (copy == nullptr)
        {
            return nullptr;
        }
        copies.pushBack(copy);
    }
    return create(copies);
}

Sequence* Sequence::reverse() const
{
    Vector<FiniteTimeAction*> reversed;
    for (auto it = _actions.rbegin(); it != _actions.rend(); ++it)
    {
        FiniteTimeAction* back = (*it)->reverse();
        if (back == nullptr)
        {
            return nullptr;
        }
        reversed.pushBack(back);
    }
    return create(reversed);
}

std::string Sequence::description() const
{
    return "<Sequence>";
}

void Sequence::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _current = 0;
    _currentStarted = false;
}

void Sequence::stop()
{
    // Only the action under way needs stopping: earlier ones were stopped as they ended, later
    // ones have not started.
    if (_currentStarted && _current < _actions.size())
    {
        _actions.at(_current)->stop();
    }
    _currentStarted = false;
    ActionInterval::stop();
}

void Sequence::step(float dt)
{
    // Hold ourselves: a callback inside may remove this sequence from its manager.
    retain();
    _elapsed += dt > 0.0f ? dt : 0.0f;
    float remaining = dt > 0.0f ? dt : 0.0f;
    while (_current < _actions.size())
    {
        FiniteTimeAction* action = _actions.at(_current);
        if (!_currentStarted)
        {
            action->startWithTarget(_target);
            _currentStarted = true;
        }
        // With a wait of 0.3, a call and a move, a step of 0.4 leaves 0.1 after the wait; the call
        // passes it all on and the move starts with 0.1.
        action->step(remaining);
        if (_target == nullptr || !action->isDone())
        {
            // Either still running, or this sequence was stopped from inside the step.
            break;
        }
        remaining = action->getUnusedTime();
        action->stop();
        ++_current;
        _currentStarted = false;
    }
    // An empty sequence skips the loop and is done on its first step.
    _done = _current >= _actions.size();
    release();
}

float Sequence::getQuietTime() const
{
    return _currentStarted && _current < _actions.size() ? _actions.at(_current)->getQuietTime() : 0.0f;
}

void Sequence::update(float time)
{
    // Driven by fraction (from an enclosing action): advance by the difference.
    double target = static_cast<double>(time) * _duration;
    // At duration 2 with 0.5 elapsed, a fraction of 0.5 steps by 0.5; a fraction already passed
    // does nothing, as time does not run back.
    if (target > _elapsed)
    {
        step(static_cast<float>(target - _elapsed));
    }
}

} // namespace cocos2d
