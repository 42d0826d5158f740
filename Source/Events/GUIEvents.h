#pragma once

// The GUI events, declared from their catalogue GUIEvents.def.

#include "Events/EventDeclaration.h"
#include "Events/EventList.h"

#define GALDMERE_EVENT_PAYLOAD(number, name, ...) GALDMERE_DECLARE_EVENT(CGUIEvent, name, __VA_ARGS__)
#include "Events/GUIEvents.def"

// Every GUI event class, in number order.
using GUIEventList = SEventList<>
#define GALDMERE_EVENT_PAYLOAD(number, name, ...) ::Append<name>
#include "Events/GUIEvents.def"
    ;
