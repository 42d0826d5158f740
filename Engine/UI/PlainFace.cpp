#include "UI/PlainFace.h"

#include "Renderer/BlendFunc.h"
#include "Renderer/Renderer.h"
#include "Renderer/Texture2D.h"

#include <cstdint>
#include <map>
#include <new>

namespace cocos2d {
namespace ui {

Texture2D* plainColorTexture(const Color3B& color)
{
    // One texture per colour for the whole run; the map is never destroyed, so the textures stay
    // reachable at exit instead of being orphaned when a static map's destructor runs.
    static auto& textures = *new std::map<uint32_t, Texture2D*>();
    const uint32_t key = (static_cast<uint32_t>(color.r) << 16) | (static_cast<uint32_t>(color.g) << 8) | color.b;
    auto found = textures.find(key);
    if (found != textures.end())
    {
        return found->second;
    }
    const unsigned char pixel[4] = {color.r, color.g, color.b, 255};
    Texture2D* texture = new (std::nothrow) Texture2D();
    if (texture == nullptr || !texture->initWithData(pixel, 1, 1))
    {
        delete texture;
        return nullptr;
    }
    texture->setAliasTexParameters();
    textures[key] = texture;
    return texture;
}

void drawPlainRect(Renderer* renderer, const AffineTransform& transform, const Rect& rect, const Color3B& face,
                   const Color3B& tint, GLubyte opacity, GLProgramState* programState)
{
    if (renderer == nullptr || !renderer->isDrawing() || opacity == 0 || rect.size.width <= 0.0f ||
        rect.size.height <= 0.0f)
    {
        return;
    }
    Texture2D* texture = plainColorTexture(face);
    if (texture == nullptr)
    {
        return;
    }
    renderer->drawTexturedRect(transform, rect, texture, Rect(0.0f, 0.0f, 1.0f, 1.0f), Color4B(tint, opacity),
                               programState, BlendFunc::ALPHA_NON_PREMULTIPLIED);
}

} // namespace ui
} // namespace cocos2d
