#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/Actor.h"
#include "Game/EffectInstance.h"
#include "Game/Encounter/EncounterLog.h"
#include "GUI/Widgets/StatsDisplay.h"
#include "Support/LuaProbe.h"
#include "Support/ScriptWorld.h"

// Effect scripts that each pin one behaviour. Hooks that matter to a test note their calls in the
// global "Calls" through Note, which the world defines.
inline const LuaData::ScriptRegistry& FixtureEffects()
{
    static const LuaData::ScriptRegistry effects = {
        {"Logger",
         "Logger = Effect:New({ MaxLevel = 3 }) "
         "for _, hook in ipairs({ 'OnCreate', 'OnAttach', 'OnDetach', 'OnStackAdded', 'OnStackRemoved', "
         "'OnEncounterStart', 'OnEncounterStarted', 'OnEncounterEnd', 'OnTurnStart', 'OnTurnEnd', "
         "'OnOpponentTurnStart', 'OnOpponentTurnEnd' }) do "
         "Logger[hook] = function(self) Note(self, hook) end end "
         "function Logger:OnSkillUse(skill) Note(self, 'OnSkillUse ' .. skill) end "
         "function Logger:OnSkillUsed(skill, fizzled) Note(self, 'OnSkillUsed ' .. skill .. ' ' .. "
         "tostring(fizzled)) end"},
        {"Quiet", "Quiet = Logger:New({ Silent = true, MaxLevel = 1 })"},
        {"Sharp", "Sharp = Effect:New({ }) function Sharp:OnDealFortitudeDamage(damage) return damage + 2 end"},
        {"Guard", "Guard = Effect:New({ }) function Guard:OnTakeFortitudeDamage(damage) return damage - 3 end"},
        {"Calm", "Calm = Effect:New({ })"},
        {"Clumsy", "Clumsy = Effect:New({ }) function Clumsy:OnGetFizzleChance(chance) return chance + 10 end"},
        {"Jinx", "Jinx = Effect:New({ }) function Jinx:OnOpponentGetFizzleChance(chance) return chance + 5 end"},
        {"Steady", "Steady = Effect:New({ }) "
                   "function Steady:OnGetFizzleChance(chance) return math.floor(chance / 2) end"},
        {"Brief", "Brief = Effect:New({ TurnsLifetime = 1 })"},
        {"Haunt", "Haunt = Effect:New({ OpponentTurnsLifetime = 1 })"},
        {"Haunt3", "Haunt3 = Effect:New({ OpponentTurnsLifetime = 3 })"},
        {"Lasting", "Lasting = Effect:New({ EncountersLifetime = 2 })"},
        {"TurnBound", "TurnBound = Effect:New({ TurnsLifetime = 2 })"},
        {"FightBound", "FightBound = Effect:New({ OpponentTurnsLifetime = 0 })"},
        {"Forever", "Forever = Effect:New({ })"},
        {"Mixed",
         "Mixed = Effect:New({ TurnsLifetime = 3, OpponentTurnsLifetime = 3, EncountersLifetime = 2, "
         "LocationsLifetime = 4 })"},
        {"SelfRemover",
         "SelfRemover = Effect:New({ TurnsLifetime = 0 }) "
         "function SelfRemover:OnTurnEnd() self.Owner:RemoveAllEffectStacks(self.Name) end "
         "function SelfRemover:OnDetach() Note(self, 'OnDetach') end"},
        {"Fragile",
         "Fragile = Effect:New({ }) "
         "function Fragile:OnTakeFortitudeDamage(damage) self.Owner:RemoveEffect(self.Name) return damage - 1 end"},
        {"Spawner", "Spawner = Effect:New({ }) function Spawner:OnTurnStart() self.Owner:PushEffect('Logger', 1) end"},
        {"Formidable", "Formidable = Effect:New({ })"},
        {"FormidableLock", "FormidableLock = Effect:New({ })"},
        {"FormidableEffect", "FormidableEffect = Effect:New({ })"},
        {"NoWillpowerEffect", "NoWillpowerEffect = Effect:New({ })"},
        {"UndersceptreEffect", "UndersceptreEffect = Effect:New({ })"},
        {"FortitudeExhaustion",
         "FortitudeExhaustion = Effect:New({ }) "
         "function FortitudeExhaustion:OnEncounterEnd() "
         "self.Owner:SubFortitude(2 * self.Owner:GetEffectStackCount(self.Name)) end"},
    };
    return effects;
}

