/*
 * Lays out a string with a font, paints it into a texture and draws that texture as one rectangle.
 * Changes that can move line breaks or alter the size go through relayout, which also sets the
 * content size; changes of colour or alignment only call invalidatePicture. Both end with the
 * picture marked dirty, and the next draw with a working renderer paints it once and reuses it
 * afterwards. Measuring therefore works without a GL context.
 */
#include "Scene/Label.h"

#include "Renderer/Renderer.h"
#include "Renderer/Texture2D.h"
#include "Text/FontCache.h"
#include "Text/Utf8.h"

#include <algorithm>
#include <new>

namespace cocos2d {

Label::Label()
    : _hAlignment(TextHAlignment::LEFT)
    , _vAlignment(TextVAlignment::TOP)
    , _maxLineWidth(0.0f)
    , _customLineHeight(0.0f)
    , _fontLineHeight(0.0f)
    , _textColor(Color4B::WHITE)
    , _outlineColor(Color4B::BLACK)
    , _pictureDirty(true)
    , _texture(nullptr)
    , _textureAboveBox(0)
{
}

Label::~Label()
{
    CC_SAFE_RELEASE(_texture);
}

// Wraps at maxLineWidth and lets the box grow with the text; the other overload wraps at the width
// of a box given in advance.
Label* Label::createWithTTF(const TTFConfig& ttfConfig, const std::string& text, TextHAlignment hAlignment,
                            int maxLineWidth)
{
    Label* label = new (std::nothrow) Label();
    if (label != nullptr && label->initWithTTF(ttfConfig, text, hAlignment, TextVAlignment::TOP,
                                               static_cast<float>(maxLineWidth), Size::ZERO))
    {
        label->autorelease();
        return label;
    }
    delete label;
    return nullptr;
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFilePath, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment)
{
    Label* label = new (std::nothrow) Label();
    if (label != nullptr &&
        label->initWithTTF(TTFConfig(fontFilePath, fontSize), text, hAlignment, vAlignment, 0.0f, dimensions))
    {
        label->autorelease();
        return label;
    }
    delete label;
    return nullptr;
}

bool Label::initWithTTF(const TTFConfig& ttfConfig, const std::string& text, TextHAlignment hAlignment,
                        TextVAlignment vAlignment, float maxLineWidth, const Size& dimensions)
{
    // The font is tried before any field is set, so a label whose init succeeded had a usable face
    // at that moment.
    if (!Node::init() || FontCache::getInstance()->getFace(ttfConfig.fontFilePath, ttfConfig.fontSize) == nullptr)
    {
        return false;
    }
    // Text is laid out from its anchor in the middle, as a caption usually is.
    setAnchorPoint(Vec2(0.5f, 0.5f));
    _ttfConfig = ttfConfig;
    _text = text;
    // _codes is the decoded form of _text, which layout works on; the two must change together.
    _codes = decodeUtf8(text);
    _hAlignment = hAlignment;
    _vAlignment = vAlignment;
    _maxLineWidth = std::max(maxLineWidth, 0.0f);
    _dimensions = dimensions;
    // Comes last because it reads all the fields set above.
    relayout();
    return true;
}

FontFace* Label::getFace() const
{
    return FontCache::getInstance()->getFace(_ttfConfig.fontFilePath, _ttfConfig.fontSize);
}

bool Label::setTTFConfig(const TTFConfig& ttfConfig)
{
    // An unusable font is refused before the change, so the label keeps its old font and layout.
    if (FontCache::getInstance()->getFace(ttfConfig.fontFilePath, ttfConfig.fontSize) == nullptr)
    {
        return false;
    }
    _ttfConfig = ttfConfig;
    relayout();
    return true;
}

void Label::setString(const std::string& text)
{
    if (text == _text)
    {
        return;
    }
    _text = text;
    _codes = decodeUtf8(text);
    relayout();
}

void Label::setMaxLineWidth(float maxLineWidth)
{
    // Clamped before comparing, so a negative width on a label without a limit causes no new
    // layout. The limit has no effect while _dimensions has a width.
    maxLineWidth = std::max(maxLineWidth, 0.0f);
    if (maxLineWidth != _maxLineWidth)
    {
        _maxLineWidth = maxLineWidth;
        relayout();
    }
}

void Label::setDimensions(float width, float height)
{
    const Size dimensions(std::max(width, 0.0f), std::max(height, 0.0f));
    if (dimensions != _dimensions)
    {
        _dimensions = dimensions;
        relayout();
    }
}

void Label::setLineHeight(float height)
{
    // A height of 0 goes back to the font's own line height.
    height = std::max(height, 0.0f);
    if (height != _customLineHeight)
    {
        _customLineHeight = height;
        relayout();
    }
}

float Label::getLineHeight() const
{
    return _customLineHeight > 0.0f ? _customLineHeight : _fontLineHeight;
}

// Finds the rectangle the text fills inside the content box, measured from the lower left. For a
// 200 x 100 box, a widest line of 80, an outline of 2 and two lines of 30, the text is 84 x 60:
// centred both ways it starts at (58, 20), at the top left at (0, 40). Text larger than the box
// gives negative offsets.
Rect Label::getLettersBox() const
{
    float widest = 0.0f;
    for (const LaidLine& line : getLines())
        widest = std::max(widest, line.width);
    widest += 2.0f * static_cast<float>(std::max(getOutlineSize(), 0));
    const float height = getLineHeight() * static_cast<float>(getStringNumLines());
    const Size& size = getContentSize();
    float x = 0.0f;
    if (_hAlignment == TextHAlignment::CENTER)
        x = (size.width - widest) / 2.0f;
    else if (_hAlignment == TextHAlignment::RIGHT)
        x = size.width - widest;
    float y = size.height - height;
    if (_vAlignment == TextVAlignment::CENTER)
        y = (size.height - height) / 2.0f;
    else if (_vAlignment == TextVAlignment::BOTTOM)
        y = 0.0f;
    return Rect(x, y, widest, height);
}

void Label::setAlignment(TextHAlignment hAlignment)
{
    setHorizontalAlignment(hAlignment);
}

void Label::setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment)
{
    setHorizontalAlignment(hAlignment);
    setVerticalAlignment(vAlignment);
}

