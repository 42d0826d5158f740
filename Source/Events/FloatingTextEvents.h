/*
 * Reads one catalogue three times under different macro definitions: the first pass declares a
 * class for each entry, and the other two each build a type list from one side's entries while the
 * other side's expand to nothing.
 */
#pragma once

// The two floating-number events, declared from their catalogue FloatingTextEvents.def.

#include "Events/EventDeclaration.h"
#include "Events/EventList.h"

// The catalogue has to undefine both macros at its end, since they are defined anew for each pass.
#define GALDMERE_LEFT_NUMBER_EVENT(number, name, ...) GALDMERE_DECLARE_EVENT(CLeftFloatingTextEvent, name, __VA_ARGS__)
#define GALDMERE_RIGHT_NUMBER_EVENT(number, name, ...) GALDMERE_DECLARE_EVENT(CRightFloatingTextEvent, name, __VA_ARGS__)
#include "Events/FloatingTextEvents.def"

// The classes of each number queue.
using LeftFloatingTextEventList = SEventList<>
#define GALDMERE_LEFT_NUMBER_EVENT(number, name, ...) ::Append<name>
#define GALDMERE_RIGHT_NUMBER_EVENT(number, name, ...)
#include "Events/FloatingTextEvents.def"
    ;
using RightFloatingTextEventList = SEventList<>
#define GALDMERE_LEFT_NUMBER_EVENT(number, name, ...)
#define GALDMERE_RIGHT_NUMBER_EVENT(number, name, ...) ::Append<name>
#include "Events/FloatingTextEvents.def"
    ;
