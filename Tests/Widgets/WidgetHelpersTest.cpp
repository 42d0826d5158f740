/*
 * Tests what a widget offers besides its state changes: touch callbacks, click and disabled
 * sounds, text fitting and the menu glow. Each test works on real cocos2d nodes, calls a helper
 * and reads the result back from the node, from a hit counter or from Played(), which lists the
 * requested sounds in order. A touch that ends on the registered panel leads to both the callbacks
 * of the touched event and the click sound. The glow needs Init first, because that is where its
 * node joins the layout.
 */
#include "GUI/Widgets/EmptyPanelWidget.h"
#include "Support/WidgetsFixture.h"

#include "Scene/Label.h"

using cocos2d::Node;
using TouchEventType = cocos2d::ui::Widget::TouchEventType;

namespace {

using WidgetHelpersTest = WidgetsFixture;

TEST_F(WidgetHelpersTest, TouchOnPanelClicksOnlyShownWidgetsWithCallbacks)
{
    Node* layout = Load("Test/Static.csb");
    layout->setPosition(100.0f, 100.0f);
    CProbeWidget widget("Test/Static.csb");
    widget.Init(layout);
    widget.RegisterOnTouchEvent("Panel");
    // The layout stands at (100, 100), so this point lies 50 units right of and above its
    // position.
    const cocos2d::Vec2 inside(150.0f, 150.0f);

    widget.Show();
    Click(inside);  // no callbacks: silent
    EXPECT_TRUE(Played().empty());

    SHits hits;
    widget._touchedEvent += hits.Callback();
    TouchBegin(inside);
    EXPECT_EQ(hits.count, 0);  // only the end of the touch counts
    TouchEnd(inside);
    EXPECT_EQ(hits.count, 1);
    EXPECT_EQ(hits.last, &widget);
    EXPECT_EQ(Played(), (std::vector<std::string>{"Click1.ogg"}));

    // The getter returns a reference, so clearing it changes the widget's own name. Played() still
    // holds the earlier click, hence a size of 1 after two counted hits.
    widget.GetClickSoundFileName().clear();  // an empty name silences the click
    Click(inside);
    EXPECT_EQ(hits.count, 2);
    EXPECT_EQ(Played().size(), 1u);

    widget.Hide();
    // The direct call bypasses touch dispatch, so the handler itself has to turn the touch down
    // while the widget is hidden.
    widget.OnTouchEvent(nullptr, TouchEventType::ENDED);
    EXPECT_EQ(hits.count, 2);
}

TEST_F(WidgetHelpersTest, SoundHelpersReportWhatTheyAskFor)
{
    CProbeWidget widget("");
    EXPECT_TRUE(widget.PlayClickSound());
    CWidget::PlayDisabledSound();
    widget.GetClickSoundFileName() = "";
    // The refused request adds nothing to the list, so the return value tells whether a sound was
    // asked for.
    EXPECT_FALSE(widget.PlayClickSound());
    EXPECT_EQ(Played(), (std::vector<std::string>{"Click1.ogg", "door3.ogg"}));
}

// Each line over the maximum takes one step off the size: with maximum 1 and step 2.5, five lines
// are 4 over, so 40 - 4 * 2.5 = 30. With step 0 the loss per line depends on the maximum: 1 at
// maximum 2 (40 - 3 * 1 = 37) and 3 at maximum 3 (40 - 2 * 3 = 34). At or under the maximum the
// size passed in is kept, not raised.
TEST_F(WidgetHelpersTest, DynamicTextSizeShrinksByTheLinesOverTheMaximum)
{
    struct SCase
    {
        int maxLines;
        float step;
        float expected;
    };
    // Five lines at size 40.
    const SCase cases[] = {{2, 0.0f, 37.0f}, {3, 0.0f, 34.0f}, {5, 0.0f, 40.0f}, {6, 4.0f, 40.0f}, {1, 2.5f, 30.0f}};
    CProbeWidget widget("");
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.maxLines);
        // The label starts at 20, so an expected 40 shows that the passed size is applied even
        // when nothing shrinks.
        cocos2d::Label* label = cocos2d::Label::createWithTTF(cocos2d::TTFConfig("", 20.0f), "a\nb\nc\nd\ne");
        ASSERT_NE(label, nullptr);
        ASSERT_EQ(label->getStringNumLines(), 5);
        widget.SetDynamicTextSize(label, 40.0f, c.maxLines, c.step);
        EXPECT_FLOAT_EQ(label->getTTFConfig().fontSize, c.expected);
    }
}

