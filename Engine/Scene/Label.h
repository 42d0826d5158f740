#pragma once

#include "Base/Color4B.h"
#include "Base/Size.h"
#include "Scene/Node.h"
#include "Text/TTFConfig.h"
#include "Text/TextAlignment.h"
#include "Text/TextLayout.h"
#include "Text/TextRasterizer.h"

#include <string>

namespace cocos2d {

class FontFace;
class Texture2D;

// A text set in a TrueType font. The layout (line breaks, content size, line
// count) follows every change at once and needs no window; the picture is
// painted on the CPU only when the label is drawn or asked for it.
//
// Content size: without dimensions, the widest line (plus the outline on both
// sides) by the number of lines times the line height. A dimension that is
// not 0 replaces the measured one. Lines wrap at the dimensions' width when it
// is set, else at the maximum line width when that is set.
class Label : public Node
{
public:
    // Null when no font can be found for the configuration.
    static Label* createWithTTF(const TTFConfig& ttfConfig, const std::string& text,
                                TextHAlignment hAlignment = TextHAlignment::LEFT, int maxLineWidth = 0);
    static Label* createWithTTF(const std::string& text, const std::string& fontFilePath, float fontSize,
                                const Size& dimensions = Size::ZERO, TextHAlignment hAlignment = TextHAlignment::LEFT,
                                TextVAlignment vAlignment = TextVAlignment::TOP);

    // False, with the label unchanged, when no font can be found for it.
    virtual bool setTTFConfig(const TTFConfig& ttfConfig);
    virtual const TTFConfig& getTTFConfig() const { return _ttfConfig; }

    virtual void setString(const std::string& text);
    virtual const std::string& getString() const { return _text; }
    int getStringNumLines() const { return static_cast<int>(_layout.getLines().size()); }
    // The text's own line breaks and wraps, as laid out.
    const std::vector<LaidLine>& getLines() const { return _layout.getLines(); }

    void setMaxLineWidth(float maxLineWidth);
    float getMaxLineWidth() const { return _maxLineWidth; }
    void setDimensions(float width, float height);
    const Size& getDimensions() const { return _dimensions; }
    // A height of 0 returns to the font's own line height.
    void setLineHeight(float height);
    float getLineHeight() const;

    void setAlignment(TextHAlignment hAlignment);
    void setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment);
    void setHorizontalAlignment(TextHAlignment hAlignment);
    void setVerticalAlignment(TextVAlignment vAlignment);
    TextHAlignment getHorizontalAlignment() const { return _hAlignment; }
    TextVAlignment getVerticalAlignment() const { return _vAlignment; }

    virtual void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return _textColor; }
    // A size of 0 or less keeps the present outline size (which may be 0: no outline).
    virtual void enableOutline(const Color4B& outlineColor, int outlineSize = -1);
    const Color4B& getOutlineColor() const { return _outlineColor; }
    int getOutlineSize() const { return _ttfConfig.outlineSize; }
    // Where the letters stand in the label's own box (its lines as laid out, aligned, with the
    // outline), which may be smaller or, for lines that stick out, larger than the box.
    Rect getLettersBox() const;

    // The text as it is drawn: one pixel per point, covering the content box
    // and any lines that stick out of its height.
    TextRasterizer::Picture renderPicture() const;

    void draw(Renderer* renderer, const AffineTransform& transform, uint32_t flags) override;

    Label();
    ~Label() override;

protected:
    bool initWithTTF(const TTFConfig& ttfConfig, const std::string& text, TextHAlignment hAlignment,
                     TextVAlignment vAlignment, float maxLineWidth, const Size& dimensions);
    FontFace* getFace() const;
    // Breaks the lines again and sets the content size.
    void relayout();
    void invalidatePicture();

    TTFConfig _ttfConfig;
    std::string _text;
    std::u32string _codes;
    TextHAlignment _hAlignment;
    TextVAlignment _vAlignment;
    float _maxLineWidth;
    Size _dimensions;
    float _customLineHeight;
    float _fontLineHeight;
    Color4B _textColor;
    Color4B _outlineColor;
    TextLayout _layout;

    // The texture is painted again at the next draw.
    bool _pictureDirty;
    Texture2D* _texture;
    int _textureAboveBox;
};

} // namespace cocos2d
