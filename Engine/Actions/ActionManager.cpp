/*
 * Keeps one element per target, found through a hash map by node and stepped from a vector in the
 * order the targets were added. A removal only empties a slot; compact() later closes the gaps,
 * deletes elements without actions and gives up their targets. While update() runs that sweep
 * waits, so its indexes stay valid, and releases of removed actions wait with it. Two flags let a
 * frame skip an element: paused, set by callers, and awake, dropped by update() and raised by
 * addAction(), wake() or an action that still runs.
 */
#include "Actions/ActionManager.h"

#include "Actions/Action.h"
#include "Scene/Node.h"

#include <algorithm>

namespace cocos2d {

ActionManager::ActionManager() : _firstStepAfterSleep(0.0f), _updating(false), _needsCompact(false) {}

ActionManager::~ActionManager()
{
    removeAllActions();
}

ActionManager::Element* ActionManager::findElement(const Node* target) const
{
    auto found = _byTarget.find(target);
    return found == _byTarget.end() ? nullptr : found->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused)
{
    if (action == nullptr || target == nullptr)
    {
        return;
    }
    Element* element = findElement(target);
    if (element == nullptr)
    {
        element = new Element();
        element->target = target;
        // The flag counts only for the first action of a target; a later one joins the element in
        // whatever state it is, paused or not.
        element->paused = paused;
        element->awake = true;
        // Balanced by the release in compact() once the last action is gone.
        target->retain();
        _elements.push_back(element);
        _byTarget[target] = element;
    }
    if (std::find(element->actions.begin(), element->actions.end(), action) != element->actions.end())
    {
        // Already running on this target: stepping it twice a frame would run it at double speed.
        return;
    }
    action->retain();
    element->actions.push_back(action);
    // The element may have been passed by because its other actions rest; without this the new one
    // would not be stepped.
    element->awake = true;
    action->startWithTarget(target);
    // The limit is above zero only between beginSleep() and the end of the next update(), which
    // clears both it and the list.
    if (_firstStepAfterSleep > 0.0f)
    {
        _addedInSleep.push_back(action);
    }
}

void ActionManager::detachAt(Element* element, size_t index)
{
    Action* action = element->actions[index];
    // The slot is emptied, not erased, since update() and the removal loops walk this vector by
    // index.
    element->actions[index] = nullptr;
    _needsCompact = true;
    // A removed action is no longer running; a sequence inside it sees this and stops.
    action->setTarget(nullptr);
    if (_updating)
    {
        // It may be the action being stepped right now.
        _pendingReleases.push_back(action);
    }
    else
    {
        action->release();
    }
}

void ActionManager::removeAllActions()
{
    for (Element* element : _elements)
    {
        for (size_t i = 0; i < element->actions.size(); ++i)
        {
            if (element->actions[i] != nullptr)
            {
                detachAt(element, i);
            }
        }
    }
    if (!_updating)
    {
        compact();
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target)
{
    Element* element = findElement(target);
    if (element == nullptr)
    {
        return;
    }
    for (size_t i = 0; i < element->actions.size(); ++i)
    {
        if (element->actions[i] != nullptr)
        {
            detachAt(element, i);
        }
    }
    if (!_updating)
    {
        compact();
    }
}

void ActionManager::removeAction(Action* action)
{
    if (action == nullptr)
    {
        return;
    }
    // Looked up by the original target, which stop() leaves in place while it clears the current
    // one.
    Element* element = findElement(action->getOriginalTarget());
    if (element == nullptr)
    {
        return;
    }
    for (size_t i = 0; i < element->actions.size(); ++i)
    {
        if (element->actions[i] == action)
        {
            detachAt(element, i);
            break;
        }
    }
    if (!_updating)
    {
        compact();
    }
}

void ActionManager::removeActionByTag(int tag, Node* target)
{
    removeByTag(tag, target, false);
}

void ActionManager::removeAllActionsByTag(int tag, Node* target)
{
    removeByTag(tag, target, true);
}

void ActionManager::removeByTag(int tag, Node* target, bool all)
{
    Element* element = findElement(target);
    if (element == nullptr)
    {
        return;
    }
    for (size_t i = 0; i < element->actions.size(); ++i)
    {
        if (element->actions[i] != nullptr && element->actions[i]->getTag() == tag)
        {
            detachAt(element, i);
            if (!all)
            {
                break;
            }
        }
    }
    if (!_updating)
    {
        compact();
    }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const
{
    Element* element = findElement(target);
    if (element == nullptr)
    {
        return nullptr;
    }
    for (Action* action : element->actions)
    {
        // Emptied slots linger until compact(), so a lookup from inside a step has to pass over
        // them.
        if (action != nullptr && action->getTag() == tag)
        {
            return action;
        }
    }
    return nullptr;
}

ptrdiff_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const
{
    Element* element = findElement(target);
    if (element == nullptr)
    {
        return 0;
    }
    return std::count_if(element->actions.begin(), element->actions.end(),
                         [](const Action* action) { return action != nullptr; });
}

ptrdiff_t ActionManager::getNumberOfRunningActions() const
{
    ptrdiff_t count = 0;
    for (const Element* element : _elements)
    {
        count += getNumberOfRunningActionsInTarget(element->target);
    }
    return count;
}

void ActionManager::pauseTarget(Node* target)
{
    // Nothing is kept for a target without actions: pausing it first does not hold back what is
    // added later.
    Element* element = findElement(target);
    if (element != nullptr)
    {
        element->paused = true;
    }
}

void ActionManager::resumeTarget(Node* target)
{
    Element* element = findElement(target);
    if (element != nullptr)
    {
        element->paused = false;
    }
}

bool ActionManager::isTargetPaused(const Node* target) const
{
    Element* element = findElement(target);
    return element != nullptr && element->paused;
}

void ActionManager::update(float dt)
{
    _updating = true;
    // Only what runs at the start of the frame is stepped in it.
    size_t elementCount = _elements.size();
    // Elements added by a callback land behind this count, and none is deleted before compact(),
    // so the indexes hold.
    for (size_t i = 0; i < elementCount; ++i)
    {
        Element* element = _elements[i];
        if (!element->awake || element->paused)
        {
            continue;
        }
        // Set again by whatever of it is left awake, or wakes meanwhile (a callback's play).
        element->awake = false;
        size_t actionCount = element->actions.size();
        for (size_t j = 0; j < actionCount; ++j)
        {
            if (element->paused)
            {
                // A callback paused the target midway. The element stays awake, or the actions not
                // yet reached could be passed by after resumeTarget().
                element->awake = true;
                break;
            }
            Action* action = element->actions[j];
            if (action == nullptr || action->isResting())
            {
                continue;
            }
            const bool fresh = !_addedInSleep.empty() &&
                               std::find(_addedInSleep.begin(), _addedInSleep.end(), action) != _addedInSleep.end();
            // With a limit of 0.02 and a frame of 1.5 after the sleep, a fresh action advances
            // 0.02 and the older ones 1.5.
            action->step(fresh ? std::min(dt, _firstStepAfterSleep) : dt);
            // The step may have removed the action; only a still-listed one is ended here.
            if (element->actions[j] == action && action->isDone())
            {
                action->stop();
                // stop() may itself have led to the removal; the slot is then null and detachAt()
                // would have no action to work on.
                if (element->actions[j] == action)
                {
                    detachAt(element, j);
                }
            }
            else if (!action->isResting())
            {
                element->awake = true;
            }
        }
    }
    // Cleared before compact(), so that removals made by destructors during the releases take
    // effect directly instead of queueing.
    _updating = false;
    _addedInSleep.clear();
    _firstStepAfterSleep = 0.0f;
    compact();
}

void ActionManager::wake(const Node* target)
{
    if (Element* element = findElement(target))
    {
        element->awake = true;
    }
}

void ActionManager::beginSleep(float step)
{
    _firstStepAfterSleep = step;
}

float ActionManager::getQuietTime(bool& ambient) const
{
    // Starts from the value for no running actions; for two waits with 0.5 and 2 left the result
    // is 0.5.
    float quiet = Action::kForever;
    for (const Element* element : _elements)
    {
        // A resting action is quiet for good.
        if (element->paused || !element->awake)
        {
            continue;
        }
        for (const Action* action : element->actions)
        {
            if (action == nullptr || action->isResting())
            {
                continue;
            }
            const float time = action->getQuietTime();
            // Ambient motion is told apart only when it may act on the next step; if it reports
            // time to wait, it lowers the minimum like the rest.
            if (time <= 0.0f && action->isAmbient())
            {
                ambient = true;
            }
            else
            {
                quiet = std::min(quiet, time);
            }
        }
    }
    return quiet;
}

void ActionManager::compact()
{
    if (!_needsCompact)
    {
        return;
    }
    // The flag and the queue are emptied first, because a release below may remove further actions
    // and enter this function again.
    _needsCompact = false;
    std::vector<Action*> releases;
    releases.swap(_pendingReleases);
    std::vector<Node*> emptiedTargets;
    for (size_t i = 0; i < _elements.size();)
    {
        Element* element = _elements[i];
        element->actions.erase(std::remove(element->actions.begin(), element->actions.end(), nullptr),
                               element->actions.end());
        if (element->actions.empty())
        {
            emptiedTargets.push_back(element->target);
            _byTarget.erase(element->target);
            delete element;
            _elements.erase(_elements.begin() + static_cast<ptrdiff_t>(i));
        }
        else
        {
            ++i;
        }
    }
    // Release last: destructors may call back into this manager.
    for (Action* action : releases)
    {
        action->release();
    }
    // The pointers were copied out because the elements that held them are deleted by now.
    for (Node* target : emptiedTargets)
    {
        target->release();
    }
}

} // namespace cocos2d
