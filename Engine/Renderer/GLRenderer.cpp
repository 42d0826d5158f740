/*
 * Gathers quads into one vertex list and draws them when the texture, program state or blending
 * changes, or before any GL state they depend on is altered. A frame runs from beginFrame or
 * beginFrameIn to endFrame; begin resets the stacks of targets and clips and puts the window at
 * the bottom of the target stack. A clip runs through pushClip, the mask's quads,
 * beginClippedContent, the content's quads and popClip. Whatever changes the target, the stencil
 * or the color mask must call flush first, or quads already queued would be drawn under the new
 * settings.
 */
#include "Renderer/GLRenderer.h"

#include "Base/Macros.h"
#include "Renderer/GLContext.h"
#include "Renderer/GLHeaders.h"
#include "Renderer/GLProgram.h"
#include "Renderer/GLProgramCache.h"
#include "Renderer/GLProgramState.h"
#include "Renderer/Texture2D.h"

#include <cmath>
#include <cstddef>
#include <cstdio>

namespace cocos2d {

namespace {

const int kStencilBits = 8;

// Design coordinates to clip space, column-major.
void orthographic(const Size& design, float matrix[16])
{
    for (int i = 0; i < 16; ++i)
    {
        matrix[i] = 0.0f;
    }
    // Scales by 2 / size and then shifts by -1: with a width of 960, x = 0 gives -1, 480 gives 0
    // and 960 gives 1. Elements 12 and 13 hold the shift, as the last column is the translation.
    matrix[0] = 2.0f / design.width;
    matrix[5] = 2.0f / design.height;
    matrix[10] = -1.0f / 1024.0f;
    matrix[12] = -1.0f;
    matrix[13] = -1.0f;
    matrix[15] = 1.0f;
}

// The state is shared, so quads drawn without one of their own compare equal in drawQuad and can
// go into one batch.
GLProgramState* defaultState()
{
    return GLProgramState::getOrCreateWithGLProgram(
        GLProgramCache::getInstance()->getGLProgram(GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP));
}

} // namespace

GLRenderer::GLRenderer()
    : _batchTexture(nullptr), _batchState(nullptr), _batchBlend(BlendFunc::ALPHA_NON_PREMULTIPLIED),
      _vertexBuffer(0), _bufferGeneration(0), _drawCalls(0), _ignoredClips(0), _writingStencil(false),
      _scissored(false), _scissor{0, 0, 0, 0}, _alphaTestState(nullptr)
{
    // Placeholder sizes of 1 keep toWindowPixels from dividing by zero until setWindowTarget is
    // called.
    _window.frameBuffer = 0;
    _window.viewport[0] = _window.viewport[1] = 0;
    _window.viewport[2] = _window.viewport[3] = 1;
    _window.designSize = Size(1.0f, 1.0f);
}

GLRenderer::~GLRenderer()
{
    CC_SAFE_RELEASE(_batchTexture);
    CC_SAFE_RELEASE(_batchState);
    CC_SAFE_RELEASE(_alphaTestState);
    // A buffer name means something only in the context that made it; under a later one the same
    // number could belong to another buffer.
    if (_vertexBuffer != 0 && GLContext::isCurrent() && _bufferGeneration == GLContext::generation())
    {
        glDeleteBuffers(1, &_vertexBuffer);
    }
}

bool GLRenderer::isDrawing() const
{
    // Tells only that a context is current, not that a frame has begun, which is why drawQuad and
    // flush also check the target stack.
    return GLContext::isCurrent();
}

void GLRenderer::setWindowTarget(const Size& framePixels, const Rect& viewport, const Size& designSize,
                                 unsigned int frameBuffer)
{
    _window.frameBuffer = frameBuffer;
    _window.viewport[0] = static_cast<int>(viewport.origin.x);
    _window.viewport[1] = static_cast<int>(viewport.origin.y);
    // Adding 0.5 rounds the size to the nearest pixel: 1279.6 becomes 1280, and 1279.4 becomes
    // 1279. The origin is cut off instead.
    _window.viewport[2] = static_cast<int>(viewport.size.width + 0.5f);
    _window.viewport[3] = static_cast<int>(viewport.size.height + 0.5f);
    _window.designSize = designSize.width > 0.0f && designSize.height > 0.0f ? designSize : framePixels;
    (void)framePixels;
}

void GLRenderer::beginFrame()
{
    begin(nullptr);
}

void GLRenderer::beginFrameIn(const Rect& designArea)
{
    begin(&designArea);
}

Rect GLRenderer::toWindowPixels(const Rect& designArea) const
{
    // With a 1280 pixel wide viewport at x = 0 and a design width of 640 the scale is 2: an area
    // from 10.25 to 20.25 covers 20.5 to 40.5, which widens to 20 to 41, so 21 pixels.
    const float scaleX = static_cast<float>(_window.viewport[2]) / _window.designSize.width;
    const float scaleY = static_cast<float>(_window.viewport[3]) / _window.designSize.height;
    // Whole pixels that hold every pixel the area touches.
    const float left = std::floor(static_cast<float>(_window.viewport[0]) + designArea.getMinX() * scaleX);
    const float bottom = std::floor(static_cast<float>(_window.viewport[1]) + designArea.getMinY() * scaleY);
    const float right = std::ceil(static_cast<float>(_window.viewport[0]) + designArea.getMaxX() * scaleX);
    const float top = std::ceil(static_cast<float>(_window.viewport[1]) + designArea.getMaxY() * scaleY);
    return Rect(left, bottom, right - left, top - bottom);
}

void GLRenderer::begin(const Rect* designArea)
{
    if (!isDrawing())
    {
        return;
    }
    _drawCalls = 0;
    _targets.clear();
    _clips.clear();
    _ignoredClips = 0;
    _writingStencil = false;
    _scissored = designArea != nullptr;
    glBindFramebuffer(GL_FRAMEBUFFER, _window.frameBuffer);
    if (_scissored)
    {
        const Rect pixels = toWindowPixels(*designArea);
        _scissor[0] = static_cast<int>(pixels.origin.x);
        _scissor[1] = static_cast<int>(pixels.origin.y);
        _scissor[2] = static_cast<int>(pixels.size.width);
        _scissor[3] = static_cast<int>(pixels.size.height);
        // The clear below and every draw keep inside the part.
        glScissor(_scissor[0], _scissor[1], _scissor[2], _scissor[3]);
        glEnable(GL_SCISSOR_TEST);
    }
    else
    {
        // The letterbox bars are cleared with the rest of the window.
        glDisable(GL_SCISSOR_TEST);
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_CULL_FACE);
    // glClear obeys the color and stencil masks, and a clip left open may have closed them, so
    // both are opened before clearing.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0xFF);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glEnable(GL_BLEND);
    // The stack holds a copy, so a setWindowTarget during the frame changes the drawing target
    // only from the next begin on.
    _targets.push_back(_window);
    applyTarget(_window);
}

void GLRenderer::endFrame()
{
    // Drawn while the scissor is still on; otherwise the last batch could paint outside the
    // requested area.
    flush();
    if (_scissored)
    {
        glDisable(GL_SCISSOR_TEST);
        _scissored = false;
    }
}

void GLRenderer::applyTarget(const STarget& target)
{
    // A part of the window is no part of a render target.
    if (_scissored)
    {
        // One entry means the window is the target. The choice reads the stack, so callers push or
        // pop before they call this. The scissor box itself stays set from begin.
        if (_targets.size() <= 1)
        {
            glEnable(GL_SCISSOR_TEST);
        }
        else
        {
            glDisable(GL_SCISSOR_TEST);
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, target.frameBuffer);
    glViewport(target.viewport[0], target.viewport[1], target.viewport[2], target.viewport[3]);
}

// Describes the quads that will be queued next, so the old ones must be flushed before. The
// references keep the texture and the state alive until the batch is drawn, even if the node that
// drew them is gone.
void GLRenderer::setBatch(Texture2D* texture, GLProgramState* state, const BlendFunc& blend)
{
    if (texture != _batchTexture)
    {
        CC_SAFE_RETAIN(texture);
        CC_SAFE_RELEASE(_batchTexture);
        _batchTexture = texture;
    }
    if (state != _batchState)
    {
        CC_SAFE_RETAIN(state);
        CC_SAFE_RELEASE(_batchState);
        _batchState = state;
    }
    _batchBlend = blend;
}

GLProgramState* GLRenderer::stencilState(float alphaThreshold)
{
    // From 1 on, alpha plays no part: the mask's whole quads count, so the ordinary program will
    // do.
    if (alphaThreshold >= 1.0f)
    {
        return defaultState();
    }
    if (_alphaTestState == nullptr)
    {
        // A state of its own rather than the program's shared one, so that the threshold does not
        // reach others using that program. create returns it autoreleased, hence the retain.
        _alphaTestState = GLProgramState::create(
            GLProgramCache::getInstance()->getGLProgram(GLProgram::SHADER_NAME_POSITION_TEXTURE_ALPHA_TEST_NO_MV));
        _alphaTestState->retain();
    }
    _alphaTestState->setUniformFloat("u_alphaValue", alphaThreshold);
    return _alphaTestState;
}

void GLRenderer::drawQuad(const V2F_C4B_T2F_Quad& quad, Texture2D* texture, GLProgramState* programState,
                          const BlendFunc& blend)
{
    if (!isDrawing() || _targets.empty())
    {
        return;
    }
    // While a mask is drawn, the caller's program gives way to the one that suits the clip's
    // threshold.
    if (_writingStencil)
    {
        programState = stencilState(_clips.back().alphaThreshold);
    }
    else if (programState == nullptr)
    {
        programState = defaultState();
    }
    // Uniform values are read at flush and not here: quads batched under one state are all drawn
    // with the values it holds then.
    if (texture != _batchTexture || programState != _batchState || blend != _batchBlend)
    {
        flush();
        setBatch(texture, programState, blend);
    }
    // Two triangles: bottom left, bottom right, top left; top left, bottom right, top right.
    _vertices.push_back(quad.bl);
    _vertices.push_back(quad.br);
    _vertices.push_back(quad.tl);
    _vertices.push_back(quad.tl);
    _vertices.push_back(quad.br);
    _vertices.push_back(quad.tr);
}

void GLRenderer::flush()
{
    if (_vertices.empty())
    {
        return;
    }
    if (!isDrawing() || _batchState == nullptr || _targets.empty())
    {
        _vertices.clear();
        return;
    }
    GLuint textureName = _batchTexture != nullptr ? _batchTexture->getName() : 0;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textureName);
    // Comes after the texture is bound, so that the state may replace it on unit 0, and before the
    // projection is set, as glUniformMatrix4fv writes to the current program.
    if (!_batchState->apply())
    {
        _vertices.clear();
        return;
    }
    GLProgram* program = _batchState->getGLProgram();
    float projection[16];
    orthographic(_targets.back().designSize, projection);
    if (program->getProjectionLocation() >= 0)
    {
        glUniformMatrix4fv(program->getProjectionLocation(), 1, GL_FALSE, projection);
    }
    glBlendFunc(_batchBlend.src, _batchBlend.dst);

    // Buffers do not outlive their context, so a new generation needs a new name; the old one is
    // dropped without a delete.
    if (_vertexBuffer == 0 || _bufferGeneration != GLContext::generation())
    {
        glGenBuffers(1, &_vertexBuffer);
        _bufferGeneration = GLContext::generation();
    }
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(V2F_C4B_T2F)),
                 _vertices.data(), GL_STREAM_DRAW);
    const GLsizei stride = sizeof(V2F_C4B_T2F);
    glEnableVertexAttribArray(GLProgram::VERTEX_ATTRIB_POSITION);
    glEnableVertexAttribArray(GLProgram::VERTEX_ATTRIB_COLOR);
    glEnableVertexAttribArray(GLProgram::VERTEX_ATTRIB_TEX_COORD);
    glVertexAttribPointer(GLProgram::VERTEX_ATTRIB_POSITION, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(V2F_C4B_T2F, vertices)));
    // Normalized: a color byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(GLProgram::VERTEX_ATTRIB_COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(V2F_C4B_T2F, colors)));
    glVertexAttribPointer(GLProgram::VERTEX_ATTRIB_TEX_COORD, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(V2F_C4B_T2F, u)));
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_vertices.size()));
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    ++_drawCalls;
    _vertices.clear();
}

