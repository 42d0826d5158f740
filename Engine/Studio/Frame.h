#pragma once

#include "Base/Ref.h"

namespace cocos2d {
class Node;
}

namespace cocostudio {
namespace timeline {

class Timeline;

// One key frame of a track. Between two key frames a tweened frame blends
// towards the next one; a frame that does not tween holds its value until the next.
class Frame : public cocos2d::Ref
{
public:
    void setFrameIndex(unsigned int frameIndex) { _frameIndex = frameIndex; }
    unsigned int getFrameIndex() const { return _frameIndex; }
    void setTween(bool tween) { _tween = tween; }
    bool isTween() const { return _tween; }
    void setTimeline(Timeline* timeline) { _timeline = timeline; }
    Timeline* getTimeline() const { return _timeline; }

    // Sets the node to this frame's value, blended by percent (0 to 1) towards next when tweening.
    virtual void apply(cocos2d::Node* node, const Frame* next, float percent) const = 0;
    // A fresh frame with the same index, tween flag and value.
    virtual Frame* clone() const = 0;

protected:
    Frame() : _frameIndex(0), _tween(true), _timeline(nullptr) {}
    void copyFrameProperties(const Frame* model);

    unsigned int _frameIndex;
    bool _tween;
    // The track holding the frame; not retained (the track owns the frame).
    Timeline* _timeline;
};

} // namespace timeline
} // namespace cocostudio
