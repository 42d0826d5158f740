#pragma once

#include "Renderer/Renderer.h"

#include <vector>

namespace cocos2d {

class GLProgramState;
class Texture2D;

// Drawing with OpenGL into the window's frame buffer or a render target.
// Quads are gathered while the state stays the same and drawn in one call
// when it changes; clipping uses one stencil bit per nesting level.
class GLRenderer : public Renderer
{
public:
    GLRenderer();
    ~GLRenderer() override;

    // The window's frame buffer in pixels and where the design area lands in
    // it (pixels from the lower left).
    // The window's frames go to frameBuffer (0: the window's own back buffer).
    void setWindowTarget(const Size& framePixels, const Rect& viewport, const Size& designSize,
                         unsigned int frameBuffer = 0);

    void beginFrame() override;
    void beginFrameIn(const Rect& designArea) override;
    void endFrame() override;
    Rect toWindowPixels(const Rect& designArea) const override;
    bool isDrawing() const override;

    void drawQuad(const V2F_C4B_T2F_Quad& quad, Texture2D* texture, GLProgramState* programState,
                  const BlendFunc& blend) override;
    void flush() override;

    void pushClip(float alphaThreshold, bool inverted) override;
    void beginClippedContent() override;
    void popClip() override;

    void pushRenderTarget(unsigned int frameBuffer, const Size& pixelSize, const Size& designSize) override;
    void popRenderTarget() override;
    void clear(float r, float g, float b, float a) override;

    // GL draw calls since the last beginFrame, for measurements.
    unsigned int getDrawCalls() const { return _drawCalls; }

private:
    struct STarget
    {
        unsigned int frameBuffer;
        int viewport[4];
        Size designSize;
    };
    struct SClip
    {
        float alphaThreshold;
        bool inverted;
    };

    void begin(const Rect* designArea);
    void applyTarget(const STarget& target);
    void applyContentStencil();
    void setBatch(Texture2D* texture, GLProgramState* state, const BlendFunc& blend);
    GLProgramState* stencilState(float alphaThreshold);

    std::vector<V2F_C4B_T2F> _vertices;
    Texture2D* _batchTexture;
    GLProgramState* _batchState;
    BlendFunc _batchBlend;
    unsigned int _vertexBuffer;
    unsigned int _bufferGeneration;
    unsigned int _drawCalls;

    STarget _window;
    std::vector<STarget> _targets;
    std::vector<SClip> _clips;
    // Levels past the stencil's eight bits are drawn unclipped.
    int _ignoredClips;
    bool _writingStencil;
    // The window's pixels this frame draws, when it draws only a part.
    bool _scissored;
    int _scissor[4];
    GLProgramState* _alphaTestState;
};

} // namespace cocos2d
