#pragma once

#include <vector>

#include <gtest/gtest.h>

#include "Events/EventBase.h"
#include "Game/GameManager.h"
#include "Support/BootedGame.h"
#include "Support/Queues.h"

// A test on the booted game. Each starts and ends with the six queues empty, unlocked and unpaused,
// no fight, and the scene reset. A folder of these tests installs CBootedGameCleanup in a source
// of its own: that line is what gives the folder a test program of its own.
class BootedGameFixture : public ::testing::Test, protected SEventQueues
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The queue's events in order, left queued (owned by the queue) whether it is locked or not.
    static std::vector<const CEventBase*> EventsOf(CEventSystemBase* queue);

    CBootedGame& _game = CBootedGame::Get();
    CGameManager& _manager = _game.manager;
};
