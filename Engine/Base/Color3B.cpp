/*
 * Defines the named colours from the shared list and the conversions that drop alpha.
 */
#include "Base/Color3B.h"

#include "Base/Color4B.h"
#include "Base/Color4F.h"

namespace cocos2d {

#define CC_DEFINE_COLOR(name, red, green, blue) const Color3B Color3B::name(red, green, blue);
CC_COLOR_NAMES(CC_DEFINE_COLOR)
#undef CC_DEFINE_COLOR

Color3B::Color3B(const Color4B& color) : r(color.r), g(color.g), b(color.b) {}

// A channel of 0.5 becomes 128: 127.5 + 0.5.
Color3B::Color3B(const Color4F& color) : r(colorChannelToByte(color.r)), g(colorChannelToByte(color.g)), b(colorChannelToByte(color.b)) {}

} // namespace cocos2d
