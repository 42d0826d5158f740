/*
 * Keeps registered listeners in one list and, for each event, builds an ordered selection of those
 * that may hear it. That selection is sorted afresh every time from fixed priorities and from the
 * nodes' present places in the scene, so no stored order has to be kept up to date when nodes
 * move. Each selected listener is retained until the dispatch ends, and _isRegistered tells the
 * loops whether a callback has removed it meanwhile. Touches take their own path, because a
 * listener that accepts the start of a touch claims it and then receives the rest of that touch.
 */
#include "Input/EventDispatcher.h"

#include "Base/Director.h"
#include "Input/EventCustom.h"
#include "Input/EventListenerCustom.h"
#include "Input/EventListenerTouchOneByOne.h"
#include "Input/EventTouch.h"
#include "Input/Touch.h"
#include "Scene/Scene.h"

#include <algorithm>

namespace cocos2d {

namespace {

// Calling groups: fixed negative, scene graph, fixed zero or positive.
int groupOf(const EventListener* listener)
{
    if (listener->getAssociatedNode() != nullptr)
    {
        return 1;
    }
    // Priority 0 shares group 2 with the positive ones, so it is called after the scene graph but
    // before priority 1.
    return listener->getFixedPriority() < 0 ? 0 : 2;
}

// How many of a node's children come before it in drawing: the leading run of negative z order.
size_t childrenDrawnBefore(const Node* node)
{
    const Vector<Node*>& children = node->getChildren();
    size_t count = 0;
    // Counting stops at the first child that is not negative, so the result is right only while
    // the children are sorted by z order: -2, -1, 0 gives 2.
    while (count < children.size() && children.at(count)->getLocalZOrder() < 0)
    {
        ++count;
    }
    return count;
}

// When a node of the running scene is drawn, as a path from the scene down to it: at each level
// its place among its siblings, counted after the parent itself for those drawn after it, and last
// the node's own place among its children. Paths compare as the drawing order does, so only the
// listeners' nodes are looked at, not the whole scene. False when the node is not in the scene.
bool drawPath(const Node* node, const Node* scene, std::vector<size_t>& path, bool& visible)
{
    path.reserve(16);
    // The path is built from the node upwards and reversed at the end, so the node's own place
    // goes in first.
    path.assign(1, childrenDrawnBefore(node));
    visible = true;
    for (const Node* current = node; current != scene; current = current->getParent())
    {
        const Node* parent = current->getParent();
        if (parent == nullptr)
        {
            return false;
        }
        visible = visible && current->isVisible();
        const Vector<Node*>& siblings = parent->getChildren();
        size_t index = 0;
        while (index < siblings.size() && siblings.at(index) != current)
        {
            ++index;
        }
        // The parent takes the number between its two runs of children. With children A (z -1) and
        // B (z 0), both leaves, the scene's path is [1], A's is [0, 0] and B's is [2, 0], which
        // compare in the order A, scene, B.
        path.push_back(index < childrenDrawnBefore(parent) ? index : index + 1);
    }
    visible = visible && scene->isVisible();
    std::reverse(path.begin(), path.end());
    return true;
}

// The node and every node above it up to the scene are visible, and it is in the scene.
bool shownInScene(const Node* node, const Node* scene)
{
    for (const Node* current = node; current != scene; current = current->getParent())
    {
        // Reaching null means the chain of parents ended without meeting the scene.
        if (current == nullptr || !current->isVisible())
        {
            return false;
        }
    }
    return scene->isVisible();
}

// A node counts as its own descendant here, and a null ancestor matches nothing.
bool isDescendantOf(const Node* node, const Node* ancestor)
{
    for (const Node* current = node; current != nullptr; current = current->getParent())
    {
        if (current == ancestor)
        {
            return true;
        }
    }
    return false;
}

} // namespace

EventDispatcher::EventDispatcher() : _nextRegistrationOrder(0), _isEnabled(true) {}

EventDispatcher::~EventDispatcher()
{
    removeAllEventListeners();
}

void EventDispatcher::addListener(EventListener* listener)
{
    // This reference belongs to _listeners and is given back in removeEventListener.
    listener->retain();
    listener->_isRegistered = true;
    listener->_registrationOrder = ++_nextRegistrationOrder;
    // Appending keeps the list in registration order, which the stable sort in orderedListeners
    // uses to settle ties.
    _listeners.push_back(listener);
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node)
{
    // A listener can be registered only once at a time; a second attempt is ignored, so its node
    // or priority stays as first given.
    if (listener == nullptr || node == nullptr || listener->_isRegistered || !listener->checkAvailable())
    {
        return;
    }
    listener->_node = node;
    listener->_fixedPriority = 0;
    addListener(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority)
{
    if (listener == nullptr || listener->_isRegistered || !listener->checkAvailable())
    {
        return;
    }
    listener->_node = nullptr;
    listener->_fixedPriority = fixedPriority;
    addListener(listener);
}

EventListenerCustom* EventDispatcher::addCustomEventListener(const std::string& eventName,
                                                             const std::function<void(EventCustom*)>& callback)
{
    EventListenerCustom* listener = EventListenerCustom::create(eventName, callback);
    // Priority 1 puts it after the scene-graph listeners and after fixed priority 0. An empty
    // callback fails checkAvailable, and the listener is then returned unregistered.
    addEventListenerWithFixedPriority(listener, 1);
    return listener;
}

void EventDispatcher::removeEventListener(EventListener* listener)
{
    // The search compares pointers only, so null or a listener that is not registered is ignored
    // without being touched.
    auto found = std::find(_listeners.begin(), _listeners.end(), listener);
    if (found == _listeners.end())
    {
        return;
    }
    _listeners.erase(found);
    listener->_isRegistered = false;
    listener->_node = nullptr;
    // Release comes last, as it may destroy the listener. During a dispatch the candidate list
    // still holds a reference, and the cleared flag makes the loop skip it.
    listener->release();
}

void EventDispatcher::removeEventListenersForType(EventListener::Type listenerType)
{
    // Matches are gathered first because removeEventListener erases from _listeners, which would
    // invalidate the iteration over it.
    std::vector<EventListener*> matching;
    for (EventListener* listener : _listeners)
    {
        if (listener->getType() == listenerType)
        {
            matching.push_back(listener);
        }
    }
    for (EventListener* listener : matching)
    {
        removeEventListener(listener);
    }
}

void EventDispatcher::removeEventListenersForTarget(Node* target, bool recursive)
{
    std::vector<EventListener*> matching;
    for (EventListener* listener : _listeners)
    {
        Node* node = listener->getAssociatedNode();
        // Fixed-priority listeners have no node and so are never removed by target.
        if (node != nullptr && (node == target || (recursive && isDescendantOf(node, target))))
        {
            matching.push_back(listener);
        }
    }
    for (EventListener* listener : matching)
    {
        removeEventListener(listener);
    }
}

void EventDispatcher::removeCustomEventListeners(const std::string& customEventName)
{
    std::vector<EventListener*> matching;
    for (EventListener* listener : _listeners)
    {
        if (listener->getType() == EventListener::Type::CUSTOM && listener->getListenerID() == customEventName)
        {
            matching.push_back(listener);
        }
    }
    for (EventListener* listener : matching)
    {
        removeEventListener(listener);
    }
}

void EventDispatcher::removeAllEventListeners()
{
    // Works on a copy, since each removal shrinks _listeners.
    std::vector<EventListener*> all = _listeners;
    for (EventListener* listener : all)
    {
        removeEventListener(listener);
    }
}

void EventDispatcher::setPriority(EventListener* listener, int fixedPriority)
{
    // Scene-graph listeners are left alone, as their place comes from the node. A change made
    // inside a callback counts from the next dispatch, because the current order is already built.
    if (listener != nullptr && listener->_isRegistered && listener->_node == nullptr)
    {
        listener->_fixedPriority = fixedPriority;
    }
}

bool EventDispatcher::hasEventListener(const EventListener::ListenerID& listenerID) const
{
    // Disabled listeners count too; only registration matters.
    for (const EventListener* listener : _listeners)
    {
        if (listener->getListenerID() == listenerID)
        {
            return true;
        }
    }
    return false;
}

std::vector<EventDispatcher::Candidate> EventDispatcher::orderedListeners(
    const EventListener::ListenerID& listenerID, bool onlyClaimingTouches, bool onlyShown) const
{
    const Scene* scene = Director::getInstance()->getRunningScene();
    std::vector<Candidate> candidates;
    for (EventListener* listener : _listeners)
    {
        // The id is compared first, so the cast to a touch listener is reached only for listeners
        // with the requested id. The claiming filter is asked for only together with the touch id.
        if (listener->getListenerID() != listenerID || !listener->isEnabled() ||
            (onlyClaimingTouches && static_cast<EventListenerTouchOneByOne*>(listener)->_claimedTouches.empty()))
        {
            continue;
        }
        // A listener without a node skips the scene tests below and keeps these defaults: an empty
        // path and visible set to true.
        Candidate candidate = {listener, {}, true};
        const Node* node = listener->getAssociatedNode();
        // The cheap walk up first: most of a scene's listeners stand under hidden screens.
        if (node != nullptr &&
            (scene == nullptr || !node->isRunning() || (onlyShown && !shownInScene(node, scene)) ||
             !drawPath(node, scene, candidate.drawPath, candidate.visible)))
        {
            continue;
        }
        candidates.push_back(std::move(candidate));
    }
    // Fixed priorities -5, -1, 0 and 3 plus one node listener are called as -5, -1, node, 0, 3.
    // The sort is stable, so listeners with equal priority, or on the same node, keep their
    // registration order.
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        int groupA = groupOf(a.listener);
        int groupB = groupOf(b.listener);
        if (groupA != groupB)
        {
            return groupA < groupB;
        }
        if (groupA == 1)
        {
            // Drawn later means on top, which hears first.
            return a.drawPath > b.drawPath;
        }
        return a.listener->getFixedPriority() < b.listener->getFixedPriority();
    });
    for (Candidate& candidate : candidates)
    {
        // Held for the whole dispatch: a callback may remove any listener.
        candidate.listener->retain();
    }
    return candidates;
}

