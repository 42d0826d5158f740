/*
 * Shows a picture through a child sprite that is kept as large as the widget. Loading a texture,
 * or switching back to the picture's own size, sets the content size first and then refits the
 * sprite; an explicit size takes the same path. Scale-9 settings are stored here as well as passed
 * on, so that a clone can copy them.
 */
#include "UI/ImageView.h"

#include "UI/Scale9Sprite.h"

namespace cocos2d {
namespace ui {

ImageView::ImageView() : _imageRenderer(nullptr), _scale9Enabled(false), _ignoreSize(true) {}

ImageView* ImageView::create(const std::string& imageFileName, TextureResType texType)
{
    ImageView* image = create();
    if (image != nullptr)
    {
        image->loadTexture(imageFileName, texType);
    }
    return image;
}

bool ImageView::init()
{
    if (!Widget::init())
    {
        return false;
    }
    _imageRenderer = Scale9Sprite::create();
    if (_imageRenderer == nullptr)
    {
        return false;
    }
    _imageRenderer->setScale9Enabled(false);
    // Drawn under the image's own children.
    addChild(_imageRenderer, -1);
    return true;
}

void ImageView::loadTexture(const std::string& fileName, TextureResType)
{
    // The name is stored before any check, so an empty name is remembered although the old picture
    // stays.
    _textureFile = fileName;
    if (fileName.empty() || _imageRenderer == nullptr)
    {
        return;
    }
    _imageRenderer->setTexture(fileName);
    if (_ignoreSize)
    {
        // Naming the base class skips the override here, since fitRenderer follows in any case.
        Widget::setContentSize(_imageRenderer->getOriginalSize());
    }
    fitRenderer();
}

void ImageView::setScale9Enabled(bool enabled)
{
    _scale9Enabled = enabled;
    if (_imageRenderer != nullptr)
    {
        _imageRenderer->setScale9Enabled(enabled);
    }
}

void ImageView::setCapInsets(const Rect& capInsets)
{
    _capInsets = capInsets;
    if (_imageRenderer != nullptr)
    {
        _imageRenderer->setCapInsets(capInsets);
    }
}

void ImageView::ignoreContentAdaptWithSize(bool ignore)
{
    _ignoreSize = ignore;
    // Turning this off keeps the current size; turning it on without a texture changes nothing
    // until one is loaded.
    if (ignore && _imageRenderer != nullptr && _imageRenderer->getTexture() != nullptr)
    {
        Widget::setContentSize(_imageRenderer->getOriginalSize());
        fitRenderer();
    }
}

void ImageView::setContentSize(const Size& contentSize)
{
    Widget::setContentSize(contentSize);
    fitRenderer();
}

void ImageView::fitRenderer()
{
    if (_imageRenderer != nullptr)
    {
        // With its anchor in the middle, the sprite is placed at half the content size to cover
        // the widget.
        _imageRenderer->setAnchorPoint(Vec2(0.5f, 0.5f));
        _imageRenderer->setContentSize(_contentSize);
        _imageRenderer->setPosition(Vec2(_contentSize.width / 2.0f, _contentSize.height / 2.0f));
    }
}

Node* ImageView::getVirtualRenderer()
{
    return _imageRenderer;
}

Widget* ImageView::createCloneInstance()
{
    return ImageView::create();
}

void ImageView::copySpecialProperties(Widget* model)
{
    Widget::copySpecialProperties(model);
    if (ImageView* image = dynamic_cast<ImageView*>(model))
    {
        // The order matters: loadTexture reads _ignoreSize and may set the size from the picture,
        // so the model's size is applied last.
        _ignoreSize = image->_ignoreSize;
        setScale9Enabled(image->_scale9Enabled);
        setCapInsets(image->_capInsets);
        loadTexture(image->_textureFile);
        setContentSize(image->getContentSize());
    }
}

} // namespace ui
} // namespace cocos2d
