#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "Events/EventSystem.h"
#include "Events/EventGroups.h"
#include "Game/GameManager.h"
#include "Scripting/LuaVM.h"

class CMainScene;

// The game as start-up leaves it, once per test program: the scene on the windowless view, the
// VM and the game manager with every script loaded, a writable folder of the program's own. It is
// never destroyed, as in the game, since the save manager and the widgets keep pointers into it
// for the rest of the process.
class CBootedGame
{
public:
    static CBootedGame& Get();

    // Advances the engine (actions and timelines), not the game manager.
    void Step(int frames, float dt = 1.0f / 60.0f);
    std::string SavePath(const std::string& name) const;

    CLuaVM vm;
    CGameManager manager;
    CMainScene* scene = nullptr;
    std::string scriptsDirectory = "Resources/Scripts";
    std::filesystem::path folder;
    // What loading every script printed.
    std::string loadOutput;

private:
    CBootedGame();
};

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
    CGameManager& _manager = _game.manager;
};
