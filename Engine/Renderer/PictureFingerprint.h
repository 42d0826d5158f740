#pragma once

#include "Base/Rect.h"
#include "Base/Vector.h"
#include "Renderer/Renderer.h"
#include "Renderer/Texture2D.h"

#include <cstdint>
#include <vector>

namespace cocos2d {

// What a visit would draw, as one number: every quad that reaches the shown area, with its
// texture and program state (and the versions of their contents) and its blending, and every clip
// and render-target change, in drawing order; the area itself too. Two visits with the same number
// draw the same picture. Nothing reaches GL, but the nodes draw as for a window (text is painted).
//
// An opaque quad that covers the whole shown area hides everything drawn before it, so the number
// starts again there: what moves under a full-screen opaque layer does not count.
//
// The director compares it with the last drawn frame's number, so that changes nobody can see
// (a node animating outside the window or under a full-screen opaque layer, a value set again)
// draw nothing.
class PictureFingerprint : public Renderer
{
public:
    PictureFingerprint();

    bool isDrawing() const override { return true; }

    // The design area the window shows; quads wholly outside it are left out.
    void setShownArea(const Rect& area) { _shownArea = area; }

    void beginFrame() override;
    void drawQuad(const V2F_C4B_T2F_Quad& quad, Texture2D* texture, GLProgramState* programState,
                  const BlendFunc& blend) override;
    void pushClip(float alphaThreshold, bool inverted) override;
    void beginClippedContent() override;
    void popClip() override;
    void pushRenderTarget(unsigned int frameBuffer, const Size& pixelSize, const Size& designSize) override;
    void popRenderTarget() override;
    void clear(float r, float g, float b, float a) override;

    uint64_t getValue() const { return _value; }
    // Keeps the textures of the last visit alive until the next keep: a texture freed while its
    // picture is shown could otherwise be replaced by a new one at the same address.
    void keepTextures();

private:
    void mix(char tag, const void* bytes, size_t size);
    // Whether the quad paints every pixel of the shown area over whatever was there.
    bool coversShownArea(const V2F_C4B_T2F_Quad& quad, Texture2D* texture, GLProgramState* programState,
                         const BlendFunc& blend) const;

    Rect _shownArea;
    // The area quads land in: the shown area, or the design area of each render target.
    std::vector<Rect> _areas;
    // Clips open now: their stencil may keep a quad from covering anything.
    int _clipDepth = 0;
    // Whether this visit drew into a render target: its picture may be shown only after a
    // covering quad, so nothing before such a quad is left out then.
    bool _renderTargetSeen = false;
    uint64_t _value;
    Vector<Texture2D*> _textures;
    Vector<Texture2D*> _kept;
};

} // namespace cocos2d
