/*
 * Holds a width and height with value arithmetic and converts to and from Vec2. Nothing here
 * clamps, so subtraction can give negative sizes.
 */
#pragma once

#include "Base/Vec2.h"

namespace cocos2d {

class Size
{
public:
    float width;
    float height;

    Size() : width(0.0f), height(0.0f) {}
    Size(float w, float h) : width(w), height(h) {}
    explicit Size(const Vec2& point) : width(point.x), height(point.y) {}

    void setSize(float w, float h) { width = w; height = h; }
    bool equals(const Size& other) const;

    // Implicit, so a Size can be passed where a Vec2 is expected; the opposite direction must be
    // spelled out.
    operator Vec2() const { return Vec2(width, height); }
    Size operator+(const Size& s) const { return Size(width + s.width, height + s.height); }
    Size operator-(const Size& s) const { return Size(width - s.width, height - s.height); }
    Size operator*(float a) const { return Size(width * a, height * a); }
    Size operator/(float a) const { return Size(width / a, height / a); }
    // Compares exactly, whereas equals() allows a difference of FLT_EPSILON per side.
    bool operator==(const Size& s) const { return width == s.width && height == s.height; }
    bool operator!=(const Size& s) const { return !(*this == s); }

    static const Size ZERO;
};

} // namespace cocos2d
