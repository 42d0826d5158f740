#pragma once

#include "Base/Ref.h"

namespace cocos2d {

class Node;

// Something that happened, handed to the listeners of its kind in order
// until one stops it.
class Event : public Ref
{
public:
    enum class Type
    {
        TOUCH,
        KEYBOARD,
        ACCELERATION,
        MOUSE,
        FOCUS,
        GAME_CONTROLLER,
        CUSTOM
    };

    explicit Event(Type type);
    ~Event() override;

    Type getType() const { return _type; }
    void stopPropagation() { _isStopped = true; }
    bool isStopped() const { return _isStopped; }
    // The node of the scene-graph listener being called, or null.
    Node* getCurrentTarget() const { return _currentTarget; }
    void setCurrentTarget(Node* target) { _currentTarget = target; }

protected:
    Type _type;
    bool _isStopped;
    Node* _currentTarget;
};

} // namespace cocos2d
