#pragma once

#include "Base/Size.h"
#include "Base/Vec2.h"

namespace cocos2d {

// An axis-aligned rectangle: origin is the lower-left corner.
class Rect
{
public:
    Vec2 origin;
    Size size;

    Rect() {}
    Rect(float x, float y, float width, float height) : origin(x, y), size(width, height) {}
    Rect(const Vec2& pos, const Size& dimension) : origin(pos), size(dimension) {}

    void setRect(float x, float y, float width, float height);
    float getMinX() const { return origin.x; }
    float getMidX() const { return origin.x + size.width * 0.5f; }
    float getMaxX() const { return origin.x + size.width; }
    float getMinY() const { return origin.y; }
    float getMidY() const { return origin.y + size.height * 0.5f; }
    float getMaxY() const { return origin.y + size.height; }

    bool equals(const Rect& rect) const;
    // Edges count as inside.
    bool containsPoint(const Vec2& point) const;
    bool intersectsRect(const Rect& rect) const;
    Rect unionWithRect(const Rect& rect) const;
    // The part both cover; an empty rectangle where they do not overlap.
    Rect intersectionWithRect(const Rect& rect) const;

    static const Rect ZERO;
};

} // namespace cocos2d
