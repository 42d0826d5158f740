// The fight soak: seeded fights with the game's own skills, effects, items and enemies, played by a
// sensible player who reads the previews of the offered skills. Prints, for the story's fights and
// for each world tier's kit against the foes of that tier and of the two above, the win rate, the
// player turns per fight and the damage each side deals per turn. A tier without a finished regular
// enemy is met by a stand-in with the content guide's regular numbers of that tier; the table says
// which. Nothing here asserts a rate; the content guide states the targets. An argument plays only
// the rows whose label holds it.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>

#include <fcntl.h>
#include <unistd.h>

#include "Bench/BenchStage.h"
#include "Support/EncounterWorld.h"

namespace
{
// The guide's regular enemy of each tier: its pools and the ranges of its blows at Fortitude and
// at Willpower, both ends included.
struct SRegularFoe
{
    int fortitude, defense, willpower, hackLow, hackHigh, chillLow, chillHigh;
};

const SRegularFoe RegularFoes[] = {
    {22, 2, 12, 5, 6, 3, 3},   {24, 3, 14, 6, 7, 3, 4},   {26, 3, 16, 7, 8, 4, 5},   {28, 4, 18, 8, 9, 5, 5},
    {30, 4, 20, 9, 10, 5, 6},  {32, 5, 22, 10, 11, 6, 7}, {34, 5, 24, 11, 12, 7, 7}, {36, 6, 26, 12, 13, 7, 8},
};

std::string StandIn(int tier) { return "SoakFoeTier" + std::to_string(tier); }

// The game's enemies with the stand-ins added (most blows at Fortitude, one in ten fizzling), and a
// foe that never strikes, against which the soak reads what each skill costs.
const LuaData::ScriptRegistry& EnemiesWithStandIns()
{
    static const LuaData::ScriptRegistry enemies = [] {
        std::vector<std::pair<std::string, std::string>> foes = {
            {"SoakDummy", "SoakDummy = Enemy:New({ Fortitude = 500, Defense = 500, Willpower = 500 })"},
            {"SoakFoe", "SoakFoe = Enemy:New({ }) "
                        "function SoakFoe:AttackAction() if math.random(100) <= 70 then return 'Hack', 10 end "
                        "return 'Chill', 10 end "
                        "function SoakFoe:Hack() self:DealFortitudeRandomDamage(self.HackLow, self.HackHigh + 1) end "
                        "function SoakFoe:Chill() self:DealWillpowerRandomDamage(self.ChillLow, self.ChillHigh + 1) end"}};
        for (int tier = 1; tier <= 8; ++tier)
        {
            const SRegularFoe& f = RegularFoes[tier - 1];
            const std::string name = StandIn(tier);
            foes.push_back({name, "LoadGameObject('SoakFoe') " + name + " = SoakFoe:New({ Tier = " +
                                      std::to_string(tier) + ", Fortitude = " + std::to_string(f.fortitude) +
                                      ", Defense = " + std::to_string(f.defense) +
                                      ", Willpower = " + std::to_string(f.willpower) +
                                      ", HackLow = " + std::to_string(f.hackLow) +
                                      ", HackHigh = " + std::to_string(f.hackHigh) +
                                      ", ChillLow = " + std::to_string(f.chillLow) +
                                      ", ChillHigh = " + std::to_string(f.chillHigh) + " })"});
        }
        return CEncounterWorld::WithScripts(LuaData::_enemies, foes);
    }();
    return enemies;
}

SScriptRegistries SoakRegistries()
{
    SScriptRegistries registries = CEncounterWorld::FightRegistries();
    registries.enemies = &EnemiesWithStandIns();
    return registries;
}

// What a player carries into a fight: the deck, the worn items, the effects held for the fight
// (passive skills at their level, Vavizovu's care) and, for a world tier's kit, the guide's numbers
// of the hero at that tier. Where the items fall short of those numbers, stat bonuses stand in for
// the equipment and free skills not written yet; an item that gives more keeps its due.
struct SKit
{
    const char* name;
    std::vector<std::string> deck;
    std::vector<std::string> items; // equipped in order: garb, weapon, accessory (empty: none)
    std::vector<std::pair<std::string, int>> effects;
    int fortitude, defense, willpower, fortitudeDamage, willpowerDamage; // all 0: no stand-ins
};

const std::vector<std::string> Opening = {"SteadyBlow", "SteadyBlow", "ManaBlast", "MimicShot", "MimicShot"};
const std::vector<std::string> TutorialTen = {"SteadyBlow", "SteadyBlow", "ManaBlast", "MimicShot", "MimicShot",
                                              "Doom",       "Doom",       "Furor",     "Furor",     "ManaBlast"};
const std::vector<std::string> Worn = {"OldBrigandine", "BatteredSword", ""};
const std::vector<std::string> BuiltDeck = {"ManaBlast", "ManaBlast", "MimicShot", "MimicShot", "Spellbomb",
                                            "Spellbomb", "GreaterFuror", "Furor",     "Furor",     "ResplendentBlow"};

const SKit Kits[] = {
    {"tutorial", Opening, {"OldBrigandine", "", ""}, {}, 0, 0, 0, 0, 0},
    {"lich", TutorialTen, {"OldBrigandine", "", ""}, {{"VavizovuRestorationEffect", 1}}, 0, 0, 0, 0, 0},
    {"lich alone", TutorialTen, {"OldBrigandine", "", ""}, {}, 0, 0, 0, 0, 0},
    {"chapter 1", TutorialTen, Worn, {}, 0, 0, 0, 0, 0},
    {"Aeternus", TutorialTen, {"OldBrigandine", "Aeternus", ""}, {}, 0, 0, 0, 0, 0},
    // The deck a player has built by the end of chapter 1: the tutorial's blows, the Furor it taught,
    // and a dagger's opener that an echo repeats.
    {"chapter 1 built",
     {"Backstab", "Furor", "Furor", "MimicShot", "MimicShot", "SteadyBlow", "SteadyBlow", "SteadyBlow", "ManaBlast",
      "ManaBlast"},
     {"OldBrigandine", "Aeternus", "SilverRing"},
     {},
     0, 0, 0, 0, 0},
    {"tier 1",
     {"Furor", "Furor", "Furor", "Doom", "Doom", "Doom", "WildSwing", "WildSwing", "CalledShot", "Energize"},
     Worn,
     {},
     20, 3, 12, 0, 0},
    {"tier 2",
     {"Furor", "Furor", "Doom", "Doom", "WildSwing", "Bite", "InnerChill", "CalledShot", "Energize", "BalefulStrike"},
     {"Brigandine", "Longsword", "PlainRing"},
     {},
     23, 4, 13, 1, 0},
    {"tier 3",
     {"Furor", "Furor", "Doom", "Doom", "BalefulStrike", "Bite", "InvadeMind", "Overpower", "Energize", "Bulwark"},
     {"SellswordsAttire", "ChampionSword", "AmethystPendant"},
     {{"Meditation", 1}},
     26, 5, 14, 1, 1},
    {"tier 4",
     {"Furor", "Doom", "Doom", "BalefulStrike", "Spellbomb", "ResplendentBlow", "Overpower", "InvadeMind", "Bulwark",
      "Insight"},
     {"GreyKnightTabard", "TruestrikeBlade", "EnchantedVineBracelet"},
     {{"Meditation", 1}, {"Tenacity", 1}},
     30, 6, 16, 2, 1},
    {"tier 5",
     {"GreaterFuror", "Furor", "Doom", "Doom", "Spellbomb", "ResplendentBlow", "Overpower", "ExploitWeakness",
      "ProtectiveSphere", "Insight"},
     {"AssassinsGarb", "Stalwart", "GoodHealthPendant"},
     {{"Meditation", 2}, {"Tenacity", 2}, {"Sorcery", 1}},
     34, 7, 18, 2, 2},
    {"tier 6",
     {"GreaterFuror", "Furor", "Doom", "Spellbomb", "Spellbomb", "ResplendentBlow", "Overpower", "ExploitWeakness",
      "ProtectiveSphere", "PrimalSpirit"},
     {"SanguineFurs", "DragonbloodSword", "FontOfTheDepths"},
     {{"Meditation", 2}, {"Tenacity", 2}, {"Vengeance", 2}},
     38, 8, 20, 3, 2},
    // A hero who has kept the deck of the tutorial to the end and grown only by his finds: the
    // ring-2 gear, passive and free skills the play-through bot carries into chapter 7.
    {"opening deck",
     {"SteadyBlow", "SteadyBlow", "SteadyBlow", "ManaBlast", "ManaBlast", "ManaBlast", "MimicShot", "MimicShot", "Doom",
      "Doom"},
     {"SanguineFurs", "Stalwart", "GoodHealthPendant"},
     {{"ArmorMaster", 2}, {"Celerity", 1}, {"Fortitude", 5}, {"Willpower", 5}, {"Luck", 5}},
     0, 0, 0, 0, 0},
    // The deck the play-through bot builds once it has learned the river country's blows, with the
    // tier-5 hero's numbers, and with those of a hero it took to the last fight.
    {"built, tier 5", BuiltDeck, {"AssassinsGarb", "Stalwart", "GoodHealthPendant"},
     {{"Meditation", 2}, {"Tenacity", 2}, {"Sorcery", 1}}, 34, 7, 18, 2, 2},
    // A hero of the same climb who bought Fortitude with his Willpower: the bot's road on a seed
    // where the siege's spells took the mind before the hero's blows took the foe.
    {"built, mind-poor",
     {"Backstab", "GreaterFuror", "ManaBlast", "ManaBlast", "MimicShot", "MimicShot", "Furor", "Furor", "Spellbomb",
      "ResplendentBlow"},
     {"SanguineFurs", "Stalwart", "GoodHealthPendant"},
     {},
     39, 5, 15, 0, 0},
    {"built, chapter 7", BuiltDeck, {"SanguineFurs", "ElderStave", "SilvergleamDefender"},
     {{"Willpower", 1}, {"Sorcery", 1}, {"Fortitude", 1}, {"Tenacity", 1}, {"Celerity", 1}, {"Luck", 1}},
     37, 7, 16, 2, 5},
};

const SKit& Kit(const std::string& name)
{
    for (const SKit& kit : Kits)
        if (kit.name == name)
            return kit;
    std::abort();
}

// The story's own fights, each with the kit the player has at that step (the world tier of its
// ring: 4 on the sanctuary road of chapter 3, 5 on the river of chapter 4, 6 from the climb to the
// high Wastes on), the exhaustion it carries in (one stack per fight since the last rest) and how
// many seeded fights measure it (the story's later bosses fewer, to keep the soak short).
struct SStoryFight
{
    const char* label;
    std::vector<std::string> enemies;
    const char* kit;
    int exhaustion;
    unsigned int fights = 400;
    // Played as the play-through bot plays: always the biggest blow on offer.
    bool biggestBlow = false;
};

const SStoryFight StoryFights[] = {
    {"0/0 FeebleWraith (first fight)", {"FeebleWraith"}, "tutorial", 0},
    {"0/1 ShamblingSkeleton", {"ShamblingSkeleton"}, "tutorial", 1},
    {"0/2 FeebleWraith", {"FeebleWraith"}, "tutorial", 2},
    {"0/7 SpecterOfTheWastes (must lose)", {"SpecterOfTheWastes"}, "tutorial", 3},
    {"0/10 TutorialLich", {"TutorialLich"}, "lich", 0},
    {"0/10 TutorialLich without Vavizovu", {"TutorialLich"}, "lich alone", 0},
    {"1/0 BarPatron", {"BarPatron"}, "chapter 1", 0},
    {"1/9 the Lady, the tutorial's ten", {"TheLadyOfTheWelkin"}, "Aeternus", 0},
    {"1/9 the Lady, built deck, biggest blow", {"TheLadyOfTheWelkin"}, "chapter 1 built", 0, 400, true},
    {"3/10 Brigand1Enemy, Brigand2Enemy", {"Brigand1Enemy", "Brigand2Enemy"}, "tier 4", 0, 120},
    {"3/11 BanditLookoutEnemy", {"BanditLookoutEnemy"}, "tier 4", 1, 120},
    {"3/12 BanditLeaderEnemy", {"BanditLeaderEnemy"}, "tier 4", 2, 120},
    // The witch who is chapter 3's goal, met two fights after the Inn, above the frog king's detour.
    {"3/16 UrtanaTheWitch", {"UrtanaTheWitch"}, "tier 4", 2, 300},
    {"4/6 FrogKing", {"FrogKing"}, "tier 5", 0, 120},
    // The climb into the Wastes (5/9, and again at 7/1): the three guardians in a row, met by the
    // hero of the river country rested or two fights on, and by one who has gone on to the next tier.
    {"5/9 and 7/1 the pass's guardians", {"DisembodiedVillain", "PossessedSkeleton", "BloodgorgedWraith"}, "tier 5", 0, 200},
    {"the pass's guardians, two fights on", {"DisembodiedVillain", "PossessedSkeleton", "BloodgorgedWraith"}, "tier 5", 2, 200},
    {"the pass's guardians, tier 6 kit", {"DisembodiedVillain", "PossessedSkeleton", "BloodgorgedWraith"}, "tier 6", 0, 200},
    {"the pass's guardians, opening deck", {"DisembodiedVillain", "PossessedSkeleton", "BloodgorgedWraith"}, "opening deck", 0, 200},
    {"the guardians, opening deck, two on", {"DisembodiedVillain", "PossessedSkeleton", "BloodgorgedWraith"}, "opening deck", 2, 200},
    {"5/31 CultistOfCasparos", {"CultistOfCasparos"}, "tier 6", 1, 120},
    {"5/32 UnholyLurker, OtherworldlyMenace", {"UnholyLurker", "OtherworldlyMenace"}, "tier 6", 2, 120},
    // The siege falls back to the Inn, where the hero rests; its last fight comes two fights on (the
    // stack of the fight won before the Inn and that of the fight at it), and each try is fought as
    // tired as the first. The tier-5 kit stands for a hero who has not yet found the next tier's
    // gear; the worn-out rows for one who comes to it with a quarter off each pool.
    {"5/33 the siege's last three", {"UnholyLurker", "OtherworldlyMenace", "CultistOfCasparos"}, "tier 6", 2, 200},
    {"5/33 worn out", {"UnholyLurker", "OtherworldlyMenace", "CultistOfCasparos"}, "tier 6", 12, 200},
    {"5/33 tier 5 kit", {"UnholyLurker", "OtherworldlyMenace", "CultistOfCasparos"}, "tier 5", 2, 200},
    {"5/33 tier 5 kit, worn out", {"UnholyLurker", "OtherworldlyMenace", "CultistOfCasparos"}, "tier 5", 12, 200},
    // The bot's own deck of the climb, and that of a road that bought Fortitude with Willpower.
    {"5/33 built deck", {"UnholyLurker", "OtherworldlyMenace", "CultistOfCasparos"}, "built, tier 5", 2, 200, true},
    {"5/33 built deck, worn out", {"UnholyLurker", "OtherworldlyMenace", "CultistOfCasparos"}, "built, tier 5", 12, 200,
     true},
    {"5/33 mind-poor deck", {"UnholyLurker", "OtherworldlyMenace", "CultistOfCasparos"}, "built, mind-poor", 2, 200,
     true},
    {"5/33 mind-poor deck, worn out", {"UnholyLurker", "OtherworldlyMenace", "CultistOfCasparos"}, "built, mind-poor",
     12, 200, true},
    // The ramparts' guard, met just before Casparos: he must stand above it.
    {"6/21 DarkOne", {"DarkOne"}, "tier 6", 0, 300},
    {"6/21 dark one, built deck", {"DarkOne"}, "built, chapter 7", 0, 300, true},
    // The story's two last foes, the hardest after the Lady: with the kit of their ring, and with the
    // decks of the heroes the bot plays, its own and the tutorial's kept to the end.
    {"6/22 CasparosEnemy", {"CasparosEnemy"}, "tier 6", 0, 300},
    {"6/22 Casparos, built deck", {"CasparosEnemy"}, "built, chapter 7", 0, 300, true},
    {"6/22 Casparos, opening deck", {"CasparosEnemy"}, "opening deck", 0, 300},
    {"7/8 VrasugaEnemy (the last fight)", {"VrasugaEnemy"}, "tier 6", 0, 300},
    {"7/8 Vrasuga, built deck", {"VrasugaEnemy"}, "built, chapter 7", 0, 300, true},
    {"7/8 Vrasuga, opening deck", {"VrasugaEnemy"}, "opening deck", 0, 300},
    // The bot's own deck at the climb, and at the last fight after the lost fights before it.
    {"the pass's guardians, built deck", {"DisembodiedVillain", "PossessedSkeleton", "BloodgorgedWraith"},
     "built, tier 5", 0, 300, true},
    {"7/8 Vrasuga, built deck, worn out", {"VrasugaEnemy"}, "built, chapter 7", 9, 300, true},
};

// Enemies met only where the story puts them; the tiers' fights draw from the others.
const std::set<std::string> StoryOnly = {
    "AAAman", "AngryDead", "BanditLeaderEnemy", "BanditLookoutEnemy", "BarPatron", "BloodgorgedWraith",
    "Brigand1Enemy", "Brigand2Enemy", "CasparosEnemy", "CultistOfCasparos", "DarkOne", "DisembodiedVillain",
    "EngorgedWraith", "FeebleWraith", "FeyHuntsman", "FrogKing", "GreaterDarkOne", "Gryphon",
    "OtherworldlyMenace", "PossessedSkeleton", "RavenousSpecter", "RisenSkeleton", "ShamblingSkeleton",
    "SkeletalBrute", "SpecterOfTheWastes", "SpookOfTheFord", "TheLadyOfTheWelkin", "TutorialLich",
    "UnholyLurker", "UrtanaTheWitch", "VrasugaEnemy", "WickedSpirit"};

const char* const PoolNames[] = {"Fortitude", "Defense", "Willpower"};

struct SResult
{
    int fights = 0, wins = 0, unfinished = 0;
    long playerTurns = 0, enemyTurns = 0, dealt = 0, taken = 0;

