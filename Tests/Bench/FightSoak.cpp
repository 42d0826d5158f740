// The fight soak: seeded fights of the hero, with the kit a player has at each world tier, against
// the foes of that tier and of the two tiers above, played by a plain sensible chooser, and the
// story's fights where their scripts are written. Prints win rates, player turns per fight and
// the damage dealt and taken per turn. A foe whose script is not written yet is stood in for by the
// content guide's regular numbers of its tier. No figure is asserted: the table is for tuning.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "Bench/Stage.h"
#include "Encounter/EncounterWorld.h"

namespace
{
// The guide's regular foe of tier t: Fortitude 6 + 4t, Defense t + 1, Willpower 4 + 2t, about
// 2 + t damage a turn, most of it at Fortitude, fizzling one time in ten.
const LuaData::ScriptRegistry& EnemiesWithStandIns()
{
    static const LuaData::ScriptRegistry enemies = [] {
        std::vector<std::pair<std::string, std::string>> foes = {
            {"SoakFoe", "SoakFoe = Enemy:New({ }) "
                        "function SoakFoe:AttackAction() if math.random(100) <= 70 then return 'Hack', 10 end "
                        "return 'Chill', 10 end "
                        "function SoakFoe:Hack() self:DealFortitudeRandomDamage(self.Tier + 1, self.Tier + 4) end "
                        "function SoakFoe:Chill() self:DealWillpowerRandomDamage(self.Tier, self.Tier + 3) end"}};
        for (int t = 1; t <= 8; ++t)
        {
            const std::string name = "SoakFoeTier" + std::to_string(t);
            foes.push_back({name, "LoadGameObject('SoakFoe') " + name + " = SoakFoe:New({ Tier = " +
                                      std::to_string(t) + ", Fortitude = " + std::to_string(6 + 4 * t) +
                                      ", Defense = " + std::to_string(t + 1) + ", Willpower = " +
                                      std::to_string(4 + 2 * t) + " })"});
        }
        return CEncounterWorld::WithScripts(LuaData::_enemies, foes);
    }();
    return enemies;
}

SScriptRegistries SoakRegistries()
{
    SScriptRegistries registries = CEncounterWorld::FightingRegistries();
    registries.enemies = &EnemiesWithStandIns();
    return registries;
}

// The kit of one world tier (the guide's table of the hero by world tier).
struct SKit
{
    int tier;
    int fortitude, defense, willpower, fortitudeDamage, willpowerDamage;
    std::vector<std::string> deck;
    std::vector<std::pair<std::string, int>> passives;
};

const std::vector<SKit>& Kits()
{
    static const std::vector<SKit> kits = {
        {1, 20, 3, 12, 0, 0,
         {"Furor", "Furor", "Furor", "Doom", "Doom", "Doom", "WildSwing", "WildSwing", "CalledShot", "Energize"},
         {}},
        {2, 23, 4, 13, 1, 0,
         {"Furor", "Furor", "Doom", "Doom", "WildSwing", "Bite", "InnerChill", "CalledShot", "Energize",
          "BalefulStrike"},
         {}},
        {3, 26, 5, 14, 1, 1,
         {"Furor", "Furor", "Doom", "Doom", "BalefulStrike", "Bite", "InvadeMind", "Overpower", "Energize",
          "Bulwark"},
         {{"Meditation", 1}}},
        {4, 30, 6, 16, 2, 1,
         {"Furor", "Doom", "Doom", "BalefulStrike", "Spellbomb", "ResplendentBlow", "Overpower", "InvadeMind",
          "Bulwark", "Insight"},
         {{"Meditation", 1}, {"Tenacity", 1}}},
        {5, 34, 7, 18, 2, 2,
         {"GreaterFuror", "Furor", "Doom", "Doom", "Spellbomb", "ResplendentBlow", "Overpower", "ExploitWeakness",
          "ProtectiveSphere", "Insight"},
         {{"Meditation", 2}, {"Tenacity", 2}, {"Sorcery", 1}}},
        {6, 38, 8, 20, 3, 2,
         {"GreaterFuror", "Furor", "Doom", "Spellbomb", "Spellbomb", "ResplendentBlow", "Overpower",
          "ExploitWeakness", "ProtectiveSphere", "PrimalSpirit"},
         {{"Meditation", 2}, {"Tenacity", 2}, {"Vengeance", 2}}},
    };
    return kits;
}

// What each skill costs the hero, Fortitude and Willpower, as the guide's table of skills says;
// the chooser never pays with the last point of a pool.
const std::map<std::string, std::pair<int, int>>& Costs()
{
    static const std::map<std::string, std::pair<int, int>> costs = {
        {"Doom", {0, 2}},          {"Furor", {2, 0}},        {"GreaterFuror", {3, 0}},   {"Bite", {1, 0}},
        {"Bleed", {0, 1}},         {"BalefulStrike", {0, 2}}, {"ExploitWeakness", {0, 1}}, {"Overpower", {2, 0}},
        {"ResplendentBlow", {0, 2}}, {"ShapeshiftersTalon", {0, 1}}, {"Spellbomb", {0, 3}}, {"InvadeMind", {0, 2}},
        {"InnerChill", {0, 1}},    {"AlchemicalCloud", {1, 0}}, {"Vitriol", {0, 2}},      {"Insight", {0, 1}},
        {"PrimalSpirit", {0, 2}},  {"Soulshield", {0, 1}},    {"ProtectiveSphere", {0, 3}}, {"Emberguard", {0, 1}},
        {"ManaBlast", {0, 1}},
    };
    return costs;
}

struct SResult
{
    int fights = 0, wins = 0, playerTurns = 0, intervals = 0, dealt = 0, taken = 0;
};

class CSoak
{
public:
    CSoak() : _world(SoakRegistries())
    {
        // Past the story's end: no chapter's rule reacts to these fights.
        _world.world->plot.SetChapter(8);
    }

