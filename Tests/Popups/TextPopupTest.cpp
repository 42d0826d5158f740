/*
 * Drives the text, question and info popups through their layout files and checks what a player's
 * taps do to them. Each test shows a widget, steps the frames until its animation is over, taps at
 * a fixed point, steps again and then reads the state, the label or the buttons. The text and
 * question popups also lock event queues while they are up, so the tests count the locks to see
 * that closing gives them back. A check placed before a step therefore looks at a popup that is
 * still in its animation.
 */
#include "GUI/Widgets/ButtonWidget.h"
#include "GUI/Widgets/InfoWidget.h"
#include "GUI/Widgets/QuestionWidget.h"
#include "GUI/Widgets/TextPopupWidget.h"
#include "Localization/LocalizationSystem.h"
#include "PopupsFixture.h"

#include "Scene/Label.h"
#include "UI/Text.h"

using cocos2d::Vec2;

namespace {

// TextPopupNode.csb and QuestionWidget.csb put their two buttons here, and the background
// under the text.
const Vec2 kFirstButton(810.0f, 380.0f);
const Vec2 kSecondButton(1110.0f, 380.0f);
const Vec2 kOnBackground(960.0f, 720.0f);

// Expectations go through the localization table too, so a test compares against whatever text the
// table holds for the key. The font test also feeds it a growing made-up key and needs the
// returned text to grow with it.
std::string Text(const std::string& key)
{
    return CLocalizationSystem::GetInstance()->Get(key.c_str());
}

class TextPopupTest : public PopupsFixture
{
protected:
    void SetUp() override
    {
        PopupsFixture::SetUp();
        // Bound once per test, so several shows inside one test share this widget and what it
        // remembers, such as the last answer.
        Bind(_popup, CTextPopupWidget::LAYOUT_FILE);
    }

    // A shown popup that is tapped on its background, then given time to react.
    void Tap()
    {
        Click(kOnBackground);
        step(kAnimFrames);
    }