// Must follow each orderedListeners call once. A listener removed during the dispatch may be
// destroyed here, so candidates are not to be used afterwards.
void EventDispatcher::releaseCandidates(std::vector<Candidate>& candidates) const
{
    for (Candidate& candidate : candidates)
    {
        candidate.listener->release();
    }
    candidates.clear();
}

void EventDispatcher::dispatchEvent(Event* event)
{
    if (!_isEnabled || event == nullptr)
    {
        return;
    }
    if (event->getType() == Event::Type::TOUCH)
    {
        dispatchTouchEvent(static_cast<EventTouch*>(event));
        return;
    }
    // The mouse and keyboard ids must equal the LISTENER_ID of their listener classes, while a
    // custom event uses its name as the id. Other event types return without calling anyone.
    EventListener::ListenerID listenerID;
    switch (event->getType())
    {
    case Event::Type::CUSTOM: listenerID = static_cast<EventCustom*>(event)->getEventName(); break;
    case Event::Type::MOUSE: listenerID = "__cc_mouse"; break;
    case Event::Type::KEYBOARD: listenerID = "__cc_keyboard"; break;
    default: return;
    }
    // Hidden nodes are not filtered out here, so their listeners still hear custom, mouse and
    // keyboard events while running in the scene.
    std::vector<Candidate> candidates = orderedListeners(listenerID);
    for (const Candidate& candidate : candidates)
    {
        EventListener* listener = candidate.listener;
        // Tested again at call time, because an earlier callback in this loop may have removed or
        // disabled this listener.
        if (!listener->_isRegistered || !listener->isEnabled() || !listener->_onEvent)
        {
            continue;
        }
        event->setCurrentTarget(listener->getAssociatedNode());
        listener->_onEvent(event);
        if (event->isStopped())
        {
            break;
        }
    }
    // Clears the target so the event does not keep pointing at the last listener's node after the
    // dispatch.
    event->setCurrentTarget(nullptr);
    releaseCandidates(candidates);
}

