#pragma once

#include "Events/EventBase.h"
#include "Events/EventSystem.h"

// A consumer of one event group. DispatchEvent returns true when the event is handled and may
// leave its queue.
template <class TEvent>
class CEventDispatcher
{
public:
    virtual bool DispatchEvent(const TEvent* event) = 0;
    virtual ~CEventDispatcher() = default;
};

// One consumer pass over the group's queue, the same for all six consumers: nothing while the
// queue is paused (when the consumer honours the flag); otherwise the head goes to the
// dispatcher and leaves when handled, until the queue is empty or locked, so events queued by
// handlers run in the same pass. An event the dispatcher refuses stays at the head for the
// next pass rather than being offered again at once, which would never end. Returns IsEmpty.
template <class TEvent>
bool RunEventPass(CEventDispatcher<TEvent>& dispatcher, bool honourPause)
{
    CEventSystemBase* queue = CEventSystem<typename TEvent::QueueTag>::GetInstance();
    if (honourPause && queue->IsPaused())
        return queue->IsEmpty();
    while (CEventBase* event = queue->Peek())
    {
        if (!dispatcher.DispatchEvent(static_cast<const TEvent*>(event)))
            break;
        queue->Dequeue();
    }
    return queue->IsEmpty();
}