    // Puts the kit on the hero: its pools and damage as item bonuses, its deck and its passives.
    void Wear(const SKit& kit)
    {
        TakeOff();
        _bonus = {kit.fortitude - 20, kit.defense - 1, kit.willpower - 12, kit.fortitudeDamage, kit.willpowerDamage};
        Apply("Apply");
        _world.SetDeck(kit.deck);
        for (const auto& passive : kit.passives)
            _world.Run("Player:PushEffect('" + passive.first + "', " + std::to_string(passive.second) + ")");
        _passives = kit.passives;
    }

    void TakeOff()
    {
        Apply("Remove");
        _bonus = {0, 0, 0, 0, 0};
        for (const auto& passive : _passives)
            _world.Run("Player:RemoveAllEffectStacks('" + passive.first + "')");
        _passives.clear();
    }

    // Each fight starts rested, as the game's rest between fights would give. Dealt is what the
    // foe's pools lost from one turn of the hero to the next (the last blow as its preview said),
    // taken what the hero's pools lost in between, the costs of the hero's own skills left out.
    SResult Play(const std::vector<std::string>& foes, int fights, unsigned int firstSeed)
    {
        SResult result;
        for (int fight = 0; fight < fights; ++fight)
        {
            const unsigned int seed = firstSeed + static_cast<unsigned int>(fight);
            std::srand(seed);
            _world.Run("math.randomseed(" + std::to_string(seed) + ") Player:ClearFortitudeModifiers() "
                       "Player:ClearDefenseModifiers() Player:ClearWillpowerModifiers()");
            _world.StartFight(foes);
            _turns = 0;
            int foeBefore = -1, heroBefore = -1;
            bool ended = false;
            for (int turn = 0; turn < 60; ++turn)
            {
                if (!_world.Settle())
                    break;
                if (!_world.encounter.IsActive())
                {
                    ended = true;
                    result.dealt += _chosenDamage;
                    break;
                }
                const int foeNow = Total("CurrentEnemy");
                const int heroNow = Total("Player");
                if (foeBefore >= 0)
                {
                    result.dealt += std::max(foeBefore - foeNow, 0);
                    result.taken += std::max(heroBefore - heroNow - _chosenCost, 0);
                    result.intervals += 1;
                }
                foeBefore = foeNow;
                heroBefore = heroNow;
                _world.Use(Choose());
                result.playerTurns += 1;
            }
            result.fights += 1;
            result.wins += ended && !_world.world->player.Defeated() ? 1 : 0;
            if (_world.encounter.IsActive())
                _world.encounter.Stop();
            _world.TakeFoundItems();
            CEncounterWorld::DropWaitingNumbers();
            CEncounterWorld::ClearQueues();
        }
        return result;
    }

    CEncounterWorld& World() { return _world; }

private:
    int Value(const std::string& expression) { return std::atoi(_world.Eval(expression).c_str()); }

    int Total(const std::string& fighter)
    {
        return Value(fighter + ":GetFortitude() + " + fighter + ":GetDefense() + " + fighter + ":GetWillpower()");
    }

    void Apply(const std::string& how)
    {
        static const char* const stats[] = {"Fortitude", "Defense", "Willpower", "FortitudeDamage", "WillpowerDamage"};
        for (size_t i = 0; i < _bonus.size(); ++i)
            _world.Run("Player:" + how + stats[i] + "Bonus(" + std::to_string(_bonus[i]) + ")");
    }

