/*
 * Checks that the blackout, caption and chapter widgets hold back the story's events while they
 * fade. Show and Hide each put one lock on a queue and release it when the fade is over; the
 * dialogue queue is taken if a dialogue is on screen, the game queue otherwise. A shared helper
 * steps each widget through showing, shown, hiding and hidden and counts the locks at every stage.
 * The remaining tests cover the texts and the order in which the chapter screen sets them.
 */
#include "GUI/Widgets/BlackoutWidget.h"
#include "GUI/Widgets/CaptionWidget.h"
#include "GUI/Widgets/ChapterWidget.h"
#include "StoryWidgets/StoryWidgetsFixture.h"
#include "UI/Text.h"

#include <functional>
#include <memory>
#include <vector>

namespace {

struct SBlackoutKind
{
    const char* name;
    // Builds a new widget on each call, and the caller owns it. Every check thus starts from a
    // widget that has never been shown.
    std::function<CBlackoutWidget*()> make;
    const char* layout;
};

// All kinds are driven through the common base class, so a further blackout widget gets the whole
// lock check from one more row.
const SBlackoutKind BLACKOUT_KINDS[] = {
    {"blackout", [] { return new CBlackoutWidget(); }, "Widgets/TheatricalBlackoutNode.csb"},
    {"caption", [] { return new CCaptionWidget(); }, "Widgets/CaptionScreen.csb"},
    {"chapter", [] { return new CChapterWidget(); }, "Widgets/ChapterScreen.csb"},
};
// The credits hold their queue through the roll as well (CreditsTest).

// Records the order in which the chapter screen's texts are set.
class CRecordingChapterWidget : public CChapterWidget
{
public:
    // Records the call and then passes it on, so the real text is set as well and the test can
    // read both the order and the result.
    void SetText(const std::string& text) override
    {
        _calls.push_back("text:" + text);
        CChapterWidget::SetText(text);
    }
    void SetSubtitle(const std::string& text) override
    {
        _calls.push_back("subtitle:" + text);
        CChapterWidget::SetSubtitle(text);
    }

    std::vector<std::string> _calls;
};

} // namespace

class BlackoutHoldTest : public StoryWidgetsFixture
{
protected:
    // Show and hide, checking after each start and each end which queue is held.
    void CheckHolds(const SBlackoutKind& kind, bool dialogue)
    {
        SCOPED_TRACE(std::string(kind.name) + (dialogue ? " during a dialogue" : " outside a dialogue"));
        // Has to precede Show, since whether a dialogue is on screen decides which queue is
        // locked.
        SetDialogueOnScreen(dialogue);
        std::unique_ptr<CBlackoutWidget> widget(kind.make());
        Bind(*widget, kind.layout);
        widget->InitMainScene(_mainScene);
        CEventSystemBase* held = dialogue ? DialogueQueue() : GameQueue();
        CEventSystemBase* free = dialogue ? GameQueue() : DialogueQueue();

        widget->Show();
        EXPECT_EQ(widget->GetState(), CWidget::STATE_SHOWING);
        EXPECT_EQ(Locks(held), 1);
        EXPECT_EQ(Locks(free), 0);

        // Runs the fade to its end. The lock must be gone by then, or events queued behind the
        // blackout would never play while it stands.
        step(kFadeFrames);
        EXPECT_EQ(widget->GetState(), CWidget::STATE_SHOWN);
        EXPECT_EQ(Locks(held), 0) << "a standing blackout holds nothing";

        widget->Hide();
        EXPECT_EQ(widget->GetState(), CWidget::STATE_HIDING);
        EXPECT_EQ(Locks(held), 1);
        EXPECT_EQ(Locks(free), 0);

        step(kFadeFrames);
        // Both queues are checked at the end: a lock released on the wrong one would leave the
        // held queue at 1.
        EXPECT_EQ(widget->GetState(), CWidget::STATE_HIDDEN);
        EXPECT_EQ(Locks(held), 0);
        EXPECT_EQ(Locks(free), 0);
        EXPECT_EQ(Locks(EncounterQueue()), 0) << "the blackout family is not modal";
    }
};

TEST_F(BlackoutHoldTest, ShowAndHideHoldTheSceneQueueUntilTheirFadeEnds)
{
    // Three kinds in two situations each, giving six runs with a fresh widget every time.
    for (const SBlackoutKind& kind : BLACKOUT_KINDS)
    {
        CheckHolds(kind, false);
        CheckHolds(kind, true);
    }
}

TEST_F(BlackoutHoldTest, CaptionShowsItsTextUnchanged)
{
    CCaptionWidget caption;
    Bind(caption, CCaptionWidget::LAYOUT_FILE);
    caption.InitMainScene(_mainScene);

    caption.Show("The wastes, at dawn");

    ASSERT_NE(caption.GetText(), nullptr);
    EXPECT_EQ(caption.GetText()->getString(), "The wastes, at dawn");
    EXPECT_EQ(caption.GetState(), CWidget::STATE_SHOWING);
    // No dialogue was put on screen in this test, so the lock is expected on the game queue.
    EXPECT_EQ(Locks(GameQueue()), 1);
}

TEST_F(BlackoutHoldTest, ChapterSetsTheSubtitleBeforeTheTitleAndFadesIn)
{
    CRecordingChapterWidget chapter;
    Bind(chapter, CChapterWidget::LAYOUT_FILE);
    chapter.InitMainScene(_mainScene);

    chapter.Show("A", "B");

    // Show takes the title first and the subtitle second but must set them the other way round.
    // The recorded prefixes tell the two setters apart.
    EXPECT_EQ(chapter._calls, (std::vector<std::string>{"subtitle:B", "text:A"}));
    ASSERT_NE(chapter.GetText(), nullptr);
    ASSERT_NE(chapter.GetSubtitle(), nullptr);
    EXPECT_EQ(chapter.GetText()->getString(), "A");
    EXPECT_EQ(chapter.GetSubtitle()->getString(), "B");
    EXPECT_EQ(chapter.GetState(), CWidget::STATE_SHOWING);
    EXPECT_EQ(Locks(GameQueue()), 1);
    step(kFadeFrames);
    EXPECT_EQ(Locks(GameQueue()), 0);
}
