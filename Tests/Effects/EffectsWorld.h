#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Support/LuaProbe.h"
#include "Support/ScriptWorld.h"

// Runs `action` and returns what it printed on standard output.
template <typename TAction>
std::string CaptureOutput(TAction action)
{
    std::fflush(stdout);
    testing::internal::CaptureStdout();
    action();
    std::fflush(stdout);
    return testing::internal::GetCapturedStdout();
}

// A script world with the compiled base scripts and small effect and combat-skill registries of
// the test's own; every other kind of script is left out. Scripts record what they are called
// with in the global table "Calls" (one text per call).
class CEffectsWorld
{
public:
    // The registries must outlive the world: its objects keep pointing at them.
    CEffectsWorld(const LuaData::ScriptRegistry& effects,
                  const LuaData::ScriptRegistry& combatSkills = SScriptRegistries::Empty())
    {
        SScriptRegistries registries = SScriptRegistries::BaseOnly();
        registries.effects = &effects;
        registries.combatSkills = &combatSkills;
        world = std::make_unique<CScriptWorld>(registries);
        loadOutput = CaptureOutput([this] { world->Load(); });
        Run("Calls = { }");
    }

    void Run(const char* text) { LuaProbe::Run(world->vm, text); }

    std::string Eval(const std::string& expression) { return LuaProbe::Eval(world->vm, expression); }

    std::string TakeCalls() { return LuaProbe::TakeCalls(world->vm); }

    int StackTop() { return lua_gettop(world->vm.GetState()); }

    std::unique_ptr<CScriptWorld> world;
    // What loading printed: one "LuaVM error" line per failing script.
    std::string loadOutput;
};

// Effect scripts of every shape the program reads: full and default fields, wrongly typed fields,
// a failing script, hidden and free skills, and hooks that record self and their arguments.
inline const LuaData::ScriptRegistry& EffectFixtureEffects()
{
    static const LuaData::ScriptRegistry effects = {
        {"Stupor",
         "Stupor = Effect:New({ MaxLevel = 5, TurnsLifetime = 2, OpponentTurnsLifetime = 3, EncountersLifetime = 1, "
         "LocationsLifetime = 4, Silent = true, Icon = 'stupor.png' }) "
         "local function Record(text) Calls[#Calls + 1] = text end "
         "function Stupor:OnCreate() Record('OnCreate ' .. self.Name .. ' L' .. self.Level .. ' owner ' .. "
         "tostring(self.Owner == Player)) end "
         "function Stupor:OnDealDefenseDamage(damage) Record('OnDealDefenseDamage ' .. damage) "
         "return damage + self.Level end "
         "function Stupor:OnGetFizzleChance(chance) return chance * 2 end "
         "function Stupor:OnTakeWillpowerDamage(damage) return damage / 2 end "
         "function Stupor:OnSkillUsed(skill, fizzled) Record('OnSkillUsed ' .. self.Name .. ' ' .. skill .. ' ' .. "
         "tostring(fizzled)) end "
         "function Stupor:OnDamageCheckStart(skill) Record('OnDamageCheckStart ' .. skill) end "
         "function Stupor:OnTurnEnd() Record('OnTurnEnd ' .. self:GetLevel()) end "
         "function Stupor:GetPassiveEffectValue(level) return 'x' .. level end"},
        {"Vengeance", "Vengeance = Effect:New({ MaxLevel = 3, Free = true })"},
        {"Mark", "Mark = Effect:New({ Hidden = true, MaxLevel = 2, Free = true })"},
        {"Plain", "Plain = Effect:New({ })"},
        {"Sloppy", "Sloppy = Effect:New({ MaxLevel = 3.0, TurnsLifetime = '2', Hidden = 1, Icon = 7 })"},
        {"Null", "Null = Effect:New({ MaxLevel = 0 })"},
        {"Broken", "Broken = Effect:New({ MaxLevel = 4 }) error('broken on purpose')"},
    };
    return effects;
}


// The names of the functions a prototype text defines on `scriptClass`, in order.
inline std::vector<std::string> DefinedFunctions(const std::string& text, const std::string& scriptClass)
{
    std::vector<std::string> names;
    const std::string prefix = "function " + scriptClass + ":";
    for (size_t at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at + 1))
    {
        const size_t start = at + prefix.size();
        names.push_back(text.substr(start, text.find('(', start) - start));
    }
    return names;
}