void Label::setHorizontalAlignment(TextHAlignment hAlignment)
{
    // Alignment moves finished lines without breaking them anew, so the layout and size stay and
    // only the picture is repainted.
    if (hAlignment != _hAlignment)
    {
        _hAlignment = hAlignment;
        invalidatePicture();
    }
}

void Label::setVerticalAlignment(TextVAlignment vAlignment)
{
    if (vAlignment != _vAlignment)
    {
        _vAlignment = vAlignment;
        invalidatePicture();
    }
}

void Label::setTextColor(const Color4B& color)
{
    if (color != _textColor)
    {
        _textColor = color;
        invalidatePicture();
    }
}

void Label::enableOutline(const Color4B& outlineColor, int outlineSize)
{
    _outlineColor = outlineColor;
    invalidatePicture();
    // A size of 0 or less changes just the colour and keeps the present outline. A new size needs
    // a layout, because the outline takes room from the wrap width and adds to the line height.
    if (outlineSize > 0 && outlineSize != _ttfConfig.outlineSize)
    {
        _ttfConfig.outlineSize = outlineSize;
        relayout();
    }
}

// Recomputes line breaks, font line height and content size from the current fields. Without a
// face the layout is emptied, and only a fixed box still gives the label a size.
void Label::relayout()
{
    FontFace* face = getFace();
    const float outline = static_cast<float>(std::max(_ttfConfig.outlineSize, 0));
    if (face == nullptr)
    {
        _layout = TextLayout();
        _fontLineHeight = 0.0f;
    }
    else
    {
        // The box width wins over the maximum line width. With width 100 and outline 3 the letters
        // get 94; with width 4 the result of -2 is raised to 1. When neither is set the value
        // stays 0.
        const float wrapWidth = _dimensions.width > 0.0f ? _dimensions.width : _maxLineWidth;
        // The outline needs room on both sides; a box narrower than that still
        // wraps, one letter to a line.
        const float inner = wrapWidth > 0.0f ? std::max(wrapWidth - 2.0f * outline, 1.0f) : 0.0f;
        _layout.layout(*face, _codes, inner);
        _fontLineHeight = face->getLineHeight() + 2.0f * outline;
    }
    const size_t lines = _layout.getLines().size();
    const float textWidth = lines > 0 ? _layout.getWidestLine() + 2.0f * outline : 0.0f;
    // getLineHeight may return _fontLineHeight, so this has to follow its update above. Three
    // lines of a font 20 high with an outline of 2 give 3 x 24 = 72. A custom line height is used
    // as it is, with no outline added.
    const float textHeight = getLineHeight() * static_cast<float>(lines);
    // Each axis is decided alone: dimensions of 100 x 0 fix the width and let the height follow
    // the lines.
    Node::setContentSize(Size(_dimensions.width > 0.0f ? _dimensions.width : textWidth,
                              _dimensions.height > 0.0f ? _dimensions.height : textHeight));
    invalidatePicture();
}