    void Add(const SResult& other)
    {
        fights += other.fights;
        wins += other.wins;
        unfinished += other.unfinished;
        playerTurns += other.playerTurns;
        enemyTurns += other.enemyTurns;
        dealt += other.dealt;
        taken += other.taken;
    }
};

class CSoak
{
public:
    CSoak() : _world(SoakRegistries())
    {
        // Past the story's end, so no chapter's rule reacts to these fights.
        _world.world->plot.SetChapter(8);
        // As the game manager does once the scripts are loaded: worn items change this player's stats.
        CItem::InitOwner(&_world.world->player);
        std::set<std::string> skills;
        for (const SKit& kit : Kits)
            skills.insert(kit.deck.begin(), kit.deck.end());
        for (const std::string& skill : skills)
            _costs[skill] = MeasureCost(skill);
    }

    // One seeded fight with a kit; the result of that one fight.
    SResult Fight(const std::vector<std::string>& enemies, const SKit& kit, int exhaustion, unsigned int seed,
                  bool biggestBlow = false)
    {
        std::srand(seed);
        _world.Run("math.randomseed(" + std::to_string(seed) + ")");
        _world.SetDeck(kit.deck);
        Rest();
        Equip(kit);
        for (int stack = 0; stack < exhaustion; ++stack)
            _world.Run("Player:PushEffect('FortitudeExhaustion', 1) Player:PushEffect('DefenseExhaustion', 1) "
                       "Player:PushEffect('WillpowerExhaustion', 1)");
        _world.Run("Player:RefreshExhaustion()");
        SResult result;
        result.fights = 1;
        _paid = {0, 0, 0};
        _world.StartFight(enemies);
        std::vector<int> enemyLast = _world.encounter.IsActive() ? Pools("CurrentEnemy") : std::vector<int>(3, 0);
        std::vector<int> playerLast = Pools("Player");
        bool ended = false;
        // The encounter counts each foe's turns anew: those of the foes already beaten are kept here.
        int playerTurns = 0, enemyTurns = 0;
        for (int turn = 0; turn < 60 && !ended; ++turn)
        {
            if (!_world.Settle(1200))
                break;
            ended = !_world.encounter.IsActive();
            if (ended)
                break;
            if (_world.encounter.GetPlayerTurn() < playerTurns)
            {
                result.playerTurns += playerTurns;
                result.enemyTurns += enemyTurns;
            }
            playerTurns = _world.encounter.GetPlayerTurn();
            enemyTurns = _world.encounter.GetEnemyTurn();
            Track(enemyLast, playerLast, result);
            _world.Use(biggestBlow ? BiggestBlow() : ChooseSlot());
        }
        // The counters stay until the next fight starts.
        result.playerTurns += _world.encounter.GetPlayerTurn();
        result.enemyTurns += _world.encounter.GetEnemyTurn();
        if (!ended)
        {
            result.unfinished = 1;
            if (_world.encounter.IsActive())
                _world.encounter.Stop();
        }
        else
        {
            result.wins = _world.world->player.Defeated() ? 0 : 1;
            // The last blow is not seen by a look at the pools: the side that fell is taken to have
            // lost its smallest pool.
            if (result.wins)
                result.dealt += *std::min_element(enemyLast.begin(), enemyLast.end());
            else
                result.taken += *std::min_element(playerLast.begin(), playerLast.end());
        }
        Unequip(kit);
        _world.TakeFoundItems();
        CEncounterWorld::DropWaitingNumbers();
        CEncounterWorld::ClearQueues();
        return result;
    }

