#include "Base/AmbientPacing.h"

#include <algorithm>
#include <cmath>

namespace cocos2d
{

void AmbientPacing::beginFrame(float dt, float interval)
{
    if (_sleptThroughAmbient)
    {
        const int skipped = std::max(0, static_cast<int>(std::lround(dt / interval)) - 1);
        _lag += skipped;
        _framesSinceLook += skipped;
    }
}

bool AmbientPacing::frameSaw(bool marked, bool ambientMarked)
{
    // A drift that waits is looked at again each frame, also once its motion has stopped.
    const bool ambient = ambientMarked || _lag > 0;
    _lastFrameMarked = marked;
    _lastFrameAmbient = ambientMarked;
    return ambient;
}

void AmbientPacing::endFrame()
{
    _afterSleep = false;
    _sleptThroughAmbient = false;
}

int AmbientPacing::lookEvery() const
{
    // Prime steps: a loop whose period is a multiple of the last step is not seen at the same
    // phase look after look (and so taken for still).
    static constexpr int kSteps[] = {kLookFrames, 7, 11, 13, 17, 19, 23, 29};
    constexpr int kCount = static_cast<int>(sizeof(kSteps) / sizeof(kSteps[0]));
    return std::max(kSteps[std::min(_unseenLooks, kCount - 1)], _restFrames);
}

bool AmbientPacing::lookDue(bool ambientOnly)
{
    if (ambientOnly && _framesSinceLook + 1 < lookEvery())
    {
        ++_framesSinceLook;
        ++_lag;
        return false;
    }
    _framesSinceLook = 0;
    return true;
}

bool AmbientPacing::seen(bool ambientOnly, bool sameAsShown, const std::function<bool()>& closeToShown)
{
    if (sameAsShown)
    {
        _lag = 0;
        // Motion that shows nothing at all (under a screen that covers it) is looked at less
        // and less often.
        _unseenLooks += ambientOnly ? 1 : 0;
        return false;
    }
    _unseenLooks = 0;
    _seenLooks += ambientOnly ? 1 : 0;
    // Ambient motion that has not yet moved anything by a pixel, nor changed a colour by more than
    // a shade, waits too; the shown picture stays what the next frames are compared with, so the
    // drift adds up until it shows. It waits no longer than kMostLag frames.
    if (ambientOnly && _lag < kMostLag && closeToShown())
    {
        ++_lag;
        return false;
    }
    _lag = 0;
    return true;
}

void AmbientPacing::pictureCost(double seconds, float interval)
{
    const double rest = std::min(seconds / kShare, static_cast<double>(kLongestRest));
    _restFrames = static_cast<int>(std::ceil(rest / interval));
}

float AmbientPacing::untilNextLook(float interval) const
{
    return static_cast<float>(std::max(1, lookEvery() - _framesSinceLook)) * interval;
}

float AmbientPacing::sleepFor(float quiet)
{
    return std::min(quiet, kLongestSleep);
}

void AmbientPacing::slept()
{
    _afterSleep = true;
    _sleptThroughAmbient = _lastFrameAmbient || _lag > 0;
}

} // namespace cocos2d