    CTextPopupWidget _popup;
};

TEST_F(TextPopupTest, AnswerModeRemembersWhichButtonClosedIt)
{
    ASSERT_NE(_popup.GetLabel(), nullptr);
    EXPECT_EQ(_popup.GetResult(), CTextPopupWidget::RESULT_CANCEL);

    struct SCase
    {
        Vec2 button;
        int result;
    };
    // The answers have to go 0, 1, 0. Repeating the first button shows that the answer 1 of the
    // second round is replaced and does not stick.
    for (const SCase& c : {SCase{kFirstButton, 0}, SCase{kSecondButton, 1}, SCase{kFirstButton, 0}})
    {
        _popup.Show("RING_QUESTION", false);
        // Show takes both locks at once, before any frame has run. They are expected back at 0
        // when the button has acted, one step before the popup is checked as hidden.
        EXPECT_EQ(Locks(GameQueue()), 1);
        EXPECT_EQ(Locks(EncounterQueue()), 1);
        step(kAnimFrames);
        EXPECT_TRUE(_popup.GetAcceptButton()->GetRootNode()->isVisible());
        EXPECT_TRUE(_popup.GetCancelButton()->GetRootNode()->isVisible());

        Tap();  // the background takes no taps in answer mode
        EXPECT_EQ(_popup.GetState(), CWidget::STATE_SHOWN);

        Click(c.button);
        step(kAnimFrames);  // the button acts when its release animation ends
        EXPECT_EQ(_popup.GetResult(), c.result);
        EXPECT_EQ(Locks(GameQueue()), 0);
        EXPECT_EQ(Locks(EncounterQueue()), 0);
        // The release animation used up the first run of frames; this second run lets the hide
        // animation finish.
        step(kAnimFrames);
        EXPECT_EQ(_popup.GetState(), CWidget::STATE_HIDDEN);
    }
}

TEST_F(TextPopupTest, TouchModeClosesOnATapAfterItsShowAndKeepsTheAnswer)
{
    // Stores the answer 0 first, so that the check after the touch-mode round can show that a tap
    // on the background leaves the stored answer alone.
    _popup.Show("RING_QUESTION", false);
    step(kAnimFrames);
    Click(kFirstButton);
    // Two animations run one after the other here: the button's release, then the hide.
    step(2 * kAnimFrames);
    ASSERT_EQ(_popup.GetResult(), 0);

    _popup.Show("TUTORIAL_TEXT", true);
    EXPECT_EQ(_popup.GetLabel()->getString(), Text("TUTORIAL_TEXT"));
    EXPECT_FALSE(_popup.GetAcceptButton()->GetRootNode()->isVisible());
    EXPECT_FALSE(_popup.GetCancelButton()->GetRootNode()->isVisible());
    Click(kOnBackground);  // during the show: nothing
    EXPECT_EQ(_popup.GetState(), CWidget::STATE_SHOWING);

    step(kAnimFrames);
    Tap();
    EXPECT_EQ(_popup.GetState(), CWidget::STATE_HIDDEN);
    // An empty event means that the handler which closed the popup has been removed. One left
    // behind would still react to taps in a later answer-mode popup.
    EXPECT_TRUE(_popup._touchedEvent.IsEmpty());
    EXPECT_EQ(_popup.GetResult(), 0);
    EXPECT_EQ(Locks(GameQueue()), 0);

    // The buttons come back with the next answer-mode popup.
    _popup.Show("RING_QUESTION", false);
    EXPECT_TRUE(_popup.GetAcceptButton()->GetRootNode()->isVisible());
}

TEST_F(TextPopupTest, ExtraTextsArePagedOnePerTapBeforeItCloses)
{
    // Three texts need three taps: the first tap shows PAGE_A, the second PAGE_B, and the third
    // finds no text left and closes the popup.
    _popup.ShowWithExtra("PAGE_K", {"PAGE_A", "PAGE_B"});
    step(kAnimFrames);
    EXPECT_EQ(_popup.GetLabel()->getString(), Text("PAGE_K"));
    Tap();
    EXPECT_EQ(_popup.GetLabel()->getString(), Text("PAGE_A"));
    Tap();
    EXPECT_EQ(_popup.GetLabel()->getString(), Text("PAGE_B"));
    EXPECT_EQ(_popup.GetState(), CWidget::STATE_SHOWN);
    Tap();
    EXPECT_EQ(_popup.GetState(), CWidget::STATE_HIDDEN);

    // No further texts: like a touch-mode show.
    _popup.ShowWithExtra("PAGE_K", {});
    step(kAnimFrames);
    Tap();
    EXPECT_EQ(_popup.GetState(), CWidget::STATE_HIDDEN);
}

// A repeated show must add neither the pages nor the tap handler a second time. With doubled pages
// the third tap would show PAGE_A again instead of closing; with two handlers the first tap would
// run on to PAGE_B.
TEST_F(TextPopupTest, ShowingTwiceStillPagesOneTextPerTap)
{
    _popup.ShowWithExtra("PAGE_K", {"PAGE_A", "PAGE_B"});
    _popup.ShowWithExtra("PAGE_K", {"PAGE_A", "PAGE_B"});
    step(kAnimFrames);
    Tap();
    EXPECT_EQ(_popup.GetLabel()->getString(), Text("PAGE_A"));
    Tap();
    Tap();
    EXPECT_EQ(_popup.GetState(), CWidget::STATE_HIDDEN);
    EXPECT_TRUE(_popup._touchedEvent.IsEmpty());
}

TEST_F(TextPopupTest, HidingFromOutsideDropsThePagesAndTheTap)
{
    _popup.ShowWithExtra("PAGE_K", {"PAGE_A", "PAGE_B"});
    step(kAnimFrames);
    // The popup is fully shown by now, so this Hide takes effect, unlike one called during the
    // show animation.
    _popup.Hide();
    step(kAnimFrames);
    EXPECT_TRUE(_popup._touchedEvent.IsEmpty());

    // The next answer-mode popup cannot be tapped away.
    _popup.Show("RING_QUESTION", false);
    step(kAnimFrames);
    // A handler left over from the paging popup would answer this tap by paging or closing.
    Tap();
    EXPECT_EQ(_popup.GetState(), CWidget::STATE_SHOWN);
    _popup.Hide();
    step(kAnimFrames);

    // The next paging popup starts with its own texts only.
    _popup.ShowWithExtra("PAGE_K", {"PAGE_C"});
    step(kAnimFrames);
    // A page left from the first popup would turn up here before PAGE_C.
    Tap();
    EXPECT_EQ(_popup.GetLabel()->getString(), Text("PAGE_C"));
    Tap();
    EXPECT_EQ(_popup.GetState(), CWidget::STATE_HIDDEN);
}

TEST_F(TextPopupTest, AHideDuringTheShowLeavesItClosableByTap)
{
    _popup.Show("TUTORIAL_TEXT", true);
    _popup.Hide();  // still showing: the show completes and the popup ends shown
    step(kAnimFrames);
    ASSERT_EQ(_popup.GetState(), CWidget::STATE_SHOWN);
    // The early Hide must not have removed the tap handler: in touch mode the buttons are hidden,
    // so a tap is the player's way to close the popup.
    Tap();
    EXPECT_EQ(_popup.GetState(), CWidget::STATE_HIDDEN);
    EXPECT_EQ(Locks(GameQueue()), 0);
}

TEST_F(TextPopupTest, ALongTextShrinksTheFontByThreePerExtraLine)
{
    const int baseLines = _popup.GetBaseLineCount();
    ASSERT_GE(baseLines, 3);
    _popup.Show("SHORT", true);
    EXPECT_FLOAT_EQ(_popup.GetLabel()->getTTFConfig().fontSize, _popup.GetBaseFontSize());

    // Words until the text runs two lines past the box at the base size.
    std::string key;
    cocos2d::Label* label = _popup.GetLabel();
    // The loop writes to the label directly and not through SetText, so the font keeps the base
    // size while the added words wrap into new lines.
    while (label->getStringNumLines() < baseLines + 2)
    {
        key += "WORD ";
        label->setString(Text(key));
    }
    // Counted before SetText changes the font, because a smaller font can wrap the same text into
    // fewer lines. With a base of 5 lines and 7 counted, the text has 2 extra lines and the font
    // must be 2 * 3 = 6 smaller.
    const int lines = label->getStringNumLines();
    _popup.SetText(key);
    EXPECT_FLOAT_EQ(label->getTTFConfig().fontSize, _popup.GetBaseFontSize() - 3.0f * (lines - baseLines));

    // A text that fits brings the base size back.
    _popup.SetText("SHORT");
    EXPECT_FLOAT_EQ(label->getTTFConfig().fontSize, _popup.GetBaseFontSize());
}

// Hooks one hit counter to each answer event. The counters are never reset within a test, so they
// hold running totals.
class QuestionTest : public PopupsFixture
{
protected:
    void SetUp() override
    {
        PopupsFixture::SetUp();
        Bind(_question, CQuestionWidget::LAYOUT_FILE);
        _question._yesEvent += _yes.Callback();
        _question._noEvent += _no.Callback();
    }

