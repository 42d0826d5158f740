/*
 * Declares a four-byte colour that is built from Color3B with a chosen alpha or from Color4F with
 * its own.
 */
#pragma once

#include "Base/Color3B.h"

namespace cocos2d {

// A colour with alpha, in bytes.
struct Color4B
{
    GLubyte r;
    GLubyte g;
    GLubyte b;
    GLubyte a;

    // Transparent black, so it differs from BLACK, whose alpha is 255.
    Color4B() : r(0), g(0), b(0), a(0) {}
    Color4B(GLubyte red, GLubyte green, GLubyte blue, GLubyte alpha) : r(red), g(green), b(blue), a(alpha) {}
    explicit Color4B(const Color3B& color, GLubyte alpha = 255) : r(color.r), g(color.g), b(color.b), a(alpha) {}
    explicit Color4B(const Color4F& color);

    // Alpha counts too: equal red, green and blue are not enough.
    bool equals(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator==(const Color4B& other) const { return equals(other); }
    bool operator!=(const Color4B& other) const { return !equals(other); }

#define CC_DECLARE_COLOR(name, red, green, blue) static const Color4B name;
    CC_COLOR_NAMES(CC_DECLARE_COLOR)
#undef CC_DECLARE_COLOR
};

} // namespace cocos2d
