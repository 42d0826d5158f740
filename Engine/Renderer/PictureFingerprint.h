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
// starts again there: what moves under a full-screen opaque layer does not count. So does what an
// opaque upright rectangle drawn later covers wholly (a glow under its button's face).
//
// The director compares it with the last drawn frame's number, so that changes nobody can see
// (a node animating outside the window or under a full-screen opaque layer, a value set again)
// draw nothing. The visit is also kept as a list of drawing steps: when the picture changed, the
// steps that differ from the shown picture's give the parts of the window to draw again, and the
// list is replayed into the window's renderer for those parts alone, without a second visit.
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
    // picture is shown could otherwise be replaced by a new one at the same address. The visit
    // becomes the shown picture that the next one is compared with.
    void keepTextures();
    // Forgets the shown picture's steps, so that the next change draws the whole area.
    void forgetShown() { _shownSteps.clear(); _shownWhole = false; }

    // The areas (design coordinates, at most kMostParts, none overlapping much) where this visit
    // differs from the shown picture; the whole shown area when it cannot tell (no shown picture,
    // a render target, a clear), or when the parts would cover most of it anyway. Call before
    // keepTextures.
    std::vector<Rect> changedParts() const;
    // Whether this visit draws what the shown picture draws, the same steps with the same
    // textures, programs and blending, each quad's corners within `pixels` design units of where
    // they were shown (texture coordinates within a texel) and their colours within `levels` of
    // 255: a difference nobody would see.
    bool closeToShown(float pixels, int levels) const;
    // Whether the visit can be replayed (it drew into no render target, whose drawing needs its
    // own GL work).
    bool canReplay() const { return !_renderTargetSeen; }
    // Draws the shown picture's steps (the visit last kept) into the renderer, leaving out quads
    // wholly outside the area.
    void replay(Renderer* renderer, const Rect& area) const;

    static constexpr size_t kMostParts = 4;

private:
    enum EStepKind : unsigned char
    {
        STEP_QUAD,
        STEP_PUSH_CLIP,
        STEP_CLIPPED_CONTENT,
        STEP_POP_CLIP,
        STEP_CLEAR,
    };
    // One drawing call of the visit, with the hash that compares it and the design area it touches
    // (empty for clip changes, which draw nothing themselves).
    struct SStep
    {
        EStepKind kind;
        bool inverted;
        float values[4];
        V2F_C4B_T2F_Quad quad;
        Texture2D* texture;
        GLProgramState* programState;
        BlendFunc blend;
        // Drawn into a clip's mask: it decides what later steps show, so it is never left out.
        bool masks;
        // The texture's and program state's versions when the step was taken.
        unsigned int textureVersion;
        unsigned int stateVersion;
        uint64_t hash;
        Rect bounds;
    };

    void mix(uint64_t& value, char tag, const void* bytes, size_t size) const;
    void addStep(SStep& step);
    // Whether the quad paints every pixel of its upright rectangle (given back) over whatever was
    // there.
    bool paintsOver(const V2F_C4B_T2F_Quad& quad, Texture2D* texture, GLProgramState* programState,
                    const BlendFunc& blend, Rect& rect) const;
    // Leaves out the quads drawn so far that lie wholly inside the rectangle.
    void hideUnder(const Rect& rect);

    Rect _shownArea;
    // The area quads land in: the shown area, or the design area of each render target.
    std::vector<Rect> _areas;
    // Clips open now: their stencil may keep a quad from covering anything.
    int _clipDepth = 0;
    // Per open clip: whether its mask is being drawn (not yet its content).
    std::vector<bool> _maskDrawing;
    // Whether this visit drew into a render target: its picture may be shown only after a
    // covering quad, so nothing before such a quad is left out then.
    bool _renderTargetSeen = false;
    uint64_t _value;
    Vector<Texture2D*> _textures;
    Vector<Texture2D*> _kept;
    // This visit's steps since the last covering quad, and the shown picture's.
    std::vector<SStep> _steps;
    std::vector<SStep> _shownSteps;
    // Whether the shown picture's steps stand for it (false before the first and after a render
    // target, which they leave out).
    bool _shownWhole = false;
};

} // namespace cocos2d
