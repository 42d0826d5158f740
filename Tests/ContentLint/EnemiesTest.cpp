#include <map>
#include <regex>
#include <sstream>

#include "ContentLint/ContentLint.h"
#include "Support/LuaProbe.h"
#include "Utils/MiscTools.h"

// Rules on the enemies read from their scripts rather than seen in a fight: an attack chosen only
// when the enemy is hurt, or once a fight, may never come up in the fights of the other rules. A
// chooser returns the attack's name and its fizzle chance, so each such return names an attack
// that must be a function of the enemy, have an English row for the combat log, and be in the
// program's table of enemy-skill sounds (an attack outside it plays a stand-in sound).
namespace
{
std::vector<std::string> ReturnedAttacks(const std::string& text)
{
    static const std::regex chosen("return\\s+[\"'](\\w+)[\"']\\s*,\\s*-?\\d+");
    std::vector<std::string> names;
    for (std::sregex_iterator it(text.begin(), text.end(), chosen), end; it != end; ++it)
        names.push_back((*it)[1]);
    return names;
}

std::string AttackFaults(CLuaVM& vm, const std::string& enemy, const std::string& text)
{
    std::string faults;
    auto add = [&faults](const std::string& fault) { faults += (faults.empty() ? "" : ", ") + fault; };
    for (const std::string& name : ReturnedAttacks(text))
    {
        if (LuaProbe::Eval(vm, "type(" + enemy + "['" + name + "'])") != "function")
            add("attack " + name + " has no function");
        if (ContentLint::EnglishKeys().count(name) == 0)
            add("attack " + name + " has no English row");
        if (CustomData::EnemySkillSounds.count(name) == 0)
            add("attack " + name + " has no sound");
    }
    return faults;
}

// A type text the program does not know reads as "Generic" without a word, and an enemy without a
// type is never drawn by a pick of a type nor recognised by the story's tests of one.
std::string TypeFaults(CLuaVM& vm, const std::string& enemy)
{
    std::string known = "{";
    for (const char* text : SEnumTexts<EEnemyType>::texts)
        known += std::string("['") + text + "'] = true,";
    return LuaProbe::Eval(vm, "(function(t, known) local bad = '' local count = 0 "
                              "for _, v in pairs(t.Types or { }) do count = count + 1 "
                              "if not known[v] then bad = bad .. (bad == '' and '' or ', ') .. 'unknown type ' .. tostring(v) end end "
                              "if count == 0 then bad = 'no type' end return bad end)(" +
                                  enemy + ", " + known + "})");
}

class ContentLintEnemies : public testing::Test
{
protected:
    void SetUp() override { world.Load(); }
    CScriptWorld world{SScriptRegistries::Compiled()};
};
} // namespace

TEST_F(ContentLintEnemies, EveryAttackAnEnemyCanChooseIsComplete)
{
    const std::vector<std::string> failures =
        ContentLint::Collect(LuaData::_enemies, [&](const std::string& key, const char* text) {
            return AttackFaults(world.vm, key, text);
        });
    EXPECT_TRUE(failures.empty()) << ContentLint::Join(failures);
}

TEST_F(ContentLintEnemies, EveryEnemyHasKnownTypes)
{
    const std::vector<std::string> failures =
        ContentLint::Collect(LuaData::_enemies, [&](const std::string& key, const char*) {
            return TypeFaults(world.vm, key);
        });
    EXPECT_TRUE(failures.empty()) << ContentLint::Join(failures);
}

