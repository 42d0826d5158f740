/*
 * Steps a caller's float once per update and settles it in stop(), which then reports the end.
 */
#include "Audio/LevelFadeAction.h"

#include <algorithm>

CLevelFadeAction::CLevelFadeAction(float endLevel)
    : _step(0.0f), _level(nullptr), _finishCallback(nullptr), _endLevel(endLevel)
{
}

bool CLevelFadeAction::initWithLevel(float duration, float* level)
{
    // Later steps write through the pointer unchecked, so null is refused here.
    if (level == nullptr || !initWithDuration(duration))
    {
        return false;
    }
    _level = level;
    _finishCallback = nullptr;
    _step = cocos2d::Director::getInstance()->getAnimationInterval();
    return true;
}

void CLevelFadeAction::stop()
{
    // The callback runs last, so it finds the end level already written.
    cocos2d::ActionInterval::stop();
    *_level = _endLevel;
    if (_finishCallback)
    {
        _finishCallback();
    }
}

void CLevelFadeAction::update(float)
{
    // A zero duration ends at once, in stop(), without a step.
    if (_duration <= 0.0f)
    {
        return;
    }
    // A 1/60 s interval over 2 s gives 1/120 per update, so a full fade takes 120 updates.
    const float change = _step / _duration;
    *_level = _endLevel > 0.0f ? std::min(*_level + change, 1.0f) : std::max(*_level - change, 0.0f);
}

void CLevelFadeAction::setFinishCallback(const std::function<void()>& callback)
{
    _finishCallback = callback;
}
