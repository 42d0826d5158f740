/*
 * Steps the dialogue screen frame by frame and checks when its queued events run, what holds them
 * back and what the closing hide undoes. Tests usually queue events while the screen is hidden,
 * open it and advance frames. The queue's event count shows how far the pump got, and its lock
 * count shows whether a line or a pause is holding it. A click or an explicit Unlock gives the
 * hold back, and the next frame carries on with the remaining events. Once the queue is empty and
 * the show has ended, the screen hides.
 */
#include "DialogueWidgets/DialogueFixture.h"

#include "Game/Dialogue.h"

namespace dialogue_test {
namespace {

using PumpTest = DialogueFixture;

TEST_F(PumpTest, NonBlockingLinesRunInOneFrameAndTheScreenHidesOnceItsShowHasEnded)
{
    Line("Hero", "LINE_1", false);
    Line("Hero", "LINE_2", false);
    Line("Hero", "LINE_1", false);
    Open();
    EXPECT_EQ(HeldSinceStart(), (std::vector<int>{1, 1, 0})) << "modal from the start of its show";

    Frame();
    EXPECT_EQ(DialogueQueue()->GetEventCount(), 0);
    // The first line goes to prompt 1, so three lines fill prompts 1, 2 and 3, and prompt 0 stays
    // unused.
    EXPECT_EQ(_dialogue->GetCurrentPrompt(), 3);
    // The latest line is drawn in full; each older one has receded one stage further.
    EXPECT_EQ(Prompt(3)->GetFadeStage(), 0);
    EXPECT_EQ(Prompt(2)->GetFadeStage(), 1);
    EXPECT_EQ(Prompt(1)->GetFadeStage(), 2);
    EXPECT_TRUE(Prompt(1)->IsOnScreen());
    EXPECT_FALSE(Prompt(0)->IsOnScreen());
    // A hide asked for while the show runs is lost; the screen stays up until its show has ended.
    EXPECT_EQ(_dialogue->GetState(), CWidget::STATE_SHOWING);

    Frame(kAnimFrames);
    EXPECT_FALSE(_dialogue->GetState() == CWidget::STATE_SHOWN);
    EXPECT_EQ(HeldSinceStart(), (std::vector<int>{0, 0, 0})) << "released at the start of the hide";
    Frame(kAnimFrames);
    EXPECT_EQ(_dialogue->GetState(), CWidget::STATE_HIDDEN);
    EXPECT_FALSE(Prompt(3)->IsOnScreen()) << "cleared by the hide";
}

TEST_F(PumpTest, ThePumpWaitsWhileTheScreenIsHiddenOrTheQueuePaused)
{
    Line("Hero", "LINE_1", false);
    // Update is called directly because the screen has not been opened: the pump gets its turn and
    // must still leave the event queued.
    _dialogue->Update(0.0f);
    EXPECT_EQ(DialogueQueue()->GetEventCount(), 1) << "hidden screen";

    Open();
    DialogueQueue()->Pause();
    // These frames let the show finish, so the paused queue is by then the one thing holding the
    // event back.
    Frame(kAnimFrames);
    EXPECT_EQ(DialogueQueue()->GetEventCount(), 1) << "paused queue";
    EXPECT_EQ(_dialogue->GetState(), CWidget::STATE_SHOWN) << "a paused queue does not end the dialogue";

    DialogueQueue()->Unpause();
    Frame();
    EXPECT_EQ(DialogueQueue()->GetEventCount(), 0);
    EXPECT_EQ(_dialogue->GetLineTextKey(1), "LINE_1");
}

TEST_F(PumpTest, ShowPlaysTheDialogueScriptAndReleasesOneHoldOfTheDialogueQueue)
{
    // This is the hold that Show gives back: the count goes from 1 to 0, while the script's four
    // events join the queue.
    DialogueQueue()->Lock();
    _dialogue->Show(_world->dialoguesManager.Get("Greeting"));
    EXPECT_EQ(DialogueQueue()->GetLockCount(), 0);
    EXPECT_EQ(DialogueQueue()->GetEventCount(), 4);

    Frame();
    // The first blocking line holds the rest back.
    EXPECT_EQ(DialogueQueue()->GetEventCount(), 1);
    EXPECT_EQ(TextOf(Prompt(1)->GetText()), "First line");
    EXPECT_EQ(TextOf(Prompt(1)->GetSpeakerLabel()), "Innkeep:");
    EXPECT_EQ(TextOf(_dialogue->GetNameText(CHARACTER_SLOT_LEFT)), "Hero");
    EXPECT_EQ(TextOf(_dialogue->GetNameText(CHARACTER_SLOT_RIGHT)), "Innkeep");
}

TEST_F(PumpTest, ABlockingLineWaitsForAClickOnTheFullyShownLine)
{
    Line("Innkeep", "LINE_1", true);
    Line("Hero", "LINE_2", false);
    Open();
    Frame();
    ASSERT_EQ(DialogueQueue()->GetEventCount(), 1);
    // The blocking line has taken one lock, which keeps LINE_2 waiting behind it.
    EXPECT_EQ(DialogueQueue()->GetLockCount(), 1);

    Frame(kAnimFrames);
    ASSERT_EQ(_dialogue->GetState(), CWidget::STATE_SHOWN);
    // The screen stands; the line's prompt runs its own show, so force a fresh one to click early.
    Prompt(1)->CWidget::ForceHide();
    // Showing the prompt again puts it back in SHOWING while the screen stays SHOWN, so the early
    // click is refused on the prompt's state alone.
    Prompt(1)->ShowLeft();
    ASSERT_EQ(Prompt(1)->GetState(), CWidget::STATE_SHOWING);
    ClickPanel();
    EXPECT_EQ(DialogueQueue()->GetLockCount(), 1) << "the line is still appearing";

    Frame(kAnimFrames);
    ClickPanel();
    EXPECT_EQ(DialogueQueue()->GetLockCount(), 0);
    EXPECT_EQ(DialogueQueue()->GetEventCount(), 1) << "the next event runs in the next frame";
    Frame();
    EXPECT_EQ(_dialogue->GetLineTextKey(2), "LINE_2");
}

TEST_F(PumpTest, AClickWhileTheTextBubbleIsUpDoesNotReleaseTheLine)
{
    Line("Innkeep", "LINE_1", true);
    Open();
    Frame(kAnimFrames);
    CWidget* bubble = _main->GetTextBubbleWidget();
    ASSERT_NE(bubble, nullptr);
    auto* event = new CDialogueBubbleEvent();
    event->Text = "Look";
    event->Position = cocos2d::Vec2(960.0f, 300.0f);
    // The event is dispatched directly because the blocking line holds the queue; it never enters
    // the queue, so the test deletes it itself.
    ASSERT_TRUE(_dialogue->DispatchEvent(event));
    delete event;
    ASSERT_NE(bubble->GetState(), CWidget::STATE_HIDDEN);

    const int held = DialogueQueue()->GetLockCount();
    ClickPanel();
    EXPECT_EQ(DialogueQueue()->GetLockCount(), held);
}

TEST_F(PumpTest, APausedDialogueSendsClicksToTheStoryAndAResumeOnlyClearsTheFlag)
{
    Line("Innkeep", "LINE_1", false);
    Queue(new CPauseDialogueEvent());
    Queue(new CResumeDialogueEvent());
    Open();
    Frame(kAnimFrames);
    // Of the three queued events, the line and the pause have run. The pause took the one lock, so
    // the resume event is still waiting.
    EXPECT_TRUE(_dialogue->IsPaused());
    EXPECT_EQ(DialogueQueue()->GetLockCount(), 1);
    EXPECT_EQ(DialogueQueue()->GetEventCount(), 1);

    ClickPanel();
    EXPECT_EQ(DialogueQueue()->GetLockCount(), 1) << "the line is shown, but the click is the story's";

    // Released as the story would release it: the resume event only clears the flag.
    DialogueQueue()->Unlock();
    Frame();
    EXPECT_FALSE(_dialogue->IsPaused());
    EXPECT_EQ(DialogueQueue()->GetLockCount(), 0);
}

TEST_F(PumpTest, ThePausedFlagSurvivesTheHide)
{
    _dialogue->PauseDialogue();
    Open();
    // Three animation lengths cover the show, the start of the hide and the hide itself; the
    // paused flag does not keep an empty dialogue open.
    Frame(3 * kAnimFrames);
    EXPECT_EQ(_dialogue->GetState(), CWidget::STATE_HIDDEN);
    EXPECT_TRUE(_dialogue->IsPaused());
}

TEST_F(PumpTest, HidingBringsThePlayerSlotAndStatsBack)
{
    CWidget* slot = _main->GetPlayerSlot();
    CWidget* stats = _main->GetPlayerStatsWidget();
    ASSERT_NE(slot, nullptr);
    ASSERT_NE(stats, nullptr);
    // Both widgets are hidden by hand first, so finding them visible at the end means the dialogue
    // brought them back.
    slot->ForceHide();
    stats->ForceHide();
    Character("Hero", CHARACTER_SLOT_LEFT);
    Open();
    Frame(3 * kAnimFrames);
    ASSERT_EQ(_dialogue->GetState(), CWidget::STATE_HIDDEN);
    EXPECT_TRUE(slot->IsVisible());
    EXPECT_TRUE(stats->IsVisible());
    EXPECT_EQ(_dialogue->GetNameKey(CHARACTER_SLOT_LEFT), "") << "cleared";
    EXPECT_EQ(_dialogue->GetCharacterSlot(CHARACTER_SLOT_LEFT)->GetCharacterWidget(), nullptr);
}

} // namespace
} // namespace dialogue_test
