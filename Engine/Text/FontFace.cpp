/*
 * Opens a font held in memory at one size and answers for single letters: advance, kerning and
 * coverage bitmap. Each letter is first mapped to a glyph index, and FreeType's fixed-point
 * figures are turned into float pixels. Advances and bitmaps are worked out on the first request
 * and kept as long as the face. Loading a glyph overwrites the face's one glyph slot, so calls on
 * a face must not overlap, and the library must outlive its faces.
 */
#include "Text/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <cstring>
#include <utility>

namespace cocos2d {

namespace {

// A size of 12.5 goes in as 800, and an advance of 416 comes out as 6.5.
constexpr float kFixed = 64.0f; // FreeType's 26.6 fixed point

// Copies a rendered 8-bit bitmap; a glyph without ink (a space) gives an empty one.
GlyphBitmap copyBitmap(const FT_BitmapGlyph glyph)
{
    GlyphBitmap bitmap;
    bitmap.left = glyph->left;
    bitmap.top = glyph->top;
    const FT_Bitmap& source = glyph->bitmap;
    if (source.pixel_mode != FT_PIXEL_MODE_GRAY || source.buffer == nullptr)
    {
        return bitmap;
    }
    bitmap.width = static_cast<int>(source.width);
    bitmap.height = static_cast<int>(source.rows);
    bitmap.coverage.resize(static_cast<size_t>(bitmap.width) * bitmap.height);
    for (int row = 0; row < bitmap.height; ++row)
    {
        // A negative pitch means the bottom row is stored first: with 3 rows and a pitch of -8,
        // the top row starts at byte 16.
        const unsigned char* line = source.pitch >= 0 ? source.buffer + row * source.pitch
                                                      : source.buffer + (bitmap.height - 1 - row) * -source.pitch;
        // Copies only the width, so padding at the end of a source row is dropped and the rows lie
        // packed.
        std::memcpy(&bitmap.coverage[static_cast<size_t>(row) * bitmap.width], line, bitmap.width);
    }
    return bitmap;
}

} // namespace

std::unique_ptr<FontFace> FontFace::open(FT_LibraryRec_* library, const std::string& path, float size,
                                         std::shared_ptr<const std::string> bytes)
{
    // Written as a negation so that a NaN size is refused as well.
    if (library == nullptr || path.empty() || !(size > 0.0f) || bytes == nullptr || bytes->empty())
    {
        return nullptr;
    }
    FT_Face face = nullptr;
    // FreeType reads from these bytes without copying them, so they have to outlive the face.
    if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes->data()), static_cast<FT_Long>(bytes->size()),
                           0, &face) != 0)
    {
        return nullptr;
    }
    // Sizes are in points at 72 dots per inch, so one point is one pixel.
    if (!FT_IS_SCALABLE(face) || FT_Select_Charmap(face, FT_ENCODING_UNICODE) != 0 ||
        FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(size * kFixed), 72, 72) != 0)
    {
        // No FontFace owns the handle yet, so it is closed here.
        FT_Done_Face(face);
        return nullptr;
    }
    return std::unique_ptr<FontFace>(new FontFace(library, face, path, size, std::move(bytes)));
}

FontFace::FontFace(FT_LibraryRec_* library, FT_FaceRec_* face, const std::string& path, float size,
                   std::shared_ptr<const std::string> bytes)
    : _library(library)
    , _bytes(std::move(bytes))
    , _face(face)
    , _path(path)
    , _size(size)
    , _lineHeight(face->size->metrics.height / kFixed)
    , _ascender(face->size->metrics.ascender / kFixed)
    , _descender(face->size->metrics.descender / kFixed)
    , _hasKerning(FT_HAS_KERNING(face))
{
}

FontFace::~FontFace()
{
    // Runs before the members are destroyed, so the bytes are still there while the face closes.
    FT_Done_Face(_face);
}

unsigned int FontFace::glyphIndex(char32_t code)
{
    // A letter the font lacks is drawn as its missing-glyph box (index 0).
    return FT_Get_Char_Index(_face, code);
}

float FontFace::getAdvance(char32_t code)
{
    auto found = _advances.find(code);
    if (found != _advances.end())
    {
        return found->second;
    }
    float advance = 0.0f;
    if (FT_Load_Glyph(_face, glyphIndex(code), FT_LOAD_DEFAULT) == 0)
    {
        advance = _face->glyph->advance.x / kFixed;
    }
    // A glyph that fails to load is kept with advance 0 and not tried again.
    _advances.emplace(code, advance);
    return advance;
}

float FontFace::getKerning(char32_t left, char32_t right)
{
    if (!_hasKerning)
    {
        return 0.0f;
    }
    FT_Vector delta = {0, 0};
    if (FT_Get_Kerning(_face, glyphIndex(left), glyphIndex(right), FT_KERNING_DEFAULT, &delta) != 0)
    {
        return 0.0f;
    }
    return delta.x / kFixed;
}

const GlyphBitmap& FontFace::getBitmap(char32_t code, int outlineSize)
{
    if (outlineSize < 0)
    {
        // Negative sizes share the entry of the plain letter.
        outlineSize = 0;
    }
    const auto key = std::make_pair(code, outlineSize);
    auto found = _bitmaps.find(key);
    if (found == _bitmaps.end())
    {
        found = _bitmaps.emplace(key, render(code, outlineSize)).first;
    }
    // Later insertions do not move a map's elements, so the reference holds as long as the face.
    return found->second;
}

GlyphBitmap FontFace::render(char32_t code, int outlineSize)
{
    // Embedded bitmaps are refused because the stroker needs an outline to work on.
    if (FT_Load_Glyph(_face, glyphIndex(code), FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) != 0)
    {
        return GlyphBitmap();
    }
    FT_Glyph glyph = nullptr;
    // Takes a copy out of the glyph slot, which this method must free.
    if (FT_Get_Glyph(_face->glyph, &glyph) != 0)
    {
        return GlyphBitmap();
    }
    if (outlineSize > 0 && glyph->format == FT_GLYPH_FORMAT_OUTLINE)
    {
        FT_Stroker stroker = nullptr;
        // Without a stroker the letter is rendered ungrown.
        if (FT_Stroker_New(_library, &stroker) == 0)
        {
            // The radius is in 1/64 pixel too: an outline of 2 becomes 128.
            FT_Stroker_Set(stroker, static_cast<FT_Fixed>(outlineSize * kFixed), FT_STROKER_LINECAP_ROUND,
                           FT_STROKER_LINEJOIN_ROUND, 0);
            // The outer border alone encloses the letter grown by the radius.
            FT_Glyph_StrokeBorder(&glyph, stroker, 0, 1);
            FT_Stroker_Done(stroker);
        }
    }
    GlyphBitmap bitmap;
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0)
    {
        bitmap = copyBitmap(reinterpret_cast<FT_BitmapGlyph>(glyph));
    }
    // Frees whichever glyph is held now: the bitmap that replaced the outline, or the outline
    // itself when rendering failed.
    FT_Done_Glyph(glyph);
    return bitmap;
}

} // namespace cocos2d