    bool HasEnemy(const std::string& name) const
    {
        for (const CEnemy& enemy : _world.world->enemiesManager.GetObjects())
            if (enemy.GetName() == name)
                return true;
        return false;
    }

    // Finished enemies of a tier that random outcomes may draw.
    std::vector<std::string> RandomEnemies(int tier)
    {
        std::vector<std::string> names;
        for (const auto& entry : LuaData::_enemies)
        {
            if (StoryOnly.count(entry.first) != 0 || std::string(entry.second).find("-- Placeholder") != std::string::npos)
                continue;
            if (_world.Eval(entry.first + ".Tier") == std::to_string(tier))
                names.push_back(entry.first);
        }
        return names;
    }

private:
    // Every fight starts rested, as the game's rest between fights gives.
    void Rest()
    {
        _world.Run("Player:ClearFortitudeModifiers() Player:ClearDefenseModifiers() Player:ClearWillpowerModifiers()");
    }

    // What a skill costs the hero, pool by pool, read as its description tells a player: one sure
    // use at full pools against a foe that does nothing.
    std::vector<int> MeasureCost(const std::string& skill)
    {
        _world.SetDeck(std::vector<std::string>(CPlayer::CombatSkillSlotCount, skill));
        Rest();
        _world.StartFight({"SoakDummy"});
        std::vector<int> cost(3, 0);
        if (_world.Settle(1200) && _world.encounter.IsActive())
        {
            _world.Run("Player:AddEffect('CannotFizzleEffect')");
            const std::vector<int> before = Pools("Player");
            _world.encounter.UseCombatSkill(_world.encounter.GetSkillSlotFromName(skill));
            const std::vector<int> after = Pools("Player");
            for (int pool = 0; pool < 3; ++pool)
                cost[pool] = std::max(0, before[pool] - after[pool]);
        }
        if (_world.encounter.IsActive())
            _world.encounter.Stop();
        _world.Run("Player:RemoveAllEffectStacks('CannotFizzleEffect')");
        _world.TakeFoundItems();
        CEncounterWorld::DropWaitingNumbers();
        CEncounterWorld::ClearQueues();
        return cost;
    }

