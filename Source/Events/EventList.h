#pragma once

#include "Events/EventBase.h"

// A compile-time list of event classes, built from a catalogue one class at a time
// (SEventList<>::Append<A>::Append<B>...), so that code over a whole group is written once.
template <class... TEvents>
struct SEventList
{
    template <class TEvent>
    using Append = SEventList<TEvents..., TEvent>;

    static constexpr int _count = static_cast<int>(sizeof...(TEvents));
};

// The event as its concrete class when it is one, else null.
template <class TEvent>
const TEvent* EventCast(const CEventBase* event)
{
    return event != nullptr && event->Is(TEvent::_type) ? static_cast<const TEvent*>(event) : nullptr;
}

// Hands the event to the handler's ProcessEvent overload for its class, looked up by number
// among the classes of the list; a number the list lacks gets `unknownResult`.
template <class THandler, class... TEvents>
bool DispatchToHandler(THandler& handler, const CEventBase* event, SEventList<TEvents...>,
                       bool unknownResult = true)
{
    const EEvent type = event->GetCurrentType();
    bool result = unknownResult;
    // Stops at the first class whose number matches.
    (void)((type == TEvents::_type ? (result = handler.ProcessEvent(EventCast<TEvents>(event)), true) : false) || ...);
    return result;
}
