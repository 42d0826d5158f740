#pragma once

#include "Base/Rect.h"
#include "Base/Vec2.h"

namespace cocos2d {

// A 2D affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct AffineTransform
{
    float a, b, c, d;
    float tx, ty;

    Vec2 apply(const Vec2& point) const { return Vec2(a * point.x + c * point.y + tx, b * point.x + d * point.y + ty); }
    // The axis-aligned box around the transformed rectangle.
    Rect apply(const Rect& rect) const;
    // this applied after other.
    AffineTransform concat(const AffineTransform& other) const;
    AffineTransform invert() const;

    static AffineTransform make(float a, float b, float c, float d, float tx, float ty);
    static const AffineTransform IDENTITY;
};

} // namespace cocos2d
