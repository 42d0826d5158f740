/*
 * Declares a three-byte colour that leaves alpha out of its conversions and comparisons.
 */
#pragma once

#include "Base/ColorNames.h"
#include "Base/Macros.h"

namespace cocos2d {

// Forward declarations suffice for the references below; including those headers would be
// circular, as both include this one.
struct Color4B;
struct Color4F;

// An opaque colour in bytes.
struct Color3B
{
    GLubyte r;
    GLubyte g;
    GLubyte b;

    Color3B() : r(0), g(0), b(0) {}
    Color3B(GLubyte red, GLubyte green, GLubyte blue) : r(red), g(green), b(blue) {}
    explicit Color3B(const Color4B& color);
    explicit Color3B(const Color4F& color);

    bool equals(const Color3B& other) const { return r == other.r && g == other.g && b == other.b; }
    bool operator==(const Color3B& other) const { return equals(other); }
    bool operator!=(const Color3B& other) const { return !equals(other); }

// Declared only: Color3B is still incomplete here, so the source file defines them.
#define CC_DECLARE_COLOR(name, red, green, blue) static const Color3B name;
    CC_COLOR_NAMES(CC_DECLARE_COLOR)
#undef CC_DECLARE_COLOR
};

} // namespace cocos2d
