/*
 * Checks how the credits screen is built and how it rolls. The first test recomputes the position
 * of each category and line from the template sizes and compares it with the layout. The second
 * shows the credits with and without a dialogue and follows the thirty-second roll through to the
 * hidden state, counting the queue's locks on the way. Both rely on the setup having bound the
 * layout and built the four categories.
 */
#include "GUI/Widgets/CreditsWidget.h"
#include "Localization/LocalizationSystem.h"
#include "Scene/Label.h"
#include "StoryWidgets/StoryWidgetsFixture.h"
#include "UI/Layout.h"

#include <string>
#include <vector>

class CreditsTest : public StoryWidgetsFixture
{
protected:
    void SetUp() override
    {
        // The base fixture is set up first because binding the widget uses what it provides. A
        // failed assertion below keeps the test body from running, so the tests can use the
        // content without checking it again.
        StoryWidgetsFixture::SetUp();
        Bind(_credits, CCreditsWidget::LAYOUT_FILE);
        _credits.InitMainScene(_mainScene);
        ASSERT_NE(_credits.GetContent(), nullptr);
        ASSERT_EQ(_credits.GetCategories().size(), 4u);
    }

    // Sizes of the layout's templates, which the build-up removes.
    static constexpr float kHeadingHeight = 80.0f;
    static constexpr float kEntryHeight = 60.0f;
    // 1.5 * 80 = 120, the space left below each category, the last one included.
    static constexpr float kGap = 1.5f * kHeadingHeight;

    CCreditsWidget _credits;
};

TEST_F(CreditsTest, BuildsFourCategoriesStackedFromTheTop)
{
    // In the order in which the categories are built, since the loop below pairs them by index.
    const char* const keys[] = {"CREDITS_ART_GAME_DESIGN", "CREDITS_PROGRAMMING", "CREDITS_MUSIC",
                                "CREDITS_SPECIAL_THANKS"};
    cocos2d::Node* content = _credits.GetContent();
    EXPECT_EQ(content->getChildByName("ArtDesignTitle"), nullptr) << "the templates are removed";
    EXPECT_EQ(content->getChildrenCount(), 4u);

    float sum = 0.0f;
    int index = 0;
    for (const SCreditsCategory* category : _credits.GetCategories())
    {
        SCOPED_TRACE(keys[index]);
        EXPECT_EQ(category->heading, CLocalizationSystem::GetInstance()->Get(keys[index]));
        cocos2d::ui::Layout* layout = category->layout;
        EXPECT_EQ(layout->getParent(), content);
        // With the anchor at the top centre, a layout's position is its upper edge, which the
        // position checks further down depend on.
        EXPECT_EQ(layout->getAnchorPoint(), cocos2d::Vec2(0.5f, 1.0f));

        // The heading, then one line per entry, each line under the previous one.
        const auto& lines = layout->getChildren();
        ASSERT_GE(lines.size(), 2u);
        const float height = layout->getContentSize().height;
        // One of the children is the heading, the others are entries. Three entries make four
        // lines and a height of 3 * 60 + 80 = 260.
        EXPECT_FLOAT_EQ(height, (lines.size() - 1) * kEntryHeight + kHeadingHeight);
        auto* heading = dynamic_cast<cocos2d::Label*>(lines.at(0));
        ASSERT_NE(heading, nullptr);
        EXPECT_EQ(heading->getString(), category->heading);
        EXPECT_FLOAT_EQ(heading->getPositionY(), height);
        // Y grows upwards, so lines go down from the top. At a height of 260 the heading is at 260
        // and the entries at 180, 120 and 60.
        for (size_t i = 1; i < lines.size(); ++i)
            EXPECT_FLOAT_EQ(lines.at(i)->getPositionY(), height - kHeadingHeight - (i - 1) * kEntryHeight);

        // Top centre at the running y: the first touches the content's top, one gap after each.
        EXPECT_FLOAT_EQ(layout->getPositionX(), 0.5f * content->getContentSize().width);
        EXPECT_FLOAT_EQ(layout->getPositionY(), content->getContentSize().height - sum);
        // Added only after the position check: a category's own height moves the ones below it,
        // not itself.
        sum += kGap + height;
        ++index;
    }
    EXPECT_FLOAT_EQ(content->getContentSize().height, sum) << "four gaps plus the four category heights";
}

// The queue stays held through the roll: what the story queued behind the credits waits for them.
TEST_F(CreditsTest, RollsForThirtySecondsHoldingTheQueueThenHidesAndReleasesIt)
{
    cocos2d::Node* content = _credits.GetContent();
    const cocos2d::Vec2 start = _credits.GetStartPosition();
    const float panel = _credits.GetPanel()->getContentSize().height;
    // A fixed height makes the length of the roll independent of how many credits there are.
    content->setContentSize(cocos2d::Size(content->getContentSize().width, 2000.0f));

    // The same widget runs twice, so the second pass also shows that the credits can roll again
    // after hiding.
    for (bool dialogue : {false, true})
    {
        SCOPED_TRACE(dialogue ? "during a dialogue" : "outside a dialogue");
        SetDialogueOnScreen(dialogue);
        CEventSystemBase* held = dialogue ? DialogueQueue() : GameQueue();
        // Move the content away from its start, so the check after Show proves that the position
        // is reset.
        content->setPosition(cocos2d::Vec2(start.x, start.y - 500.0f));

        _credits.Show();
        EXPECT_EQ(content->getPosition(), start) << "every roll starts from the layout's position";
        EXPECT_EQ(Locks(held), 1);

        // One second short of the end: the fade-in is over, the content is still below its final
        // position and the lock must still be there.
        StepSeconds(29);
        EXPECT_EQ(_credits.GetState(), CWidget::STATE_SHOWN);
        EXPECT_EQ(Locks(held), 1) << "held while the credits roll";
        EXPECT_LT(content->getPositionY(), start.y + panel + 2000.0f);

        StepSeconds(1);
        // The roll covers the panel's height plus the content's 2000, which carries the content
        // completely past the panel. X must not change on the way.
        EXPECT_FLOAT_EQ(content->getPositionY(), start.y + panel + 2000.0f);
        EXPECT_FLOAT_EQ(content->getPositionX(), start.x);
        EXPECT_EQ(_credits.GetState(), CWidget::STATE_HIDING) << "the roll's end hides the screen";
        EXPECT_EQ(Locks(held), 1);

        step(kFadeFrames);
        EXPECT_EQ(_credits.GetState(), CWidget::STATE_HIDDEN);
        // Both queues must be free whichever one was held, so the next pass starts with no locks
        // left over.
        EXPECT_EQ(Locks(GameQueue()), 0);
        EXPECT_EQ(Locks(DialogueQueue()), 0);
    }
}
