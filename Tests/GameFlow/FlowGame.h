#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Events/EventGroups.h"
#include "Events/EventSystem.h"
#include "Events/GameEvents.h"
#include "Game/GameManager.h"
#include "Scripting/LuaVM.h"

class CMainScene;

// The game as start-up leaves it, built once per test program: the scene on the windowless view,
// the VM and the game manager with every script loaded, and a writable folder of its own. Never
// destroyed, as in the game: the save manager and the widgets keep pointers into it.
class CFlowGame
{
public:
    static CFlowGame& Get();

    // Advances the engine (actions and timelines), not the game manager.
    void Step(int frames, float dt = 1.0f / 60.0f);
    bool SaveExists(const std::string& name) const;
    void RemoveSave(const std::string& name) const;

    CLuaVM vm;
    CGameManager manager;
    CMainScene* scene = nullptr;
    std::filesystem::path folder;

private:
    CFlowGame();
};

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

    CFlowGame& _game = CFlowGame::Get();
    CGameManager& _manager = _game.manager;
};
