/*
 * Drives the GUI dispatcher and the two floating-number dispatchers by hand, one Update at a time,
 * and reads what is left in their queues. Event count and lock count are checked apart, because an
 * event can be gone from the queue while its lock still holds back whatever comes next. The tests
 * then look at the widget or the scene to see whether the event took effect.
 */
#include <gtest/gtest.h>

#include "Events/FloatingTextEvents.h"
#include "Events/GUIEvents.h"
#include "GUI/GUIEventDispatcher.h"
#include "GUI/LeftFloatingTextEventDispatcher.h"
#include "GUI/RightFloatingTextEventDispatcher.h"
#include "Support/MainSceneFixture.h"

namespace {

class DispatcherTest : public MainSceneFixture
{
protected:
    // TEvent cannot be deduced from the arguments, so callers name it; it needs Widget and
    // WaitForWidget fields.
    template <class TEvent>
    static TEvent* WidgetEvent(CWidget* widget, bool wait)
    {
        auto* event = new TEvent();
        event->Widget = widget;
        event->WaitForWidget = wait;
        return event;
    }

    static PushLeftNumberEvent* LeftNumber(int value, const char* stat)
    {
        auto* event = new PushLeftNumberEvent();
        event->Value = value;
        event->Stat = stat;
        return event;
    }
};

TEST_F(DispatcherTest, PausedGUIQueueWaitsButTheListsStillRefresh)
{
    CDragProbeScreen* probe = AddDragProbe();
    GUIQueue()->Pause();
    GUIQueue()->Enqueue(new CBlockInterfaceEvent());
    _main->GetGUIEventDispatcher()->Update(kFrame);
    EXPECT_EQ(GUIQueue()->GetEventCount(), 1);
    EXPECT_FALSE(_main->IsUIBlocked());
    EXPECT_EQ(probe->listReads, 1);

    // A hidden screen's list is left alone.
    probe->visible = false;
    _main->GetGUIEventDispatcher()->Update(kFrame);
    EXPECT_EQ(probe->listReads, 1);
}

TEST_F(DispatcherTest, DispatcherWithoutItsSceneHandlesEventsButRefreshesNothing)
{
    CDragProbeScreen* probe = AddDragProbe();
    // InitMainScene is not called on this one, so the block event is taken off the queue with no
    // scene to block.
    CGUIEventDispatcher dispatcher;
    GUIQueue()->Enqueue(new CBlockInterfaceEvent());
    dispatcher.Update(kFrame);
    EXPECT_EQ(GUIQueue()->GetEventCount(), 0);
    EXPECT_FALSE(_main->IsUIBlocked());
    EXPECT_EQ(probe->listReads, 0);
}

TEST_F(DispatcherTest, ShowAndHideEventsMoveOnlyWidgetsThatAreElsewhere)
{
    struct SCase
    {
        const char* name;
        bool visibleBefore;
        bool show;
        bool wait;
        // Expected locks after one Update: 1 only when the event waits and the widget has to
        // change state.
        int locks;
        bool visibleAfter;
    };
    const SCase cases[] = {
        {"show a hidden widget, waiting", false, true, true, 1, true},
        {"show a hidden widget", false, true, false, 0, true},
        {"show a visible widget, waiting", true, true, true, 0, true},
        {"hide a visible widget, waiting", true, false, true, 1, false},
        {"hide a hidden widget, waiting", false, false, true, 0, false},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The first row ends with a lock held and the block event still queued; both would spoil
        // the next row.
        ClearQueues();
        CWidget* widget = MakeStandInWidget();
        if (c.visibleBefore)
            widget->Show();
        if (c.show)
            GUIQueue()->Enqueue(WidgetEvent<CShowWidgetEvent>(widget, c.wait));
        else
            GUIQueue()->Enqueue(WidgetEvent<CHideWidgetEvent>(widget, c.wait));
        // Something queued behind it runs in the same pass only when the queue was not locked.
        GUIQueue()->Enqueue(new CBlockInterfaceEvent());
        // Rows without a lock leave the UI blocked, and a locked row after them expects it
        // unblocked.
        _main->SetUIBlock(false);
        _main->GetGUIEventDispatcher()->Update(kFrame);
        EXPECT_EQ(Locks(GUIQueue()), c.locks);
        // A waiting hide already reads as not visible here while its lock is held, so IsVisible
        // does not tell that the hide has ended.
        EXPECT_EQ(widget->IsVisible(), c.visibleAfter);
        EXPECT_EQ(_main->IsUIBlocked(), c.locks == 0);
    }
}

TEST_F(DispatcherTest, ZeroNumberLeavesTheQueueAtOnce)
{
    CLeftFloatingTextEventDispatcher dispatcher;
    dispatcher.InitMainScene(_main);
    LeftNumberQueue()->Enqueue(LeftNumber(0, "Fortitude"));
    LeftNumberQueue()->Enqueue(LeftNumber(0, "Defense"));
    dispatcher.Update(kFrame);
    EXPECT_EQ(LeftNumberQueue()->GetEventCount(), 0);
    EXPECT_EQ(Locks(LeftNumberQueue()), 0);
}

// One side's numbers queued together rise together, each holding the queue once the pass ends; a
// later one waits for them to near their end.
TEST_F(DispatcherTest, NumbersQueuedTogetherRiseTogetherAndALaterOneWaits)
{
    CLeftFloatingTextEventDispatcher left;
    CRightFloatingTextEventDispatcher right;
    left.InitMainScene(_main);
    right.InitMainScene(_main);
    LeftNumberQueue()->Enqueue(LeftNumber(-3, "Fortitude"));
    LeftNumberQueue()->Enqueue(LeftNumber(2, "Willpower"));
    auto* enemyNumber = new PushRightNumberEvent();
    enemyNumber->Value = -1;
    enemyNumber->Stat = "Defense";
    RightNumberQueue()->Enqueue(enemyNumber);

    left.Update(kFrame);
    right.Update(kFrame);
    EXPECT_EQ(LeftNumberQueue()->GetEventCount(), 0);
    // Two locks, one for the -3 and one for the 2: the first number's lock did not stop the second
    // from leaving in the same pass.
    EXPECT_EQ(Locks(LeftNumberQueue()), 2);
    // The other side has a queue of its own.
    EXPECT_EQ(RightNumberQueue()->GetEventCount(), 0);
    EXPECT_EQ(Locks(RightNumberQueue()), 1);

    LeftNumberQueue()->Enqueue(LeftNumber(-7, "Willpower"));
    left.Update(kFrame);
    EXPECT_EQ(LeftNumberQueue()->GetEventCount(), 1);
    step(40);
    EXPECT_EQ(Locks(LeftNumberQueue()), 0);
    // With both locks gone, the same call that left the -7 queued now takes it.
    left.Update(kFrame);
    EXPECT_EQ(LeftNumberQueue()->GetEventCount(), 0);
}

} // namespace
