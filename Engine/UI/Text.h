#pragma once

#include "Base/Color4B.h"
#include "Text/TextAlignment.h"
#include "UI/Widget.h"

#include <string>

namespace cocos2d {

class Label;

namespace ui {

// A line or block of text set in a TrueType font, drawn by a label. By
// default the content size follows the text; with a custom size (a text area)
// the text wraps inside it. The text's properties are kept here as well, so
// they read back even when no font could be found for the label.
class Text : public Widget
{
public:
    CREATE_FUNC(Text)
    static Text* create(const std::string& textContent, const std::string& fontName, float fontSize);
    bool init() override;

    void setString(const std::string& text);
    const std::string& getString() const { return _text; }
    void setFontName(const std::string& name);
    const std::string& getFontName() const { return _fontName; }
    void setFontSize(float size);
    float getFontSize() const { return _fontSize; }
    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return _textColor; }
    void setTextHorizontalAlignment(TextHAlignment alignment);
    TextHAlignment getTextHorizontalAlignment() const { return _hAlignment; }
    void setTextVerticalAlignment(TextVAlignment alignment);
    TextVAlignment getTextVerticalAlignment() const { return _vAlignment; }
    // An outline size of 0 or less keeps the present size.
    void enableOutline(const Color4B& outlineColor, int outlineSize = 1);
    void disableEffect();
    const Color4B& getEffectColor() const { return _outlineColor; }
    int getOutlineSize() const { return _outlineSize; }
    bool isOutlineEnabled() const { return _outlineSize > 0; }

    // A custom size: the text wraps at its width.
    void setTextAreaSize(const Size& size);
    const Size& getTextAreaSize() const { return _textAreaSize; }
    void ignoreContentAdaptWithSize(bool ignore);
    bool isIgnoreContentAdaptWithSize() const { return _ignoreSize; }
    // The label's own size (the text as laid out).
    Size getAutoRenderSize() const;
    int getStringNumLines() const;

    void setContentSize(const Size& contentSize) override;
    Node* getVirtualRenderer() override;
    Label* getLabel() const { return _label; }

    Text();

protected:
    Widget* createCloneInstance() override;
    void copySpecialProperties(Widget* model) override;
    // Applies the font to the label, making the label when there is none yet.
    void applyFont();
    void layoutLabel();

    Label* _label;
    std::string _text;
    std::string _fontName;
    float _fontSize;
    Color4B _textColor;
    Color4B _outlineColor;
    int _outlineSize;
    TextHAlignment _hAlignment;
    TextVAlignment _vAlignment;
    Size _textAreaSize;
    bool _ignoreSize;
};

} // namespace ui
} // namespace cocos2d
