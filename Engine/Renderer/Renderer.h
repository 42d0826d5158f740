#pragma once

#include <cstdint>

namespace cocos2d {

// Where a frame's drawing goes. The base draws nothing, which is the whole of
// the null backend; a GL backend derives and overrides.
class Renderer
{
public:
    virtual ~Renderer();

    virtual void beginFrame();
    virtual void endFrame();
};

} // namespace cocos2d
