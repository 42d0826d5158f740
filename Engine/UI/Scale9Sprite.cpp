/*
 * Draws a texture over any content size as nine pieces, or as one stretched piece when scale-9 is
 * off. The inner sprite only holds the texture and its rectangle; this node does the drawing
 * itself. The init functions create that sprite before setTexture fills it, and draw reads its
 * rectangle, turns the cap insets into column and row spans, and sends one rectangle for each
 * visible piece. Setters change only stored state, which the next draw picks up.
 */
#include "UI/Scale9Sprite.h"

#include "Base/Director.h"
#include "Renderer/GLProgram.h"
#include "Renderer/GLProgramCache.h"
#include "Renderer/GLProgramState.h"
#include "Renderer/Renderer.h"
#include "Renderer/Texture2D.h"
#include "Renderer/TextureCache.h"
#include "Scene/Sprite.h"

#include <algorithm>
#include <new>

namespace cocos2d {
namespace ui {

namespace {

// Runs init on a new sprite and returns it autoreleased, so a caller that keeps it must retain it.
// A sprite whose init fails is deleted at once and null is returned.
template <typename TInit>
Scale9Sprite* makeScale9(TInit init)
{
    Scale9Sprite* sprite = new (std::nothrow) Scale9Sprite();
    if (sprite != nullptr && init(sprite))
    {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

// The three spans along one axis: the fixed cap before, the stretched middle
// and the fixed cap after. Caps that do not fit are shrunk in proportion.
struct SSpans
{
    float node[4];
    float texture[4];
};

// Entries i and i + 1 bound span i, in node units and in texture units. Only the node caps shrink;
// the texture caps stay whole, so a corner is squeezed rather than cut. Caps of 10 and 10 on a
// node 10 long shrink by 0.5 and give node edges 0, 5, 5, 10, which leaves the middle empty.
SSpans spansFor(float textureStart, float textureLength, float capBefore, float capAfter, float nodeLength)
{
    // Insets reaching past the texture's far edge make capAfter negative; it counts as no cap.
    capBefore = std::max(0.0f, capBefore);
    capAfter = std::max(0.0f, capAfter);
    float nodeBefore = capBefore;
    float nodeAfter = capAfter;
    if (capBefore + capAfter > nodeLength && capBefore + capAfter > 0.0f)
    {
        float shrink = nodeLength / (capBefore + capAfter);
        nodeBefore *= shrink;
        nodeAfter *= shrink;
    }
    SSpans spans;
    spans.node[0] = 0.0f;
    spans.node[1] = nodeBefore;
    spans.node[2] = nodeLength - nodeAfter;
    spans.node[3] = nodeLength;
    spans.texture[0] = textureStart;
    spans.texture[1] = textureStart + capBefore;
    spans.texture[2] = textureStart + textureLength - capAfter;
    spans.texture[3] = textureStart + textureLength;
    return spans;
}

} // namespace

Scale9Sprite::Scale9Sprite()
    : _sprite(nullptr), _blendFunc(BlendFunc::ALPHA_NON_PREMULTIPLIED), _state(State::NORMAL), _scale9Enabled(true),
      _flippedX(false), _flippedY(false)
{
}

Scale9Sprite::~Scale9Sprite()
{
    CC_SAFE_RELEASE(_sprite);
}

Scale9Sprite* Scale9Sprite::create()
{
    return makeScale9([](Scale9Sprite* sprite) { return sprite->init(); });
}

Scale9Sprite* Scale9Sprite::create(const std::string& file)
{
    return create(file, Rect::ZERO);
}

Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& capInsets)
{
    return makeScale9([&](Scale9Sprite* sprite) { return sprite->initWithFile(file, capInsets); });
}

Scale9Sprite* Scale9Sprite::createWithTexture(Texture2D* texture)
{
    return makeScale9([texture](Scale9Sprite* sprite) { return sprite->initWithTexture(texture, Rect::ZERO); });
}

bool Scale9Sprite::init()
{
    // A repeated init keeps the existing sprite and its texture. The reference taken here is given
    // back in the destructor.
    if (_sprite == nullptr)
    {
        _sprite = Sprite::create();
        _sprite->retain();
    }
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return Node::init();
}

bool Scale9Sprite::initWithFile(const std::string& file, const Rect& capInsets)
{
    Texture2D* texture = Director::getInstance()->getTextureCache()->addImage(file);
    return texture != nullptr && initWithTexture(texture, capInsets);
}

// The sprite has to exist before the texture is set. A null texture still succeeds and gives a
// node that draws nothing until it gets a picture.
bool Scale9Sprite::initWithTexture(Texture2D* texture, const Rect& capInsets)
{
    if (!init())
    {
        return false;
    }
    _capInsets = capInsets;
    setTexture(texture);
    return true;
}

void Scale9Sprite::setTexture(const std::string& file)
{
    Texture2D* texture = Director::getInstance()->getTextureCache()->addImage(file);
    if (texture != nullptr)
    {
        setTexture(texture);
    }
}

void Scale9Sprite::setTexture(Texture2D* texture)
{
    // Lets a node that was constructed but not yet initialised take a texture.
    if (_sprite == nullptr)
    {
        init();
    }
    _sprite->setTexture(texture);
    _sprite->setTextureRect(texture != nullptr ? Rect(Vec2::ZERO, texture->getContentSize()) : Rect::ZERO);
    // Only a node without a size takes the picture's size, so a later picture is stretched into
    // the size already there.
    if (_contentSize.equals(Size::ZERO))
    {
        setContentSize(_sprite->getContentSize());
    }
}

Texture2D* Scale9Sprite::getTexture() const
{
    return _sprite != nullptr ? _sprite->getTexture() : nullptr;
}

Size Scale9Sprite::getOriginalSize() const
{
    return _sprite != nullptr ? _sprite->getTextureRect().size : Size::ZERO;
}

void Scale9Sprite::setState(State state)
{
    Redraw::set(_state, state);
}

// Pieces are worked out in unflipped content space and mirrored together by one transform. With
// flippedX and width 100, x = 10 lands at -10 + 100 = 90, so the caps change sides along with the
// picture.
void Scale9Sprite::draw(Renderer* renderer, const AffineTransform& transform, uint32_t)
{
    Texture2D* texture = getTexture();
    if (texture == nullptr || !renderer->isDrawing() || _contentSize.width <= 0.0f || _contentSize.height <= 0.0f)
    {
        return;
    }
    GLProgramState* state = _glProgramState;
    // The grey program replaces the node's own state for this draw alone; back in NORMAL, the
    // node's own state is used again.
    if (_state == State::GRAY)
    {
        state = GLProgramState::getOrCreateWithGLProgram(
            GLProgramCache::getInstance()->getGLProgram(GLProgram::SHADER_NAME_POSITION_GRAYSCALE));
    }
    Color4B color(getDisplayedColor(), getDisplayedOpacity());
    // Flipping mirrors the whole drawing inside the content box.
    AffineTransform placed = transform.concat(AffineTransform::make(
        _flippedX ? -1.0f : 1.0f, 0.0f, 0.0f, _flippedY ? -1.0f : 1.0f, _flippedX ? _contentSize.width : 0.0f,
        _flippedY ? _contentSize.height : 0.0f));
    const Rect& textureRect = _sprite->getTextureRect();
    if (!_scale9Enabled)
    {
        renderer->drawTexturedRect(placed, Rect(Vec2::ZERO, _contentSize), texture, textureRect, color, state,
                                   _blendFunc);
        return;
    }
    Rect insets = _capInsets;
    if (insets.size.width <= 0.0f || insets.size.height <= 0.0f)
    {
        // No insets given: the middle third stretches.
        insets = Rect(textureRect.size.width / 3.0f, textureRect.size.height / 3.0f, textureRect.size.width / 3.0f,
                      textureRect.size.height / 3.0f);
    }
    // An inset rectangle gives the stretched middle, so the cap after it is what remains: a
    // texture 30 wide with insets from 10 to 20 has caps of 10 and 10.
    SSpans columns = spansFor(textureRect.getMinX(), textureRect.size.width, insets.getMinX(),
                              textureRect.size.width - insets.getMaxX(), _contentSize.width);
    // Insets are measured from the texture's top; node rows go upwards, so the bottom cap comes first.
    SSpans rows = spansFor(textureRect.getMinY(), textureRect.size.height, insets.getMinY(),
                           textureRect.size.height - insets.getMaxY(), _contentSize.height);
    for (int row = 0; row < 3; ++row)
    {
        // Node row 0 (bottom) shows texture row 2 (bottom of the picture).
        int textureRow = 2 - row;
        // The row spans count from the top, so subtracting from the height turns them into upward
        // node coordinates. For a node 100 high with caps of 10, the edges are 0, 10, 90, 100; row
        // 0 uses texture row 2 and runs from 100 - 100 = 0 to 100 - 90 = 10.
        float nodeBottom = _contentSize.height - rows.node[textureRow + 1];
        float nodeTop = _contentSize.height - rows.node[textureRow];
        for (int column = 0; column < 3; ++column)
        {
            Rect nodePart(columns.node[column], nodeBottom, columns.node[column + 1] - columns.node[column],
                          nodeTop - nodeBottom);
            Rect texturePart(columns.texture[column], rows.texture[textureRow],
                             columns.texture[column + 1] - columns.texture[column],
                             rows.texture[textureRow + 1] - rows.texture[textureRow]);
            // Pieces without area are skipped: a missing cap, or a middle used up by shrunken
            // caps.
            if (nodePart.size.width <= 0.0f || nodePart.size.height <= 0.0f)
            {
                continue;
            }
            renderer->drawTexturedRect(placed, nodePart, texture, texturePart, color, state, _blendFunc);
        }
    }
}

} // namespace ui
} // namespace cocos2d