    void Equip(const SKit& kit)
    {
        const char* const slots[] = {"Garb", "Weapon", "Accessory"};
        for (size_t i = 0; i < kit.items.size() && i < 3; ++i)
        {
            if (!kit.items[i].empty())
                _world.Run("Player:Set" + std::string(slots[i]) + "('" + kit.items[i] + "')");
        }
        for (const auto& effect : kit.effects)
            _world.Run("Player:PushEffect('" + effect.first + "', " + std::to_string(effect.second) + ")");
        const int wanted[] = {kit.fortitude, kit.defense, kit.willpower, kit.fortitudeDamage, kit.willpowerDamage};
        for (int stat = 0; stat < 5; ++stat)
            _bonus[stat] = std::max(0, wanted[stat] - Value("Player:Get" + std::string(BonusStats[stat]) + "()"));
        Bonuses("Apply");
    }

    void Unequip(const SKit& kit)
    {
        Bonuses("Remove");
        _bonus = {0, 0, 0, 0, 0};
        for (const auto& effect : kit.effects)
            _world.Run("Player:RemoveAllEffectStacks('" + effect.first + "')");
        _world.Run("Player:SetGarb('') Player:SetWeapon('') Player:SetAccessory('')");
    }

    void Bonuses(const std::string& verb)
    {
        for (int stat = 0; stat < 5; ++stat)
            if (_bonus[stat] != 0)
                _world.Run("Player:" + verb + BonusStats[stat] + "Bonus(" + std::to_string(_bonus[stat]) + ")");
    }

