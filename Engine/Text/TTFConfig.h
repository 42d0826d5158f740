#pragma once

#include <string>

namespace cocos2d {

// Which letters a font prepares; letters are always rendered as they are
// first needed, so every collection behaves as the dynamic one.
enum class GlyphCollection
{
    DYNAMIC,
    NEHE,
    ASCII,
    CUSTOM
};

// How a label sets its text in a TrueType font.
struct TTFConfig
{
    std::string fontFilePath;
    float fontSize;
    GlyphCollection glyphs;
    const char* customGlyphs;
    bool distanceFieldEnabled;
    // Pixels of outline around every letter; 0 for none.
    int outlineSize;
    bool italics;
    bool bold;
    bool underline;
    bool strikethrough;

    TTFConfig(const std::string& filePath = "", float size = 12.0f, GlyphCollection glyphCollection = GlyphCollection::DYNAMIC,
              const char* customGlyphCollection = nullptr, bool useDistanceField = false, int outline = 0,
              bool useItalics = false, bool useBold = false, bool useUnderline = false, bool useStrikethrough = false)
        : fontFilePath(filePath)
        , fontSize(size)
        , glyphs(glyphCollection)
        , customGlyphs(customGlyphCollection)
        , distanceFieldEnabled(useDistanceField)
        , outlineSize(outline)
        , italics(useItalics)
        , bold(useBold)
        , underline(useUnderline)
        , strikethrough(useStrikethrough)
    {
    }
};

} // namespace cocos2d
