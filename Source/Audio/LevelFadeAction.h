#pragma once

#include <functional>
#include <new>

#include "Actions/ActionInterval.h"
#include "Base/Director.h"

// Moves one audio level (a float the audio system multiplies into a volume) towards an end
// level by a fixed amount per frame, and lands it exactly on that level when the duration has
// run out. The per-frame amount is the frame interval over the duration: fades are paced by
// frames, not by the time fraction the engine passes in, so a slow frame never jumps a fade.
// The caller sets the starting level; the action never does.
class CLevelFadeAction : public cocos2d::ActionInterval
{
public:
    // Sets the level to its end value, then runs the finish callback when one is set.
    void stop() override;
    void update(float time) override;
    virtual void setFinishCallback(const std::function<void()>& callback);

protected:
    // endLevel is 1.0 for a fade-in and 0.0 for a fade-out; the direction follows from it.
    explicit CLevelFadeAction(float endLevel);

    // The common body of the subclasses' create: allocates without throwing and hands the
    // action out autoreleased, or null when it cannot be set up.
    template <typename TFade>
    static TFade* CreateFade(float duration, float* level)
    {
        TFade* action = new (std::nothrow) TFade();
        if (action == nullptr || !action->initWithLevel(duration, level))
        {
            delete action;
            return nullptr;
        }
        action->autorelease();
        return action;
    }

private:
    bool initWithLevel(float duration, float* level);

    // The director's frame interval when the action was made.
    float _step;
    float* _level;
    std::function<void()> _finishCallback;
    const float _endLevel;
};
