#pragma once

// The encounter events, declared from their catalogue EncounterEvents.def.

#include "Events/EventDeclaration.h"
#include "Events/EventList.h"

#define GALDMERE_EVENT_PAYLOAD(number, name, ...) GALDMERE_DECLARE_EVENT(CEncounterEvent, name, __VA_ARGS__)
#include "Events/EncounterEvents.def"

// Every encounter event class, in number order.
using EncounterEventList = SEventList<>
#define GALDMERE_EVENT_PAYLOAD(number, name, ...) ::Append<name>
#include "Events/EncounterEvents.def"
    ;
