#include "Studio/ScaleFrame.h"

#include "Scene/Node.h"

namespace cocostudio {
namespace timeline {

cocos2d::Vec2 ScaleFrame::blend(const cocos2d::Vec2& from, const cocos2d::Vec2& to, float percent)
{
    return from + (to - from) * percent;
}

void ScaleFrame::applyValue(cocos2d::Node* node, const cocos2d::Vec2& scale)
{
    // Through the two setters so that a flipped widget keeps its flip.
    node->setScaleX(scale.x);
    node->setScaleY(scale.y);
}

} // namespace timeline
} // namespace cocostudio
