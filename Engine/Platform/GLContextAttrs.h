#pragma once

namespace cocos2d {

// What the window's drawing context is asked for.
struct GLContextAttrs
{
    int redBits;
    int greenBits;
    int blueBits;
    int alphaBits;
    int depthBits;
    int stencilBits;
    int multisamplingCount;
};

} // namespace cocos2d
