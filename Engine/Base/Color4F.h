/*
 * Declares a float colour whose channels are stored as given, without clamping;
 * colorChannelToByte() clamps them on conversion to bytes.
 */
#pragma once

#include "Base/Color3B.h"
#include "Base/Color4B.h"

namespace cocos2d {

// A colour with alpha, each channel from 0 to 1.
struct Color4F
{
    float r;
    float g;
    float b;
    float a;

    Color4F() : r(0.0f), g(0.0f), b(0.0f), a(0.0f) {}
    Color4F(float red, float green, float blue, float alpha) : r(red), g(green), b(blue), a(alpha) {}
    explicit Color4F(const Color3B& color, float alpha = 1.0f);
    explicit Color4F(const Color4B& color);

    // Compares exactly, without tolerance: 0.5 turned into a byte and back is 128 / 255, about
    // 0.502, and no longer equal.
    bool equals(const Color4F& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator==(const Color4F& other) const { return equals(other); }
    bool operator!=(const Color4F& other) const { return !equals(other); }

#define CC_DECLARE_COLOR(name, red, green, blue) static const Color4F name;
    CC_COLOR_NAMES(CC_DECLARE_COLOR)
#undef CC_DECLARE_COLOR
};

} // namespace cocos2d
