/*
 * Defines the named colours as fully opaque and converts float channels, alpha included, to bytes
 * by clamping and rounding.
 */
#include "Base/Color4B.h"

#include "Base/Color4F.h"

namespace cocos2d {

#define CC_DEFINE_COLOR(name, red, green, blue) const Color4B Color4B::name(red, green, blue, 255);
CC_COLOR_NAMES(CC_DEFINE_COLOR)
#undef CC_DEFINE_COLOR

Color4B::Color4B(const Color4F& color)
    : r(colorChannelToByte(color.r)), g(colorChannelToByte(color.g)), b(colorChannelToByte(color.b)), a(colorChannelToByte(color.a))
{
}

} // namespace cocos2d
