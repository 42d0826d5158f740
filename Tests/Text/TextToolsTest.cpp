#include "TextFixture.h"

#include "Utils/Utils.h"

using namespace cocos2d;

namespace {

TEST(TextTools, BubbleSizeIsTheOutlinedTextPlusItsMargins)
{
    // No text, no room: the bubble is its margins.
    EXPECT_EQ(GetDynamicBubbleSize("", 900.0f), Size(55.0f, 60.0f));

    const std::string text = "This is placeholder text. This is placeholder text. This is placeholder text.";
    const Size wide = GetDynamicBubbleSize(text, 900.0f);
    const Size narrow = GetDynamicBubbleSize(text, 300.0f);
    // The text wraps within the maximum width (the outline included).
    EXPECT_LE(wide.width, 900.0f + 55.0f);
    EXPECT_LE(narrow.width, 300.0f + 55.0f);
    EXPECT_GT(narrow.height, wide.height);

    // The same figures as a label set the bubble's way.
    Label* label = Label::createWithTTF(text, "VTC Letterer Pro Regular.ttf", 42.0f);
    ASSERT_NE(label, nullptr);
    label->enableOutline(Color4B::WHITE, 6);
    label->setMaxLineWidth(300.0f);
    EXPECT_EQ(narrow, label->getContentSize() + Size(55.0f, 60.0f));
    // Whole lines of the outlined font.
    const float lines = (narrow.height - 60.0f) / label->getLineHeight();
    EXPECT_FLOAT_EQ(lines, static_cast<float>(label->getStringNumLines()));
    EXPECT_GE(label->getStringNumLines(), 3);
}

TEST(TextTools, BaseSizeAndLineCountOfALabelsBox)
{
    Label* label = makeLabel("Any text", 42.0f, Size(400.0f, 3.4f * kLineHeight42));
    EXPECT_FLOAT_EQ(TextTools::GetBaseSize(label), 42.0f);
    EXPECT_EQ(TextTools::GetBaseLineCount(label), 3);
    label->setDimensions(400.0f, 3.6f * kLineHeight42);
    EXPECT_EQ(TextTools::GetBaseLineCount(label), 4);
    label->setDimensions(400.0f, 0.4f * kLineHeight42);
    EXPECT_EQ(TextTools::GetBaseLineCount(label), 0);
}

} // namespace
