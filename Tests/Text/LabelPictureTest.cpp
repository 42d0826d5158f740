/*
 * Renders labels to RGBA pictures in memory and judges them by their pixels: which exact colours
 * occur, and where the box of non-transparent pixels lies. Each test makes a label, sets its
 * colours, outline, alignment or box, and then calls renderPicture, so a picture shows the
 * settings of that moment. inkBox turns a picture into edges that can be compared with the font's
 * line height and the label's box. Bounds are loose where glyph shapes decide the result and exact
 * where only the layout does.
 */
#include "TextFixture.h"

#include <cstdlib>

using namespace cocos2d;

namespace {

// A pixel has to match in all four channels, so a blended edge pixel does not count as the colour.
// The bound i + 3 keeps the last read inside the buffer, and an empty picture gives false.
bool hasPixel(const TextRasterizer::Picture& picture, const Color4B& color)
{
    for (size_t i = 0; i + 3 < picture.rgba.size(); i += 4)
    {
        if (picture.rgba[i] == color.r && picture.rgba[i + 1] == color.g && picture.rgba[i + 2] == color.b &&
            picture.rgba[i + 3] == color.a)
        {
            return true;
        }
    }
    return false;
}

TEST(LabelPicture, BlackLettersOverAWhiteOutline)
{
    Label* plain = makeLabel("Hello world");
    plain->setTextColor(Color4B::BLACK);
    const TextRasterizer::Picture letters = plain->renderPicture();
    // Without dimensions the picture is as large as the text, 237 by 49 pixels. A wrong size ends
    // the test here, before any ink is compared.
    ASSERT_EQ(letters.width, static_cast<int>(kHelloWorldWidth42));
    ASSERT_EQ(letters.height, static_cast<int>(kLineHeight42));
    EXPECT_TRUE(hasPixel(letters, Color4B::BLACK));
    EXPECT_FALSE(hasPixel(letters, Color4B::WHITE));

    Label* outlined = makeLabel("Hello world");
    outlined->setTextColor(Color4B::BLACK);
    outlined->enableOutline(Color4B::WHITE, 6);
    const TextRasterizer::Picture bubble = outlined->renderPicture();
    ASSERT_EQ(bubble.width, static_cast<int>(kHelloWorldWidth42) + 12);
    EXPECT_TRUE(hasPixel(bubble, Color4B::BLACK));
    EXPECT_TRUE(hasPixel(bubble, Color4B::WHITE));
    // The outline grows the ink by its size on every side, and stays inside the picture.
    const InkBox inner = inkBox(letters);
    const InkBox outer = inkBox(bubble);
    // Six pixels on each side make 12. The tolerance of 2 leaves room for soft edge pixels, which
    // inkBox counts as soon as their alpha is not zero.
    EXPECT_NEAR((outer.right - outer.left) - (inner.right - inner.left), 12, 2);
    EXPECT_NEAR((outer.bottom - outer.top) - (inner.bottom - inner.top), 12, 2);
    EXPECT_GE(outer.left, 0);
    // right is the index of the last inked column, not one past it, so it has to stay below the
    // width.
    EXPECT_LT(outer.right, bubble.width);

    // A see-through outline colour leaves only the letters to see.
    outlined->enableOutline(Color4B(0, 131, 255, 0));
    const TextRasterizer::Picture hidden = outlined->renderPicture();
    EXPECT_FALSE(hasPixel(hidden, Color4B::WHITE));
    // Only the widths are compared, not the positions: the outline keeps its size of 6 and may
    // still take room around the letters.
    EXPECT_NEAR(inkBox(hidden).right - inkBox(hidden).left, inner.right - inner.left, 1);
}

TEST(LabelPicture, AlignmentsPlaceTheTextInItsBox)
{
    struct Case
    {
        TextHAlignment h;
        TextVAlignment v;
    };
    const Case cases[] = {
        {TextHAlignment::LEFT, TextVAlignment::TOP},
        {TextHAlignment::CENTER, TextVAlignment::CENTER},
        {TextHAlignment::RIGHT, TextVAlignment::BOTTOM},
    };
    const int boxWidth = 600;
    const int boxHeight = 300;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.h));
        Label* label = makeLabel("Hello world", 42.0f, Size(boxWidth, boxHeight));
        label->setAlignment(c.h, c.v);
        const TextRasterizer::Picture picture = label->renderPicture();
        ASSERT_EQ(picture.width, boxWidth);
        ASSERT_EQ(picture.height, boxHeight);
        const InkBox ink = inkBox(picture);
        // Without ink every edge is -1, and the margins below would mean nothing.
        ASSERT_FALSE(ink.empty());
        const int leftMargin = ink.left;
        // The ink's edges are inclusive, hence the - 1: ink that reaches column 599 of 600 has a
        // right margin of 0.
        const int rightMargin = boxWidth - 1 - ink.right;
        const int topMargin = ink.top;
        const int bottomMargin = boxHeight - 1 - ink.bottom;
        switch (c.h)
        {
        case TextHAlignment::LEFT:
            EXPECT_LT(leftMargin, 8);
            break;
        case TextHAlignment::CENTER:
            // Comparing the two margins with each other needs no figure for the ink's own width.
            EXPECT_NEAR(leftMargin, rightMargin, 6);
            break;
        case TextHAlignment::RIGHT:
            EXPECT_LT(rightMargin, 8);
            break;
        }
        // The letters sit within their line, whose box is placed by the vertical alignment.
        switch (c.v)
        {
        case TextVAlignment::TOP:
            // 49 / 2 is 24 in whole numbers: the blank part of the line above the letters has to
            // be smaller than that.
            EXPECT_LT(topMargin, static_cast<int>(kLineHeight42) / 2);
            break;
        case TextVAlignment::CENTER:
            EXPECT_NEAR(topMargin, bottomMargin, 12);
            break;
        case TextVAlignment::BOTTOM:
            EXPECT_LT(bottomMargin, static_cast<int>(kLineHeight42) / 2);
            break;
        }
    }
}

