#pragma once

#include <cstdint>

// One number per concrete event class; the numbers are fixed and group the classes by queue
// (GUI 1-6, encounter 7-44, dialogue 45-81, floating numbers 82-83, game 84-175). Each
// enumerator is named after its class and is derived from the event catalogues.
enum class EEvent : std::int32_t
{
    Any = 0, // matches every event in Is(); no class has it
#define GALDMERE_EVENT_PAYLOAD(number, name, ...) name = number,
#include "Events/GUIEvents.def"
#define GALDMERE_EVENT_PAYLOAD(number, name, ...) name = number,
#include "Events/EncounterEvents.def"
#define GALDMERE_EVENT_PAYLOAD(number, name, ...) name = number,
#include "Events/DialogueEvents.def"
#define GALDMERE_EVENT_PAYLOAD(number, name, ...) name = number,
#include "Events/FloatingTextEvents.def"
#define GALDMERE_EVENT_PAYLOAD(number, name, ...) name = number,
#include "Events/GameEvents.def"
};

// Root of every event. A queue owns its events and deletes them through this class; the queue
// alone writes `next`, the producer alone sets `deferred` before queuing.
class CEventBase
{
public:
    virtual ~CEventBase() = default;
    virtual EEvent GetCurrentType() const = 0;
    // True for EEvent::Any and for the object's own number.
    virtual bool Is(EEvent type) const = 0;

    CEventBase* next = nullptr;
    bool deferred = false;
};
