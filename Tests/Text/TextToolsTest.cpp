/*
 * Checks the helpers that size a bubble for a text, read a font size and line count from a label,
 * and turn a text node into a label. The bubble's figures are compared with a label set up the
 * same way instead of with constants, because a font file that is not found is replaced by a
 * system font with widths of its own. The other tests use the fixed test font and can state exact
 * numbers.
 */
#include "TextFixture.h"

#include "UI/Text.h"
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
    // A smaller maximum width means more lines, and so a taller bubble.
    EXPECT_GT(narrow.height, wide.height);

    // The same figures as a label set the bubble's way.
    Label* label = Label::createWithTTF(text, "VTC Letterer Pro Regular.ttf", 42.0f);
    ASSERT_NE(label, nullptr);
    // The outline adds to both the width and the line height, so without the same size of 2 the
    // figures would not match.
    label->enableOutline(Color4B::BLACK, 2);
    label->setMaxLineWidth(300.0f);
    EXPECT_EQ(narrow, label->getContentSize() + Size(55.0f, 60.0f));
    // Whole lines of the outlined font.
    const float lines = (narrow.height - 60.0f) / label->getLineHeight();
    // Once the margin of 60 is taken off, the height has to be a whole number of lines.
    EXPECT_FLOAT_EQ(lines, static_cast<float>(label->getStringNumLines()));
    EXPECT_GE(label->getStringNumLines(), 3);
}

TEST(TextTools, BaseSizeAndLineCountOfALabelsBox)
{
    // The count comes from the box's height, not from the text: "Any text" is one line, but 3.4
    // line heights round to 3 and, below, 3.6 round to 4.
    Label* label = makeLabel("Any text", 42.0f, Size(400.0f, 3.4f * kLineHeight42));
    EXPECT_FLOAT_EQ(TextTools::GetBaseSize(label), 42.0f);
    EXPECT_EQ(TextTools::GetBaseLineCount(label), 3);
    label->setDimensions(400.0f, 3.6f * kLineHeight42);
    EXPECT_EQ(TextTools::GetBaseLineCount(label), 4);
    label->setDimensions(400.0f, 0.4f * kLineHeight42);
    // The count has no lower limit of one: a box of 0.4 line heights gives 0.
    EXPECT_EQ(TextTools::GetBaseLineCount(label), 0);
}

} // namespace

// A layout's text node becomes a label with the same look, in the node's place when asked.
TEST(TextTools, LabelFromATextNodeCopiesItAndCanTakeItsPlace)
{
    Node* parent = Node::create();
    ui::Text* node = ui::Text::create("Two words", kTestFont, 30.0f);
    node->setName("Title");
    // Stops the node from taking its size from its text, so that the area set next counts.
    node->ignoreContentAdaptWithSize(false);
    node->setTextAreaSize(Size(300.0f, 90.0f));
    node->setTextHorizontalAlignment(TextHAlignment::CENTER);
    node->setTextVerticalAlignment(TextVAlignment::BOTTOM);
    node->setTextColor(Color4B(10, 20, 30, 255));
    node->enableOutline(Color4B(200, 100, 50, 255), 3);
    node->setAnchorPoint(Vec2(0.25f, 0.75f));
    node->setPosition(Vec2(12.0f, 34.0f));
    parent->addChild(node);

    // With false the node stays where it is and the copy has no parent; placing it is up to the
    // caller.
    Label* copy = TextTools::CreateWithTextWidget(node, false);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(node->getParent(), parent);
    EXPECT_EQ(copy->getParent(), nullptr);

    // With true the label takes over the node's name and parent, and a child count of 1 shows that
    // the node has left. Nothing is read from the node after this call, since leaving its parent
    // drops a reference to it.
    Label* label = TextTools::CreateWithTextWidget(node, true);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(parent->getChildByName("Title"), label);
    EXPECT_EQ(parent->getChildrenCount(), 1);
    EXPECT_EQ(label->getString(), "Two words");
    EXPECT_FLOAT_EQ(TextTools::GetBaseSize(label), 30.0f);
    EXPECT_EQ(label->getDimensions(), Size(300.0f, 90.0f));
    EXPECT_EQ(label->getHorizontalAlignment(), TextHAlignment::CENTER);
    EXPECT_EQ(label->getVerticalAlignment(), TextVAlignment::BOTTOM);
    EXPECT_EQ(label->getTextColor(), Color4B(10, 20, 30, 255));
    EXPECT_EQ(label->getOutlineSize(), 3);
    EXPECT_EQ(label->getAnchorPoint(), Vec2(0.25f, 0.75f));
    EXPECT_EQ(label->getPosition(), Vec2(12.0f, 34.0f));
}