void Label::invalidatePicture()
{
    // The old texture stays until the next draw, so several changes in one frame cost a single
    // repaint.
    _pictureDirty = true;
    Redraw::mark();
}

// Paints from the stored layout and content size without measuring again, so relayout must have
// run since the last change of text, font or box.
TextRasterizer::Picture Label::renderPicture() const
{
    FontFace* face = getFace();
    if (face == nullptr)
    {
        return TextRasterizer::Picture();
    }
    TextPlacement placement;
    placement.boxWidth = _contentSize.width;
    placement.boxHeight = _contentSize.height;
    placement.lineHeight = getLineHeight();
    placement.outlineSize = std::max(_ttfConfig.outlineSize, 0);
    placement.hAlignment = _hAlignment;
    placement.vAlignment = _vAlignment;
    return TextRasterizer::render(*face, _layout.getLines(), placement, _textColor, _outlineColor);
}

void Label::draw(Renderer* renderer, const AffineTransform& transform, uint32_t)
{
    // Headless runs measure text but never paint it.
    if (renderer == nullptr || !renderer->isDrawing())
    {
        return;
    }
    if (_texture != nullptr && _texture->isLost())
    {
        // A new GL context: the pixels went to the old one only.
        _pictureDirty = true;
    }
    if (_pictureDirty)
    {
        // Painted again only after a change; GL keeps the pixels, the label no copy of them.
        _pictureDirty = false;
        CC_SAFE_RELEASE_NULL(_texture);
        const TextRasterizer::Picture picture = renderPicture();
        _textureAboveBox = picture.aboveBox;
        // An empty picture leaves _texture null, and the draw ends below.
        if (picture.width > 0 && picture.height > 0)
        {
            _texture = new (std::nothrow) Texture2D();
            if (_texture != nullptr && !_texture->initWithData(picture.rgba.data(), picture.width, picture.height))
            {
                CC_SAFE_RELEASE_NULL(_texture);
            }
            else if (_texture != nullptr)
            {
                // Has to follow initWithData, which resets this choice. Once the pixels are
                // dropped, the isLost test above is what brings the text back in a new context.
                _texture->dropPixelsOnceUploaded();
            }
        }
    }
    if (_texture == nullptr)
    {
        return;
    }
    // The picture has whole pixels, hangs from the box's top edge and may
    // reach above and below the box where lines stick out of it.
    const float width = static_cast<float>(_texture->getPixelsWide());
    const float height = static_cast<float>(_texture->getPixelsHigh());
    // With a content height of 40, 3 pixels above the box and a picture 50 high, the top is at 43
    // and the bottom at -7, so 7 pixels hang below the box.
    const float top = _contentSize.height + static_cast<float>(_textureAboveBox);
    // The node's colour and opacity are applied here as a tint over the painted text, so fading a
    // label needs no repaint.
    renderer->drawTexturedRect(transform, Rect(0.0f, top - height, width, height), _texture,
                               Rect(0.0f, 0.0f, width, height), Color4B(getDisplayedColor(), getDisplayedOpacity()),
                               getGLProgramState(), BlendFunc::ALPHA_NON_PREMULTIPLIED);
}

} // namespace cocos2d
