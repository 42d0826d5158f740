/*
 * Shows a rectangle of a texture as a node. The texture and file factories end in initWithTexture,
 * which runs init, then sets the texture and then the rectangle, which also sizes the node.
 * Setters that change the look mark a redraw, and draw passes the stored state to the renderer in
 * one call.
 */
#include "Scene/Sprite.h"

#include "Base/Director.h"
#include "Renderer/GLProgram.h"
#include "Renderer/GLProgramCache.h"
#include "Renderer/Renderer.h"
#include "Renderer/Texture2D.h"
#include "Renderer/TextureCache.h"

#include <new>

namespace cocos2d {

namespace {
// Shared by the factories: init is the step that differs, and a sprite whose init returns false is
// deleted and null returned.
template <typename TInit>
Sprite* makeSprite(TInit init)
{
    Sprite* sprite = new (std::nothrow) Sprite();
    if (sprite != nullptr && init(sprite))
    {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}
} // namespace

Sprite::Sprite()
    : _texture(nullptr), _blendFunc(BlendFunc::ALPHA_NON_PREMULTIPLIED), _flippedX(false), _flippedY(false)
{
}

Sprite::~Sprite()
{
    CC_SAFE_RELEASE(_texture);
}

Sprite* Sprite::create()
{
    return makeSprite([](Sprite* sprite) { return sprite->init(); });
}

Sprite* Sprite::create(const std::string& filename)
{
    return makeSprite([&filename](Sprite* sprite) { return sprite->initWithFile(filename); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture)
{
    return makeSprite([texture](Sprite* sprite) { return sprite->initWithTexture(texture); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect)
{
    return makeSprite([texture, &rect](Sprite* sprite) { return sprite->initWithTexture(texture, rect); });
}

bool Sprite::init()
{
    // A sprite is placed by its centre unless told otherwise.
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setGLProgram(GLProgramCache::getInstance()->getGLProgram(GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP));
    return Node::init();
}

bool Sprite::initWithFile(const std::string& filename)
{
    Texture2D* texture = Director::getInstance()->getTextureCache()->addImage(filename);
    return texture != nullptr && initWithTexture(texture);
}

bool Sprite::initWithTexture(Texture2D* texture)
{
    Rect rect;
    // A null texture is accepted here, unlike in initWithFile, and gives a sprite that draw skips.
    if (texture != nullptr)
    {
        rect.size = texture->getContentSize();
    }
    return initWithTexture(texture, rect);
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect)
{
    if (!init())
    {
        return false;
    }
    setTexture(texture);
    setTextureRect(rect);
    return true;
}

void Sprite::setTexture(const std::string& filename)
{
    Texture2D* texture = Director::getInstance()->getTextureCache()->addImage(filename);
    if (texture != nullptr)
    {
        setTexture(texture);
        // The overload above changes only the texture, so the rectangle and size must follow here.
        setTextureRect(Rect(Vec2::ZERO, texture->getContentSize()));
    }
}

void Sprite::setTexture(Texture2D* texture)
{
    if (texture == _texture)
    {
        return;
    }
    // Retain comes before release so that the new texture is held before the old one is let go.
    CC_SAFE_RETAIN(texture);
    CC_SAFE_RELEASE(_texture);
    _texture = texture;
    Redraw::mark();
}

void Sprite::setTextureRect(const Rect& rect)
{
    _rect = rect;
    Redraw::mark();
    // A rectangle at (32, 0) of 16 x 24 makes the node 16 x 24; its origin only selects the part
    // of the texture.
    setContentSize(rect.size);
}

void Sprite::draw(Renderer* renderer, const AffineTransform& transform, uint32_t)
{
    if (_texture == nullptr || !renderer->isDrawing())
    {
        return;
    }
    // The target starts at zero in the node's own space and uses the content size, so a later
    // setContentSize stretches the picture while _rect still selects the same pixels.
    renderer->drawTexturedRect(transform, Rect(Vec2::ZERO, _contentSize), _texture, _rect,
                               Color4B(getDisplayedColor(), getDisplayedOpacity()), _glProgramState, _blendFunc,
                               _flippedX, _flippedY);
}

} // namespace cocos2d
