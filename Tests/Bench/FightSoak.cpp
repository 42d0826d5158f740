// The fight soak: seeded fights with the game's own skills, effects, items and enemies, played by a
// sensible player (each turn the offered skill whose preview wears the enemy's pools down most,
// weighing a pool by how near it is to falling). Prints, for the story's fights and for random
// enemies of each tier against the kit a player has at that tier, the win rate, the player turns per
// fight and the damage each side deals per turn. Nothing here asserts a rate; the content guide
// states the targets.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <set>

#include <fcntl.h>
#include <unistd.h>

#include "Bench/BenchStage.h"
#include "Encounter/EncounterWorld.h"

namespace
{

// What a player carries into a fight. Stat bonuses stand in for the equipment and free skills of
// the tier that are not written yet, so the kit reaches the player's numbers of the guide.
struct SKit
{
    const char* name;
    std::vector<std::string> deck;
    std::vector<std::string> items; // equipped in order: garb, weapon, accessory (empty: none)
    int fortitude, defense, willpower, fortitudeDamage, willpowerDamage;
    std::vector<std::string> effects;
};

const std::vector<std::string> Opening = {"SteadyBlow", "SteadyBlow", "ManaBlast", "MimicShot", "MimicShot"};
const std::vector<std::string> TutorialTen = {"SteadyBlow", "SteadyBlow", "ManaBlast", "MimicShot", "MimicShot",
                                              "Doom",       "Doom",       "Furor",     "Furor",     "ManaBlast"};

const SKit Kits[] = {
    {"tutorial", Opening, {"OldBrigandine", "", ""}, 0, 0, 0, 0, 0, {}},
    {"lich", TutorialTen, {"OldBrigandine", "", ""}, 0, 0, 0, 0, 0, {"VavizovuRestorationEffect"}},
    {"lich alone", TutorialTen, {"OldBrigandine", "", ""}, 0, 0, 0, 0, 0, {}},
    {"chapter 1", TutorialTen, {"OldBrigandine", "BatteredSword", ""}, 0, 0, 0, 0, 0, {}},
    {"Aeternus", TutorialTen, {"OldBrigandine", "Aeternus", ""}, 0, 0, 0, 0, 0, {}},
    {"tier 1", TutorialTen, {"OldBrigandine", "BatteredSword", ""}, 0, 0, 0, 0, 0, {}},
    {"tier 2", TutorialTen, {"OldBrigandine", "BatteredSword", ""}, 3, 1, 1, 0, 0, {}},
    {"tier 3", TutorialTen, {"OldBrigandine", "BatteredSword", ""}, 6, 2, 2, 0, 1, {}},
    {"tier 4", TutorialTen, {"OldBrigandine", "BatteredSword", ""}, 10, 3, 4, 1, 1, {}},
    {"tier 5", TutorialTen, {"OldBrigandine", "BatteredSword", ""}, 14, 4, 6, 1, 2, {}},
    {"tier 6", TutorialTen, {"OldBrigandine", "BatteredSword", ""}, 18, 5, 8, 2, 2, {}},
};

const SKit& Kit(const char* name)
{
    for (const SKit& kit : Kits)
        if (std::string(kit.name) == name)
            return kit;
    std::abort();
}

// The story's own fights, each with the kit the player has at that step and the exhaustion it
// carries in (one stack per fight since the last rest).
struct SStoryFight
{
    const char* label;
    std::vector<std::string> enemies;
    const char* kit;
    int exhaustion;
};

const SStoryFight StoryFights[] = {
    {"0/0 FeebleWraith (first fight)", {"FeebleWraith"}, "tutorial", 0},
    {"0/1 ShamblingSkeleton", {"ShamblingSkeleton"}, "tutorial", 1},
    {"0/2 FeebleWraith", {"FeebleWraith"}, "tutorial", 2},
    {"0/7 SpecterOfTheWastes (must lose)", {"SpecterOfTheWastes"}, "tutorial", 3},
    {"0/10 TutorialLich", {"TutorialLich"}, "lich", 0},
    {"0/10 TutorialLich without Vavizovu", {"TutorialLich"}, "lich alone", 0},
    {"1/0 BarPatron", {"BarPatron"}, "chapter 1", 0},
    {"1/9 TheLadyOfTheWelkin (rarely won)", {"TheLadyOfTheWelkin"}, "Aeternus", 0},
};

// Enemies met only where the story puts them; random fights draw from the others.
const std::set<std::string> StoryOnly = {
    "AAAman", "AngryDead", "BanditLeaderEnemy", "BanditLookoutEnemy", "BarPatron", "BloodgorgedWraith",
    "Brigand1Enemy", "Brigand2Enemy", "CasparosEnemy", "CultistOfCasparos", "DarkOne", "DisembodiedVillain",
    "EngorgedWraith", "FeebleWraith", "FeyHuntsman", "FrogKing", "GreaterDarkOne", "Gryphon",
    "OtherworldlyMenace", "PossessedSkeleton", "RavenousSpecter", "RisenSkeleton", "ShamblingSkeleton",
    "SkeletalBrute", "SpecterOfTheWastes", "SpookOfTheFord", "TheLadyOfTheWelkin", "TutorialLich",
    "UnholyLurker", "UrtanaTheWitch", "VrasugaEnemy", "WickedSpirit"};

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
    CSoak() : _world(CEncounterWorld::FightRegistries())
    {
        // Past the story's end, so no chapter's rule reacts to these fights.
        _world.world->plot.SetChapter(8);
        // As the game manager does once the scripts are loaded: worn items change this player's stats.
        CItem::InitOwner(&_world.world->player);
    }

