#pragma once

#include "Actions/FiniteTimeAction.h"

namespace cocos2d {

// An action spread over its duration: each step passes update() the fraction
// of the duration elapsed so far, and the last step passes exactly 1.
class ActionInterval : public FiniteTimeAction
{
public:
    bool initWithDuration(float duration);

    float getElapsed() const { return static_cast<float>(_elapsed); }

    ActionInterval* clone() const override;
    ActionInterval* reverse() const override;
    bool isDone() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    float getUnusedTime() const override;

protected:
    ActionInterval();

    // Kept in double so that sixty steps of 1/60 s add up to one second.
    double _elapsed;
    bool _done;
};

} // namespace cocos2d
