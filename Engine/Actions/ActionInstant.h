#pragma once

#include "Actions/FiniteTimeAction.h"

namespace cocos2d {

// An action that happens at once, on its first step.
class ActionInstant : public FiniteTimeAction
{
public:
    ActionInstant* clone() const override;
    ActionInstant* reverse() const override;
    bool isDone() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    float getUnusedTime() const override;

protected:
    ActionInstant();

    bool _done;
    float _lastStep;
};

} // namespace cocos2d
