#pragma once

// The game events, declared from their catalogue GameEvents.def.

#include "Events/EventDeclaration.h"
#include "Events/EventList.h"

#define GALDMERE_EVENT_PAYLOAD(number, name, ...) GALDMERE_DECLARE_EVENT(CGameEvent, name, __VA_ARGS__)
#include "Events/GameEvents.def"

// Every game event class, in number order.
using GameEventList = SEventList<>
#define GALDMERE_EVENT_PAYLOAD(number, name, ...) ::Append<name>
#include "Events/GameEvents.def"
    ;