    int Value(const std::string& expression) { return std::atoi(_world.Eval(expression).c_str()); }

    std::vector<int> Pools(const std::string& fighter)
    {
        std::vector<int> pools;
        for (const char* stat : PoolNames)
            pools.push_back(Value(fighter + ":Get" + stat + "()"));
        return pools;
    }

    // Damage since the last look, counted as pools fell; the cost the player paid for the last
    // skill is not damage taken (a fizzled skill pays nothing).
    void Track(std::vector<int>& enemyLast, std::vector<int>& playerLast, SResult& result)
    {
        const std::vector<int> enemyNow = Pools("CurrentEnemy");
        const std::vector<int> playerNow = Pools("Player");
        const bool fizzled = _world.encounter.GetFizzledSkills() > _fizzlesBefore;
        for (int pool = 0; pool < 3; ++pool)
        {
            result.dealt += std::max(0, enemyLast[pool] - enemyNow[pool]);
            result.taken += std::max(0, playerLast[pool] - (fizzled ? 0 : _paid[pool]) - playerNow[pool]);
        }
        enemyLast = enemyNow;
        playerLast = playerNow;
    }

    // The skill offered in a slot if the player can use it now, else "": a daze locks the slot
    // while the same skill may stand usable in another.
    std::string Usable(int slot)
    {
        const std::string skill = _world.encounter.GetPlayerSkill(slot);
        return skill.empty() || _world.encounter.IsCombatSkillLocked(slot) ||
                       !_world.encounter.IsPlayerSkillAvailable(skill)
                   ? ""
                   : skill;
    }

