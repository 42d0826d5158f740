#pragma once

#include <functional>

namespace cocos2d
{

// How often the frame loop looks at ambient motion (see Redraw) and draws it: the frames between
// looks, the looks that found nothing to show, a drift that waits until it shows, what its last
// picture cost, and the frames the loop slept through. The Director asks it; it owns no picture.
class AmbientPacing
{
public:
    // The frame begins, dt seconds after the last one; frames of interval seconds that the loop
    // slept through while motion waited count as frames that ran and waited.
    void beginFrame(float dt, float interval);
    // What the frame saw: a change marked (or forced), and ambient motion marked. True when
    // ambient motion is to be looked at: marked now, or a drift that waits.
    bool frameSaw(bool marked, bool ambientMarked);
    void endFrame();

    // Whether the picture is looked at in this frame: always for a marked change; for ambient
    // motion alone only every lookEvery() frames (the frames between wait without a look).
    bool lookDue(bool ambientOnly);
    // What the look found: the picture as shown, or changed, and then whether it is close to the
    // shown one (asked only where a drift may wait). True when the new picture is to be drawn.
    bool seen(bool ambientOnly, bool sameAsShown, const std::function<bool()>& closeToShown);
    // What drawing a picture of ambient motion alone cost (seconds of the process): the next look
    // waits so long that the motion takes no more than its share of a core.
    void pictureCost(double seconds, float interval);
    // A forced frame (another path or window size): what pictures cost is found again.
    void forgetCost() { _restFrames = 0; }

    // Whether motion is under way for the loop's sleep: marked now, seen by the last frame, or a
    // drift that waits.
    bool moving(bool ambientMarked) const { return ambientMarked || _lastFrameAmbient || _lag > 0; }
    bool lastFrameMarked() const { return _lastFrameMarked; }
    // Seconds until the next look at ambient motion.
    float untilNextLook(float interval) const;
    // The loop sleeps this long at most of the quiet time: whatever runs without telling (a store
    // client's callbacks) waits no longer.
    static float sleepFor(float quiet);
    // The loop slept after this frame; ambient motion under way sleeps through frames.
    void slept();
    bool afterSleep() const { return _afterSleep; }
    // The looks at ambient motion that found the picture changed, drawn or not yet.
    unsigned int seenLooks() const { return _seenLooks; }
    // The frames between looks at ambient motion alone.
    int lookEvery() const;

private:
    // Frames that ambient motion too small to see has waited (its picture not drawn).
    int _lag = 0;
    static constexpr int kMostLag = 30;
    // Mist, glows and slow particles are soft and drift a few pixels a frame at most: a step of
    // a few pixels does not show on such blurred pictures, so twelve pictures a second show them
    // as sixty do, at a fifth of the cost (the bottom bar's mist under a screen that leaves it
    // uncovered costs some 5 ms of a software renderer per picture).
    static constexpr int kLookFrames = 5;
    // Frames since ambient motion was last looked at, and the looks in a row that found the picture
    // exactly as shown (the motion is covered): each such look waits longer for the next.
    int _framesSinceLook = 0;
    int _unseenLooks = 0;
    // Ambient motion, whatever it is (a drift, a glow's pulse, particles), may take this share of
    // a core: a picture of it that cost more than that share of the frames since the last one
    // makes the next look wait. A fixed rate in frames drew a pulse that changes a shade a frame at
    // the full rate, whatever its pictures cost (a big glow, or a path that copies the whole
    // window at each swap, costs some 20 ms of a software renderer per picture).
    static constexpr double kShare = 0.02;
    // Motion still moves at least this often (seconds), whatever a picture of it costs (one that
    // must be drawn whole, some 100 ms of a software renderer, would otherwise wait five).
    static constexpr float kLongestRest = 2.0f;
    // Frames the last ambient picture's cost asks the next look to wait.
    int _restFrames = 0;
    unsigned int _seenLooks = 0;
    // What the last frame saw: a change marked (not ambient) or forced, and ambient motion.
    bool _lastFrameMarked = true;
    bool _lastFrameAmbient = false;
    // The loop slept before this frame (for ambient motion: whose frames it skipped).
    bool _afterSleep = false;
    bool _sleptThroughAmbient = false;
    static constexpr float kLongestSleep = 0.5f;
};

} // namespace cocos2d
