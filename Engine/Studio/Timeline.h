#pragma once

#include "Base/Ref.h"
#include "Base/Vector.h"
#include "Studio/Frame.h"

#include <string>

namespace cocos2d {
class Node;
}

namespace cocostudio {
namespace timeline {

class ActionTimeline;

// One track of a timeline: the key frames of one property of one node. The
// node is named by a path relative to the node the timeline runs on ("" is
// that node itself, "Panel/Icon" a grandchild).
class Timeline : public cocos2d::Ref
{
public:
    static Timeline* create();

    void setNodePath(const std::string& nodePath) { _nodePath = nodePath; }
    const std::string& getNodePath() const { return _nodePath; }
    // The node the track animates, found when the timeline starts on a node.
    void setNode(cocos2d::Node* node);
    cocos2d::Node* getNode() const { return _node; }
    void setActionTimeline(ActionTimeline* actionTimeline) { _actionTimeline = actionTimeline; }
    ActionTimeline* getActionTimeline() const { return _actionTimeline; }

    // Kept in frame order; a frame at the index of an existing one replaces it.
    void addFrame(Frame* frame);
    void removeFrame(Frame* frame);
    const cocos2d::Vector<Frame*>& getFrames() const { return _frames; }

    // Puts the track's state at the frame on the node: before the first key
    // frame the first one holds, after the last one the last one holds.
    void apply(unsigned int frameIndex) const;
    // The key frame exactly at the index, or null.
    Frame* getFrameAt(unsigned int frameIndex) const;

    Timeline* clone() const;

    Timeline();
    ~Timeline() override;

private:
    cocos2d::Vector<Frame*> _frames;
    std::string _nodePath;
    // Retained, so that a node taken out of the tree meanwhile is never a dangling target.
    cocos2d::Node* _node;
    ActionTimeline* _actionTimeline;
};

} // namespace timeline
} // namespace cocostudio
