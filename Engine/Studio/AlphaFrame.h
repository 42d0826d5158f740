/*
 * Holds opacity as a float key-frame value, so that a blend keeps its fractions until applyValue
 * rounds them.
 */
#pragma once

#include "Base/Macros.h"
#include "Studio/ValueFrame.h"

namespace cocostudio {
namespace timeline {

// Opacity from 0 (clear) to 255 (solid).
class AlphaFrame : public ValueFrame<AlphaFrame, float>
{
public:
    void setAlpha(cocos2d::GLubyte alpha) { _value = alpha; }
    cocos2d::GLubyte getAlpha() const { return static_cast<cocos2d::GLubyte>(_value); }

    // From 0 to 255 at percent 0.5 this gives 127.5.
    static float blend(float from, float to, float percent) { return from + (to - from) * percent; }
    static void applyValue(cocos2d::Node* node, float alpha);

protected:
    friend class ValueFrame<AlphaFrame, float>;
    // Solid until an alpha is set.
    AlphaFrame() { _value = 255.0f; }
};

} // namespace timeline
} // namespace cocostudio