void EventDispatcher::dispatchTouchEvent(EventTouch* event)
{
    EventTouch::EventCode code = event->getEventCode();
    // Only a touch that begins is offered to every listener, and only to those it can be seen on;
    // the rest go to those that claimed one.
    std::vector<Candidate> candidates = orderedListeners(
        EventListenerTouchOneByOne::LISTENER_ID, code != EventTouch::EventCode::BEGAN, code == EventTouch::EventCode::BEGAN);
    for (Touch* touch : event->getTouches())
    {
        // Each touch walks the whole list on its own, so different touches of one event can be
        // claimed by different listeners.
        for (const Candidate& candidate : candidates)
        {
            EventListenerTouchOneByOne* listener = static_cast<EventListenerTouchOneByOne*>(candidate.listener);
            if (!listener->_isRegistered || !listener->isEnabled())
            {
                continue;
            }
            event->setCurrentTarget(listener->getAssociatedNode());
            std::vector<Touch*>& claimed = listener->_claimedTouches;
            auto claim = std::find(claimed.begin(), claimed.end(), touch);
            bool swallowed = false;
            if (code == EventTouch::EventCode::BEGAN)
            {
                // A touch never begins on what cannot be seen.
                if (!candidate.visible || !listener->onTouchBegan)
                {
                    continue;
                }
                bool claims = listener->onTouchBegan(touch, event);
                // The callback may have removed its own listener, in which case no claim is
                // recorded. The touch can still be swallowed below.
                if (claims && listener->_isRegistered)
                {
                    claimed.push_back(touch);
                }
                swallowed = claims && listener->isSwallowTouches();
            }
            else if (claim != claimed.end())
            {
                // A pointer avoids copying the function. Moved is assumed, and the branch below
                // switches to ended or cancelled.
                const std::function<void(Touch*, Event*)>* handler = &listener->onTouchMoved;
                if (code != EventTouch::EventCode::MOVED)
                {
                    // The claim is dropped before the handler runs, so the iterator is not used
                    // after a callback that could change the list.
                    claimed.erase(claim);
                    handler = code == EventTouch::EventCode::ENDED ? &listener->onTouchEnded
                                                                    : &listener->onTouchCancelled;
                }
                if (*handler)
                {
                    (*handler)(touch, event);
                }
                // A listener without a claim never gets here, so it cannot swallow a touch that it
                // did not accept.
                swallowed = listener->isSwallowTouches();
            }
            // Swallowing ends the walk for this touch only, while a stopped event also ends the
            // loop over the remaining touches.
            if (swallowed || event->isStopped())
            {
                break;
            }
        }
        if (code == EventTouch::EventCode::ENDED || code == EventTouch::EventCode::CANCELLED)
        {
            // The touch is over: no listener may keep a claim on it, heard or not.
            for (EventListener* listener : _listeners)
            {
                if (listener->getType() == EventListener::Type::TOUCH_ONE_BY_ONE)
                {
                    // This goes through all registered listeners rather than the candidates, since
                    // one that is disabled or outside the scene may hold a claim too.
                    std::vector<Touch*>& claimed = static_cast<EventListenerTouchOneByOne*>(listener)->_claimedTouches;
                    claimed.erase(std::remove(claimed.begin(), claimed.end(), touch), claimed.end());
                }
            }
        }
        if (event->isStopped())
        {
            break;
        }
    }
    event->setCurrentTarget(nullptr);
    releaseCandidates(candidates);
}

void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* optionalUserData)
{
    // The event lives on the stack, so listeners must not keep its address after their callback.
    // The user data is passed on as a bare pointer and is not freed here.
    EventCustom event(eventName);
    event.setUserData(optionalUserData);
    dispatchEvent(&event);
}

} // namespace cocos2d
