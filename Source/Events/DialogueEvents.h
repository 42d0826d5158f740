#pragma once

// The dialogue events, declared from their catalogue DialogueEvents.def.

#include "Events/EventDeclaration.h"
#include "Events/EventList.h"

#define GALDMERE_EVENT_PAYLOAD(number, name, ...) GALDMERE_DECLARE_EVENT(CDialogueEvent, name, __VA_ARGS__)
#include "Events/DialogueEvents.def"

// Every dialogue event class, in number order.
using DialogueEventList = SEventList<>
#define GALDMERE_EVENT_PAYLOAD(number, name, ...) ::Append<name>
#include "Events/DialogueEvents.def"
    ;
