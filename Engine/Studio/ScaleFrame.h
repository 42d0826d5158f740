/*
 * Key frame that carries a node's scale, each axis blended on its own.
 */
#pragma once

#include "Base/Vec2.h"
#include "Studio/ValueFrame.h"

namespace cocostudio {
namespace timeline {

// Horizontal scale in x, vertical in y.
class ScaleFrame : public ValueFrame<ScaleFrame, cocos2d::Vec2>
{
public:
    void setScale(float scale) { _value = cocos2d::Vec2(scale, scale); }
    void setScaleX(float scaleX) { _value.x = scaleX; }
    void setScaleY(float scaleY) { _value.y = scaleY; }
    float getScaleX() const { return _value.x; }
    float getScaleY() const { return _value.y; }

    static cocos2d::Vec2 blend(const cocos2d::Vec2& from, const cocos2d::Vec2& to, float percent);
    static void applyValue(cocos2d::Node* node, const cocos2d::Vec2& scale);

protected:
    // Lets the base's create() reach the protected constructor.
    friend class ValueFrame<ScaleFrame, cocos2d::Vec2>;
    // Starts at full size, so setting one axis alone leaves the other at 1.
    ScaleFrame() { _value = cocos2d::Vec2(1.0f, 1.0f); }
};

} // namespace timeline
} // namespace cocostudio
