/*
 * Tests a text bubble with two arrows: the queue locks it holds, how it closes, how its background
 * fits the text, and where bubble and arrows are placed. Showing locks four event queues; the GUI
 * queue is freed while the bubble stands shown and locked again for the hide, whose end frees them
 * all. Most tests start a show or hide, check the state at once, step the animation to its end and
 * check again. The placement tests reuse one text, so that the measured size stays valid from case
 * to case.
 */
#include "Events/GUIEvents.h"
#include "GUI/Widgets/TextBubbleArrow.h"
#include "GUI/Widgets/TextBubbleWidget.h"
#include "PopupsFixture.h"
#include "Utils/Utils.h"

#include "Scene/Label.h"
#include "UI/Widget.h"

using cocos2d::Size;
using cocos2d::Vec2;

namespace {

// The middle of the 1920 by 1080 window that the placement test at the end measures against.
const Vec2 kCentre(960.0f, 540.0f);
const std::vector<int> kFree{0, 0, 0, 0};
const std::vector<int> kAllHeld{1, 1, 1, 1};
// Lists like this follow the order of HeldLocks, so the last number is the GUI queue, the only one
// free while the bubble stands shown.
const std::vector<int> kGUIFree{1, 1, 1, 0};

class TextBubbleTest : public PopupsFixture
{
protected:
    void SetUp() override
    {
        PopupsFixture::SetUp();
        Bind(_first, CTextBubbleArrow::LAYOUT_FILE);
        Bind(_second, CTextBubbleArrow::LAYOUT_FILE);
        Bind(_bubble, CTextBubbleWidget::LAYOUT_FILE);
        // Both arrows are bound before they are handed over, since a show positions and animates
        // them through the bubble.
        _bubble.SetArrows(&_first, &_second);
    }

    void ShowPlain(const std::string& text, bool closeOnTouch, const Vec2& position = kCentre)
    {
        // The last argument is the longest line the label may have before it wraps.
        _bubble.Show(text, position, closeOnTouch, ARROW_NONE, kCentre, ARROW_NONE, kCentre, 900.0f);
    }

    int CloseRegistrations() const
    {
        int count = 0;
        // Null entries are skipped, so the result can be smaller than the length of the callback
        // list.
        for (IWidgetCallback* callback : _bubble._touchedEvent.GetCallbacks())
            count += callback != nullptr;
        return count;
    }

