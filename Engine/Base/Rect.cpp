#include "Base/Rect.h"

#include <algorithm>

namespace cocos2d {

const Rect Rect::ZERO(0.0f, 0.0f, 0.0f, 0.0f);

void Rect::setRect(float x, float y, float width, float height)
{
    origin.set(x, y);
    size.setSize(width, height);
}

bool Rect::equals(const Rect& rect) const
{
    return origin.equals(rect.origin) && size.equals(rect.size);
}

bool Rect::containsPoint(const Vec2& point) const
{
    return point.x >= getMinX() && point.x <= getMaxX() && point.y >= getMinY() && point.y <= getMaxY();
}

bool Rect::intersectsRect(const Rect& rect) const
{
    return !(getMaxX() < rect.getMinX() || rect.getMaxX() < getMinX() || getMaxY() < rect.getMinY() ||
             rect.getMaxY() < getMinY());
}

Rect Rect::unionWithRect(const Rect& rect) const
{
    float minX = std::min(getMinX(), rect.getMinX());
    float minY = std::min(getMinY(), rect.getMinY());
    float maxX = std::max(getMaxX(), rect.getMaxX());
    float maxY = std::max(getMaxY(), rect.getMaxY());
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

Rect Rect::intersectionWithRect(const Rect& rect) const
{
    const float minX = std::max(getMinX(), rect.getMinX());
    const float minY = std::max(getMinY(), rect.getMinY());
    const float maxX = std::min(getMaxX(), rect.getMaxX());
    const float maxY = std::min(getMaxY(), rect.getMaxY());
    if (maxX <= minX || maxY <= minY)
        return Rect();
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

} // namespace cocos2d
