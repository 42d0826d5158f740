/*
 * Holds the key frames of one node's property and works out what the node shows at a given frame.
 * addFrame files the frames by index, and apply relies on that order to find the pair around the
 * frame asked for. Until setNode has given a target, apply does nothing.
 */
#include "Studio/Timeline.h"

#include "Base/Macros.h"
#include "Scene/Node.h"

#include <new>

namespace cocostudio {
namespace timeline {

Timeline* Timeline::create()
{
    Timeline* timeline = new (std::nothrow) Timeline();
    if (timeline != nullptr)
    {
        timeline->autorelease();
    }
    return timeline;
}

Timeline::Timeline() : _node(nullptr), _actionTimeline(nullptr) {}

Timeline::~Timeline()
{
    CC_SAFE_RELEASE(_node);
}

void Timeline::setNode(cocos2d::Node* node)
{
    // Retaining first keeps the node alive when the same one is set again.
    CC_SAFE_RETAIN(node);
    CC_SAFE_RELEASE(_node);
    _node = node;
}

void Timeline::addFrame(Frame* frame)
{
    if (frame == nullptr)
    {
        return;
    }
    frame->setTimeline(this);
    // The frame's index must be set before this call, as it decides the place. With keys at 0, 10
    // and 20, a frame at 15 goes in at position 2, while one at 10 replaces the key at position 1.
    size_t index = 0;
    while (index < _frames.size() && _frames.at(index)->getFrameIndex() < frame->getFrameIndex())
    {
        ++index;
    }
    if (index < _frames.size() && _frames.at(index)->getFrameIndex() == frame->getFrameIndex())
    {
        _frames.replace(index, frame);
        return;
    }
    _frames.insert(index, frame);
}

void Timeline::removeFrame(Frame* frame)
{
    _frames.eraseObject(frame);
}

Frame* Timeline::getFrameAt(unsigned int frameIndex) const
{
    for (Frame* frame : _frames)
    {
        if (frame->getFrameIndex() == frameIndex)
        {
            return frame;
        }
    }
    return nullptr;
}

void Timeline::apply(unsigned int frameIndex) const
{
    if (_node == nullptr || _frames.empty())
    {
        return;
    }
    // The last key frame at or before the index, and the one after it.
    size_t current = 0;
    while (current + 1 < _frames.size() && _frames.at(current + 1)->getFrameIndex() <= frameIndex)
    {
        ++current;
    }
    const Frame* from = _frames.at(current);
    const Frame* next = current + 1 < _frames.size() ? _frames.at(current + 1) : nullptr;
    float percent = 0.0f;
    // Before the first key the unsigned subtraction would wrap, so percent stays 0 there. With
    // keys at 10 and 30, frame 15 gives 5 / 20 = 0.25.
    if (next != nullptr && frameIndex > from->getFrameIndex())
    {
        percent = static_cast<float>(frameIndex - from->getFrameIndex()) /
                  static_cast<float>(next->getFrameIndex() - from->getFrameIndex());
    }
    from->apply(_node, next, percent);
}

Timeline* Timeline::clone() const
{
    Timeline* copy = Timeline::create();
    if (copy == nullptr)
    {
        return nullptr;
    }
    // The node is not carried over: the copy has to be given its own through setNode.
    copy->_nodePath = _nodePath;
    for (Frame* frame : _frames)
    {
        if (Frame* frameCopy = frame->clone())
        {
            copy->addFrame(frameCopy);
        }
    }
    return copy;
}

} // namespace timeline
} // namespace cocostudio
