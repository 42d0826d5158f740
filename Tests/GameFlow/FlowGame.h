#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Events/EventGroups.h"
#include "Events/EventSystem.h"
#include "Events/GameEvents.h"
#include "Game/GameManager.h"
#include "Support/BootedGame.h"

// One queued game event as a test sees it.
struct SQueued
{
    EEvent type;
    bool deferred;
    CEventBase* event;
};

// Every test starts and ends with empty, unlocked queues, no fight and the scene reset.
class GameFlowTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    static void ClearQueues();
    static CEventSystemBase* GameQueue() { return CEventSystem<CGameEventSystem>::GetInstance(); }
    static CEventSystemBase* GUIQueue() { return CEventSystem<CGUIEventSystem>::GetInstance(); }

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

    CBootedGame& _game = CBootedGame::Get();
    CGameManager& _manager = _game.manager;
};