// The reading on texts that pin each fault: a chooser's return found in a helper, an attack whose
// function is missing, one outside the sound table, and returns that choose no attack (an empty
// name, or a name without a chance).
TEST_F(ContentLintEnemies, TheReadingCatchesEachFault)
{
    EXPECT_EQ(ReturnedAttacks("function X:AttackAction() if a then return \"Crush\", 15 end return self:Cry() end "
                              "function X:Cry() return 'Gore', 20 end function X:Glare() return \"Snap\",-1 end "
                              "function X:Mend() return \"\" end function X:Pick() return \"Stomp\" end"),
              (std::vector<std::string>{"Crush", "Gore", "Snap"}));
    LuaProbe::Run(world.vm, "LintChooser = Enemy:New({ }) function LintChooser:Crush() end "
                            "function LintChooser:Boast() end");
    EXPECT_EQ(AttackFaults(world.vm, "LintChooser", "return \"Crush\", 10 return \"Snap\", 5 return \"Boast\", 0"),
              "attack Snap has no function, attack Boast has no English row, attack Boast has no sound");
    LuaProbe::Run(world.vm, "LintTyped = Enemy:New({ Types = { 'Dragon', 'Wyrm' } }) "
                            "LintMistyped = Enemy:New({ Types = { 'Human', 'Elves' } })");
    EXPECT_EQ(TypeFaults(world.vm, "LintTyped"), "");
    EXPECT_EQ(TypeFaults(world.vm, "LintMistyped"), "unknown type Elves");
    EXPECT_EQ(TypeFaults(world.vm, "LintChooser"), "no type");
}

// Every enemy against the numbers of its tier and role in the content guide's table of enemies,
// which is the record of both: a foe far off its band breaks the fairness of the place it is drawn
// at, and a kind of a higher tier weaker than the kind it derives from reads as a mistake.
namespace
{
struct SGuideEnemy
{
    std::string parent;
    int tier = 0;
    char role = 0;
};

// The guide's table of enemies by name: its rows run "| Name | Parent | Family | Tier | Role | Design |".
std::map<std::string, SGuideEnemy> GuideEnemies(const std::string& guide)
{
    static const std::regex row("^\\| (\\w+) \\| (\\w+) \\| [^|]+ \\| (\\d) \\| ([A-Z]) \\|");
    std::map<std::string, SGuideEnemy> enemies;
    std::istringstream lines(guide);
    std::string line;
    bool inTable = false;
    while (std::getline(lines, line))
    {
        if (line.rfind("| Enemy | Parent |", 0) == 0)
            inTable = true;
        else if (inTable && line.empty())
            break;
        std::smatch cells;
        if (inTable && std::regex_search(line, cells, row))
            enemies[cells[1]] = SGuideEnemy{cells[2], std::stoi(cells[3]), cells[4].str()[0]};
    }
    return enemies;
}

struct SPools
{
    int fortitude;
    int defense;
    int willpower;
    bool mindless;   // NoWillpowerEffect: no Willpower to hold to a band
};

// A role's figures in percent of the regular numbers of the tier, Fortitude then Willpower.
struct SRoleFigures
{
    char role;
    int fortitude;
    int willpower;
};

constexpr SRoleFigures RoleFigures[] = {
    {'R', 100, 100}, {'B', 130, 100}, {'C', 70, 120}, {'A', 110, 100},
    {'S', 85, 85},   {'E', 115, 115}, {'G', 80, 80},
};

// "" when the pools fit the band of the tier and role, else what is off. The regular numbers of
// tier t are Fortitude 20 + 2t, Defense 2 + t / 2 and Willpower 10 + 2t; a role's Fortitude and
// Willpower may lie 30 % either side of its figure, its Defense 2 either side (armoured foes 2
// more); a tutorial foe is at most the regular; unwinnable foes are tuned by hand, and so are story
// bosses, within reach of their tier: their pools in all (Willpower left out for a mindless one)
// from 70 % of the tier's regular, a foe fought several times in a row, to 175 %, the goddess.
// The regular pools of a tier in all (Willpower left out for a mindless foe).
int RegularTotal(int tier, bool mindless)
{
    return 20 + 2 * tier + 2 + tier / 2 + (mindless ? 0 : 10 + 2 * tier);
}

std::string BandFault(const SPools& pools, int tier, char role)
{
    const int fortitude = 20 + 2 * tier;
    const int willpower = 10 + 2 * tier;
    if (role == 'U')
        return "";
    if (role == 'K')
    {
        const int regular = RegularTotal(tier, pools.mindless);
        const int mine = pools.fortitude + pools.defense + (pools.mindless ? 0 : pools.willpower);
        const int low = (regular * 7 + 9) / 10;
        const int high = regular * 175 / 100;
        return mine < low || mine > high ? "pools " + std::to_string(mine) + " in all, outside " + std::to_string(low) +
                                               "-" + std::to_string(high) + " for a story boss of its tier"
                                         : "";
    }
    if (role == 'T')
        return pools.fortitude > fortitude || pools.willpower > willpower ? "a tutorial foe above the regular numbers" : "";
    const SRoleFigures* figures = nullptr;
    for (const SRoleFigures& candidate : RoleFigures)
        if (candidate.role == role)
            figures = &candidate;
    if (figures == nullptr)
        return std::string("no role ") + role;
    std::string faults;
    auto check = [&faults](const char* pool, int value, int figurePercent) {
        // In hundredths, so the band's ends stay exact: 70 % to 130 % of the figure.
        const int low = (70 * figurePercent + 99) / 100;
        const int high = 130 * figurePercent / 100;
        if (value * 100 < low || value * 100 > high)
            faults += std::string(faults.empty() ? "" : ", ") + pool + " " + std::to_string(value) + " outside " +
                      std::to_string((low + 99) / 100) + "-" + std::to_string(high / 100);
    };
    check("Fortitude", pools.fortitude, figures->fortitude * fortitude);
    if (!pools.mindless)
        check("Willpower", pools.willpower, figures->willpower * willpower);
    const int defense = 2 + tier / 2 + (role == 'A' ? 2 : 0);
    if (pools.defense < defense - 2 || pools.defense > defense + 2)
        faults += std::string(faults.empty() ? "" : ", ") + "Defense " + std::to_string(pools.defense) + " outside " +
                  std::to_string(defense - 2) + "-" + std::to_string(defense + 2);
    return faults;
}

SPools PoolsOf(CLuaVM& vm, const std::string& enemy)
{
    auto number = [&](const std::string& field) { return std::stoi(LuaProbe::Eval(vm, "tostring(" + enemy + "." + field + ")")); };
    const bool mindless = LuaProbe::Eval(vm, "(function() for _, s in ipairs(" + enemy +
                                                 ".PassiveSkills or { }) do if s == 'NoWillpowerEffect' then return true end end "
                                                 "return false end)()") == "true";
    return SPools{number("Fortitude"), number("Defense"), number("Willpower"), mindless};
}

int Total(const SPools& pools)
{
    return pools.fortitude + pools.defense + pools.willpower;
}
} // namespace

