/*
 * Draws a panel: an optional solid background and, when clipping is on, content cut to the content
 * rectangle. A clipped visit draws a stencil quad into the renderer's mask, visits the widget
 * inside that mask, then takes the mask off again. The stencil is created on demand from one white
 * texture that all panels share, and each panel holds its own reference to its stencil until it is
 * destroyed.
 */
#include "UI/Layout.h"

#include "Renderer/Renderer.h"
#include "Renderer/Texture2D.h"
#include "Scene/Sprite.h"
#include "UI/PlainFace.h"

#include <new>

namespace cocos2d {
namespace ui {

namespace {

// One white pixel, stretched over any clipping rectangle; made once and kept.
Texture2D* solidTexture()
{
    static Texture2D* texture = nullptr;
    // A failed creation leaves the pointer null, so the next call tries again.
    if (texture == nullptr)
    {
        const unsigned char white[4] = {255, 255, 255, 255};
        Texture2D* created = new (std::nothrow) Texture2D();
        if (created != nullptr && created->initWithData(white, 1, 1))
        {
            texture = created;
        }
        else
        {
            delete created;
        }
    }
    return texture;
}

} // namespace

Layout::Layout()
    : _clippingEnabled(false), _colorType(BackGroundColorType::NONE), _backGroundColor(255, 255, 255),
      _backGroundColorOpacity(255), _clippingStencil(nullptr)
{
}

Layout::~Layout()
{
    CC_SAFE_RELEASE(_clippingStencil);
}

void Layout::visit(Renderer* renderer, const AffineTransform& parentTransform, uint32_t parentFlags)
{
    if (!_visible || !_clippingEnabled || renderer == nullptr || !renderer->isDrawing())
    {
        Widget::visit(renderer, parentTransform, parentFlags);
        return;
    }
    if (_clippingStencil == nullptr && solidTexture() != nullptr)
    {
        _clippingStencil = Sprite::createWithTexture(solidTexture());
        CC_SAFE_RETAIN(_clippingStencil);
    }
    if (_clippingStencil == nullptr)
    {
        Widget::visit(renderer, parentTransform, parentFlags);
        return;
    }
    // The stencil is never added as a child, so its geometry is set anew at each clipped visit:
    // from the panel's origin over its current content size.
    _clippingStencil->setAnchorPoint(Vec2::ZERO);
    _clippingStencil->setPosition(Vec2::ZERO);
    _clippingStencil->setContentSize(_contentSize);
    // The stencil is placed in the panel's own space, so it needs the combined transform, while
    // Widget::visit below still gets the unchanged parentTransform.
    AffineTransform transform = parentTransform.concat(getNodeToParentTransform());
    // Whole quads count (threshold 1): the mask is exactly the content rectangle.
    renderer->pushClip(1.0f, false);
    _clippingStencil->visit(renderer, transform, parentFlags);
    renderer->beginClippedContent();
    Widget::visit(renderer, parentTransform, parentFlags);
    renderer->popClip();
}

void Layout::draw(Renderer* renderer, const AffineTransform& transform, uint32_t)
{
    if (_colorType != BackGroundColorType::SOLID)
    {
        return;
    }
    // Multiplying before dividing keeps the precision: 128 and 128 give 16384 / 255 = 64.
    const GLubyte opacity = static_cast<GLubyte>(_backGroundColorOpacity * getDisplayedOpacity() / 255);
    drawPlainRect(renderer, transform, Rect(Vec2::ZERO, _contentSize), _backGroundColor, getDisplayedColor(), opacity,
                  _glProgramState);
}

bool Layout::init()
{
    if (!Widget::init())
    {
        return false;
    }
    setAnchorPoint(Vec2::ZERO);
    return true;
}

Widget* Layout::createCloneInstance()
{
    return Layout::create();
}

// The stencil is left out: a clone makes its own at its first clipped visit.
void Layout::copySpecialProperties(Widget* model)
{
    Widget::copySpecialProperties(model);
    if (Layout* layout = dynamic_cast<Layout*>(model))
    {
        _clippingEnabled = layout->_clippingEnabled;
        _colorType = layout->_colorType;
        _backGroundColor = layout->_backGroundColor;
        _backGroundColorOpacity = layout->_backGroundColorOpacity;
    }
}

} // namespace ui
} // namespace cocos2d
