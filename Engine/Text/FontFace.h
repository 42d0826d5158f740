#pragma once

#include "Text/GlyphBitmap.h"

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace cocos2d {

// One font file opened at one size (in pixels). Advances and rendered glyphs
// are kept once asked for, since a game redraws the same few letters.
// All figures are in pixels with y upwards.
class FontFace
{
public:
    // Null when FreeType cannot read the file as a font. The file's bytes, shared by its faces
    // of every size, stay alive with the face.
    static std::unique_ptr<FontFace> open(FT_LibraryRec_* library, const std::string& path, float size,
                                          std::shared_ptr<const std::string> bytes);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::string& getPath() const { return _path; }
    float getSize() const { return _size; }
    // Baseline to baseline of two lines set without extra spacing.
    float getLineHeight() const { return _lineHeight; }
    float getAscender() const { return _ascender; }
    // Below the baseline, so negative.
    float getDescender() const { return _descender; }

    float getAdvance(char32_t code);
    float getKerning(char32_t left, char32_t right);
    // The glyph's coverage; with an outline size, the glyph grown by that many
    // pixels on every side (the outline drawn behind the letter).
    const GlyphBitmap& getBitmap(char32_t code, int outlineSize);

private:
    FontFace(FT_LibraryRec_* library, FT_FaceRec_* face, const std::string& path, float size,
             std::shared_ptr<const std::string> bytes);
    unsigned int glyphIndex(char32_t code);
    GlyphBitmap render(char32_t code, int outlineSize);

    FT_LibraryRec_* _library;
    std::shared_ptr<const std::string> _bytes;
    FT_FaceRec_* _face;
    std::string _path;
    float _size;
    float _lineHeight;
    float _ascender;
    float _descender;
    bool _hasKerning;
    std::unordered_map<char32_t, float> _advances;
    std::map<std::pair<char32_t, int>, GlyphBitmap> _bitmaps;
};

} // namespace cocos2d
