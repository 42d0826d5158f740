/*
 * Moves a node along the straight line between two key positions: a quarter of the way from (0, 0)
 * to (40, 20) is (10, 5).
 */
#include "Studio/PositionFrame.h"

#include "Scene/Node.h"

namespace cocostudio {
namespace timeline {

cocos2d::Vec2 PositionFrame::blend(const cocos2d::Vec2& from, const cocos2d::Vec2& to, float percent)
{
    return from + (to - from) * percent;
}

void PositionFrame::applyValue(cocos2d::Node* node, const cocos2d::Vec2& position)
{
    node->setPosition(position);
}

} // namespace timeline
} // namespace cocostudio
