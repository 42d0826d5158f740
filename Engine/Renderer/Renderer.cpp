/*
 * Gives a renderer its default behaviour: the frame, clip, render-target and drawing calls do
 * nothing until a derived class overrides them. drawTexturedRect does the shared work of turning a
 * rectangle and a part of a texture into four corners, which go to the virtual drawQuad. Commands
 * queued with addCommand wait until render, which flushes first and then runs them in the order
 * they came.
 */
#include "Renderer/Renderer.h"

#include "Base/Redraw.h"
#include "Renderer/Texture2D.h"

namespace cocos2d {

Renderer::Renderer() {}

Renderer::~Renderer() {}

void Renderer::beginFrame() {}

// The area is ignored here, so the frame starts as a whole one.
void Renderer::beginFrameIn(const Rect&)
{
    beginFrame();
}

void Renderer::endFrame() {}

void Renderer::drawTexturedRect(const AffineTransform& transform, const Rect& rect, Texture2D* texture,
                                const Rect& textureRect, const Color4B& color, GLProgramState* programState,
                                const BlendFunc& blend, bool flippedX, bool flippedY)
{
    // The size check also guards the divisions below against zero.
    if (!isDrawing() || texture == nullptr || texture->getPixelsWide() <= 0 || texture->getPixelsHigh() <= 0)
    {
        return;
    }
    float width = static_cast<float>(texture->getPixelsWide());
    float height = static_cast<float>(texture->getPixelsHigh());
    // Pixels become 0..1 coordinates: x = 64 with a width of 32 in a texture 256 wide gives 0.25
    // to 0.375.
    float left = textureRect.getMinX() / width;
    float right = textureRect.getMaxX() / width;
    // Texture rectangles are measured from the top row, which is v = 0.
    float top = textureRect.getMinY() / height;
    float bottom = textureRect.getMaxY() / height;
    // A flip swaps texture coordinates only; the corners keep their places.
    if (flippedX)
    {
        std::swap(left, right);
    }
    if (flippedY)
    {
        std::swap(top, bottom);
    }
    V2F_C4B_T2F_Quad quad;
    // Design y grows upwards while v grows downwards, so the corners at the rectangle's lowest y
    // take the v of the texture rectangle's last row.
    quad.bl = {transform.apply(Vec2(rect.getMinX(), rect.getMinY())), color, left, bottom};
    quad.br = {transform.apply(Vec2(rect.getMaxX(), rect.getMinY())), color, right, bottom};
    quad.tl = {transform.apply(Vec2(rect.getMinX(), rect.getMaxY())), color, left, top};
    quad.tr = {transform.apply(Vec2(rect.getMaxX(), rect.getMaxY())), color, right, top};
    drawQuad(quad, texture, programState, blend);
}

void Renderer::drawQuad(const V2F_C4B_T2F_Quad&, Texture2D*, GLProgramState*, const BlendFunc&) {}

void Renderer::flush() {}

void Renderer::pushClip(float, bool) {}

void Renderer::beginClippedContent() {}

void Renderer::popClip() {}

void Renderer::pushRenderTarget(unsigned int, const Size&, const Size&) {}

void Renderer::popRenderTarget() {}

void Renderer::clear(float, float, float, float) {}

// The command is stored, so whatever it refers to must live until render runs it.
void Renderer::addCommand(const std::function<void()>& command)
{
    _commands.push_back(command);
    // The commands run when a frame is drawn.
    Redraw::force();
}

void Renderer::render()
{
    flush();
    // A command may queue another; that one waits for the next run.
    std::vector<std::function<void()>> commands;
    // The loop walks a local list, because a command that calls addCommand may make _commands
    // reallocate.
    commands.swap(_commands);
    for (const auto& command : commands)
    {
        command();
    }
}

} // namespace cocos2d
