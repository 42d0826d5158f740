/*
 * Combines, inverts and applies 2D affine maps held as six floats; each operation returns a new
 * value and leaves its operands alone.
 */
#include "Base/AffineTransform.h"

#include <algorithm>

namespace cocos2d {

const AffineTransform AffineTransform::IDENTITY = {1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f};

AffineTransform AffineTransform::make(float a, float b, float c, float d, float tx, float ty)
{
    AffineTransform t = {a, b, c, d, tx, ty};
    return t;
}

Rect AffineTransform::apply(const Rect& rect) const
{
    // A rotation can make any corner the outermost, so all four are mapped. A quarter turn (0, 1,
    // -1, 0, 0, 0) takes Rect(0, 0, 2, 1) to Rect(-1, 0, 1, 2).
    Vec2 corners[4] = {apply(Vec2(rect.getMinX(), rect.getMinY())), apply(Vec2(rect.getMaxX(), rect.getMinY())),
                       apply(Vec2(rect.getMinX(), rect.getMaxY())), apply(Vec2(rect.getMaxX(), rect.getMaxY()))};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& corner : corners)
    {
        minX = std::min(minX, corner.x);
        maxX = std::max(maxX, corner.x);
        minY = std::min(minY, corner.y);
        maxY = std::max(maxY, corner.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

AffineTransform AffineTransform::concat(const AffineTransform& o) const
{
    // Applying o first, then this.
    return make(a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty);
}

AffineTransform AffineTransform::invert() const
{
    float determinant = a * d - b * c;
    if (determinant == 0.0f)
    {
        // A node scaled to zero has no inverse; leave points where they are.
        return IDENTITY;
    }
    // The translation is undone through the inverted matrix: scale 2 with tx 6 has determinant 4
    // and gives scale 0.5 with tx -12 / 4 = -3, so x = 10 goes back to 2.
    float inv = 1.0f / determinant;
    return make(d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv);
}

} // namespace cocos2d
