#pragma once

// The named colours every colour type offers, as (name, r, g, b) in bytes.
#define CC_COLOR_NAMES(X)          \
    X(WHITE, 255, 255, 255)        \
    X(YELLOW, 255, 255, 0)         \
    X(BLUE, 0, 0, 255)             \
    X(GREEN, 0, 255, 0)            \
    X(RED, 255, 0, 0)              \
    X(MAGENTA, 255, 0, 255)        \
    X(BLACK, 0, 0, 0)              \
    X(ORANGE, 255, 127, 0)         \
    X(GRAY, 166, 166, 166)

#include "Base/Macros.h"

namespace cocos2d {

// A 0..1 channel as a byte, clamped and rounded.
inline GLubyte colorChannelToByte(float channel)
{
    float clamped = channel < 0.0f ? 0.0f : (channel > 1.0f ? 1.0f : channel);
    return static_cast<GLubyte>(clamped * 255.0f + 0.5f);
}

} // namespace cocos2d