void GLRenderer::pushClip(float alphaThreshold, bool inverted)
{
    if (!isDrawing())
    {
        return;
    }
    flush();
    int depth = static_cast<int>(_clips.size());
    // A level past the limit is only counted, so that its popClip takes back the count and not a
    // real level.
    if (depth >= kStencilBits || _ignoredClips > 0)
    {
        if (_ignoredClips++ == 0)
        {
            std::printf("GLRenderer: clipping nested deeper than %d levels is not applied\n", kStencilBits);
        }
        return;
    }
    // At depth 1, bit is 2 and parents is 1. A normal mask passes where bit 0 is set and writes
    // the reference 3 through the write mask 2, setting bit 1. An inverted one has the reference 1
    // and so clears bit 1, which started as 1.
    GLuint bit = 1u << depth;
    GLuint parents = bit - 1u;
    glEnable(GL_STENCIL_TEST);
    // This level's bit starts as "outside" everywhere: 0, or 1 when inverted.
    glStencilMask(bit);
    glClearStencil(inverted ? 0xFF : 0);
    glClear(GL_STENCIL_BUFFER_BIT);
    // The mask marks its bit only where every enclosing level lets it through.
    glStencilFunc(GL_EQUAL, static_cast<GLint>(parents | (inverted ? 0u : bit)), parents);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    _clips.push_back(SClip{alphaThreshold, inverted});
    _writingStencil = true;
}

