#pragma once

#include "Base/Ref.h"

#include <string>

namespace cocos2d {

class Node;

// Something that changes a node over time, run by the action manager.
class Action : public Ref
{
public:
    static constexpr int INVALID_TAG = -1;

    ~Action() override;

    virtual std::string description() const;
    // Copies and reversals exist only where an action defines them.
    virtual Action* clone() const;
    virtual Action* reverse() const;
    virtual bool isDone() const;
    virtual void startWithTarget(Node* target);
    // Ends the action early or at its end; the target is forgotten.
    virtual void stop();
    // Advances by dt seconds of frame time.
    virtual void step(float dt);
    // Applies the state at a fraction of the duration, 0 to 1.
    virtual void update(float time);
    // For how many seconds of frame time its steps will change nothing that anyone sees or hears,
    // so that the main loop may sleep: 0 (the default) when the next step may; a wait gives what
    // is left of it, an action that does nothing any more gives kForever.
    virtual float getQuietTime() const { return 0.0f; }
    // Whether what its steps change is ambient motion (an idle loop), drawn at its own rate.
    virtual bool isAmbient() const { return false; }

    static constexpr float kForever = 1.0e9f;

    // Its steps do nothing and it is not done (a timeline that is not playing): the manager passes
    // it by without stepping it until it wakes.
    bool isResting() const { return _resting; }

    Node* getTarget() const { return _target; }
    void setTarget(Node* target) { _target = target; }
    Node* getOriginalTarget() const { return _originalTarget; }
    void setOriginalTarget(Node* originalTarget) { _originalTarget = originalTarget; }
    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }

protected:
    Action();
    // Waking tells the target's action manager, which may have passed its target by.
    void setResting(bool resting);

    Node* _originalTarget;
    Node* _target;
    int _tag;

private:
    bool _resting;
};

} // namespace cocos2d
