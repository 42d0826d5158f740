/*
 * Shows a string through a child label while keeping its own copy of the text, font, colours,
 * outline and alignment. Font changes go through applyFont, which makes the label if there is
 * none, otherwise gives it the new font, and then applies the stored properties again. Changes
 * that can alter the layout end in layoutLabel, where the size flows one way or the other: with
 * _ignoreSize set the widget takes the label's size, otherwise the label takes the widget's. The
 * label can be null, so its users check for it first.
 */
#include "UI/Text.h"

#include "Scene/Label.h"
#include "Text/TTFConfig.h"

namespace cocos2d {
namespace ui {

Text::Text()
    : _label(nullptr), _fontSize(10.0f), _textColor(255, 255, 255, 255), _outlineColor(0, 0, 0, 255),
      _outlineSize(0), _hAlignment(TextHAlignment::LEFT), _vAlignment(TextVAlignment::TOP), _ignoreSize(true)
{
}

Text* Text::create(const std::string& textContent, const std::string& fontName, float fontSize)
{
    Text* text = create();
    if (text != nullptr)
    {
        text->_fontName = fontName;
        text->_fontSize = fontSize;
        text->_text = textContent;
        // create has already run applyFont with the default font values; if that made no label,
        // this call tries again with the given font.
        text->applyFont();
    }
    return text;
}

bool Text::init()
{
    if (!Widget::init())
    {
        return false;
    }
    applyFont();
    return true;
}

void Text::applyFont()
{
    TTFConfig config(_fontName, _fontSize);
    config.outlineSize = _outlineSize > 0 ? _outlineSize : 0;
    if (_label == nullptr)
    {
        _label = Label::createWithTTF(config, _text, _hAlignment);
        // The stored properties stay as they are, so the next font change makes another attempt.
        if (_label == nullptr)
        {
            return;
        }
        _label->setAnchorPoint(Vec2(0.5f, 0.5f));
        addChild(_label, -1);
    }
    else
    {
        _label->setTTFConfig(config);
    }
    _label->setString(_text);
    _label->setAlignment(_hAlignment, _vAlignment);
    _label->setTextColor(_textColor);
    // With a size of 0 nothing is called here, so after disableEffect the label learns of the
    // change only through the config above.
    if (_outlineSize > 0)
    {
        _label->enableOutline(_outlineColor, _outlineSize);
    }
    layoutLabel();
}

void Text::layoutLabel()
{
    if (_label == nullptr)
    {
        return;
    }
    if (_ignoreSize)
    {
        _label->setDimensions(0.0f, 0.0f);
        // Must be Widget's version: Text::setContentSize calls layoutLabel and the two would
        // recurse without end. The dimensions are cleared first so that the label measures its
        // text unconstrained.
        Widget::setContentSize(_label->getContentSize());
    }
    else
    {
        _label->setDimensions(_contentSize.width, _contentSize.height);
    }
    // The label is anchored at its middle, so half the size centres it; a widget of 120 by 30 puts
    // it at 60, 15.
    _label->setPosition(Vec2(_contentSize.width / 2.0f, _contentSize.height / 2.0f));
}

void Text::setString(const std::string& text)
{
    _text = text;
    if (_label != nullptr)
    {
        _label->setString(text);
        layoutLabel();
    }
}

void Text::setFontName(const std::string& name)
{
    _fontName = name;
    applyFont();
}

void Text::setFontSize(float size)
{
    _fontSize = size;
    applyFont();
}

void Text::setTextColor(const Color4B& color)
{
    _textColor = color;
    if (_label != nullptr)
    {
        _label->setTextColor(color);
    }
}

void Text::setTextHorizontalAlignment(TextHAlignment alignment)
{
    _hAlignment = alignment;
    if (_label != nullptr)
    {
        _label->setHorizontalAlignment(alignment);
        layoutLabel();
    }
}

void Text::setTextVerticalAlignment(TextVAlignment alignment)
{
    _vAlignment = alignment;
    if (_label != nullptr)
    {
        _label->setVerticalAlignment(alignment);
        layoutLabel();
    }
}

void Text::enableOutline(const Color4B& outlineColor, int outlineSize)
{
    _outlineColor = outlineColor;
    if (outlineSize > 0)
    {
        _outlineSize = outlineSize;
    }
    if (_label != nullptr)
    {
        _label->enableOutline(outlineColor, outlineSize);
        layoutLabel();
    }
}

void Text::disableEffect()
{
    _outlineSize = 0;
    applyFont();
}

void Text::setTextAreaSize(const Size& size)
{
    _textAreaSize = size;
    // Has to be cleared before setContentSize, which would otherwise take the label's size in
    // place of the given one.
    _ignoreSize = false;
    setContentSize(size);
}

// Turning this on shrinks or grows the widget to its text; turning it off makes the present
// content size the label's box and leaves _textAreaSize alone.
void Text::ignoreContentAdaptWithSize(bool ignore)
{
    _ignoreSize = ignore;
    layoutLabel();
}

Size Text::getAutoRenderSize() const
{
    return _label != nullptr ? _label->getContentSize() : Size::ZERO;
}

int Text::getStringNumLines() const
{
    return _label != nullptr ? _label->getStringNumLines() : 0;
}

void Text::setContentSize(const Size& contentSize)
{
    if (_ignoreSize && _label != nullptr)
    {
        // An auto-sized text always has the size of what it shows.
        Widget::setContentSize(_label->getContentSize());
    }
    else
    {
        Widget::setContentSize(contentSize);
        // Without a label an automatic text also gets here; its size is taken for now but not
        // remembered as a text area.
        if (!_ignoreSize)
        {
            _textAreaSize = contentSize;
        }
    }
    layoutLabel();
}

// copyClonedWidgetChildren skips the child this returns, so the label is not cloned. Without a
// label it returns the widget, which is not among its own children, and nothing is skipped.
Node* Text::getVirtualRenderer()
{
    return _label != nullptr ? static_cast<Node*>(_label) : static_cast<Node*>(this);
}

Widget* Text::createCloneInstance()
{
    return Text::create();
}

void Text::copySpecialProperties(Widget* model)
{
    Widget::copySpecialProperties(model);
    if (Text* text = dynamic_cast<Text*>(model))
    {
        _text = text->_text;
        _fontName = text->_fontName;
        _fontSize = text->_fontSize;
        _textColor = text->_textColor;
        _outlineColor = text->_outlineColor;
        _outlineSize = text->_outlineSize;
        _hAlignment = text->_hAlignment;
        _vAlignment = text->_vAlignment;
        _textAreaSize = text->_textAreaSize;
        _ignoreSize = text->_ignoreSize;
        applyFont();
        // copyProperties set the size while this clone was still in automatic mode, where the
        // label's size could replace it, so the model's size is set again.
        if (!_ignoreSize)
        {
            setContentSize(text->getContentSize());
        }
    }
}

} // namespace ui
} // namespace cocos2d
