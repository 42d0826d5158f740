#pragma once

#include "Base/Ref.h"

#include <functional>
#include <string>

namespace cocos2d {

class Event;
class Node;

// Receives the events of one kind. Added to the dispatcher either with a
// fixed priority or bound to a node (scene-graph priority: the node drawn on
// top hears first, and only while the node is in the running scene).
class EventListener : public Ref
{
public:
    enum class Type
    {
        UNKNOWN,
        TOUCH_ONE_BY_ONE,
        TOUCH_ALL_AT_ONCE,
        KEYBOARD,
        MOUSE,
        ACCELERATION,
        FOCUS,
        GAME_CONTROLLER,
        CUSTOM
    };

    typedef std::string ListenerID;

    // False when the listener lacks what it needs to be called.
    virtual bool checkAvailable() = 0;
    virtual EventListener* clone() = 0;

    void setEnabled(bool enabled) { _isEnabled = enabled; }
    bool isEnabled() const { return _isEnabled; }
    Type getType() const { return _type; }
    const ListenerID& getListenerID() const { return _listenerID; }
    bool isRegistered() const { return _isRegistered; }
    // Zero for a scene-graph listener.
    int getFixedPriority() const { return _fixedPriority; }
    Node* getAssociatedNode() const { return _node; }

protected:
    EventListener();
    bool init(Type type, const ListenerID& listenerID, const std::function<void(Event*)>& callback);

    std::function<void(Event*)> _onEvent;
    Type _type;
    ListenerID _listenerID;
    bool _isRegistered;
    int _fixedPriority;
    Node* _node;
    bool _isEnabled;
    // Order of registration, to keep equal priorities stable.
    unsigned long _registrationOrder;

    friend class EventDispatcher;
};

} // namespace cocos2d