    // The arrows are declared before the bubble that uses them, so they are destroyed after it.
    CTextBubbleArrow _first;
    CTextBubbleArrow _second;
    CTextBubbleWidget _bubble;
};

TEST_F(TextBubbleTest, HoldsFourQueuesWhileAnimatingAndThreeWhileShown)
{
    ASSERT_NE(_bubble.GetContainer(), nullptr);
    ASSERT_NE(_bubble.GetPanel(), nullptr);
    ASSERT_NE(_bubble.GetLabel(), nullptr);
    EXPECT_EQ(_bubble.GetRootNode()->getPosition(), Vec2::ZERO);

    ShowPlain("Read me.", false);
    EXPECT_EQ(_bubble.GetState(), CWidget::STATE_SHOWING);
    EXPECT_EQ(HeldLocks(), kAllHeld);

    step(kAnimFrames);
    EXPECT_EQ(_bubble.GetState(), CWidget::STATE_SHOWN);
    EXPECT_EQ(HeldLocks(), kGUIFree);

    // A second show while up takes no further lock.
    ShowPlain("Still me.", false);
    // Were a second set of locks taken here, the single hide below could not bring the counts back
    // to zero.
    EXPECT_EQ(HeldLocks(), kGUIFree);

    _bubble.Hide();
    EXPECT_EQ(_bubble.GetState(), CWidget::STATE_HIDING);
    // The hide takes the GUI lock again in the call itself, so no GUI event can run while the
    // bubble is going away.
    EXPECT_EQ(HeldLocks(), kAllHeld);
    step(3);
    EXPECT_EQ(HeldLocks(), kAllHeld);

    step(kAnimFrames);
    EXPECT_EQ(_bubble.GetState(), CWidget::STATE_HIDDEN);
    EXPECT_FALSE(_bubble.GetRootNode()->isVisible());
    EXPECT_EQ(HeldLocks(), kFree);
}

TEST_F(TextBubbleTest, GUIEventsRunOnlyWhileTheBubbleStandsShown)
{
    // One event waits in each queue. A locked queue shows nothing to Peek, so a non-null result
    // means that the queue may run: the GUI queue once the show has ended, the game queue only
    // after the hide has.
    GUIQueue()->Enqueue(new CBlockInterfaceEvent());
    GameQueue()->Enqueue(new CBlockInterfaceEvent());

    ShowPlain("Wait.", false);
    EXPECT_EQ(GUIQueue()->Peek(), nullptr);
    step(kAnimFrames);
    EXPECT_NE(GUIQueue()->Peek(), nullptr);
    EXPECT_EQ(GameQueue()->Peek(), nullptr);

    _bubble.Hide();
    EXPECT_EQ(GUIQueue()->Peek(), nullptr);
    step(kAnimFrames);
    EXPECT_NE(GUIQueue()->Peek(), nullptr);
    EXPECT_NE(GameQueue()->Peek(), nullptr);
}

TEST_F(TextBubbleTest, ShowWhileHidingChangesTheContentButTheHideEndsTheBubble)
{
    ShowPlain("First.", false);
    step(kAnimFrames);
    _bubble.Hide();
    // The new text and place apply at once, but the running hide is not turned back. Its end still
    // hides the bubble and frees every queue, so the second show must not have added locks of its
    // own.
    ShowPlain("Second.", false, Vec2(400.0f, 300.0f));
    EXPECT_EQ(_bubble.GetLabel()->getString(), "Second.");
    EXPECT_EQ(_bubble.GetContainer()->getPosition(), Vec2(400.0f, 300.0f));

    step(kAnimFrames);
    EXPECT_EQ(_bubble.GetState(), CWidget::STATE_HIDDEN);
    EXPECT_EQ(HeldLocks(), kFree);
}

TEST_F(TextBubbleTest, ForcedEndsGiveBackTheLocksTheyCutShort)
{
    // The GUI queue's bubble event replaces a bubble that is up with ForceHide and Show.
    ShowPlain("Old.", true);
    step(kAnimFrames);
    _bubble.ForceHide();
    EXPECT_EQ(_bubble.GetState(), CWidget::STATE_HIDDEN);
    // No frame was stepped, so the forced hide itself gives back the three locks a shown bubble
    // holds.
    EXPECT_EQ(HeldLocks(), kFree);

    ShowPlain("New.", false);
    EXPECT_EQ(HeldLocks(), kAllHeld);
    // Finishing the show at once frees the GUI queue as the show's end would.
    _bubble.ForceShow();
    EXPECT_EQ(_bubble.GetState(), CWidget::STATE_SHOWN);
    EXPECT_EQ(HeldLocks(), kGUIFree);

    // An ordinary hide after the forced show must come out even; a lock lost or doubled by the
    // shortcut would show up here.
    _bubble.Hide();
    step(kAnimFrames);
    EXPECT_EQ(HeldLocks(), kFree);

    // On a hidden bubble a forced hide changes no counter.
    _bubble.ForceHide();
    EXPECT_EQ(HeldLocks(), kFree);
}

TEST_F(TextBubbleTest, CloseOnTouchClosesOnATapOnceShown)
{
    ShowPlain("Tap me.", true);
    EXPECT_TRUE(_bubble.GetPanel()->isTouchEnabled());
    // The close callback is registered by the show itself, so it is already present during the
    // animation, when a tap has no effect yet.
    EXPECT_TRUE(_bubble.IsCloseCallbackRegistered());

    Click(kCentre);  // during the show animation: nothing
    EXPECT_EQ(_bubble.GetState(), CWidget::STATE_SHOWING);

    step(kAnimFrames);
    Click(kCentre);
    EXPECT_EQ(_bubble.GetState(), CWidget::STATE_HIDING);
    EXPECT_FALSE(_bubble.IsCloseCallbackRegistered());
    // The panel stops taking touches as soon as the hide begins, so a second tap cannot close the
    // bubble twice, yet it stays visible for the animation.
    EXPECT_FALSE(_bubble.GetPanel()->isTouchEnabled());
    EXPECT_TRUE(_bubble.GetPanel()->isVisible());

    step(kAnimFrames);
    EXPECT_EQ(_bubble.GetState(), CWidget::STATE_HIDDEN);
    EXPECT_EQ(HeldLocks(), kFree);
}

// A lesson over a screen in use lets its closing tap through to the screen; the next bubble keeps
// its taps again.
TEST_F(TextBubbleTest, ATapThroughLessonLeavesTheNextBubbleItsTaps)
{
    ShowPlain("Put two items in", true);
    // A panel that does not swallow touches lets the widgets beneath it receive the same tap.
    _bubble.LetTouchesThrough();
    EXPECT_FALSE(_bubble.GetPanel()->isSwallowTouches());
    _bubble.ForceHide();
    ShowPlain("Well done", true);
    // Letting taps through holds for one bubble only: the next show turns swallowing on again.
    EXPECT_TRUE(_bubble.GetPanel()->isSwallowTouches());
    _bubble.ForceHide();
}

TEST_F(TextBubbleTest, EachClosingTapRemovesOneRegistration)
{
    ShowPlain("Once.", true);
    // Each show with closing on touch adds a registration, even when the bubble is already up. One
    // tap is still enough to close it and takes away one of the two.
    ShowPlain("Twice.", true);
    EXPECT_EQ(CloseRegistrations(), 2);
    step(kAnimFrames);

    Click(kCentre);
    EXPECT_EQ(CloseRegistrations(), 1);
    step(kAnimFrames);
    EXPECT_EQ(_bubble.GetState(), CWidget::STATE_HIDDEN);
    EXPECT_EQ(HeldLocks(), kFree);
}

TEST_F(TextBubbleTest, WithoutCloseOnTouchOnlyTheOwnerClosesIt)
{
    ShowPlain("Owner's.", false);
    step(kAnimFrames);
    EXPECT_FALSE(_bubble.GetPanel()->isTouchEnabled());
    EXPECT_TRUE(_bubble._touchedEvent.IsEmpty());

    // The handler is called directly, past the switched-off touch panel, to show that without a
    // registration the touch event itself closes nothing.
    _bubble.OnTouchEvent(_bubble.GetPanel(), cocos2d::ui::Widget::TouchEventType::ENDED);
    EXPECT_EQ(_bubble.GetState(), CWidget::STATE_SHOWN);
}

TEST_F(TextBubbleTest, BackgroundFitsTheTextAndAnEmptyTextKeepsIt)
{
    const std::string text = "A remark long enough to wrap onto a second line when the line is narrow.";
    // A limit of 500 makes this text wrap, so the fit is checked with a label of more than one
    // line.
    _bubble.Show(text, kCentre, false, ARROW_NONE, kCentre, ARROW_NONE, kCentre, 500.0f);
    const Size label = _bubble.GetLabel()->getContentSize();
    EXPECT_EQ(_bubble.GetLabel()->getString(), text);
    // The background is the label plus a fixed border: a label of 400 by 80 would give 455 by 140.
    EXPECT_FLOAT_EQ(_bubble.GetBackgroundSize().width, label.width + 55.0f);
    EXPECT_FLOAT_EQ(_bubble.GetBackgroundSize().height, label.height + 60.0f);
    // Callers measure a text beforehand with the same style.
    EXPECT_FLOAT_EQ(GetDynamicBubbleSize(text, 500.0f).width, _bubble.GetBackgroundSize().width);
    EXPECT_FLOAT_EQ(GetDynamicBubbleSize(text, 500.0f).height, _bubble.GetBackgroundSize().height);

    const Size before = _bubble.GetBackgroundSize();
    // An empty text still applies the new line limit, but keeps the old string and background
    // size. Later tests rely on this to move the bubble without changing its size.
    _bubble.Show("", kCentre, false, ARROW_NONE, kCentre, ARROW_NONE, kCentre, 1400.0f);
    EXPECT_EQ(_bubble.GetLabel()->getString(), text);
    EXPECT_FLOAT_EQ(_bubble.GetLabel()->getMaxLineWidth(), 1400.0f);
    EXPECT_EQ(_bubble.GetBackgroundSize().width, before.width);
    EXPECT_EQ(_bubble.GetBackgroundSize().height, before.height);
}

TEST_F(TextBubbleTest, AnimationsRunWhereTheBubbleStands)
{
    const Vec2 where(420.0f, 250.0f);
    ShowPlain("Over here.", false, where);
    // Checked on each frame, because an animation that moved the container and put it back would
    // pass a check made only at the end.
    for (int frame = 0; frame < kAnimFrames; ++frame)
    {
        step(1);
        ASSERT_EQ(_bubble.GetContainer()->getPosition(), where) << "frame " << frame;
    }
}

TEST_F(TextBubbleTest, ArrowsSitBesideTheBackgroundAndPointAtTheirTargets)
{
    const Vec2 bubble(900.0f, 500.0f);
    ShowPlain("Arrows.", false, bubble);
    // Measured once for all cases, which holds because the shows below pass an empty text.
    const Size size = _bubble.GetBackgroundSize();

    // Each target lies on its arrow's side, with room for the arrow.
    struct SCase
    {
        ARROW kind;
        Vec2 target;
        float rotation;
        Vec2 position;
    };
    // Left and right arrows stand 40 beyond the side of the background at the height of their
    // target; arrows above and below take their target's x instead. For a bubble 300 wide the left
    // arrow is at 900 - 40 - 150 = 710. The rotation runs clockwise from 0 for up, so right is 90,
    // below 180 and left 270.
    const SCase cases[] = {
        {ARROW_LEFT, Vec2(300.0f, 200.0f), 270.0f, Vec2(bubble.x - 40.0f - size.width / 2.0f, 200.0f)},
        {ARROW_RIGHT, Vec2(1500.0f, 200.0f), 90.0f, Vec2(bubble.x + 40.0f + size.width / 2.0f, 200.0f)},
        {ARROW_ABOVE, Vec2(300.0f, 1000.0f), 0.0f, Vec2(300.0f, bubble.y + 40.0f + size.height / 2.0f)},
        {ARROW_BELOW, Vec2(300.0f, 100.0f), 180.0f, Vec2(300.0f, bubble.y - 40.0f - size.height / 2.0f)},
    };
    for (const SCase& c : cases)
    {
        _bubble.Show("", bubble, false, c.kind, c.target, ARROW_NONE, kCentre, 900.0f);
        EXPECT_FLOAT_EQ(_first.GetContainer()->getRotation(), c.rotation) << c.kind;
        EXPECT_FLOAT_EQ(_first.GetRootNode()->getPosition().x, c.position.x) << c.kind;
        EXPECT_FLOAT_EQ(_first.GetRootNode()->getPosition().y, c.position.y) << c.kind;
        EXPECT_TRUE(_first.IsVisible()) << c.kind;
        EXPECT_TRUE(_first.GetRootNode()->isVisible()) << c.kind;
        step(kAnimFrames);
    }
    EXPECT_EQ(_first.GetState(), CWidget::STATE_SHOWN);

    // Kind 0 hides an arrow a previous bubble showed; it rests at its target.
    const Vec2 target(300.0f, 200.0f);
    _bubble.Show("", bubble, false, ARROW_NONE, target, ARROW_NONE, kCentre, 900.0f);
    EXPECT_EQ(_first.GetState(), CWidget::STATE_HIDING);
    // Without a kind there is no side to stand on, so the target is used as it is, without the
    // offset of 40.
    EXPECT_EQ(_first.GetRootNode()->getPosition(), target);
    step(kAnimFrames);
    EXPECT_EQ(_first.GetState(), CWidget::STATE_HIDDEN);

    // A kind outside 0 to 4 leaves the arrow as it was.
    _bubble.Show("", bubble, false, static_cast<ARROW>(7), target, ARROW_NONE, kCentre, 900.0f);
    EXPECT_EQ(_first.GetState(), CWidget::STATE_HIDDEN);
}

TEST_F(TextBubbleTest, HidingResetsBothArrows)
{
    _bubble.Show("Two arrows.", kCentre, false, ARROW_LEFT, Vec2(100.0f, 500.0f), ARROW_BELOW,
                 Vec2(960.0f, 100.0f), 900.0f);
    step(kAnimFrames);
    EXPECT_FLOAT_EQ(_second.GetContainer()->getRotation(), 180.0f);
    EXPECT_EQ(_second.GetState(), CWidget::STATE_SHOWN);

    _bubble.Hide();
    // The rotations are reset by the call to Hide, while the arrows reach their hidden state only
    // when their animations end.
    EXPECT_FLOAT_EQ(_first.GetContainer()->getRotation(), 0.0f);
    EXPECT_FLOAT_EQ(_second.GetContainer()->getRotation(), 0.0f);
    step(kAnimFrames);
    EXPECT_EQ(_first.GetState(), CWidget::STATE_HIDDEN);
    EXPECT_EQ(_second.GetState(), CWidget::STATE_HIDDEN);
}

} // namespace