TEST_F(ContentLintEnemies, EveryEnemyFitsItsTierAndRoleInTheGuide)
{
    const std::map<std::string, SGuideEnemy> guide = GuideEnemies(ContentLint::ContentFile("Guide.md"));
    ASSERT_FALSE(guide.empty()) << "the guide's table of enemies was not found";
    const std::vector<std::string> failures =
        ContentLint::Collect(LuaData::_enemies, [&](const std::string& key, const char*) -> std::string {
            const auto row = guide.find(key);
            if (row == guide.end())
                return "no row in the guide's table of enemies";
            const int tier = std::stoi(LuaProbe::Eval(world.vm, "tostring(" + key + ".Tier)"));
            if (tier != row->second.tier)
                return "tier " + std::to_string(tier) + ", the guide says " + std::to_string(row->second.tier);
            const SPools pools = PoolsOf(world.vm, key);
            std::string fault = BandFault(pools, tier, row->second.role);
            // A kind that derives from another of its family: the higher tier is never the weaker.
            const auto parent = guide.find(row->second.parent);
            const std::string hand = "TKU";
            if (fault.empty() && parent != guide.end() && hand.find(row->second.role) == std::string::npos &&
                hand.find(parent->second.role) == std::string::npos && parent->second.tier != tier)
            {
                const int mine = Total(pools);
                const int theirs = Total(PoolsOf(world.vm, parent->first));
                if ((tier > parent->second.tier && mine < theirs) || (tier < parent->second.tier && mine > theirs))
                    fault = "pools " + std::to_string(mine) + " in all against " + std::to_string(theirs) + " of " +
                            parent->first + ", of tier " + std::to_string(parent->second.tier);
            }
            return fault;
        });
    EXPECT_TRUE(failures.empty()) << ContentLint::Join(failures);
}

