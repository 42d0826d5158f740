#pragma once

#include <vector>

namespace cocos2d {

// The coverage of one rendered glyph: one byte per pixel, rows from the top.
// left and top place the bitmap's top-left corner relative to the pen on the
// baseline (top counts upwards).
struct GlyphBitmap
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<unsigned char> coverage;
};

} // namespace cocos2d
