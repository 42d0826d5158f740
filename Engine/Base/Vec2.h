/*
 * Provides a plain pair of floats with value arithmetic, used for positions, directions and anchor
 * fractions alike. Operators return new vectors, except the compound assignments, which change the
 * object and return it for chaining.
 */
#pragma once

namespace cocos2d {

// A point or direction in the plane, y pointing up.
class Vec2
{
public:
    float x;
    float y;

    Vec2() : x(0.0f), y(0.0f) {}
    Vec2(float xx, float yy) : x(xx), y(yy) {}

    void set(float xx, float yy) { x = xx; y = yy; }
    bool isZero() const { return x == 0.0f && y == 0.0f; }
    // Exact comparison, also behind == and !=; results of float arithmetic may need fuzzyEquals()
    // instead.
    bool equals(const Vec2& other) const { return x == other.x && y == other.y; }
    bool fuzzyEquals(const Vec2& other, float variance) const;

    float length() const;
    // Avoids the square root, which is enough for comparing lengths: (3, 4) gives 25, where
    // length() gives 5.
    float lengthSquared() const { return x * x + y * y; }
    float distance(const Vec2& other) const;
    float distanceSquared(const Vec2& other) const;
    float dot(const Vec2& other) const { return x * other.x + y * other.y; }
    Vec2 getNormalized() const;
    // The point at fraction alpha of the way to target.
    Vec2 lerp(const Vec2& target, float alpha) const { return *this * (1.0f - alpha) + target * alpha; }

    Vec2 operator+(const Vec2& v) const { return Vec2(x + v.x, y + v.y); }
    Vec2 operator-(const Vec2& v) const { return Vec2(x - v.x, y - v.y); }
    Vec2 operator-() const { return Vec2(-x, -y); }
    Vec2 operator*(float s) const { return Vec2(x * s, y * s); }
    // The divisor is not checked; getNormalized() tests the length before it divides.
    Vec2 operator/(float s) const { return Vec2(x / s, y / s); }
    Vec2& operator+=(const Vec2& v) { x += v.x; y += v.y; return *this; }
    Vec2& operator-=(const Vec2& v) { x -= v.x; y -= v.y; return *this; }
    Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    bool operator==(const Vec2& v) const { return equals(v); }
    bool operator!=(const Vec2& v) const { return !equals(v); }
    // Orders by x and then by y, so vectors can be sorted or used as keys: (1, 5) comes before (2,
    // 0), and (1, 2) before (1, 5). It says nothing about length.
    bool operator<(const Vec2& v) const { return x < v.x || (x == v.x && y < v.y); }

    static const Vec2 ZERO;
    static const Vec2 ONE;
    static const Vec2 UNIT_X;
    static const Vec2 UNIT_Y;
    static const Vec2 ANCHOR_MIDDLE;
    static const Vec2 ANCHOR_BOTTOM_LEFT;
    static const Vec2 ANCHOR_TOP_LEFT;
    static const Vec2 ANCHOR_BOTTOM_RIGHT;
    static const Vec2 ANCHOR_TOP_RIGHT;
    static const Vec2 ANCHOR_MIDDLE_RIGHT;
    static const Vec2 ANCHOR_MIDDLE_LEFT;
    static const Vec2 ANCHOR_MIDDLE_TOP;
    static const Vec2 ANCHOR_MIDDLE_BOTTOM;
};

// Lets the scalar stand on the left, which a member operator cannot offer.
inline Vec2 operator*(float s, const Vec2& v)
{
    return v * s;
}

typedef Vec2 Point;

} // namespace cocos2d
