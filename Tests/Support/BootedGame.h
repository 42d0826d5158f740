#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "Game/GameManager.h"
#include "Scripting/LuaVM.h"

class CMainScene;

// The game as start-up leaves it, built once per test program on its first use: the scene on the
// windowless view, the VM and the game manager with every script loaded, and a writable folder of
// the program's own. Never destroyed, as in the game: the save manager and the widgets keep
// pointers into it for the rest of the process.
class CBootedGame
{
public:
    static CBootedGame& Get();

    // Advances the engine (actions and timelines), not the game manager.
    void Step(int frames, float dt = 1.0f / 60.0f);
    std::string SavePath(const std::string& name) const;
    bool SaveExists(const std::string& name) const;
    void RemoveSave(const std::string& name) const;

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

// Removes the writable folder of a program that booted the game, once its tests are over. A test
// program that boots the game installs it (::testing::AddGlobalTestEnvironment).
class CBootedGameCleanup : public ::testing::Environment
{
public:
    void TearDown() override;
};
