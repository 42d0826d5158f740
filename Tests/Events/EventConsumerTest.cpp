/*
 * Runs event passes over the shared queues with small consumers and checks the order of handling
 * and what ends a pass. RunEventPass gives the head event to DispatchEvent, which picks the
 * ProcessEvent overload for its class. A handler may queue more events or lock the queue, and the
 * running pass takes that into account. The queues are per-tag singletons that outlive a test, so
 * tests clear them around their work.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Events/EventDispatcher.h"
#include "Events/Events.h"

namespace {

CEventSystemBase* GameQueue()
{
    return CEventSystem<CGameEventSystem>::GetInstance();
}

template <class TEvent>
TEvent* Deferred(TEvent* event)
{
    // Must be set before Enqueue, which chooses the event's position by this flag. The same
    // pointer comes back so that the call can wrap a new expression.
    event->deferred = true;
    return event;
}

// A small game consumer whose handlers queue follow-ups the way the travel flow does.
class CTravelFixture : public CEventDispatcher<CGameEvent>
{
public:
    bool DispatchEvent(const CGameEvent* event) override
    {
        // Passing *this with its concrete type lets the overloads below, including the template,
        // be considered for each listed class.
        return DispatchToHandler(*this, event, GameEventList());
    }

    // Every other game event is only recorded.
    template <class TEvent>
    bool ProcessEvent(const TEvent* event)
    {
        _handled.push_back(event->GetType());
        return true;
    }

    // A plain overload wins over the template for an equally good match, so this class gets its
    // own handling.
    bool ProcessEvent(const CTravelToSlotEvent* event)
    {
        _handled.push_back(event->GetType());
        // The travel is still the head while its handler runs, so this deferred event lands behind
        // it. A second deferred event then goes in front of this one: Travel, Next, Empty. With an
        // empty queue, the barrier would become the head and could not be passed.
        GameQueue()->Enqueue(Deferred(new CEmptyEvent())); // barrier behind the travel
        if (event->Enter)
            GameQueue()->Enqueue(new CEnterLocationEvent());
        else
            GameQueue()->Enqueue(Deferred(new CNextLocationEvent()));
        return true;
    }

    bool ProcessEvent(const CEnterLocationEvent* event)
    {
        _handled.push_back(event->GetType());
        GameQueue()->Enqueue(new CResolveCurrentLocationOutcomeEvent());
        return true;
    }

    bool ProcessEvent(const CHideExplorationWidgetEvent* event)
    {
        _handled.push_back(event->GetType());
        // Stops the pass after this event; the handler's own event is still removed.
        GameQueue()->Lock(); // held until the hide animation would end
        return true;
    }

    std::vector<EEvent> _handled;
};

class EventConsumer : public ::testing::Test
{
protected:
    // ClearQueue also resets the lock count and the pause flag, which a failed test could leave
    // behind.
    void SetUp() override { GameQueue()->ClearQueue(); }
    void TearDown() override { GameQueue()->ClearQueue(); }

    CTravelFixture _consumer;
};

} // namespace

TEST_F(EventConsumer, HandlersQueueingEventsRunInTheSamePassInFrontOfTheBarrier)
{
    struct SCase
    {
        bool enter;
        std::vector<EEvent> expected;
    };
    const SCase cases[] = {
        // A place: the deferred next-location step lands in front of the earlier deferred barrier.
        {false, {EEvent::CTravelToSlotEvent, EEvent::CNextLocationEvent, EEvent::CEmptyEvent}},
        // A location: what the entry queues later still goes before the barrier.
        {true, {EEvent::CTravelToSlotEvent, EEvent::CEnterLocationEvent,
                EEvent::CResolveCurrentLocationOutcomeEvent, EEvent::CEmptyEvent}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.enter);
        // One consumer serves both cases, so the record of the first must go.
        _consumer._handled.clear();
        auto* travel = new CTravelToSlotEvent();
        travel->Enter = c.enter;
        GameQueue()->Enqueue(travel);
        EXPECT_TRUE(RunEventPass(_consumer, true));
        EXPECT_EQ(_consumer._handled, c.expected);
        EXPECT_EQ(GameQueue()->GetEventCount(), 0);
    }
}

TEST_F(EventConsumer, LockTakenByAHandlerEndsThePassUntilUnlocked)
{
    GameQueue()->Enqueue(new CHideExplorationWidgetEvent());
    GameQueue()->Enqueue(new CNextLocationEvent());

    // False because the lock stopped the pass with an event still waiting.
    EXPECT_FALSE(RunEventPass(_consumer, true));
    EXPECT_EQ(_consumer._handled, std::vector<EEvent>{EEvent::CHideExplorationWidgetEvent});
    EXPECT_EQ(GameQueue()->GetEventCount(), 1); // the handled event left despite the lock

    RunEventPass(_consumer, true); // still locked: nothing
    EXPECT_EQ(_consumer._handled.size(), 1u);

    GameQueue()->Unlock();
    EXPECT_TRUE(RunEventPass(_consumer, true));
    EXPECT_EQ(_consumer._handled.back(), EEvent::CNextLocationEvent);
}

TEST_F(EventConsumer, PausedQueueIsSkippedOnlyByConsumersThatHonourIt)
{
    GameQueue()->Enqueue(new CEmptyEvent());
    GameQueue()->Pause();
    EXPECT_FALSE(RunEventPass(_consumer, true));
    EXPECT_TRUE(_consumer._handled.empty());

    // With false as the second argument the pass runs although the queue is still paused.
    EXPECT_TRUE(RunEventPass(_consumer, false)); // the number consumers ignore the flag
    EXPECT_EQ(_consumer._handled, std::vector<EEvent>{EEvent::CEmptyEvent});
    GameQueue()->Unpause();
}

namespace {

// Knows one class of its group and nothing else.
class CPartialDispatcher : public CEventDispatcher<CGUIEvent>
{
public:
    explicit CPartialDispatcher(bool unknownResult) : _unknownResult(unknownResult) {}

    bool DispatchEvent(const CGUIEvent* event) override
    {
        return DispatchToHandler(*this, event, SEventList<CShowItemInfoEvent>(), _unknownResult);
    }

    bool ProcessEvent(const CShowItemInfoEvent* event)
    {
        _price = event->Price;
        return true;
    }

    // The answer for an event whose class is not in the list given to DispatchToHandler.
    bool _unknownResult;
    // Stays -1 until a price event is handled.
    int _price = -1;
};

} // namespace

TEST(EventDispatch, UnknownNumbersAreReportedHandledUnlessTheConsumerSaysOtherwise)
{
    CShowItemInfoEvent info;
    info.Price = 250;
    const CBlockInterfaceEvent unknown;

    CPartialDispatcher dispatcher(true);
    EXPECT_TRUE(dispatcher.DispatchEvent(&info));
    EXPECT_EQ(dispatcher._price, 250);
    // True here does not mean that a handler ran; it only lets the pass go on.
    EXPECT_TRUE(dispatcher.DispatchEvent(&unknown));

    CPartialDispatcher refusing(false);
    EXPECT_FALSE(refusing.DispatchEvent(&unknown));
    EXPECT_TRUE(refusing.DispatchEvent(&info));
}

TEST(EventDispatch, RefusedEventStaysAtTheHeadAndEndsThePass)
{
    CEventSystemBase* queue = CEventSystem<CGUIEventSystem>::GetInstance();
    // This test has no fixture, so it empties the shared queue itself, before and after.
    queue->ClearQueue();
    auto* refused = new CBlockInterfaceEvent();
    queue->Enqueue(refused);
    queue->Enqueue(new CShowItemInfoEvent());

    CPartialDispatcher refusing(false);
    // A refused event is not dequeued and the pass stops there, so the price event behind it is
    // not reached and _price keeps -1.
    EXPECT_FALSE(RunEventPass(refusing, true));
    EXPECT_EQ(queue->Peek(), refused);
    EXPECT_EQ(queue->GetEventCount(), 2);
    EXPECT_EQ(refusing._price, -1);
    queue->ClearQueue();
}
