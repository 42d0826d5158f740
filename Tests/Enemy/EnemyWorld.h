#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "Events/EncounterEvents.h"
#include "Events/EventSystem.h"
#include "Game/Encounter/EncounterLog.h"
#include "Game/Encounter/Records.h"
#include "Game/Enemy.h"
#include "Support/LuaProbe.h"
#include "Support/ScriptWorld.h"

// Enemy scripts that each pin one behaviour. "Goblin" takes its attack from the global Choice and
// its loot from the global Loot, so a test sets both; its hooks note their calls through Note.
inline const LuaData::ScriptRegistry& FixtureEnemies()
{
    static const LuaData::ScriptRegistry enemies = {
        {"Bandit", "Bandit = Enemy:New({ Types = { 'Human' } })"},
        {"Blank", "Blank = Enemy:New({ })"},
        {"Goblin",
         "Goblin = Enemy:New({ Fortitude = 20, Defense = 5, Willpower = 10, LootDropChance = 100, Tier = 3, "
         "Ambusher = true, GUINode = 'GoblinNode', Types = { 'Human' }, PassiveSkills = { 'Thick', 'Sly' } }) "
         "function Goblin:AttackAction() return table.unpack(Choice) end "
         "function Goblin:EncounterStartAction() return table.unpack(Opening) end "
         "function Goblin:GetLootDrop() return table.unpack(Loot) end "
         "function Goblin:Backstab() Note('Backstab') self:DealFortitudeDamageDirect(4) end "
         "function Goblin:Bite() Note('Bite') end "
         "function Goblin:Gnaw() Note('Gnaw') end "
         "function Goblin:CheapShot() Note('CheapShot') end "
         "for _, hook in ipairs({ 'OnTurnStart', 'OnTurnEnd', 'OnOpponentTurnStart', 'OnOpponentTurnEnd' }) do "
         "Goblin[hook] = function(self) Note('script ' .. hook) end end"},
        {"Oddity", "Oddity = Enemy:New({ Types = { 'Nonsense' } })"},
        {"Wyrmling", "Wyrmling = Enemy:New({ Types = { 'Dragon', 'Wyrm' } })"},
    };
    return enemies;
}

inline const LuaData::ScriptRegistry& FixtureEnemyEffects()
{
    static const LuaData::ScriptRegistry effects = {
        {"Clumsy", "Clumsy = Effect:New({ }) function Clumsy:OnGetFizzleChance(chance) return chance + 100 end"},
        {"Logger",
         "Logger = Effect:New({ }) "
         "for _, hook in ipairs({ 'OnTurnStart', 'OnTurnEnd', 'OnOpponentTurnStart', 'OnOpponentTurnEnd' }) do "
         "Logger[hook] = function(self) Note('effect ' .. hook) end end "
         "function Logger:OnSkillUse(skill) Note('effect OnSkillUse ' .. skill) end "
         "function Logger:OnSkillUsed(skill, fizzled) Note('effect OnSkillUsed ' .. skill .. ' ' .. "
         "tostring(fizzled)) end"},
    };
    return effects;
}

inline const LuaData::ScriptRegistry& FixtureHeroes()
{
    static const LuaData::ScriptRegistry heroes = {
        {"Hero", "Hero = Actor:New({ Fortitude = 10, Defense = 10, Willpower = 10, Effects = { } })"},
    };
    return heroes;
}

inline CEventSystemBase* EncounterQueue()
{
    return CEventSystem<CEncounterEventSystem>::GetInstance();
}

// The encounter queue as text, one entry per event, such as "Set FizzleAnim fizzle.ogg 1; Show".
std::string DescribeEncounterQueue();
// A record list as text: kind, owner and action of each record, a container's children in braces.
std::string DescribeEnemyRecords(const CRecord* first);

// A fight without an encounter: the fixture enemies as the manager's templates, "CurrentEnemy"
// made from "Goblin" against the actor "Hero", both writing into one log with an open turn.
class CEnemyWorld : public CLoadedWorld
{
public:
    explicit CEnemyWorld(const char* templateName = "Goblin")
        : CLoadedWorld(Registries())
    {
        Run("function Note(what) Calls[#Calls + 1] = what end "
            "Choice = { '' } Opening = { '' } Loot = { }");

        hero.Init("Hero", &world->vm);
        hero.InitResourcesTable(&FixtureHeroes());
        hero.LoadFromResourcesTable();
        enemy.Init("CurrentEnemy", &world->vm);
        enemy.Instantiate(templateName);
        Run("CurrentEnemy.Effects = { }");
        for (CActor* actor : {static_cast<CActor*>(&hero), static_cast<CActor*>(&enemy)})
        {
            actor->SetEncounterLog(&log);
            actor->InitEffectsManager(&world->effectsManager);
        }
        hero.SetOpponent(&enemy);
        enemy.SetOpponent(&hero);

        EncounterQueue()->ClearQueue();
        log.TurnStart(templateName);
        std::srand(7);
    }

    ~CEnemyWorld()
    {
        EncounterQueue()->ClearQueue();
    }

    // Closes the open turn and opens another, so that Records shows only what follows.
    void NewTurn()
    {
        log.LockRecord();
        log.TurnStart(enemy.GetActorName());
    }

    std::string Records()
    {
        CTurnRecord* turn = log.GetLastTurn(0u);
        return turn ? DescribeEnemyRecords(turn->GetFirstChild()) : "no turn";
    }

    static SScriptRegistries Registries()
    {
        SScriptRegistries registries = SScriptRegistries::BaseOnly();
        registries.enemies = &FixtureEnemies();
        registries.effects = &FixtureEnemyEffects();
        return registries;
    }

    CEncounterLog log;
    CActor hero;
    CEnemy enemy;
};

// The value the next rand() gives after `seed`, so that a test can predict a roll.
inline int FirstDrawAfter(unsigned int seed)
{
    std::srand(seed);
    return std::rand();
}
