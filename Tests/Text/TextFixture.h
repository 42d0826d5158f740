#pragma once

#include "Scene/Label.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>

// The font every text figure here is measured in: DejaVu Sans by path, so
// that the figures do not depend on which fonts fontconfig would pick.
constexpr const char* kTestFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// The figures of DejaVu Sans at 42 points with hinting: the line height, and
// the advance of "Hello world" (the sum of its letters' rounded advances).
constexpr float kLineHeight42 = 49.0f;
constexpr float kHelloWorldWidth42 = 237.0f;

inline cocos2d::Label* makeLabel(const std::string& text, float size = 42.0f,
                                 const cocos2d::Size& dimensions = cocos2d::Size::ZERO)
{
    cocos2d::Label* label = cocos2d::Label::createWithTTF(text, kTestFont, size, dimensions);
    EXPECT_NE(label, nullptr);
    return label;
}

// The rows and columns that hold any ink, from a label's picture.
struct InkBox
{
    int left = -1;
    int right = -1;
    int top = -1;
    int bottom = -1;
    bool empty() const { return left < 0; }
};

inline InkBox inkBox(const cocos2d::TextRasterizer::Picture& picture)
{
    InkBox box;
    for (int y = 0; y < picture.height; ++y)
    {
        for (int x = 0; x < picture.width; ++x)
        {
            if (picture.rgba[(static_cast<size_t>(y) * picture.width + x) * 4 + 3] == 0)
            {
                continue;
            }
            if (box.empty())
            {
                box = InkBox{x, x, y, y};
            }
            box.left = std::min(box.left, x);
            box.right = std::max(box.right, x);
            box.top = std::min(box.top, y);
            box.bottom = std::max(box.bottom, y);
        }
    }
    return box;
}
