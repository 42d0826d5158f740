/*
 * Defines the shared vector constants and the measuring methods that need more than a line.
 * Anchors are fractions of a box with y pointing up, so top is y = 1 and right is x = 1.
 */
#include "Base/Vec2.h"

#include <cmath>

namespace cocos2d {

const Vec2 Vec2::ZERO(0.0f, 0.0f);
const Vec2 Vec2::ONE(1.0f, 1.0f);
const Vec2 Vec2::UNIT_X(1.0f, 0.0f);
const Vec2 Vec2::UNIT_Y(0.0f, 1.0f);
const Vec2 Vec2::ANCHOR_MIDDLE(0.5f, 0.5f);
const Vec2 Vec2::ANCHOR_BOTTOM_LEFT(0.0f, 0.0f);
const Vec2 Vec2::ANCHOR_TOP_LEFT(0.0f, 1.0f);
const Vec2 Vec2::ANCHOR_BOTTOM_RIGHT(1.0f, 0.0f);
const Vec2 Vec2::ANCHOR_TOP_RIGHT(1.0f, 1.0f);
const Vec2 Vec2::ANCHOR_MIDDLE_RIGHT(1.0f, 0.5f);
const Vec2 Vec2::ANCHOR_MIDDLE_LEFT(0.0f, 0.5f);
const Vec2 Vec2::ANCHOR_MIDDLE_TOP(0.5f, 1.0f);
const Vec2 Vec2::ANCHOR_MIDDLE_BOTTOM(0.5f, 0.0f);

bool Vec2::fuzzyEquals(const Vec2& other, float variance) const
{
    // Each axis is tested alone, so the tolerance is a square: with variance 1, an offset of (1,
    // 1) still matches.
    return std::fabs(x - other.x) <= variance && std::fabs(y - other.y) <= variance;
}

float Vec2::length() const
{
    return std::sqrt(lengthSquared());
}

float Vec2::distance(const Vec2& other) const
{
    return std::sqrt(distanceSquared(other));
}

float Vec2::distanceSquared(const Vec2& other) const
{
    float dx = other.x - x;
    float dy = other.y - y;
    return dx * dx + dy * dy;
}

Vec2 Vec2::getNormalized() const
{
    float len = length();
    // A zero vector is returned unchanged, which avoids dividing by zero.
    return len > 0.0f ? *this / len : *this;
}

} // namespace cocos2d