    // The offered skill a sensible player takes: a blow that ends the fight if one is there,
    // else the one that wears the foe's weakest pools down the most for what it costs, with
    // wards and heals when the hero is hurt; never one whose cost would fell the hero.
    int Choose()
    {
        _chosenDamage = 0;
        _chosenCost = 0;
        const int foe[] = {Value("CurrentEnemy:GetFortitude()"), Value("CurrentEnemy:GetDefense()"),
                           Value("CurrentEnemy:GetWillpower()")};
        const int hero[] = {Value("Player:GetFortitude()"), Value("Player:GetDefense()"), Value("Player:GetWillpower()")};
        const int heroFull = Value("Player:GetBaseFortitude()");
        const int willFull = Value("Player:GetBaseWillpower()");
        const bool hurt = hero[0] * 5 < heroFull * 3;
        int best = -1;
        double bestScore = -1e9;
        for (int slot = 0; slot < 3; ++slot)
        {
            const std::string skill = _world.encounter.GetPlayerSkill(slot);
            if (skill.empty() || !_world.encounter.IsPlayerSkillAvailable(skill))
                continue;
            const auto cost = Costs().count(skill) ? Costs().at(skill) : std::make_pair(0, 0);
            if (cost.first >= hero[0] || cost.second >= hero[2])
                continue;
            SCombatSkillTest test;
            _world.encounter.TestCombatSkill(slot, test);
            const int damage[] = {test.FortitudeDamage, test.DefenseDamage, test.WillpowerDamage};
            const double sure = 1.0 - test.FizzleChance / 100.0;
            double score = 0.0;
            bool kills = false;
            for (int pool = 0; pool < 3; ++pool)
            {
                if (foe[pool] <= 0)
                    continue;
                kills = kills || damage[pool] >= foe[pool];
                score += static_cast<double>(damage[pool]) / foe[pool];
            }
            if (kills)
                score += 10.0;
            if (skill == "Energize" || skill == "ResplendentBlow")
                score += 0.5 * (heroFull - hero[0]) / heroFull + 0.3 * (willFull - hero[2]) / willFull;
            if ((skill == "Bulwark" || skill == "ProtectiveSphere" || skill == "Soulshield") && hurt)
                score += 0.35;
            if ((skill == "Insight" || skill == "PrimalSpirit") && _turns < 2)
                score += 0.3;
            if (skill == "Bleed" || skill == "Bite")
                score += 4.0 / (foe[0] + 1);
            score = score * sure - 0.5 * cost.first / hero[0] - 0.3 * cost.second / hero[2];
            if (score > bestScore)
            {
                bestScore = score;
                best = slot;
                _chosenDamage = damage[0] + damage[1] + damage[2];
                _chosenCost = cost.first + cost.second;
            }
        }
        ++_turns;
        return best < 0 ? _world.ChooseSlot({}) : best;
    }

    CEncounterWorld _world;
    std::vector<int> _bonus = {0, 0, 0, 0, 0};
    std::vector<std::pair<std::string, int>> _passives;
    int _turns = 0, _chosenDamage = 0, _chosenCost = 0;
};
} // namespace

int main()
{
    SStage stage;
    CSoak soak;
    const int fights = 200;
    std::string table;
    char line[160];
    std::snprintf(line, sizeof(line), "%-6s %-16s %7s %6s %6s %11s %11s\n", "world", "foe", "fights", "won %",
                  "turns", "dealt/turn", "taken/turn");
    table += line;
    for (const SKit& kit : Kits())
    {
        soak.Wear(kit);
        for (int foeTier = kit.tier; foeTier <= kit.tier + 2; ++foeTier)
        {
            const std::string foe = "SoakFoeTier" + std::to_string(foeTier);
            const SResult r = soak.Play({foe}, fights, 1000u * static_cast<unsigned int>(kit.tier) + 100u * foeTier);
            std::snprintf(line, sizeof(line), "%-6d %-16s %7d %6.0f %6.1f %11.1f %11.1f\n", kit.tier, foe.c_str(),
                          r.fights, 100.0 * r.wins / r.fights, static_cast<double>(r.playerTurns) / r.fights,
                          static_cast<double>(r.dealt) / std::max(r.playerTurns, 1),
                          static_cast<double>(r.taken) / std::max(r.intervals, 1));
            table += line;
        }
    }
    soak.TakeOff();
    std::printf("\nFight soak (%d seeded fights a row; the foes are the guide's regular numbers of their tier)\n%s",
                fights, table.c_str());
    return 0;
}
