#pragma once

#include <memory>
#include <string>

#include "Game/Achievements/Achievement.h"
#include "Game/Achievements/AchievementsManager.h"
#include "Game/Actor.h"
#include "Game/Character.h"
#include "Game/CharactersManager.h"
#include "Game/CombatSkill.h"
#include "Game/CombatSkillsManager.h"
#include "Game/Dialogue.h"
#include "Game/DialoguesManager.h"
#include "Game/Effect.h"
#include "Game/EffectsManager.h"
#include "Game/Encounter/Encounter.h"
#include "Game/EnemiesManager.h"
#include "Game/Enemy.h"
#include "Game/Game.h"
#include "Game/Item.h"
#include "Game/ItemsManager.h"
#include "Game/Locations/Location.h"
#include "Game/Locations/LocationsManager.h"
#include "Game/Locations/Place.h"
#include "Game/Locations/PlacesManager.h"
#include "Game/Merchants/Merchant.h"
#include "Game/Merchants/MerchantsManager.h"
#include "Game/Player/Inventory.h"
#include "Game/Player/Player.h"
#include "Game/Plot/Plot.h"
#include "Game/Quest.h"
#include "Game/QuestsManager.h"
#include "Game/ScriptedEvent.h"
#include "Game/ScriptedEventsManager.h"
#include "Game/StatisticData.h"
#include "SaveData/SaveDataInterface.h"
#include "Scripting/LuaSaveDataObject.h"
#include "Scripting/ScriptsManager.h"
#include "Support/TestSaveBranch.h"

// The thirteen registries a world loads from; tests may hand in small ones of their own.
struct SScriptRegistries
{
    const LuaData::ScriptRegistry* baseClasses;
    const LuaData::ScriptRegistry* locations;
    const LuaData::ScriptRegistry* places;
    const LuaData::ScriptRegistry* enemies;
    const LuaData::ScriptRegistry* items;
    const LuaData::ScriptRegistry* combatSkills;
    const LuaData::ScriptRegistry* effects;
    const LuaData::ScriptRegistry* dialogues;
    const LuaData::ScriptRegistry* characters;
    const LuaData::ScriptRegistry* achievements;
    const LuaData::ScriptRegistry* quests;
    const LuaData::ScriptRegistry* scriptedEvents;
    const LuaData::ScriptRegistry* merchants;

    // The registries compiled into the program from Content/Scripts.
    static SScriptRegistries Compiled();
    // The compiled base scripts and no script of any kind of object: a test sets the kinds it loads.
    static SScriptRegistries BaseOnly();
    // A registry without a script, kept for the whole run as the compiled ones are.
    static const LuaData::ScriptRegistry& Empty();
};

// Test support: the script side of the game without the game manager. Owns the VM, the twenty
// base objects and the twelve managers and loads them in the game's start-up order. Small on
// purpose; like the game manager it gives the statistics the managers they count.
class CScriptWorld : public IStatisticSources
{
public:
    explicit CScriptWorld(const SScriptRegistries& registries = SScriptRegistries::Compiled(),
                          const std::string& scriptsDirectory = "Resources/Scripts");

    // Creates the Lua state and loads every script: base scripts in their fixed order, the global
    // "LoadGameObject", then every kind of object script.
    void Load();

    // The player as the game manager wires it: given its inventory and the managers its items and
    // skills come from, made the owner of every item, and registered with the inventory below the
    // branch. The world lets go of the items when it is destroyed.
    void WirePlayer(CSaveDataInterface& branch);
    ~CScriptWorld();

    // Declared first so that it is destroyed last: the objects' tables live in its state.
    CLuaVM vm;
    CScriptsManager baseScripts;

    CLuaSaveDataObject saveDataObject;
    CGame game;
    CActor actor;
    CEnemy enemy;
    CPlace place;
    CLocation location;
    CItem item;
    CCombatSkill combatSkill;
    CEffect effect;
    CDialogue dialogue;
    CCharacter character;
    CAchievement achievement;
    CQuest quest;
    CScriptedEvent scriptedEvent;
    CMerchant merchantScript;
    CPlayer player;
    CEncounter encounter;
    CPlot plot;
    CInventory inventory;
    CStatisticData statisticData;

    CPlacesManager placesManager;
    CLocationsManager locationsManager;
    CEnemiesManager enemiesManager;
    CItemsManager itemsManager;
    CCombatSkillsManager combatSkillsManager;
    CEffectsManager effectsManager;
    CDialoguesManager dialoguesManager;
    CCharactersManager charactersManager;
    CAchievementsManager achievementsManager;
    CQuestsManager questsManager;
    CScriptedEventsManager scriptedEventsManager;
    CMerchantsManager merchantsManager;

    CLocationsManager* GetLocationsManager() override { return &locationsManager; }
    CItemsManager* GetItemsManager() override { return &itemsManager; }
    CCombatSkillsManager* GetCombatSkillsManager() override { return &combatSkillsManager; }
    CEffectsManager* GetEffectsManager() override { return &effectsManager; }

private:
    SScriptRegistries _registries;
    std::string _scriptsDirectory;
};

// A test's world over a script world of its own, loaded, with the scripts' list "Calls" empty and
// the Lua probes on its VM. As a base it is built before the test's members that point into the
// world, and destroyed after them: every script object's table lives in the world's state.
class CLoadedWorld
{
public:
    explicit CLoadedWorld(const SScriptRegistries& registries);

    void Run(const std::string& text);
    std::string Eval(const std::string& expression);
    // What the scripts noted in "Calls", joined by "; "; the list starts empty again.
    std::string TakeCalls();

    std::unique_ptr<CScriptWorld> world;
};

// A loaded world whose player is wired as the game wires him, below a test branch of that name.
class CWiredPlayerWorld : public CLoadedWorld
{
public:
    CWiredPlayerWorld(const SScriptRegistries& registries, const std::string& branchName);

    CPlayer& player = world->player;
    CTestSaveBranch branch;
};
