/*
 * Takes the death, restart and quest popups from Show to hide, checking their texts and how long
 * they hold the queues counted by Held(). The death and quest popups hold all three, the restart
 * popup the first two. The death popup lets go as its hide starts, the quest popup only after its
 * hide animation. The restart popup is answered by buttons, and a recording subclass stands in for
 * the story to show that the choice is reported before the popup hides.
 */
#include "OutcomeFixture.h"

#include "GUI/Widgets/ButtonWidget.h"
#include "GUI/Widgets/DeathPopupWidget.h"
#include "GUI/Widgets/QuestPopupWidget.h"
#include "GUI/Widgets/RestartReplayWidget.h"
#include "Shaders/ShaderSystem.h"

#include <gtest/gtest.h>

namespace {

using DeathPopupTest = OutcomeFixture;
using QuestPopupTest = OutcomeFixture;

TEST_F(DeathPopupTest, NamesTheDeadAndHoldsAllThreeQueuesUntilTheClick)
{
    auto* popup = Make<CDeathPopupWidget>();
    popup->Show("Grum the Wise");
    EXPECT_EQ(String(popup->GetText()), "Grum the Wise has fallen.");
    EXPECT_EQ(Plays("JingleDeath.ogg"), 1);
    EXPECT_EQ(Held(), (std::vector<int>{1, 1, 1}));
    step(kAnimFrames);
    EXPECT_EQ(Held(), (std::vector<int>{1, 1, 1}));
    Click(Middle(popup->GetChildByName("Panel")));
    EXPECT_EQ(popup->GetState(), CWidget::STATE_HIDING);
    EXPECT_EQ(Held(), (std::vector<int>{0, 0, 0}));
    step(kAnimFrames);
    EXPECT_EQ(popup->GetState(), CWidget::STATE_HIDDEN);
}

// Records the story's answer to each choice and whether the popup had started hiding by then.
class CRecordingRestartReplay : public CRestartReplayWidget
{
public:
    std::vector<std::string> _calls;

protected:
    // Overriding the two story hooks keeps the test from running their real plot code and turns
    // each call into a recorded line.
    void PlotRestartChapter() override { Record("restart"); }
    void PlotReplayCombat() override { Record("replay"); }

private:
    void Record(const std::string& choice)
    {
        // The state is read at the moment of the call, so "restart while shown" proves that the
        // hook ran before the hide began. Any state but STATE_SHOWN, STATE_HIDDEN included, is
        // recorded as hiding.
        _calls.push_back(choice + (GetState() == STATE_SHOWN ? " while shown" : " while hiding"));
    }
};

class RestartReplayTest : public OutcomeFixture
{
protected:
    static bool Clickable(CButtonWidget* button)
    {
        return button->GetState() == CWidget::STATE_SHOWN && button->GetRootNode()->isVisible();
    }
};

TEST_F(RestartReplayTest, EachChoiceReachesTheStoryBeforeThePopupHides)
{
    struct SCase
    {
        // A pointer to the getter, so that one loop can test both buttons; it is called on each
        // row's own popup.
        CButtonWidget* (CRestartReplayWidget::*button)() const;
        const char* call;
    };
    const SCase cases[] = {
        {&CRestartReplayWidget::GetRestartButton, "restart while shown"},
        {&CRestartReplayWidget::GetReplayButton, "replay while shown"},
    };
    for (const SCase& c : cases)
    {
        auto* popup = Make<CRecordingRestartReplay>();
        popup->Show();
        EXPECT_EQ(String(popup->GetText()), "Defeated");
        auto* restartText = dynamic_cast<cocos2d::ui::Text*>(popup->GetRestartButton()->GetRootNode()->getChildByName("Text"));
        auto* replayText = dynamic_cast<cocos2d::ui::Text*>(popup->GetReplayButton()->GetRootNode()->getChildByName("Text"));
        EXPECT_EQ(String(restartText), "Restart");
        EXPECT_EQ(String(replayText), "Replay");
        EXPECT_EQ(Held(), (std::vector<int>{1, 1, 0}));

        CButtonWidget* button = (popup->*c.button)();
        step(kAnimFrames);
        ASSERT_TRUE(Clickable(button));
        Click(Middle(button->GetPanel()));
        step(kAnimFrames);
        // Comparing the whole list also catches a choice reported twice, or the other choice
        // reported as well.
        EXPECT_EQ(popup->_calls, std::vector<std::string>{c.call});
        EXPECT_NE(popup->GetState(), CWidget::STATE_SHOWN);
        EXPECT_EQ(Held(), (std::vector<int>{0, 0, 0}));
        step(kAnimFrames);
    }
}

// The buttons come in only when the show has ended, the second showing included.
TEST_F(RestartReplayTest, ButtonsCannotBePressedWhileThePopupComesIn)
{
    auto* popup = Make<CRecordingRestartReplay>();
    for (int showing = 1; showing <= 2; ++showing)
    {
        SCOPED_TRACE("showing " + std::to_string(showing));
        popup->Show();
        EXPECT_FALSE(Clickable(popup->GetRestartButton()));
        EXPECT_FALSE(Clickable(popup->GetReplayButton()));
        // Aims at the place of the Replay button before it has come in. The press must be lost,
        // not kept until the buttons appear, hence the check of _calls after the step.
        Click(Middle(popup->GetReplayButton()->GetPanel()));
        step(kAnimFrames);
        EXPECT_TRUE(popup->_calls.empty());
        EXPECT_TRUE(Clickable(popup->GetRestartButton()));
        EXPECT_TRUE(Clickable(popup->GetReplayButton()));
        // Hidden without a choice, so _calls is still empty when the second showing checks it.
        popup->Hide();
        step(kAnimFrames);
        EXPECT_EQ(popup->GetState(), CWidget::STATE_HIDDEN);
    }
}

TEST_F(QuestPopupTest, TellsANewOrCompletedQuestAndGreysTheIconOfANewOne)
{
    struct SCase
    {
        bool completed;
        const char* header;
        const char* status;
        bool grey;
    };
    const SCase cases[] = {
        {false, "New quest", "In progress", true},
        {true, "Quest done", "Completed", false},
    };
    for (const SCase& c : cases)
    {
        auto* popup = Make<CQuestPopupWidget>();
        // Show is given text keys: Q_TITLE comes out as "The Lost Ring" and Q_DESC as "Find the
        // ring."
        popup->Show("Q_TITLE", "Q_DESC", c.completed);
        EXPECT_EQ(String(popup->GetHeader()), c.header);
        EXPECT_EQ(String(popup->GetStatus()), c.status);
        EXPECT_EQ(String(popup->GetName()), "The Lost Ring");
        EXPECT_EQ(String(popup->GetDescription()), "Find the ring.");
        // Compares the program pointers and matches the result to grey, so the completed row also
        // proves that its icon is not greyed.
        EXPECT_EQ(popup->GetIcon()->getGLProgram() == CShaderSystem::GetGrayscale(), c.grey) << c.completed;
        popup->ForceHide();
    }
}

// A quest that arrives during a fight or a dialogue holds that queue too, until the popup has gone.
TEST_F(QuestPopupTest, HoldsAllThreeQueuesUntilItsHideAnimationHasEnded)
{
    auto* popup = Make<CQuestPopupWidget>();
    popup->Show("Q_TITLE", "Q_DESC", true);
    EXPECT_EQ(Plays("quest_sound.ogg"), 1);
    EXPECT_EQ(Held(), (std::vector<int>{1, 1, 1}));
    step(kAnimFrames);
    Click(Middle(popup->GetChildByName("Panel")));
    EXPECT_EQ(popup->GetState(), CWidget::STATE_HIDING);
    EXPECT_EQ(Held(), (std::vector<int>{1, 1, 1}));
    step(kAnimFrames);
    EXPECT_EQ(popup->GetState(), CWidget::STATE_HIDDEN);
    EXPECT_FALSE(popup->GetRootNode()->isVisible());
    EXPECT_EQ(Held(), (std::vector<int>{0, 0, 0}));
}

} // namespace
