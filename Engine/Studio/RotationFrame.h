/*
 * Key frame that carries a node's rotation as one number.
 */
#pragma once

#include "Studio/ValueFrame.h"

namespace cocostudio {
namespace timeline {

// Degrees, clockwise.
class RotationFrame : public ValueFrame<RotationFrame, float>
{
public:
    void setRotation(float rotation) { _value = rotation; }
    float getRotation() const { return _value; }

    // Angles are not wrapped: 0 to 720 at 0.5 gives 360, so a track can make full turns.
    static float blend(float from, float to, float percent) { return from + (to - from) * percent; }
    static void applyValue(cocos2d::Node* node, float rotation);
};

} // namespace timeline
} // namespace cocostudio
