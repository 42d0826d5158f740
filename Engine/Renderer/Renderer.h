#pragma once

#include "Base/AffineTransform.h"
#include "Base/Color4B.h"
#include "Base/Rect.h"
#include "Base/Size.h"
#include "Renderer/BlendFunc.h"
#include "Renderer/Quad.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace cocos2d {

class GLProgramState;
class Texture2D;

// Where a frame's drawing goes. The base draws nothing, which is the whole of
// the null backend; the GL backend (GLRenderer) derives and overrides.
//
// How a node draws: in its draw(renderer, transform, flags) it calls
//     renderer->drawTexturedRect(transform, Rect(0, 0, w, h), texture,
//                                Rect(0, 0, texture->getPixelsWide(), texture->getPixelsHigh()),
//                                Color4B(getDisplayedColor(), getDisplayedOpacity()),
//                                getGLProgramState(), BlendFunc::ALPHA_NON_PREMULTIPLIED);
// which places the node-space rectangle under the node's transform and fills
// it with that part of the texture (texture rectangle in pixels from the
// texture's top left). A null program state means the default
// position-texture-colour program. On the null backend the call returns at
// once, so nodes need not test isDrawing() themselves.
class Renderer
{
public:
    Renderer();
    virtual ~Renderer();

    virtual void beginFrame();
    // A frame that draws only inside the design area (the rest of the window keeps what it shows).
    virtual void beginFrameIn(const Rect& designArea);
    virtual void endFrame();
    // The window pixels (from the lower left) that the design area lands on.
    virtual Rect toWindowPixels(const Rect& designArea) const { return designArea; }
    // True when the calls below reach a GL context.
    virtual bool isDrawing() const { return false; }

    void drawTexturedRect(const AffineTransform& transform, const Rect& rect, Texture2D* texture,
                          const Rect& textureRect, const Color4B& color, GLProgramState* programState,
                          const BlendFunc& blend, bool flippedX = false, bool flippedY = false);
    // One quad in design coordinates. Consecutive quads with the same
    // texture, program state and blend function are drawn in one GL call.
    virtual void drawQuad(const V2F_C4B_T2F_Quad& quad, Texture2D* texture, GLProgramState* programState,
                          const BlendFunc& blend);
    // Draws whatever has been batched so far.
    virtual void flush();

    // Clipping, nested: after pushClip the draws write the mask (fragments
    // whose alpha is not above alphaThreshold are left out); after
    // beginClippedContent the draws show only inside the mask (outside it
    // when inverted); popClip ends the level.
    virtual void pushClip(float alphaThreshold, bool inverted);
    virtual void beginClippedContent();
    virtual void popClip();

    // Draws go to a frame buffer of pixelSize pixels whose whole area shows
    // the design area designSize, until the matching popRenderTarget.
    virtual void pushRenderTarget(unsigned int frameBuffer, const Size& pixelSize, const Size& designSize);
    virtual void popRenderTarget();
    // Clears the current target (colour, and depth and stencil).
    virtual void clear(float r, float g, float b, float a);

    // Work that needs the drawing issued before it (read-backs of a render
    // target): it runs at the next render(), which the frame's end calls.
    void addCommand(const std::function<void()>& command);
    // Flushes, then runs the queued commands in order.
    void render();

private:
    std::vector<std::function<void()>> _commands;
};

} // namespace cocos2d
