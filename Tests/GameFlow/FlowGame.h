#pragma once

#include <string>
#include <vector>

#include "Events/GameEvents.h"
#include "Support/BootedGameFixture.h"

// One queued game event as a test sees it.
struct SQueued
{
    EEvent type;
    bool deferred;
    const CEventBase* event;
};

// The booted game with the player put where a test wants him and game events handled one by one.
class GameFlowTest : public BootedGameFixture
{
protected:
    // Queues the event and lets the manager handle it as the head of the game queue, as the
    // consumer pass does; what the handler queued stays behind.
    void Handle(CGameEvent* event);
    // The game queue's events in order, which stay queued (owned by the queue).
    static std::vector<SQueued> Queued();
    static std::vector<EEvent> QueuedTypes();
    // The first queued event of that class, or null.
    template <class TEvent>
    static const TEvent* FindQueued()
    {
        for (const SQueued& queued : Queued())
            if (queued.type == TEvent::_type)
                return static_cast<const TEvent*>(queued.event);
        return nullptr;
    }

    // Puts the player at the named place (a location or a plain place) without its entering hooks.
    void PlaceAt(const std::string& name);
    CPlayer& Player() { return *_manager.GetPlayer(); }
};
