/*
 * Scales byte channels to the range 0 to 1 for the named colours and both conversions.
 */
#include "Base/Color4F.h"

namespace cocos2d {

// The float divisor matters: 127 / 255 in integers would give 0, not about 0.498.
#define CC_DEFINE_COLOR(name, red, green, blue) \
    const Color4F Color4F::name(red / 255.0f, green / 255.0f, blue / 255.0f, 1.0f);
CC_COLOR_NAMES(CC_DEFINE_COLOR)
#undef CC_DEFINE_COLOR

Color4F::Color4F(const Color3B& color, float alpha)
    : r(color.r / 255.0f), g(color.g / 255.0f), b(color.b / 255.0f), a(alpha)
{
}

Color4F::Color4F(const Color4B& color)
    : r(color.r / 255.0f), g(color.g / 255.0f), b(color.b / 255.0f), a(color.a / 255.0f)
{
}

} // namespace cocos2d