// A bubble asked to stand where it would leave the window, or lie over what its arrow points at, is
// moved: whole inside the window, with the arrow's room between its face and the target; an arrow
// whose side has no room left in the window goes to the other side.
TEST_F(TextBubbleTest, TheBubbleStandsInsideTheWindowAndClearOfItsTargets)
{
    // This show only supplies the text and its size; the cases pass an empty text and so keep
    // both.
    ShowPlain("A bubble of a few words to read.", false, Vec2(960.0f, 540.0f));
    const Size size = _bubble.GetBackgroundSize();
    const float room = CTextBubbleWidget::ARROW_ROOM;
    struct SCase
    {
        const char* what;
        Vec2 asked;
        ARROW kind;
        Vec2 target;
        ARROW shown;
    };
    // The first two cases put the centre so near an edge that the bubble must be pushed back
    // inside. In the third the target lies 20 below the centre, so the bubble has to rise clear of
    // it. In the last, a left arrow would need the bubble right of x 1800, but only 120 remain up
    // to 1920, so the bubble goes to the left of its target and the arrow turns to the right.
    const SCase cases[] = {
        {"past the right edge", Vec2(1900.0f, 540.0f), ARROW_NONE, kCentre, ARROW_NONE},
        {"below the bottom", Vec2(700.0f, 10.0f), ARROW_NONE, kCentre, ARROW_NONE},
        {"over its target", Vec2(960.0f, 540.0f), ARROW_BELOW, Vec2(960.0f, 520.0f), ARROW_BELOW},
        {"its arrow over the target", Vec2(900.0f, 540.0f), ARROW_RIGHT, Vec2(900.0f + 0.5f * size.width + 50.0f, 540.0f),
         ARROW_RIGHT},
        {"no room on the arrow's side", Vec2(1700.0f, 500.0f), ARROW_LEFT, Vec2(1800.0f, 500.0f), ARROW_RIGHT},
    };
    for (const SCase& c : cases)
    {
        _bubble.Show("", c.asked, false, c.kind, c.target, ARROW_NONE, kCentre, 900.0f);
        const Vec2 at = _bubble.GetContainer()->getPosition();
        // The container's position is the middle of the bubble, hence the half sizes on each side.
        const float left = at.x - 0.5f * size.width;
        const float right = at.x + 0.5f * size.width;
        const float bottom = at.y - 0.5f * size.height;
        const float top = at.y + 0.5f * size.height;
        const float margin = CTextBubbleWidget::SIDE_MARGIN;
        EXPECT_GE(left, margin) << c.what;
        EXPECT_LE(right, 1920.0f - margin) << c.what;
        EXPECT_GE(bottom, margin) << c.what;
        EXPECT_LE(top, 1080.0f - margin) << c.what;
        EXPECT_EQ(_bubble.GetArrowKind(0), c.shown) << c.what;
        // The gap is checked for the two arrow sides that the table expects to see; its other rows
        // have no target to keep clear of.
        if (c.shown == ARROW_BELOW)
        {
            EXPECT_GE(bottom, c.target.y + room) << c.what;
        }
        if (c.shown == ARROW_RIGHT)
        {
            EXPECT_LE(right, c.target.x - room) << c.what;
        }
        step(kAnimFrames);
    }
    // A place that breaks no rule is kept.
    _bubble.Show("", Vec2(700.0f, 400.0f), false, ARROW_ABOVE, Vec2(700.0f, 900.0f), ARROW_NONE, kCentre, 900.0f);
    // Compared exactly, since a bubble that already fits must not be shifted at all.
    EXPECT_EQ(_bubble.GetContainer()->getPosition(), Vec2(700.0f, 400.0f));
}
