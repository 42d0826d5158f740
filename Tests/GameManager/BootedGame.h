/*
 * Gives tests the shared booted game and short names for its six event queues. SetUp and TearDown
 * wrap each test, so a derived class that overrides them has to call these too.
 */
#pragma once

#include <gtest/gtest.h>

#include "Events/EventSystem.h"
#include "Events/EventGroups.h"
#include "Game/GameManager.h"
#include "Support/BootedGame.h"

// Each test starts and ends with the six queues empty, unlocked and unpaused, no fight, and the
// scene reset.
class BootedGameTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    static void ClearQueues();
    static CEventSystemBase* GameQueue() { return CEventSystem<CGameEventSystem>::GetInstance(); }
    static CEventSystemBase* EncounterQueue() { return CEventSystem<CEncounterEventSystem>::GetInstance(); }
    static CEventSystemBase* DialogueQueue() { return CEventSystem<CDialogueEventSystem>::GetInstance(); }
    static CEventSystemBase* GUIQueue() { return CEventSystem<CGUIEventSystem>::GetInstance(); }
    static CEventSystemBase* LeftNumberQueue() { return CEventSystem<CLeftTextEventSystem>::GetInstance(); }
    static CEventSystemBase* RightNumberQueue() { return CEventSystem<CRightTextEventSystem>::GetInstance(); }

    CBootedGame& _game = CBootedGame::Get();
    // Declared after _game because members are initialised in declaration order and this one reads
    // _game.
    CGameManager& _manager = _game.manager;
};
