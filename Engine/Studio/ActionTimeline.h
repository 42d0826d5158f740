#pragma once

#include "Actions/Action.h"
#include "Base/Vector.h"
#include "Studio/AnimationInfo.h"
#include "Studio/Frame.h"
#include "Studio/Timeline.h"

#include <functional>
#include <map>
#include <string>

namespace cocostudio {
namespace timeline {

// The animations of a layout: tracks of key frames over frames 0 to the
// duration, and named animations that are ranges of those frames. Run on the
// layout's root node (Node::runAction); the action manager steps it every
// frame and it never ends by itself.
//
// Each step advances one timeline frame per 1/60 s of frame time (times the
// speed). A long frame crosses several timeline frames: every crossed frame
// is applied and its callbacks fire, in frame order, so no callback is ever
// skipped and a play without looping always reaches its end frame. On each
// frame, in order: the tracks are applied, the frame events fire (in track
// order), the frame-end callbacks of that frame fire (in key order), and on
// the play's end frame the last-frame callback fires. The first frame of a
// play is applied at once, its callbacks fire at the next step.
class ActionTimeline : public cocos2d::Action
{
public:
    static ActionTimeline* create();

    // Playing. An animation name the table lacks does nothing.
    virtual void play(const std::string& animationName, bool loop);
    // From the frame to the end of the timeline, looping.
    virtual void gotoFrameAndPlay(int startIndex);
    virtual void gotoFrameAndPlay(int startIndex, bool loop);
    virtual void gotoFrameAndPlay(int startIndex, int endIndex, bool loop);
    virtual void gotoFrameAndPlay(int startIndex, int endIndex, int currentFrameIndex, bool loop);
    // Shows the frame and stays there.
    virtual void gotoFrameAndPause(int startIndex);
    // Stop where it is; resume goes on from there.
    virtual void pause();
    virtual void resume();
    // Stops where it is and keeps its node, so that a later play animates it again.
    void stop() override;
    virtual bool isPlaying() const { return _playing; }
    // Whether the current play starts over at its end (an idle loop) rather than stopping there.
    bool isLooping() const { return _loop; }

    void setTimeSpeed(float speed) { _timeSpeed = speed; }
    float getTimeSpeed() const { return _timeSpeed; }
    // The last frame of the timeline.
    void setDuration(int duration) { _duration = duration < 0 ? 0 : duration; }
    int getDuration() const { return _duration; }
    int getStartFrame() const { return _startFrame; }
    int getEndFrame() const { return _endFrame; }
    int getCurrentFrame() const { return _currentFrame; }
    // Applies the frame without playing.
    void setCurrentFrame(int frameIndex);

    // The animation table.
    void addAnimationInfo(const AnimationInfo& animationInfo);
    void removeAnimationInfo(const std::string& animationName);
    bool IsAnimationInfoExists(const std::string& animationName) const;
    // A copy; an empty range named "" when the table lacks the name.
    AnimationInfo getAnimationInfo(const std::string& animationName) const;

    // The tracks.
    void addTimeline(Timeline* timeline);
    void removeTimeline(Timeline* timeline);
    const cocos2d::Vector<Timeline*>& getTimelines() const { return _timelineList; }

    // Callbacks. A frame-end callback is kept under its frame and key; a second
    // one with the same frame and key replaces the first.
    void setFrameEventCallFunc(const std::function<void(Frame*)>& listener) { _frameEventListener = listener; }
    void clearFrameEventCallFunc() { _frameEventListener = nullptr; }
    void setLastFrameCallFunc(const std::function<void()>& listener) { _lastFrameListener = listener; }
    void clearLastFrameCallFunc() { _lastFrameListener = nullptr; }
    void addFrameEndCallFunc(int frameIndex, const std::string& funcKey, const std::function<void()>& func);
    void removeFrameEndCallFunc(int frameIndex, const std::string& funcKey);
    void removeFrameEndCallFuncs(int frameIndex);
    void clearFrameEndCallFuncs() { _frameEndCallFuncs.clear(); }

    // Action.
    ActionTimeline* clone() const override;
    bool isDone() const override { return false; }
    void startWithTarget(cocos2d::Node* target) override;
    void step(float delta) override;
    // A play that is over, and a loop that has gone round once without changing anything drawn and
    // calls nobody back, are quiet for ever (an idle loop holding its values is no motion).
    float getQuietTime() const override;
    bool isAmbient() const override { return _loop; }

    ActionTimeline();
    ~ActionTimeline() override;

    // Frames per second of frame time at speed 1.
    static constexpr float FRAMES_PER_SECOND = 60.0f;

protected:
    void applyTracks(int frameIndex);
    // Applies the frame and fires its callbacks; callbacks may play, pause or drop this timeline.
    void processFrame(int frameIndex);
    void bindTracks();
    // Whether frame callbacks fire within the loop's range (a loop is then not idle).
    bool callsBackInLoop() const;
    // Whether the target and all above it are visible in the running scene.
    bool isTargetShown() const;
    void setPlaying(bool playing);

    std::map<std::string, AnimationInfo> _animationInfos;
    cocos2d::Vector<Timeline*> _timelineList;
    std::map<int, std::map<std::string, std::function<void()>>> _frameEndCallFuncs;
    std::function<void(Frame*)> _frameEventListener;
    std::function<void()> _lastFrameListener;

    int _duration;
    int _startFrame;
    int _endFrame;
    int _currentFrame;
    float _timeSpeed;
    // Frame time not yet turned into timeline frames.
    float _time;
    bool _loop;
    bool _playing;
    // The current frame is applied but its callbacks have not fired yet.
    bool _framePending;
    // Bumped by every play, jump and pause, so that a step notices a callback that changed the play.
    unsigned int _playGeneration;
    // Frames of this play processed in a row without a mark of anything drawn.
    int _unchangedFrames;
};

} // namespace timeline
} // namespace cocostudio
