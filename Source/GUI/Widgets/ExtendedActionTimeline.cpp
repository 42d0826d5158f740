#include "GUI/Widgets/ExtendedActionTimeline.h"

const CExtendedActionTimeline::AnimationInfos& CExtendedActionTimeline::getAnimationInfos(
    const cocostudio::timeline::ActionTimeline* timeline)
{
    // The member pointer names the table as a member of the engine's timeline, so reading it
    // through any timeline is well defined.
    return timeline->*(&CExtendedActionTimeline::_animationInfos);
}