TEST_F(WidgetHelpersTest, TextWrappedTakesTheMeasuredSize)
{
    auto* text = cocos2d::ui::Text::create("", "", 20.0f);
    // Without this the text would size itself to its string, and the width of 120 set next would
    // not hold.
    text->ignoreContentAdaptWithSize(false);
    text->setContentSize(cocos2d::Size(120.0f, 30.0f));
    CProbeWidget widget("");
    const std::string words = "several words that cannot fit on one short line";
    widget.SetTextWrapped(text, words);

    cocos2d::Label* helper = CWidget::GetTextWrapHelper();
    ASSERT_NE(helper, nullptr);
    EXPECT_EQ(helper, CWidget::GetTextWrapHelper());
    EXPECT_EQ(text->getString(), words);
    EXPECT_GT(helper->getStringNumLines(), 1);
    EXPECT_FLOAT_EQ(text->getContentSize().width, helper->getContentSize().width);
    // The height gets 30 percent on top of the measured one, while the width is taken as it is.
    EXPECT_FLOAT_EQ(text->getContentSize().height, helper->getContentSize().height * 1.3f);
    // The result is a percentage: 50 of 200 gives 25, not 0.25.
    EXPECT_FLOAT_EQ(ComputeScale(50.0f, 200.0f), 25.0f);
}

TEST_F(WidgetHelpersTest, TwoTextsOnOneLineAreCentredOnTheFirstOnesPosition)
{
    struct SCase
    {
        const char* first;
        const char* second;
    };
    // A heading with a longer or a shorter value, and either part empty (the value before a filter
    // names it).
    const SCase cases[] = {{"Show", "Everything"}, {"Pokaż", "Broń"}, {"", "Weapons"}, {"Show", ""}};
    const cocos2d::Vec2 middle(1125.0f, 975.0f);
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(std::string(c.first) + "|" + c.second);
        auto* first = cocos2d::ui::Text::create(c.first, "", 32.0f);
        auto* second = cocos2d::ui::Text::create(c.second, "", 32.0f);
        first->setPosition(middle);
        // Placed well away from the first text, so the position check below holds only if the call
        // moved it.
        second->setPosition(cocos2d::Vec2(40.0f, 900.0f));
        CWidget::CentreOnOneLine(first, second);

        auto left = [](const cocos2d::ui::Text* text) {
            // The anchor is the share of the width left of the position: at x 1125, with width 100
            // and anchor 0.5, the left edge is 1075.
            return text->getPosition().x - text->getAnchorPoint().x * text->getContentSize().width;
        };
        auto right = [&left](const cocos2d::ui::Text* text) { return left(text) + text->getContentSize().width; };
        const bool both = *c.first != '\0' && *c.second != '\0';
        // Both texts end up at the same position, so it is their horizontal anchors that set them
        // side by side.
        EXPECT_EQ(second->getPosition(), middle);
        EXPECT_FLOAT_EQ(first->getAnchorPoint().y, second->getAnchorPoint().y);
        // The line's two ends lie as far from the middle, and the value follows the heading with a
        // space between them.
        EXPECT_NEAR(middle.x - left(*c.first != '\0' ? first : second), right(*c.second != '\0' ? second : first) - middle.x,
                    0.01f);
        if (both)
            EXPECT_GT(left(second), right(first) + 5.0f);
    }
    CWidget::CentreOnOneLine(nullptr, nullptr);
}

TEST_F(WidgetHelpersTest, GlowCoversTheTargetAndGoesOutWithTheHide)
{
    Node* layout = Load(CEmptyPanelWidget::LAYOUT_FILE);
    CEmptyPanelWidget panel;
    panel.Init(layout);
    ASSERT_NE(panel.GetPanel(), nullptr);
    Node* glow = layout->getChildByName("MenuGlowWidget");
    ASSERT_NE(glow, nullptr);
    Node* glowPanel = glow->getChildByName("Panel");
    EXPECT_FLOAT_EQ(glowPanel->getScaleX(), 2.0f);  // 200 wide panel over a 100 wide glow
    EXPECT_FLOAT_EQ(glowPanel->getScaleY(), 2.0f);
    EXPECT_FALSE(glowPanel->isVisible());
    panel.InitGlow();  // once only
    // The two children are the panel and the glow; a second InitGlow must not add a third.
    EXPECT_EQ(layout->getChildrenCount(), 2);

    panel.Show();
    panel.ShowGlow();
    EXPECT_TRUE(panel.IsGlowing());
    EXPECT_TRUE(glowPanel->isVisible());
    step(kAnimFrames);
    EXPECT_TRUE(glowPanel->isVisible());

    // A glowing widget's hide puts the glow out.
    panel.Hide();
    // The flag falls within Hide itself, but the glow's node is checked only once its closing
    // frames have run.
    EXPECT_FALSE(panel.IsGlowing());
    step(kAnimFrames);
    EXPECT_FALSE(glowPanel->isVisible());
    panel.HideGlow();  // already off
    EXPECT_FALSE(panel.IsGlowing());
}

TEST_F(WidgetHelpersTest, WithoutTheGlowLayoutNothingGlows)
{
    Node* layout = Load(CEmptyPanelWidget::LAYOUT_FILE);
    // Replacing the search paths after the layout is loaded keeps Init from finding the glow's own
    // file, so no glow node is added and ShowGlow has nothing to light.
    cocos2d::FileUtils::getInstance()->setSearchPaths({SoundFolder()});
    CEmptyPanelWidget panel;
    panel.Init(layout);
    panel.ShowGlow();
    EXPECT_FALSE(panel.IsGlowing());
    EXPECT_EQ(layout->getChildrenCount(), 1);
}

} // namespace