TEST(LabelPicture, LinesThatDoNotFitStickOutOfTheBox)
{
    // Two lines in a box one pixel high, as the story screen makes it before it grows the box.
    Label* label = makeLabel("Hello\nworld", 42.0f, Size(300.0f, 1.0f));
    const TextRasterizer::Picture below = label->renderPicture();
    EXPECT_EQ(below.height, 2 * static_cast<int>(kLineHeight42));
    // With the default alignment the text starts at the box's top, so all that does not fit hangs
    // below and nothing lies above.
    EXPECT_EQ(below.aboveBox, 0);
    EXPECT_GT(inkBox(below).bottom, static_cast<int>(kLineHeight42));

    label->setVerticalAlignment(TextVAlignment::BOTTOM);
    const TextRasterizer::Picture above = label->renderPicture();
    EXPECT_EQ(above.height, 2 * static_cast<int>(kLineHeight42));
    // Aligned to the bottom, the two lines of 98 pixels end at the lower edge of the 1 pixel box,
    // which leaves 97 above it.
    EXPECT_EQ(above.aboveBox, 2 * static_cast<int>(kLineHeight42) - 1);
}

TEST(LabelPicture, TextColourAndAnEmptyText)
{
    Label* label = makeLabel("Hello");
    label->setTextColor(Color4B(200, 10, 20, 255));
    const TextRasterizer::Picture picture = label->renderPicture();
    for (size_t i = 0; i < picture.rgba.size(); i += 4)
    {
        if (picture.rgba[i + 3] != 0)
        {
            // Soft edges show in the alpha alone: a half covered pixel still carries the full text
            // colour, not one scaled by its alpha.
            ASSERT_EQ(picture.rgba[i], 200);
            ASSERT_EQ(picture.rgba[i + 1], 10);
            ASSERT_EQ(picture.rgba[i + 2], 20);
        }
    }
    label->setString("");
    EXPECT_EQ(label->renderPicture().width, 0);
    EXPECT_TRUE(label->renderPicture().rgba.empty());
}

} // namespace