// The bands on made-up pools: each role's ends, the pools each role leaves alone, and the reading
// of the guide's rows.
TEST_F(ContentLintEnemies, TheBandsTellEachFault)
{
    const struct
    {
        SPools pools;
        int tier;
        char role;
        const char* fault;
    } cases[] = {
        {{22, 2, 12, false}, 1, 'R', ""},
        {{31, 2, 12, false}, 1, 'R', "Fortitude 31 outside 16-28"},
        {{17, 4, 25, false}, 4, 'B', "Fortitude 17 outside 26-47, Willpower 25 outside 13-23"},
        {{17, 4, 22, false}, 4, 'B', "Fortitude 17 outside 26-47"},
        {{16, 4, 23, false}, 4, 'C', ""},
        {{28, 2, 18, false}, 4, 'A', "Defense 2 outside 4-8"},
        {{18, 5, 0, true}, 4, 'A', "Fortitude 18 outside 22-40"},
        {{24, 4, 0, true}, 4, 'A', ""},
        {{12, 2, 8, false}, 1, 'T', ""},
        {{31, 2, 12, false}, 1, 'T', "a tutorial foe above the regular numbers"},
        {{60, 12, 45, false}, 8, 'U', ""},
        {{8, 3, 6, false}, 2, 'K', "pools 17 in all, outside 29-71 for a story boss of its tier"},
        {{20, 3, 12, false}, 2, 'K', ""},
        {{28, 3, 0, true}, 3, 'K', ""},
        {{80, 9, 40, false}, 8, 'K', "pools 129 in all, outside 48-119 for a story boss of its tier"},
        {{20, 3, 14, false}, 2, 'X', "no role X"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BandFault(c.pools, c.tier, c.role), c.fault) << c.role << " at tier " << c.tier;
    const std::map<std::string, SGuideEnemy> rows =
        GuideEnemies("| Enemy | Parent | Family | Tier | Role | Design |\n|---|---|---|---|---|---|\n"
                     "| Wyrmling | Wyrm | Wyrm | 1 | R | a young wyrm |\n| Lich | Enemy | Lich, Undead | 5 | C | x |\n\n"
                     "| Aeternus | weapon | sword | 4 | 0 | not an enemy |\n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows.at("Wyrmling").parent, "Wyrm");
    EXPECT_EQ(rows.at("Lich").tier, 5);
    EXPECT_EQ(rows.at("Lich").role, 'C');
}

// A story's last fight is its hardest: Casparos on the ramparts and Vrasuga at the Eye have the
// largest pools of the story's bosses, Vrasuga's larger by a tenth at least, all but the goddess
// of chapter 1, whose fight is meant to be lost; and each holds more than a regular foe of its
// tier, met on any road.
TEST_F(ContentLintEnemies, TheLastFightsAreTheStorysHardest)
{
    const std::map<std::string, SGuideEnemy> guide = GuideEnemies(ContentLint::ContentFile("Guide.md"));
    const int casparos = Total(PoolsOf(world.vm, "CasparosEnemy"));
    const int vrasuga = Total(PoolsOf(world.vm, "VrasugaEnemy"));
    EXPECT_GE(vrasuga * 10, casparos * 11) << "the last fight, Vrasuga's, is not a tenth above Casparos's";
    for (const char* last : {"CasparosEnemy", "VrasugaEnemy"})
    {
        const int tier = std::stoi(LuaProbe::Eval(world.vm, std::string("tostring(") + last + ".Tier)"));
        const int regular = RegularTotal(tier, false);
        EXPECT_GT(Total(PoolsOf(world.vm, last)), regular) << last << " holds no more than a regular foe of tier " << tier;
    }
    for (const auto& [name, row] : guide)
    {
        if (row.role != 'K' || name == "CasparosEnemy" || name == "VrasugaEnemy" || name == "TheLadyOfTheWelkin")
            continue;
        EXPECT_LE(Total(PoolsOf(world.vm, name)), casparos) << name << " has more pools than the last fights";
    }
}
