#pragma once

#include "Studio/ActionTimeline.h"

#include <map>
#include <string>

// Reads the table of named animations of any timeline, which the engine's timeline keeps to
// itself; the widgets walk it to hook the end of every animation a layout brings. Never
// instantiated. The accessor reaches the table through a member pointer of this class instead
// of casting the timeline to a type it does not have.
class CExtendedActionTimeline : public cocostudio::timeline::ActionTimeline
{
public:
    using AnimationInfos = std::map<std::string, cocostudio::timeline::AnimationInfo>;

    // The animations by name, in the table's key order.
    static const AnimationInfos& getAnimationInfos(const cocostudio::timeline::ActionTimeline* timeline);

private:
    CExtendedActionTimeline() = delete;
};
