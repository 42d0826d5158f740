#pragma once

#include "Actions/Action.h"

namespace cocos2d {

// An action with a known duration in seconds.
class FiniteTimeAction : public Action
{
public:
    float getDuration() const { return _duration; }
    void setDuration(float duration) { _duration = duration; }

    FiniteTimeAction* clone() const override;
    FiniteTimeAction* reverse() const override;

    // The part of the last step that the action did not need because it
    // ended within it; a sequence hands it to the next action.
    virtual float getUnusedTime() const;

protected:
    FiniteTimeAction();

    float _duration;
};

} // namespace cocos2d