void GLRenderer::beginClippedContent()
{
    if (!isDrawing() || _ignoredClips > 0 || !_writingStencil)
    {
        return;
    }
    // The mask's quads must reach the stencil before writing to it is turned off.
    flush();
    _writingStencil = false;
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    applyContentStencil();
}

void GLRenderer::applyContentStencil()
{
    // With two levels this is 3: content shows only where both bits are set. The write mask of 0
    // keeps the content from changing them.
    GLuint all = (1u << _clips.size()) - 1u;
    glStencilMask(0);
    glStencilFunc(GL_EQUAL, static_cast<GLint>(all), all);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

void GLRenderer::popClip()
{
    if (!isDrawing())
    {
        return;
    }
    // Ignored levels are the innermost ones, so they are taken back first.
    if (_ignoredClips > 0)
    {
        --_ignoredClips;
        return;
    }
    if (_clips.empty())
    {
        return;
    }
    flush();
    // The level's bit stays in the stencil buffer but is no longer tested; the next pushClip at
    // this depth clears it.
    _clips.pop_back();
    _writingStencil = false;
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    if (_clips.empty())
    {
        glStencilMask(0xFF);
        glDisable(GL_STENCIL_TEST);
        return;
    }
    applyContentStencil();
}

void GLRenderer::pushRenderTarget(unsigned int frameBuffer, const Size& pixelSize, const Size& designSize)
{
    if (!isDrawing())
    {
        return;
    }
    flush();
    STarget target;
    target.frameBuffer = frameBuffer;
    target.viewport[0] = 0;
    target.viewport[1] = 0;
    target.viewport[2] = static_cast<int>(pixelSize.width);
    target.viewport[3] = static_cast<int>(pixelSize.height);
    target.designSize = designSize.width > 0.0f && designSize.height > 0.0f ? designSize : pixelSize;
    if (_targets.empty())
    {
        // Drawing outside a frame (a screenshot from an input handler) still starts from a clean state.
        glEnable(GL_BLEND);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_SCISSOR_TEST);
        // The window goes underneath, so that popRenderTarget has a target to return to.
        _targets.push_back(_window);
    }
    _targets.push_back(target);
    applyTarget(target);
}

void GLRenderer::popRenderTarget()
{
    // The bottom entry is the window and is never popped here.
    if (!isDrawing() || _targets.size() < 2)
    {
        return;
    }
    flush();
    _targets.pop_back();
    applyTarget(_targets.back());
}

void GLRenderer::clear(float r, float g, float b, float a)
{
    if (!isDrawing())
    {
        return;
    }
    // Queued quads were drawn before the clear, so they must not appear on top of it.
    flush();
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0xFF);
    glClearColor(r, g, b, a);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    if (!_clips.empty())
    {
        applyContentStencil();
    }
}

} // namespace cocos2d
