#pragma once

#include "Base/Ref.h"

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace cocos2d {

class Action;
class Node;

// Steps every running action once per frame. Actions may be added and
// removed from inside a step (callbacks do both); removals take effect at
// once, and what is added during a frame first runs in the next one.
class ActionManager : public Ref
{
public:
    ActionManager();
    ~ActionManager() override;

    // Starts the action on the target; a target with actions is kept alive.
    void addAction(Action* action, Node* target, bool paused);
    void removeAllActions();
    void removeAllActionsFromTarget(Node* target);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    ptrdiff_t getNumberOfRunningActionsInTarget(const Node* target) const;
    ptrdiff_t getNumberOfRunningActions() const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;

    virtual void update(float dt);

    // The least quiet time of the running actions (Action::getQuietTime; Action::kForever for
    // none), those of ambient motion left out and told apart in `ambient`.
    float getQuietTime(bool& ambient) const;
    // The main loop sleeps: what is added before the next update (by input that wakes it) takes at
    // most `step` seconds of that update's long frame time, since it began only just now.
    void beginSleep(float step);
    // An action of the target stopped resting (Action::isResting).
    void wake(const Node* target);

private:
    struct Element
    {
        Node* target;
        // Null entries are removed actions waiting for the end of the frame.
        std::vector<Action*> actions;
        bool paused;
        // False only while every action of it rests, so that the frame passes it by.
        bool awake;
    };

    Element* findElement(const Node* target) const;
    void detachAt(Element* element, size_t index);
    void removeByTag(int tag, Node* target, bool all);
    void compact();

    std::vector<Element*> _elements;
    std::unordered_map<const Node*, Element*> _byTarget;
    std::vector<Action*> _pendingReleases;
    // Added while the loop slept, and the most their first step takes (0: not sleeping).
    std::vector<Action*> _addedInSleep;
    float _firstStepAfterSleep;
    bool _updating;
    // Set when an entry was emptied, so that quiet frames skip the sweep.
    bool _needsCompact;
};

} // namespace cocos2d