    // One seeded fight with a kit; the result of that one fight.
    SResult Fight(const std::vector<std::string>& enemies, const SKit& kit, int exhaustion, unsigned int seed)
    {
        std::srand(seed);
        _world.Run("math.randomseed(" + std::to_string(seed) + ")");
        _world.SetDeck(kit.deck);
        Equip(kit);
        _world.Run("Player:ClearFortitudeModifiers() Player:ClearDefenseModifiers() Player:ClearWillpowerModifiers()");
        for (int stack = 0; stack < exhaustion; ++stack)
            _world.Run("Player:PushEffect('FortitudeExhaustion', 1) Player:PushEffect('DefenseExhaustion', 1) "
                       "Player:PushEffect('WillpowerExhaustion', 1)");
        _world.Run("Player:RefreshExhaustion()");
        for (const std::string& effect : kit.effects)
            _world.Run("Player:PushEffect('" + effect + "', 1)");
        const std::vector<int> playerStart = Pools("Player");
        SResult result;
        result.fights = 1;
        _world.StartFight(enemies);
        std::vector<int> enemyStart = _world.encounter.IsActive() ? Pools("CurrentEnemy") : std::vector<int>(3, 0);
        std::vector<int> enemyLast = enemyStart;
        std::vector<int> playerLast = playerStart;
        bool ended = false;
        for (int turn = 0; turn < 60 && !ended; ++turn)
        {
            if (!_world.Settle(1200))
                break;
            ended = !_world.encounter.IsActive();
            if (ended)
                break;
            Track(enemyLast, playerLast, result);
            _world.Use(ChooseSlot());
        }
        // The counters stay until the next fight starts.
        result.playerTurns = _world.encounter.GetPlayerTurn();
        result.enemyTurns = _world.encounter.GetEnemyTurn();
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
        for (const std::string& effect : kit.effects)
            _world.Run("Player:RemoveAllEffectStacks('" + effect + "')");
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
    void Equip(const SKit& kit)
    {
        const char* const slots[] = {"Garb", "Weapon", "Accessory"};
        for (size_t i = 0; i < kit.items.size() && i < 3; ++i)
        {
            if (!kit.items[i].empty())
                _world.Run("Player:Set" + std::string(slots[i]) + "('" + kit.items[i] + "')");
        }
        Bonuses(kit, "Apply");
    }

    void Unequip(const SKit& kit)
    {
        Bonuses(kit, "Remove");
        _world.Run("Player:SetGarb('') Player:SetWeapon('') Player:SetAccessory('')");
    }

    void Bonuses(const SKit& kit, const std::string& verb)
    {
        const struct
        {
            const char* stat;
            int value;
        } bonuses[] = {{"Fortitude", kit.fortitude},
                       {"Defense", kit.defense},
                       {"Willpower", kit.willpower},
                       {"FortitudeDamage", kit.fortitudeDamage},
                       {"WillpowerDamage", kit.willpowerDamage}};
        for (const auto& bonus : bonuses)
            if (bonus.value != 0)
                _world.Run("Player:" + verb + bonus.stat + "Bonus(" + std::to_string(bonus.value) + ")");
    }

    std::vector<int> Pools(const std::string& fighter)
    {
        std::vector<int> pools;
        for (const char* stat : {"Fortitude", "Defense", "Willpower"})
            pools.push_back(std::atoi(_world.Eval(fighter + ":Get" + stat + "()").c_str()));
        return pools;
    }

    // Damage since the last look, counted as pools fell (a new enemy of a sequence starts afresh).
    void Track(std::vector<int>& enemyLast, std::vector<int>& playerLast, SResult& result)
    {
        const std::vector<int> enemyNow = Pools("CurrentEnemy");
        const std::vector<int> playerNow = Pools("Player");
        for (int pool = 0; pool < 3; ++pool)
        {
            result.dealt += std::max(0, enemyLast[pool] - enemyNow[pool]);
            result.taken += std::max(0, playerLast[pool] - playerNow[pool]);
        }
        enemyLast = enemyNow;
        playerLast = playerNow;
    }

    // The offered skill whose preview brings the enemy's pools nearest to falling, weighing each
    // point by how small the pool is; a skill that would cost a pool the player cannot spare is
    // passed over. Without damage on offer, the first usable skill.
    int ChooseSlot()
    {
        const std::vector<int> enemy = Pools("CurrentEnemy");
        int best = -1;
        double bestScore = -1.0;
        for (int slot = 0; slot < 3; ++slot)
        {
            const std::string skill = _world.encounter.GetPlayerSkill(slot);
            if (skill.empty() || !_world.encounter.IsPlayerSkillAvailable(skill))
                continue;
            SCombatSkillTest test;
            _world.encounter.TestCombatSkill(slot, test);
            const int dealt[] = {test.FortitudeDamage, test.DefenseDamage, test.WillpowerDamage};
            double score = 0.0;
            for (int pool = 0; pool < 3; ++pool)
            {
                if (enemy[pool] <= 0 || dealt[pool] <= 0)
                    continue;
                score += dealt[pool] >= enemy[pool] ? 100.0 : static_cast<double>(dealt[pool]) / enemy[pool];
            }
            score *= (100 - std::max(0, test.FizzleChance)) / 100.0;
            // Ties go to the earlier slot; a little noise keeps the soak from one fixed line.
            score += (std::rand() % 100) / 100000.0;
            if (score > bestScore)
            {
                bestScore = score;
                best = slot;
            }
        }
        return best < 0 ? _world.ChooseSlot({}) : best;
    }

    SBenchStage _stage;
    CEncounterWorld _world;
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

void PrintRow(const std::string& label, const SResult& r)
{
    if (r.fights == 0)
    {
        std::fprintf(Table(), "%-40s %6s\n", label.c_str(), "none");
        std::fflush(Table());
        return;
    }
    const double turns = static_cast<double>(r.playerTurns) / r.fights;
    std::fprintf(Table(), "%-40s %6d %7.1f%% %8.1f %10.2f %10.2f %5d\n", label.c_str(), r.fights, 100.0 * r.wins / r.fights,
                turns, r.playerTurns ? static_cast<double>(r.dealt) / r.playerTurns : 0.0,
                r.enemyTurns ? static_cast<double>(r.taken) / r.enemyTurns : 0.0, r.unfinished);
    std::fflush(Table());
}
} // namespace

int main()
{
    Table();
    const auto started = std::chrono::steady_clock::now();
    CSoak soak;
    std::fprintf(Table(), "%-40s %6s %8s %8s %10s %10s %5s\n", "fight", "fights", "won", "turns", "dealt/turn",
                "taken/turn", "stuck");
    for (const SStoryFight& story : StoryFights)
    {
        SResult total;
        bool known = true;
        for (const std::string& enemy : story.enemies)
            known = known && soak.HasEnemy(enemy);
        if (known)
            for (unsigned int seed = 1; seed <= 400; ++seed)
                total.Add(soak.Fight(story.enemies, Kit(story.kit), story.exhaustion, seed));
        PrintRow(story.label, total);
    }
    for (int tier = 1; tier <= 6; ++tier)
    {
        const std::string kit = "tier " + std::to_string(tier);
        for (int above = 0; above <= 2; ++above)
        {
            const std::vector<std::string> enemies = soak.RandomEnemies(tier + above);
            SResult total;
            unsigned int seed = 1000u * static_cast<unsigned int>(tier) + 100u * static_cast<unsigned int>(above);
            for (int fight = 0; fight < 150 && !enemies.empty(); ++fight, ++seed)
                total.Add(soak.Fight({enemies[static_cast<size_t>(fight) % enemies.size()]}, Kit(kit.c_str()), 0, seed));
            PrintRow(kit + " kit vs enemy tier " + std::to_string(tier + above) + " (" +
                         std::to_string(enemies.size()) + " kinds)",
                     total);
        }
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::fprintf(Table(), "soak took %.1f s\n", seconds);
    std::fflush(Table());
    return 0;
}
