/*
 * Key frame that carries a node's position.
 */
#pragma once

#include "Base/Vec2.h"
#include "Studio/ValueFrame.h"

namespace cocostudio {
namespace timeline {

// The inherited apply calls blend and applyValue through this class, so the blend here hides the
// base's, which would hold the earlier position until the next key frame.
class PositionFrame : public ValueFrame<PositionFrame, cocos2d::Vec2>
{
public:
    void setPosition(const cocos2d::Vec2& position) { _value = position; }
    const cocos2d::Vec2& getPosition() const { return _value; }
    void setX(float x) { _value.x = x; }
    void setY(float y) { _value.y = y; }
    float getX() const { return _value.x; }
    float getY() const { return _value.y; }

    static cocos2d::Vec2 blend(const cocos2d::Vec2& from, const cocos2d::Vec2& to, float percent);
    static void applyValue(cocos2d::Node* node, const cocos2d::Vec2& position);
};

} // namespace timeline
} // namespace cocostudio