    // The offered skill a sensible player takes, read from its preview: a blow that ends the fight
    // if one is there, else the one that wears the foe's pools down most for what it costs (each
    // point weighed by how small the pool is, and by the chance that the skill holds), with wards
    // and heals when the hero is hurt. A skill whose cost would take a pool's last point is passed
    // over. Without anything usable on offer, the first offered skill.
    int ChooseSlot()
    {
        const std::vector<int> foe = Pools("CurrentEnemy");
        const std::vector<int> hero = Pools("Player");
        const int heroFull = Value("Player:GetBaseFortitude()");
        const int willFull = Value("Player:GetBaseWillpower()");
        const bool hurt = hero[0] * 5 < heroFull * 3;
        int best = -1;
        double bestScore = -1e9;
        for (int slot = 0; slot < 3; ++slot)
        {
            const std::string skill = Usable(slot);
            if (skill.empty())
                continue;
            const std::vector<int>& cost = _costs[skill];
            if (cost[0] >= hero[0] || cost[1] >= hero[1] || cost[2] >= hero[2])
                continue;
            SCombatSkillTest test;
            _world.encounter.TestCombatSkill(slot, test);
            const int damage[] = {test.FortitudeDamage, test.DefenseDamage, test.WillpowerDamage};
            const double sure = 1.0 - std::min(100, std::max(0, test.FizzleChance)) / 100.0;
            double score = 0.0;
            bool kills = false;
            for (int pool = 0; pool < 3; ++pool)
            {
                if (foe[pool] <= 0 || damage[pool] <= 0)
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
            if ((skill == "Insight" || skill == "PrimalSpirit") && _world.encounter.GetPlayerTurn() < 2)
                score += 0.3;
            if (skill == "Bleed" || skill == "Bite")
                score += 4.0 / (foe[0] + 1);
            score = score * sure - 0.5 * cost[0] / hero[0] - 0.3 * cost[2] / hero[2];
            // A little noise keeps the soak from one fixed line; ties go to the earlier slot.
            score += (std::rand() % 100) / 100000.0;
            if (score > bestScore)
            {
                bestScore = score;
                best = slot;
            }
        }
        return Take(best);
    }

    // The slot chosen (any, when none was), with what it costs and the fizzles before it, which the
    // look at the turn's pools sets apart from its blows.
    int Take(int best)
    {
        _paid = best < 0 ? std::vector<int>{0, 0, 0} : _costs[_world.encounter.GetPlayerSkill(best)];
        _fizzlesBefore = _world.encounter.GetFizzledSkills();
        return best < 0 ? _world.ChooseSlot({}) : best;
    }

    // The offered skill the play-through bot takes: the blow that takes the largest share of what is
    // left of one of the foe's pools, then the most damage, each weighed by the chance that it holds.
    int BiggestBlow()
    {
        const std::vector<int> foe = Pools("CurrentEnemy");
        int best = -1;
        long long bestScore = -1;
        for (int slot = 0; slot < 3; ++slot)
        {
            const std::string skill = Usable(slot);
            if (skill.empty())
                continue;
            SCombatSkillTest test;
            _world.encounter.TestCombatSkill(slot, test);
            const int dealt[] = {test.FortitudeDamage, test.DefenseDamage, test.WillpowerDamage};
            const long long sure = 100 - std::min(100, std::max(0, test.FizzleChance));
            long long share = 0;
            for (int pool = 0; pool < 3; ++pool)
            {
                if (foe[pool] > 0 && dealt[pool] > 0)
                    share = std::max(share, 1000LL * std::min(dealt[pool], foe[pool]) / foe[pool]);
            }
            const long long score = share * sure * 100000LL + (dealt[0] + dealt[1] + dealt[2]) * sure;
            if (score > bestScore)
            {
                bestScore = score;
                best = slot;
            }
        }
        return Take(best);
    }

    static constexpr const char* BonusStats[] = {"Fortitude", "Defense", "Willpower", "FortitudeDamage",
                                                  "WillpowerDamage"};

    SBenchStage _stage;
    CEncounterWorld _world;
    std::map<std::string, std::vector<int>> _costs;
    std::vector<int> _bonus = {0, 0, 0, 0, 0};
    std::vector<int> _paid = {0, 0, 0};
    int _fizzlesBefore = 0;
};

// The table goes to the real standard output; what the engine and the scripts print while the
// fights run (missing art, script logs) goes to /dev/null.
FILE* Table()
{
    static FILE* table = [] {
        std::fflush(stdout);
        const int saved = dup(STDOUT_FILENO);
        const int quiet = open("/dev/null", O_WRONLY);
        if (saved < 0 || quiet < 0)
            return stdout;
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        close(quiet);
        return fdopen(saved, "w");
    }();
    return table;
}

void PrintRow(const std::string& label, const std::string& foes, const SResult& r)
{
    if (r.fights == 0)
    {
        std::fprintf(Table(), "%-38s %-22s %6s\n", label.c_str(), foes.c_str(), "none");
        std::fflush(Table());
        return;
    }
    const double turns = static_cast<double>(r.playerTurns) / r.fights;
    std::fprintf(Table(), "%-38s %-22s %6d %7.1f%% %6.1f %10.2f %10.2f %5d\n", label.c_str(), foes.c_str(), r.fights,
                 100.0 * r.wins / r.fights, turns, r.playerTurns ? static_cast<double>(r.dealt) / r.playerTurns : 0.0,
                 r.enemyTurns ? static_cast<double>(r.taken) / r.enemyTurns : 0.0, r.unfinished);
    std::fflush(Table());
}

std::string Names(const std::vector<std::string>& names)
{
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ",") + name;
    return text;
}
} // namespace

