/*
 * Tests how a story widget scrolls its text up through a panel and closes once the text has gone.
 * The fixture binds the widget to its layout, the tests feed it generated texts of a known line
 * count, and one-second frames carry it to just before and just after the expected end. Tests of
 * exact durations size the panel in lines before calling Show.
 */
#include "GUI/Widgets/StoryWidget.h"
#include "Scene/Label.h"
#include "StoryWidgets/StoryWidgetsFixture.h"

#include <string>

namespace {

std::string Lines(int count)
{
    std::string text;
    // No line break follows the last line, so Lines(4) is four lines high and not five; a count of
    // zero gives an empty text.
    for (int i = 1; i <= count; ++i)
        text += (i > 1 ? "\n" : "") + std::string("Line ") + std::to_string(i);
    return text;
}

} // namespace

class StoryWidgetTest : public StoryWidgetsFixture
{
protected:
    void SetUp() override
    {
        StoryWidgetsFixture::SetUp();
        Bind(_story, CStoryWidget::LAYOUT_FILE);
        // A fatal failure here keeps the test body from running, so the tests use both pointers
        // unchecked.
        ASSERT_NE(_story.GetPanel(), nullptr);
        ASSERT_NE(_story.GetLabel(), nullptr);
    }

    // Makes the panel exactly `lines` lines of the story text high.
    void SetPanelLines(int lines)
    {
        cocos2d::Node* panel = _story.GetPanel();
        const float width = panel->getContentSize().width;
        panel->setContentSize(cocos2d::Size(width, lines * _story.GetLabel()->getLineHeight()));
    }

    CStoryWidget _story;
};

TEST_F(StoryWidgetTest, TextHangsBelowThePanelAndEndsJustAboveIt)
{
    cocos2d::Label* label = _story.GetLabel();
    const cocos2d::Size panel = _story.GetPanel()->getContentSize();
    EXPECT_EQ(label->getParent(), _story.GetPanel());
    EXPECT_EQ(label->getAnchorPoint(), cocos2d::Vec2(0.5f, 1.0f));
    EXPECT_EQ(_story.GetStartPosition(), cocos2d::Vec2(0.5f * panel.width, 0.0f));

    _story.SetText(Lines(4));

    EXPECT_EQ(label->getString(), Lines(4));
    EXPECT_EQ(label->getPosition(), _story.GetStartPosition());
    EXPECT_FLOAT_EQ(label->getContentSize().width, 1500.0f);
    EXPECT_FLOAT_EQ(label->getContentSize().height, 4 * label->getLineHeight());
    EXPECT_FLOAT_EQ(_story.GetEndPosition().x, _story.GetStartPosition().x);
    // The anchor is the text's top middle: at y = 0 the whole text hangs under the panel, and at
    // panel height plus text height its lower edge meets the panel's upper edge.
    EXPECT_FLOAT_EQ(_story.GetEndPosition().y, panel.height + label->getContentSize().height);
}

TEST_F(StoryWidgetTest, ScrollLastsThirtySecondsPlusTheLinesBeyondThePanel)
{
    struct SCase
    {
        int lines;
        int seconds;
    };
    // A panel of 10 lines: each line beyond adds the 3 s one visible line takes.
    const SCase cases[] = {{20, 60}, {10, 30}, {3, 30}};
    SetPanelLines(10);
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.lines) + " lines");
        _story.ForceHide();
        _story.Show(Lines(c.lines));
        EXPECT_EQ(_story.GetLabel()->getString(), Lines(c.lines));
        EXPECT_TRUE(_story.IsVisible());

        // For 20 lines that is 30 + 10 * 3 = 60 s: at 59 s the text still moves, at 61 s the
        // widget has closed.
        StepSeconds(c.seconds - 1);
        EXPECT_EQ(_story.GetState(), CWidget::STATE_SHOWN) << "still scrolling";
        EXPECT_LT(_story.GetLabel()->getPositionY(), _story.GetEndPosition().y);

        StepSeconds(2);
        EXPECT_FLOAT_EQ(_story.GetLabel()->getPositionY(), _story.GetEndPosition().y);
        EXPECT_EQ(_story.GetState(), CWidget::STATE_HIDDEN) << "closes itself when the text has scrolled away";
    }
}

TEST_F(StoryWidgetTest, HoldsNoQueueItselfAndIgnoresClicks)
{
    SetDialogueOnScreen(true);
    _story.Show(Lines(2));
    step(kFadeFrames);
    EXPECT_EQ(_story.GetState(), CWidget::STATE_SHOWN);
    EXPECT_EQ(Locks(GameQueue()), 0);
    EXPECT_EQ(Locks(DialogueQueue()), 0);
    EXPECT_TRUE(_story._touchedEvent.IsEmpty());

    StepSeconds(31);
    EXPECT_EQ(_story.GetState(), CWidget::STATE_HIDDEN);
    EXPECT_EQ(Locks(GameQueue()), 0);
    EXPECT_EQ(Locks(DialogueQueue()), 0);
}

TEST_F(StoryWidgetTest, ANewTextRestartsTheScroll)
{
    SetPanelLines(10);
    _story.Show(Lines(2));
    StepSeconds(20);
    _story.Show(Lines(3));
    EXPECT_EQ(_story.GetLabel()->getPosition(), _story.GetStartPosition());

    // This is 35 s after the first Show, past that scroll's 30 s, but only 15 s into the second;
    // 16 more bring the second to 31 s.
    StepSeconds(15);
    EXPECT_EQ(_story.GetState(), CWidget::STATE_SHOWN) << "the first scroll's end must not close the second text";
    StepSeconds(16);
    EXPECT_EQ(_story.GetState(), CWidget::STATE_HIDDEN);
}
