#pragma once

#include "Events/EventBase.h"

// Ties an event group to the queue it goes on; adds no data.
template <class TEvent, class TSystem>
class CEvent : public CEventBase
{
public:
    using QueueTag = TSystem;
};