// Actor scripts: two fighters and one with sloppy stat fields.
inline const LuaData::ScriptRegistry& FixtureActors()
{
    static const LuaData::ScriptRegistry actors = {
        {"Hero",
         "Hero = Actor:New({ Fortitude = 10, Defense = 10, Willpower = 10, FortitudeDamage = 2, DefenseDamage = 2, "
         "WillpowerDamage = 3, FizzleChance = 3, Luck = 4, Effects = { } })"},
        {"Brute", "Brute = Actor:New({ Fortitude = 30, Defense = 30, Willpower = 30, Effects = { } })"},
        {"Sloppy", "Sloppy = Actor:New({ Fortitude = 20.0, Defense = '3', Willpower = 7 })"},
    };
    return actors;
}

// Stands in for a stats display: what it was asked to do, one text per call.
class CRecordingStatsDisplay : public IStatsDisplay
{
public:
    void SetValue(int value, const std::string& stat) override { calls.push_back(stat + " " + std::to_string(value)); }
    void RefreshFormidable() override { calls.push_back("Refresh"); }
    void AddProtection(EStat stat) override { calls.push_back("+" + std::to_string(stat)); }
    void RemoveProtection(EStat stat) override { calls.push_back("-" + std::to_string(stat)); }

    std::vector<std::string> calls;
};

// A fight without an encounter: the hero "Hero" (loaded from its script) against "Foe", an
// instance of the template "Brute", sharing one combat log in which a turn "Test" is open, with
// the fixture effects and a recording stats display bound to the hero.
class CActorWorld : public CLoadedWorld
{
public:
    CActorWorld()
        : CLoadedWorld(Registries())
    {
        Run("function Note(self, what) "
            "local owner = self.Owner == Hero and 'Hero' or (self.Owner == Foe and 'Foe' or '?') "
            "Calls[#Calls + 1] = owner .. ':' .. what .. ' ' .. self.Name .. ' ' .. tostring(self.Level) end");

        Load(brute, "Brute");
        Load(hero, "Hero");
        foe.Init("Foe", &world->vm);
        foe.Instantiate("Brute");
        // An instance would share its template's list otherwise; the encounter does the same.
        Run("Foe.Effects = { }");

        for (CActor* actor : {&hero, &foe})
        {
            actor->SetEncounterLog(&log);
            actor->InitEffectsManager(&world->effectsManager);
        }
        hero.SetOpponent(&foe);
        foe.SetOpponent(&hero);

        hero.SetStatsWidget(&_display);

        log.TurnStart("Test");
    }

    void Load(CActor& actor, const char* name)
    {
        actor.Init(name, &world->vm);
        actor.InitResourcesTable(&FixtureActors());
        actor.LoadFromResourcesTable();
    }

    std::string TakeWidgetCalls()
    {
        std::string joined;
        for (const std::string& call : _display.calls)
            joined += (joined.empty() ? "" : "; ") + call;
        _display.calls.clear();
        return joined;
    }

    // Closes the open turn and opens another, so that Records shows only what follows.
    void NewTurn(const std::string& owner = "Test")
    {
        log.LockRecord();
        log.TurnStart(owner);
    }

    // The records of the latest turn, in the form described at DescribeRecords.
    std::string Records();

    static SScriptRegistries Registries()
    {
        SScriptRegistries registries = SScriptRegistries::BaseOnly();
        registries.effects = &FixtureEffects();
        return registries;
    }

    CEncounterLog log;
    CActor brute;
    CActor hero;
    CActor foe;

private:
    CRecordingStatsDisplay _display;
};

// A record list as text: each record's kind and payload fields separated by spaces, a container's
// children in braces after it, such as "Damage Hero Fortitude 7 { Effect Hero Sharp { } }".
std::string DescribeRecords(const CRecord* first);
