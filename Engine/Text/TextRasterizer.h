#pragma once

#include "Base/Color4B.h"
#include "Text/GlyphBitmap.h"
#include "Text/TextAlignment.h"
#include "Text/TextLayout.h"

#include <vector>

namespace cocos2d {

class FontFace;

// Where laid-out lines go in a label's box, in pixels.
struct TextPlacement
{
    float boxWidth = 0.0f;
    float boxHeight = 0.0f;
    float lineHeight = 0.0f;
    int outlineSize = 0;
    TextHAlignment hAlignment = TextHAlignment::LEFT;
    TextVAlignment vAlignment = TextVAlignment::TOP;
};

// Paints laid-out lines into an RGBA picture on the CPU: the outline layer
// first, the letters over it, straight alpha, rows from the top.
class TextRasterizer
{
public:
    // The box, grown upwards or downwards where more lines than it holds
    // stick out of it (as the vertical alignment places them).
    struct Picture
    {
        int width = 0;
        int height = 0;
        // How far the picture's top row lies above the box's top edge.
        int aboveBox = 0;
        std::vector<unsigned char> rgba;
    };

    static Picture render(FontFace& face, const std::vector<LaidLine>& lines, const TextPlacement& placement,
                          const Color4B& textColor, const Color4B& outlineColor);

private:
    // Coverage layers are combined by maximum, so that neighbouring letters
    // whose outlines overlap do not darken where they meet.
    static void stamp(std::vector<unsigned char>& layer, int width, int height, const GlyphBitmap& bitmap, int x,
                      int y);
    static void compose(Picture& picture, const std::vector<unsigned char>& text,
                        const std::vector<unsigned char>& outline, const Color4B& textColor,
                        const Color4B& outlineColor);
};

} // namespace cocos2d