    CQuestionWidget _question;
    SHits _yes;
    SHits _no;
};

TEST_F(QuestionTest, EachAnswerFiresItsEventAndCloses)
{
    struct SCase
    {
        Vec2 button;
        int yes;
        int no;
    };
    // The first round brings yes to 1. The second adds one no and must leave yes at 1, hence the
    // row 1, 1.
    for (const SCase& c : {SCase{kFirstButton, 1, 0}, SCase{kSecondButton, 1, 1}})
    {
        _question.Show();
        EXPECT_EQ(_question.GetText()->getString(), Text("LABEL_OPTIONS_RESET_GAME_WARNING"));
        EXPECT_EQ(Locks(GameQueue()), 1);
        step(kAnimFrames);
        Click(c.button);
        // The event fires and the lock goes when the release animation ends; hiding takes the
        // further step below.
        step(kAnimFrames);
        EXPECT_EQ(_yes.count, c.yes);
        EXPECT_EQ(_no.count, c.no);
        EXPECT_EQ(Locks(GameQueue()), 0);
        step(kAnimFrames);
        EXPECT_EQ(_question.GetState(), CWidget::STATE_HIDDEN);
    }
}

// Holds no widget of its own, because the decoration type has to be set before Bind and so each
// test builds its own CInfoWidget.
class InfoTest : public PopupsFixture
{
};

TEST_F(InfoTest, TheDecorationKindChoosesTheDecorationAtInit)
{
    struct SCase
    {
        int kind;
        bool crucible;
        bool amalgamation;
    };
    // The layout shows both; an unknown kind leaves them so.
    const SCase cases[] = {{0, false, false}, {1, true, false}, {2, false, true}, {5, true, true}};
    for (const SCase& c : cases)
    {
        CInfoWidget info;
        info.SetType(static_cast<EDecorationType>(c.kind));
        Bind(info, CInfoWidget::LAYOUT_FILE);
        EXPECT_EQ(info.GetCrucibleDecoration()->isVisible(), c.crucible) << c.kind;
        EXPECT_EQ(info.GetAmalgamationDecoration()->isVisible(), c.amalgamation) << c.kind;
    }
}

TEST_F(InfoTest, PushInfoKeepsTheKeyAndShowsItsText)
{
    CInfoWidget info;
    info.SetType(DECORATION_CRUCIBLE);
    Bind(info, CInfoWidget::LAYOUT_FILE);
    info.SetType(DECORATION_AMALGAMATION);  // no effect until the next Init
    EXPECT_TRUE(info.GetCrucibleDecoration()->isVisible());

    info.PushInfo("CRUCIBLE_INFO_PRE_BURN");
    EXPECT_EQ(info.GetInfoKey(), "CRUCIBLE_INFO_PRE_BURN");
    EXPECT_EQ(info.GetText()->getString(), Text("CRUCIBLE_INFO_PRE_BURN"));
}

} // namespace
