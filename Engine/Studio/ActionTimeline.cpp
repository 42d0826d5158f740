/*
 * Plays key-frame tracks on a node tree by turning elapsed time into whole timeline frames. The
 * goto methods clamp a range, apply its first frame and mark the timeline as playing; step then
 * gathers time in _time and hands each crossed frame to processFrame, which applies the tracks
 * before it fires callbacks. A callback may restart or pause the play, so those methods bump
 * _playGeneration and step compares it after each frame. Tracks find their nodes by name path when
 * startWithTarget sets the target, or in addTimeline if one is already set.
 */
#include "Studio/ActionTimeline.h"

#include "Base/Redraw.h"

#include "Scene/Node.h"
#include "Studio/EventFrame.h"

#include <algorithm>
#include <deque>
#include <new>
#include <vector>

namespace cocostudio {
namespace timeline {

namespace {

// Float sums of 1/60 s deltas fall a hair short of whole frames.
constexpr float kFrameTolerance = 1.0e-3f;
// A looping play stepped by an absurd delta does not spin: it drops what exceeds this many frames.
constexpr int kMaxFramesPerStep = 600;

// Searches level by level through a queue, so a shallow match wins over a deeper one. The start
// node itself is not compared, and it must not be null.
cocos2d::Node* findByName(cocos2d::Node* start, const std::string& name)
{
    std::deque<cocos2d::Node*> queue;
    queue.push_back(start);
    while (!queue.empty())
    {
        cocos2d::Node* node = queue.front();
        queue.pop_front();
        for (cocos2d::Node* child : node->getChildren())
        {
            if (child->getName() == name)
            {
                return child;
            }
            queue.push_back(child);
        }
    }
    return nullptr;
}

// The node at a path of names below the root; when the tree has been
// rearranged since loading (a child moved under a new parent), the first node
// of the last name, breadth first.
cocos2d::Node* resolvePath(cocos2d::Node* root, const std::string& path)
{
    // An empty path or "." means the root itself, so a track without a node path animates the
    // timeline's own target.
    if (root == nullptr || path.empty() || path == ".")
    {
        return root;
    }
    cocos2d::Node* node = root;
    size_t begin = 0;
    // For "a/b" the first pass looks up "a" and sets begin to 2, the second looks up "b" and sets
    // begin to 4, past the size of 3, which ends the walk. A missing name gives null and ends it
    // at once.
    while (node != nullptr && begin <= path.size())
    {
        size_t end = path.find('/', begin);
        if (end == std::string::npos)
        {
            end = path.size();
        }
        node = node->getChildByName(path.substr(begin, end - begin));
        begin = end + 1;
    }
    if (node != nullptr)
    {
        return node;
    }
    size_t lastSlash = path.rfind('/');
    return findByName(root, lastSlash == std::string::npos ? path : path.substr(lastSlash + 1));
}

} // namespace

ActionTimeline* ActionTimeline::create()
{
    // A failed allocation gives null instead of throwing. The result is autoreleased, so a caller
    // that wants to keep it must retain it or run it on a node.
    ActionTimeline* timeline = new (std::nothrow) ActionTimeline();
    if (timeline != nullptr)
    {
        timeline->autorelease();
    }
    return timeline;
}

ActionTimeline::ActionTimeline()
    : _duration(0), _startFrame(0), _endFrame(0), _currentFrame(0), _timeSpeed(1.0f), _time(0.0f), _loop(false),
      _playing(false), _framePending(false), _playGeneration(0), _unchangedFrames(0)
{
    setResting(true);
}

void ActionTimeline::setPlaying(bool playing)
{
    // After construction the class changes _playing only here, so that the flag and the resting
    // state cannot drift apart.
    _playing = playing;
    // Not playing, its steps do nothing: the action manager passes it by.
    setResting(!playing);
}

ActionTimeline::~ActionTimeline()
{
    // Tracks are reference counted and may outlive the timeline, so their back pointers are
    // cleared.
    for (Timeline* track : _timelineList)
    {
        track->setActionTimeline(nullptr);
    }
}

void ActionTimeline::play(const std::string& animationName, bool loop)
{
    std::map<std::string, AnimationInfo>::const_iterator found = _animationInfos.find(animationName);
    if (found == _animationInfos.end())
    {
        return;
    }
    gotoFrameAndPlay(found->second.startIndex, found->second.endIndex, found->second.startIndex, loop);
}

void ActionTimeline::gotoFrameAndPlay(int startIndex)
{
    gotoFrameAndPlay(startIndex, _duration, startIndex, true);
}

void ActionTimeline::gotoFrameAndPlay(int startIndex, bool loop)
{
    gotoFrameAndPlay(startIndex, _duration, startIndex, loop);
}

void ActionTimeline::gotoFrameAndPlay(int startIndex, int endIndex, bool loop)
{
    gotoFrameAndPlay(startIndex, endIndex, startIndex, loop);
}

void ActionTimeline::gotoFrameAndPlay(int startIndex, int endIndex, int currentFrameIndex, bool loop)
{
    // Each clamp relies on the one before. With a duration of 60, the call (50, 80, 10) gives
    // start 50, end 60 and current 50. With a duration of 0 everything falls to frame 0.
    _startFrame = std::min(std::max(startIndex, 0), _duration);
    _endFrame = std::min(std::max(endIndex, _startFrame), _duration);
    _currentFrame = std::min(std::max(currentFrameIndex, _startFrame), _endFrame);
    _loop = loop;
    setPlaying(true);
    // The frame is applied below, but its callbacks wait for the next step, so none of them runs
    // inside the caller's own call.
    _framePending = true;
    _time = 0.0f;
    // Tells a step that is still running, when a callback called this, to stop advancing the old
    // play.
    ++_playGeneration;
    _unchangedFrames = 0;
    applyTracks(_currentFrame);
}

void ActionTimeline::gotoFrameAndPause(int startIndex)
{
    // _endFrame and _loop keep the values of the earlier play.
    _startFrame = std::min(std::max(startIndex, 0), _duration);
    _currentFrame = _startFrame;
    setPlaying(false);
    // Drops callbacks still owed by an earlier play, so that a later resume does not fire them.
    _framePending = false;
    _time = 0.0f;
    ++_playGeneration;
    _unchangedFrames = 0;
    applyTracks(_currentFrame);
}

void ActionTimeline::pause()
{
    // _time and _framePending stay as they are, so resume goes on with the part of a frame already
    // gathered and any callbacks still owed.
    if (_playing)
    {
        setPlaying(false);
        ++_playGeneration;
        _unchangedFrames = 0;
    }
}

void ActionTimeline::resume()
{
    // After a play without looping has reached its end, this has no lasting effect: the next step
    // finds the end frame and stops again.
    setPlaying(true);
}

void ActionTimeline::stop()
{
    pause();
}

void ActionTimeline::setCurrentFrame(int frameIndex)
{
    // Clamped to the whole timeline, not to the range of the play. No callbacks fire, and a
    // running play counts on from here.
    _currentFrame = std::min(std::max(frameIndex, 0), _duration);
    applyTracks(_currentFrame);
}

void ActionTimeline::addAnimationInfo(const AnimationInfo& animationInfo)
{
    _animationInfos[animationInfo.name] = animationInfo;
}

void ActionTimeline::removeAnimationInfo(const std::string& animationName)
{
    _animationInfos.erase(animationName);
}

bool ActionTimeline::IsAnimationInfoExists(const std::string& animationName) const
{
    return _animationInfos.find(animationName) != _animationInfos.end();
}

AnimationInfo ActionTimeline::getAnimationInfo(const std::string& animationName) const
{
    std::map<std::string, AnimationInfo>::const_iterator found = _animationInfos.find(animationName);
    return found == _animationInfos.end() ? AnimationInfo() : found->second;
}

void ActionTimeline::addTimeline(Timeline* timeline)
{
    if (timeline == nullptr || _timelineList.contains(timeline))
    {
        return;
    }
    _timelineList.pushBack(timeline);
    timeline->setActionTimeline(this);
    // On a timeline already started, startWithTarget has passed, so the new track must be bound
    // here.
    if (_target != nullptr)
    {
        timeline->setNode(resolvePath(_target, timeline->getNodePath()));
    }
}

void ActionTimeline::removeTimeline(Timeline* timeline)
{
    if (timeline != nullptr && _timelineList.contains(timeline))
    {
        // Done before the erase, which may release the last reference to the track.
        timeline->setActionTimeline(nullptr);
        _timelineList.eraseObject(timeline);
    }
}

void ActionTimeline::addFrameEndCallFunc(int frameIndex, const std::string& funcKey, const std::function<void()>& func)
{
    // An empty function is not stored, because calling one in processFrame would throw.
    if (func)
    {
        _frameEndCallFuncs[frameIndex][funcKey] = func;
    }
}

void ActionTimeline::removeFrameEndCallFunc(int frameIndex, const std::string& funcKey)
{
    auto found = _frameEndCallFuncs.find(frameIndex);
    if (found != _frameEndCallFuncs.end())
    {
        found->second.erase(funcKey);
        // callsBackInLoop takes a frame's entry as proof of a callback, so an empty inner map must
        // not stay behind.
        if (found->second.empty())
        {
            _frameEndCallFuncs.erase(found);
        }
    }
}

void ActionTimeline::removeFrameEndCallFuncs(int frameIndex)
{
    _frameEndCallFuncs.erase(frameIndex);
}

ActionTimeline* ActionTimeline::clone() const
{
    ActionTimeline* copy = ActionTimeline::create();
    if (copy == nullptr)
    {
        return nullptr;
    }
    // The play state, the callbacks and the target are not copied: the clone starts at rest on
    // frame 0.
    copy->_duration = _duration;
    copy->_timeSpeed = _timeSpeed;
    copy->_animationInfos = _animationInfos;
    for (Timeline* track : _timelineList)
    {
        copy->addTimeline(track->clone());
    }
    return copy;
}

void ActionTimeline::startWithTarget(cocos2d::Node* target)
{
    // The base class must set _target first, since bindTracks resolves the paths from it.
    cocos2d::Action::startWithTarget(target);
    bindTracks();
}

void ActionTimeline::bindTracks()
{
    for (Timeline* track : _timelineList)
    {
        track->setNode(resolvePath(_target, track->getNodePath()));
    }
}

void ActionTimeline::applyTracks(int frameIndex)
{
    for (size_t i = 0; i < _timelineList.size(); ++i)
    {
        _timelineList.at(i)->apply(static_cast<unsigned int>(frameIndex));
    }
}

void ActionTimeline::processFrame(int frameIndex)
{
    // Read before any callback runs, because a callback may start another play and change
    // _endFrame.
    const bool endOfPlay = frameIndex == _endFrame;
    applyTracks(frameIndex);

    // Callbacks are copied before they run: one may replace or clear itself.
    if (_frameEventListener)
    {
        // The events are gathered and retained first, so the listener may change the tracks
        // without breaking this walk.
        std::vector<Frame*> events;
        for (Timeline* track : _timelineList)
        {
            Frame* frame = track->getFrameAt(static_cast<unsigned int>(frameIndex));
            if (dynamic_cast<EventFrame*>(frame) != nullptr)
            {
                frame->retain();
                events.push_back(frame);
            }
        }
        for (Frame* frame : events)
        {
            // Copied afresh for each event, so a listener cleared during one event is not called
            // for the next.
            std::function<void(Frame*)> listener = _frameEventListener;
            if (listener)
            {
                listener(frame);
            }
            frame->release();
        }
    }

    auto found = _frameEndCallFuncs.find(frameIndex);
    if (found != _frameEndCallFuncs.end())
    {
        // All callbacks copied here still run, even when one of them removes another.
        std::vector<std::function<void()>> callbacks;
        for (const auto& keyed : found->second)
        {
            callbacks.push_back(keyed.second);
        }
        for (const std::function<void()>& callback : callbacks)
        {
            callback();
        }
    }

    if (endOfPlay)
    {
        std::function<void()> listener = _lastFrameListener;
        if (listener)
        {
            listener();
        }
    }
}

void ActionTimeline::step(float delta)
{
    if (!_playing)
    {
        return;
    }
    // What an idle loop changes is ambient motion; under a hidden node, it is none at all (showing
    // the node marks the picture).
    const cocos2d::Redraw::Ambient ambient(_loop);
    // Kept so that the marks of a loop nobody can see can be taken back at the end of the step.
    const cocos2d::Redraw::State before = cocos2d::Redraw::save();
    // A callback may drop the last reference to this timeline (its node removed).
    retain();
    const unsigned int generation = _playGeneration;
    const unsigned int marks = cocos2d::Redraw::markCount();
    int processed = 0;
    const float interval = 1.0f / FRAMES_PER_SECOND;
    bool changed = false;

    if (_framePending)
    {
        _framePending = false;
        processFrame(_currentFrame);
        ++processed;
        changed = generation != _playGeneration || !_playing;
    }
    // A play that was changed by the callbacks above does not receive this step's time.
    if (!changed && delta > 0.0f && _timeSpeed > 0.0f)
    {
        _time += delta * _timeSpeed;
    }
    // Without looping, the allowance exceeds the frames left, so the end is always within reach:
    // the range 10 to 20 allows 12 passes where at most 10 are needed.
    int budget = _loop ? kMaxFramesPerStep : _endFrame - _startFrame + 2;
    while (!changed && _time + kFrameTolerance * interval >= interval)
    {
        if (_currentFrame >= _endFrame && !_loop)
        {
            break;
        }
        // A looping step of 15 seconds at speed 1 would cross 900 frames; it processes 600 and
        // drops the rest.
        if (budget-- <= 0)
        {
            _time = 0.0f;
            break;
        }
        _time -= interval;
        // Going from the end back to the start takes one interval too, so a loop over frames 0 to
        // 3 lasts 4 intervals.
        _currentFrame = _currentFrame >= _endFrame ? _startFrame : _currentFrame + 1;
        processFrame(_currentFrame);
        ++processed;
        changed = generation != _playGeneration || !_playing;
    }
    if (!changed && !_loop && _currentFrame >= _endFrame)
    {
        // The end frame has been shown and its callbacks have fired: the play is over.
        setPlaying(false);
        _time = 0.0f;
    }
    // The tolerance lets a frame begin slightly early, which can leave a tiny negative remainder.
    if (_time < 0.0f)
    {
        _time = 0.0f;
    }
    if (_loop && !changed && _playing && cocos2d::Redraw::markCount() != marks && !callsBackInLoop() && !isTargetShown())
    {
        cocos2d::Redraw::restore(before);
    }
    else if (changed || cocos2d::Redraw::markCount() != marks)
    {
        _unchangedFrames = 0;
    }
    else
    {
        _unchangedFrames = std::min(_unchangedFrames + processed, kMaxFramesPerStep);
    }
    // This may destroy the timeline, so no member may be touched after it.
    release();
}

bool ActionTimeline::callsBackInLoop() const
{
    if (_frameEventListener || _lastFrameListener)
    {
        return true;
    }
    // For the range 10 to 20 with callbacks on frames 5 and 25, this finds 25, which lies past the
    // end, so the answer is false.
    auto callback = _frameEndCallFuncs.lower_bound(_startFrame);
    return callback != _frameEndCallFuncs.end() && callback->first <= _endFrame;
}

bool ActionTimeline::isTargetShown() const
{
    if (_target == nullptr || !_target->isRunning())
    {
        return false;
    }
    for (const cocos2d::Node* node = _target; node != nullptr; node = node->getParent())
    {
        if (!node->isVisible())
        {
            return false;
        }
    }
    return true;
}

float ActionTimeline::getQuietTime() const
{
    if (!_playing)
    {
        return kForever;
    }
    if (!_loop || callsBackInLoop())
    {
        return 0.0f;
    }
    // Round once, the first frame (which set the values) not counted; or out of sight.
    return _unchangedFrames > _endFrame - _startFrame + 1 || !isTargetShown() ? kForever : 0.0f;
}

} // namespace timeline
} // namespace cocostudio
