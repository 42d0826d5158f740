/*
 * Paints lines that are already laid out into an RGBA picture. The render step sizes the picture
 * from the box and the block of lines, then stamps each glyph's coverage into a letter layer and,
 * when there is an outline, a second layer. Colour enters only at the end, when compose mixes the
 * layers pixel by pixel. The layers and the picture share one width and row order, so a single
 * index addresses the same pixel in all of them.
 */
#include "Text/TextRasterizer.h"

#include "Text/FontFace.h"

#include <algorithm>
#include <cmath>

namespace cocos2d {

namespace {

// A picture this large would be a layout fault; it is not drawn rather than allocated.
constexpr long kMaxPixels = 16384L * 16384L;

// The outline takes room on both sides of a line, so a line at an edge keeps it clear.
float alignedOffset(float room, float used, int outline, TextHAlignment alignment)
{
    // With room 200, used 150 and outline 2, a line starts at 2 for LEFT, 25 for CENTER and 48 for
    // RIGHT. Centring needs no outline term because the spare room is split evenly.
    switch (alignment)
    {
    case TextHAlignment::CENTER:
        return (room - used) / 2.0f;
    case TextHAlignment::RIGHT:
        return room - used - static_cast<float>(outline);
    case TextHAlignment::LEFT:
        break;
    }
    return static_cast<float>(outline);
}

} // namespace

TextRasterizer::Picture TextRasterizer::render(FontFace& face, const std::vector<LaidLine>& lines,
                                                const TextPlacement& placement, const Color4B& textColor,
                                                const Color4B& outlineColor)
{
    Picture picture;
    const float blockHeight = placement.lineHeight * static_cast<float>(lines.size());
    // Offsets count downwards from the box's top edge, so top and bottom swap their roles.
    const float blockTop = placement.vAlignment == TextVAlignment::TOP      ? 0.0f
                           : placement.vAlignment == TextVAlignment::CENTER ? (placement.boxHeight - blockHeight) / 2.0f
                                                                            : placement.boxHeight - blockHeight;
    // The picture covers both the box and the block. For a box 100 high and a block of 140, CENTER
    // gives blockTop -20, so rows run from -20 to 120: height 140, aboveBox 20. With BOTTOM,
    // aboveBox is 40; with TOP it is 0 and the extra rows lie below. Rounding top down to a whole
    // number keeps aboveBox exact.
    const float top = std::floor(std::min(0.0f, blockTop));
    const float bottom = std::max(placement.boxHeight, blockTop + blockHeight);
    picture.width = static_cast<int>(std::ceil(std::max(placement.boxWidth, 0.0f)));
    picture.height = static_cast<int>(std::ceil(std::max(bottom - top, 0.0f)));
    picture.aboveBox = static_cast<int>(-top);
    if (picture.width <= 0 || picture.height <= 0 ||
        static_cast<long>(picture.width) * picture.height > kMaxPixels)
    {
        // The caller gets a picture of zero size without pixels.
        return Picture();
    }
    const size_t pixels = static_cast<size_t>(picture.width) * picture.height;
    std::vector<unsigned char> textLayer(pixels, 0);
    // Left empty without an outline, which is how compose knows there is none.
    std::vector<unsigned char> outlineLayer(placement.outlineSize > 0 ? pixels : 0, 0);

    // Letters sit in the middle of their line's height.
    const float inkHeight = face.getAscender() - face.getDescender();
    // The descender is subtracted, so one below the baseline counts as negative. Line height 30,
    // ascender 16 and descender -4 give an ink height of 20 and a baseline 5 + 16 = 21 below the
    // line's top.
    const float baselineInLine = (placement.lineHeight - inkHeight) / 2.0f + face.getAscender();
    for (size_t i = 0; i < lines.size(); ++i)
    {
        const LaidLine& line = lines[i];
        const float lineX = alignedOffset(placement.boxWidth, line.width, placement.outlineSize, placement.hAlignment);
        // Subtracting top turns box offsets into picture rows. Rounding once per line puts all its
        // letters on the same pixel row.
        const int baseline =
            static_cast<int>(std::lround(blockTop - top + placement.lineHeight * i + baselineInLine));
        for (const LaidGlyph& glyph : line.glyphs)
        {
            const int penX = static_cast<int>(std::lround(lineX + glyph.x));
            if (placement.outlineSize > 0)
            {
                const GlyphBitmap& ring = face.getBitmap(glyph.code, placement.outlineSize);
                // Ring and letter have their own left and top but share pen and baseline, which
                // keeps them aligned. A bitmap's top counts upwards while rows count downwards,
                // hence the subtraction: baseline 21 and top 14 start at row 7.
                stamp(outlineLayer, picture.width, picture.height, ring, penX + ring.left, baseline - ring.top);
            }
            const GlyphBitmap& letter = face.getBitmap(glyph.code, 0);
            stamp(textLayer, picture.width, picture.height, letter, penX + letter.left, baseline - letter.top);
        }
    }
    compose(picture, textLayer, outlineLayer, textColor, outlineColor);
    return picture;
}

void TextRasterizer::stamp(std::vector<unsigned char>& layer, int width, int height, const GlyphBitmap& bitmap, int x,
                           int y)
{
    for (int row = 0; row < bitmap.height; ++row)
    {
        // Clipping is done per pixel, so a glyph that sticks out of the picture loses just the
        // part outside and nothing is written beyond the layer.
        const int targetY = y + row;
        if (targetY < 0 || targetY >= height)
        {
            continue;
        }
        for (int column = 0; column < bitmap.width; ++column)
        {
            const int targetX = x + column;
            if (targetX < 0 || targetX >= width)
            {
                continue;
            }
            unsigned char& pixel = layer[static_cast<size_t>(targetY) * width + targetX];
            pixel = std::max(pixel, bitmap.coverage[static_cast<size_t>(row) * bitmap.width + column]);
        }
    }
}

void TextRasterizer::compose(Picture& picture, const std::vector<unsigned char>& text,
                             const std::vector<unsigned char>& outline, const Color4B& textColor,
                             const Color4B& outlineColor)
{
    // Whole-number arithmetic in 1/255 steps: this runs once per pixel of every label drawn.
    auto scale = [](int a, int b) { return (a * b + 127) / 255; };
    const size_t pixels = text.size();
    picture.rgba.assign(pixels * 4, 0);
    for (size_t i = 0; i < pixels; ++i)
    {
        const int front = scale(text[i], textColor.a);
        // The outline gets only what the letter leaves uncovered. A front of 128 over a full,
        // opaque outline gives a back of 127, so alpha is 255; the sum cannot exceed 255.
        const int back = outline.empty() ? 0 : scale(scale(outline[i], outlineColor.a), 255 - front);
        const int alpha = front + back;
        // Skipping here leaves the pixel at zero and avoids dividing by zero below.
        if (alpha == 0)
        {
            continue;
        }
        // Straight alpha: the colour is the coverage-weighted mix of letter and outline.
        unsigned char* out = &picture.rgba[i * 4];
        // Adding alpha / 2 rounds to the nearest value instead of down.
        out[0] = static_cast<unsigned char>((textColor.r * front + outlineColor.r * back + alpha / 2) / alpha);
        out[1] = static_cast<unsigned char>((textColor.g * front + outlineColor.g * back + alpha / 2) / alpha);
        out[2] = static_cast<unsigned char>((textColor.b * front + outlineColor.b * back + alpha / 2) / alpha);
        out[3] = static_cast<unsigned char>(alpha);
    }
}

} // namespace cocos2d
