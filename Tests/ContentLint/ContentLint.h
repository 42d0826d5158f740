#pragma once

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "Support/EncounterWorld.h"
#include "Scripting/LuaDataSource.h"

// The content lint: rules every finished content script is held to. A script still marked as a
// placeholder (its opening lines hold "-- Placeholder") is left out of every rule, so each writer's
// scripts are checked as soon as they are written; the report test prints how many remain.
namespace ContentLint
{
// True while a script still holds the placeholder mark in its opening lines (after an optional
// LoadGameObject line).
bool IsPlaceholder(const std::string& text);

// The keys of a registry whose scripts are finished, in key order.
std::vector<std::string> FinishedKeys(const LuaData::ScriptRegistry& registry);

// Every registry by the name the lint reports it under.
const std::map<std::string, const LuaData::ScriptRegistry*>& NamedRegistries();

// A file of the Content folder as it stands (the path below Content/), empty when it cannot be read.
std::string ContentFile(const std::string& path);
// How Content/Assets.manifest makes a resource below Assets/1920x1080/ ("Characters/Figures/A.png"):
// its source, file and conversion, cut by tabs; empty when no line makes it.
std::string AssetMaking(const std::string& resource);
// The picture a resource is made from, whatever its conversion: its source and file, cut by a tab.
std::string AssetPicture(const std::string& resource);
// The game's text table, the file's CSV as it stands.
const std::string& TextTable();
// The keys of the text table with a non-empty English text.
const std::set<std::string>& EnglishKeys();
// The English text of a key, empty when the table has none.
std::string EnglishText(const std::string& key);
// The keys whose note still marks their text as a placeholder, to be written with the content.
const std::set<std::string>& PlaceholderKeys();
// The rows of a text table in the file's CSV, each as its cells (key, note, then one text per
// language in the header's order).
std::vector<std::vector<std::string>> TableRows(const std::string& table);
// The keys that stand in more than one row of a text table, in key order, each with its count.
std::vector<std::string> RepeatedKeys(const std::string& table);

// A failure line per finished script of the registry for which `check` answers with a message.
template <typename Check>
std::vector<std::string> Collect(const LuaData::ScriptRegistry& registry, Check check)
{
    std::vector<std::string> failures;
    for (const std::string& key : FinishedKeys(registry))
    {
        std::string message = check(key, registry.at(key));
        if (!message.empty())
            failures.push_back(key + ": " + message);
    }
    return failures;
}

std::string Join(const std::vector<std::string>& lines);

// The lint's own probes, added to the game's scripts: a target that neither attacks nor reacts,
// with deep pools, a brute that strikes 6 Fortitude every turn, and a skill that wears Fortitude
// and Willpower down by one point a turn, so a fight against any enemy lasts long enough to see
// what it does; a skill that breaks 2 Defense, one always offered first and an enemy that seals a
// skill once, for the effects enemies lay; and faulty probes (an enemy, two skills, an effect) the
// lint's own tests catch.
const LuaData::ScriptRegistry& EnemiesWithProbe();
const LuaData::ScriptRegistry& SkillsWithProbe();
// A charm of Willpower, for the effects that concern item bonuses.
const LuaData::ScriptRegistry& ItemsWithProbe();
const LuaData::ScriptRegistry& EffectsWithProbe();
SScriptRegistries LintRegistries();
} // namespace ContentLint

// Fights against the game's own skills, effects, items and enemies, on the running stage, with the
// story past its end so no story rule takes part.
class ContentLintFights : public InterfaceFixture
{
public:
    // What the probes noted with LintNote since it was last cleared.
    static std::string& Notes();

protected:
    void SetUp() override;
    void TearDown() override;

    // Starts a fight with a deck of ten copies of one skill and the pools rested; false when the
    // fight does not reach the player's turn.
    bool StartAgainst(const std::string& enemy, const std::string& skill);
    // Ends the running fight at once and takes away what it left on the queues.
    void EndFight();
    // The three pools of a fighter ("Player" or "CurrentEnemy").
    std::vector<int> Pools(const std::string& fighter);
    // What a preview must leave alone, as one text: both fighters' pools, effects with their stacks
    // and fields, and what the log tells of them; the fields of the encounter and the offered
    // skills; and the events waiting on the encounter queue.
    std::string FightState();


    CEncounterWorld* world = nullptr;
};
