#pragma once

#include "Base/Ref.h"
#include "Input/EventListener.h"

#include <functional>
#include <string>
#include <vector>

namespace cocos2d {

class Event;
class EventCustom;
class EventListenerCustom;
class EventTouch;
class Node;

// Hands events to listeners in priority order: fixed negative priorities
// (lowest first), then scene-graph listeners (the node drawn on top first),
// then fixed positive priorities. A scene-graph listener hears nothing while
// its node is outside the running scene, and no touch begins on a node that
// is hidden or has a hidden ancestor. Listeners may be added and removed from
// inside a callback; an added one first hears the next event.
class EventDispatcher : public Ref
{
public:
    EventDispatcher();
    ~EventDispatcher() override;

    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // Priority 0 sorts after the scene-graph listeners.
    void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
    EventListenerCustom* addCustomEventListener(const std::string& eventName,
                                                const std::function<void(EventCustom*)>& callback);

    void removeEventListener(EventListener* listener);
    void removeEventListenersForType(EventListener::Type listenerType);
    void removeEventListenersForTarget(Node* target, bool recursive = false);
    void removeCustomEventListeners(const std::string& customEventName);
    void removeAllEventListeners();
    void setPriority(EventListener* listener, int fixedPriority);
    bool hasEventListener(const EventListener::ListenerID& listenerID) const;

    void setEnabled(bool isEnabled) { _isEnabled = isEnabled; }
    bool isEnabled() const { return _isEnabled; }

    void dispatchEvent(Event* event);
    void dispatchCustomEvent(const std::string& eventName, void* optionalUserData = nullptr);

private:
    struct Candidate
    {
        EventListener* listener;
        // Where in drawing order the node is (scene-graph listeners only; see drawPath).
        std::vector<size_t> drawPath;
        // The node and all its ancestors are visible.
        bool visible;
    };

    void addListener(EventListener* listener);
    // The enabled listeners of an id in calling order, each retained by the caller's list; of the
    // touch listeners, only those holding a touch when asked; only those whose node is shown, with
    // all above it, when asked.
    std::vector<Candidate> orderedListeners(const EventListener::ListenerID& listenerID,
                                            bool onlyClaimingTouches = false, bool onlyShown = false) const;
    void dispatchTouchEvent(EventTouch* event);
    void releaseCandidates(std::vector<Candidate>& candidates) const;

    std::vector<EventListener*> _listeners;
    unsigned long _nextRegistrationOrder;
    bool _isEnabled;
};

} // namespace cocos2d