int main(int argc, char** argv)
{
    // The rows name a story step as chapter/step; the bot and the game's logs write chapter.step.
    std::string only = argc > 1 ? argv[1] : "";
    const size_t dot = only.find('.');
    if (dot != std::string::npos && dot > 0 && dot + 1 < only.size() &&
        only.find_first_not_of("0123456789.") == std::string::npos)
        only[dot] = '/';
    int played = 0;
    const auto wanted = [&only, &played](const std::string& label) {
        const bool hit = label.find(only) != std::string::npos;
        played += hit ? 1 : 0;
        return hit;
    };
    Table();
    const auto started = std::chrono::steady_clock::now();
    CSoak soak;
    std::fprintf(Table(), "%-38s %-22s %6s %8s %6s %10s %10s %5s\n", "fight", "foes", "fights", "won", "turns",
                 "dealt/turn", "taken/turn", "stuck");
    for (const SStoryFight& story : StoryFights)
    {
        if (!wanted(story.label))
            continue;
        SResult total;
        bool known = true;
        for (const std::string& enemy : story.enemies)
            known = known && soak.HasEnemy(enemy);
        if (known)
            for (unsigned int seed = 1; seed <= story.fights; ++seed)
                total.Add(soak.Fight(story.enemies, Kit(story.kit), story.exhaustion, seed, story.biggestBlow));
        PrintRow(story.label, "real", total);
    }
    for (int tier = 1; tier <= 6; ++tier)
    {
        const std::string kit = "tier " + std::to_string(tier);
        for (int above = 0; above <= 2; ++above)
        {
            if (!wanted(kit + " kit vs enemy tier " + std::to_string(tier + above)))
                continue;
            // The finished regular enemies of the tier, else the guide's regular foe of it.
            std::vector<std::string> enemies = soak.RandomEnemies(tier + above);
            const std::string foes = enemies.empty() ? "stand-in" : "real: " + Names(enemies);
            if (enemies.empty())
                enemies.push_back(StandIn(tier + above));
            SResult total;
            unsigned int seed = 1000u * static_cast<unsigned int>(tier) + 100u * static_cast<unsigned int>(above);
            for (int fight = 0; fight < 200; ++fight, ++seed)
                total.Add(soak.Fight({enemies[static_cast<size_t>(fight) % enemies.size()]}, Kit(kit), 0, seed));
            PrintRow(kit + " kit vs enemy tier " + std::to_string(tier + above), foes, total);
        }
    }
    if (played == 0)
    {
        std::fprintf(Table(), "no row's label holds \"%s\"; the rows are:\n", only.c_str());
        for (const SStoryFight& story : StoryFights)
            std::fprintf(Table(), "  %s\n", story.label);
        std::fprintf(Table(), "  tier N kit vs enemy tier M (N 1 to 6, M N to N + 2)\n");
        std::fflush(Table());
        return 1;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::fprintf(Table(), "soak took %.1f s\n", seconds);
    std::fflush(Table());
    return 0;
}
