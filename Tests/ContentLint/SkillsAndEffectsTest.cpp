#include <algorithm>
#include <climits>
#include <cstdlib>

#include "ContentLint/ContentLint.h"

// The game's combat skills and effects do in a fight what their descriptions promise: the damage
// ranges with both ends reached, the costs, and the wards, curses, answers and dazes over the
// turns they are said to last.
namespace
{
class CombatContent : public ContentLintFights
{
protected:
    // A fight against `enemy` whose offered skills are all the harmless filler, so that every turn
    // the test does not spend is passed without touching the Fortitude it measures.
    bool Begin(const std::string& enemy) { return StartAgainst(enemy, "UncannyDefense"); }

    // Puts `skill` on the first button and uses it (unable to fizzle unless `steady` is false),
    // then waits for the hero's next turn.
    void Cast(const std::string& skill, bool steady = true)
    {
        world->Run("Encounter:DisplaceSkillWith(0, '" + skill + "')");
        ASSERT_TRUE(world->Settle());
        if (steady)
            world->Run("Player:AddEffect('CannotFizzleEffect')");
        world->Use(0);
        ASSERT_TRUE(world->Settle());
    }

    // Passes one turn with the filler.
    void Pass() { Cast("UncannyDefense"); }

    // The damage the preview of `skill` promises on a fixed draw.
    std::vector<int> Preview(const std::string& skill, unsigned int seed = 5)
    {
        world->Run("Encounter:DisplaceSkillWith(0, '" + skill + "')");
        EXPECT_TRUE(world->Settle());
        SCombatSkillTest test;
        world->encounter.Draws().Seed(seed);
        world->encounter.TestCombatSkill(0, test);
        return {test.FortitudeDamage, test.DefenseDamage, test.WillpowerDamage};
    }

    int Value(const std::string& expression) { return std::atoi(world->Eval(expression).c_str()); }

    // The Fortitude that `fighter` loses in each of the next `turns` passed turns.
    std::vector<int> FortitudeLostPerPass(const std::string& fighter, int turns)
    {
        std::vector<int> lost;
        for (int turn = 0; turn < turns; ++turn)
        {
            const int before = Value(fighter + ":GetFortitude()");
            Pass();
            lost.push_back(before - Value(fighter + ":GetFortitude()"));
        }
        return lost;
    }
};

struct SRange
{
    int low = INT_MAX;
    int high = INT_MIN;
    void Add(int v)
    {
        low = std::min(low, v);
        high = std::max(high, v);
    }
};
} // namespace

// Every damaging skill, used on many draws: each pool takes exactly the range of its row, both
// ends included, and the hero pays exactly the cost.
TEST_F(CombatContent, SkillsDealTheirRangesAndPayTheirCosts)
{
    const struct
    {
        const char* skill;
        int fortitude[2], defense[2], willpower[2];
        int fortitudeCost, willpowerCost;
    } rows[] = {
        {"AlchemicalCloud", {2, 2}, {0, 0}, {2, 2}, 1, 0},
        {"Backstab", {8, 11}, {0, 0}, {0, 0}, 0, 0},
        {"BalefulStrike", {4, 6}, {0, 0}, {0, 0}, 0, 2},
        {"Bite", {3, 5}, {0, 0}, {0, 0}, 1, 0},
        {"CalledShot", {2, 2}, {0, 0}, {0, 0}, 0, 0},
        {"ChipShot", {0, 0}, {1, 1}, {0, 0}, 0, 0},
        {"Doom", {0, 0}, {1, 1}, {2, 2}, 0, 2},
        {"ExploitWeakness", {0, 0}, {1, 1}, {0, 0}, 0, 1},
        {"Furor", {6, 9}, {0, 0}, {0, 0}, 2, 0},
        {"GreaterFuror", {9, 13}, {0, 0}, {0, 0}, 3, 0},
        {"InnerChill", {0, 0}, {0, 0}, {2, 3}, 0, 1},
        {"InvadeMind", {0, 0}, {0, 0}, {3, 4}, 0, 2},
        {"ManaBlast", {0, 0}, {0, 0}, {3, 5}, 0, 1},
        {"Overpower", {4, 6}, {1, 1}, {0, 0}, 2, 0},
        {"ResplendentBlow", {5, 8}, {0, 0}, {0, 0}, 0, 2},
        {"ShapeshiftersTalon", {4, 6}, {0, 0}, {0, 0}, 0, 1},
        {"Spellbomb", {0, 0}, {0, 0}, {6, 9}, 0, 3},
        {"Vitriol", {3, 3}, {0, 0}, {0, 0}, 0, 2},
        {"WildSwing", {1, 9}, {0, 0}, {0, 0}, 0, 0},
    };
    for (const auto& row : rows)
    {
        SRange dealt[3];
        for (unsigned int seed = 1; seed <= 40; ++seed)
        {
            ASSERT_TRUE(StartAgainst("LintTarget", row.skill)) << row.skill;
            world->Run("Player:AddEffect('CannotFizzleEffect')");
            const std::vector<int> foe = Pools("CurrentEnemy");
            const std::vector<int> hero = Pools("Player");
            std::srand(seed);
            world->encounter.UseCombatSkill(world->encounter.GetSkillSlotFromName(row.skill));
            const std::vector<int> foeAfter = Pools("CurrentEnemy");
            const std::vector<int> heroAfter = Pools("Player");
            EndFight();
            for (int pool = 0; pool < 3; ++pool)
                dealt[pool].Add(foe[pool] - foeAfter[pool]);
            EXPECT_EQ(hero[0] - heroAfter[0], row.fortitudeCost) << row.skill << ", seed " << seed;
            EXPECT_EQ(hero[2] - heroAfter[2], row.willpowerCost) << row.skill << ", seed " << seed;
        }
        const int* expected[] = {row.fortitude, row.defense, row.willpower};
        for (int pool = 0; pool < 3; ++pool)
        {
            EXPECT_EQ(dealt[pool].low, expected[pool][0]) << row.skill << ", pool " << pool;
            EXPECT_EQ(dealt[pool].high, expected[pool][1]) << row.skill << ", pool " << pool;
        }
    }
}

// In the game a preview and the use that follows it draw from the running generators, with no
// reseeding between them, and the use still deals what the prompt promised. Mana Blast takes no
// more Willpower than the foe has left once the foe's wards have changed the blow: the preview,
// the log's loss and the pool agree, and an empty pool loses nothing. Looking at a skill again
// does not draw its blow anew.
TEST_F(CombatContent, TheUseDealsWhatItsPreviewPromisedAndABlastTakesOnlyWhatIsLeft)
{
    const struct
    {
        const char* skill;
        int willpowerLeft; // the foe's Willpower before the blow; -1 leaves it full
        bool faded;        // the foe in mist, which halves every blow it takes
        int most;          // the most the preview may promise on any seed (-1: not checked)
        int least;         // the least it may promise on every seed
    } rows[] = {
        {"SteadyBlow", -1, false, -1, 0},
        {"WildSwing", -1, false, -1, 0},
        {"ManaBlast", -1, false, -1, 0},
        {"ManaBlast", 2, false, 2, 2},
        {"ManaBlast", 0, false, 0, 0},
        // The ward halves the blow first (3 to 5 becomes 1 or 2), and only then does the pool's
        // floor cut it.
        {"ManaBlast", 3, true, 2, 1},
        {"ManaBlast", 1, true, 1, 1},
    };
    int largestFaded = 0;
    for (const auto& row : rows)
        for (unsigned int seed = 1; seed <= 12; ++seed)
        {
            const std::string where = std::string(row.skill) + ", Willpower " + std::to_string(row.willpowerLeft) +
                                      ", seed " + std::to_string(seed);
            std::srand(seed);
            ASSERT_TRUE(StartAgainst("LintTarget", row.skill)) << where;
            world->Run("Player:AddEffect('CannotFizzleEffect')");
            if (row.willpowerLeft >= 0)
                world->Run("CurrentEnemy:SetWillpower(" + std::to_string(row.willpowerLeft) + ")");
            if (row.faded)
                world->Run("CurrentEnemy:AddEffect('Fade')");
            const int slot = world->encounter.GetSkillSlotFromName(row.skill);
            SCombatSkillTest preview;
            world->encounter.TestCombatSkill(slot, preview);
            // Looked at again after other draws, the skill promises the same blow: no reroll.
            std::rand();
            SCombatSkillTest again;
            world->encounter.TestCombatSkill(slot, again);
            EXPECT_EQ(again.FortitudeDamage, preview.FortitudeDamage) << where;
            EXPECT_EQ(again.WillpowerDamage, preview.WillpowerDamage) << where;
            const std::vector<int> before = Pools("CurrentEnemy");
            world->encounter.UseCombatSkill(slot);
            const std::vector<int> after = Pools("CurrentEnemy");
            const std::string hero = world->world->player.GetActorName();
            const std::string foe = world->encounter.GetCurrentEnemy()->GetActorName();
            const int logged = world->encounter.GetLog()->GetLastTurnStatLost(hero, foe, "Willpower", 0);
            EndFight();
            EXPECT_EQ(before[0] - after[0], preview.FortitudeDamage) << where;
            EXPECT_EQ(before[1] - after[1], preview.DefenseDamage) << where;
            EXPECT_EQ(before[2] - after[2], preview.WillpowerDamage) << where;
            EXPECT_EQ(logged, preview.WillpowerDamage) << where;
            if (row.most >= 0)
            {
                EXPECT_LE(preview.WillpowerDamage, row.most) << where;
                EXPECT_GE(preview.WillpowerDamage, row.least) << where;
            }
            if (row.faded && row.willpowerLeft == 3)
                largestFaded = std::max(largestFaded, preview.WillpowerDamage);
        }
    EXPECT_EQ(largestFaded, 2) << "the halved blow reaches 2 on some seed";
}

// The opener and the talon read the fight: Backstab is weak after two turns, and the preview
// follows it; ExploitWeakness picks the lowest pool that still holds something.
TEST_F(CombatContent, SkillsThatReadTheFightPreviewWhatTheyWillDo)
{
    ASSERT_TRUE(Begin("LintTarget"));
    EXPECT_GE(Preview("Backstab")[0], 8);
    Pass();
    Pass();
    const std::vector<int> late = Preview("Backstab");
    EXPECT_GE(late[0], 2);
    EXPECT_LE(late[0], 3);
    world->Run("CurrentEnemy:SetWillpower(0) CurrentEnemy:SetFortitude(3) CurrentEnemy:SetDefense(9)");
    EXPECT_EQ(Preview("ExploitWeakness"), (std::vector<int>{1, 0, 0}));
    EndFight();
}

// Bite and Vitriol leave wounds that bleed at the start of the foe's turns, for as many turns as
// they say, and stacked wounds bleed together.
TEST_F(CombatContent, WoundsBleedAtTheFoesTurnsForTheirTurns)
{
    ASSERT_TRUE(Begin("LintTarget"));
    Cast("Bite");
    const int bitten = Value("CurrentEnemy:GetFortitude()");
    // The first turn's bleeding came before the first pass was measured.
    EXPECT_EQ(FortitudeLostPerPass("CurrentEnemy", 3), (std::vector<int>{2, 0, 0}));
    EXPECT_EQ(Value("CurrentEnemy:GetFortitude()"), bitten - 2);
    // A fresh bite, then acid on the open wound: two stacks bleed together at the foe's next
    // turn, and the acid eats a point of Defense with them.
    Cast("Bite");
    const std::vector<int> before = Pools("CurrentEnemy");
    Cast("Vitriol");
    const std::vector<int> after = Pools("CurrentEnemy");
    EXPECT_EQ(before[0] - after[0], 3 + 2 * 2);
    EXPECT_EQ(before[1] - after[1], 1);
    EXPECT_EQ(world->Eval("tostring(CurrentEnemy:HasEffect('Bleeding'))"), "false") << "the acid ran its one turn";
    EndFight();
}

// Against a foe that strikes 6 Fortitude each turn: what each ward, reduction or answer lets
// through in the foe's next turns.
TEST_F(CombatContent, WardsAndReductionsShapeTheBlowsTaken)
{
    const struct
    {
        const char* setup;   // Lua run before the first blow, in the hero's turn
        const char* skill;   // the skill cast in that turn ("" passes)
        std::vector<int> taken; // Fortitude the hero loses in the foe's next four turns
    } rows[] = {
        {"", "", {6, 6, 6, 6}},
        {"", "Bulwark", {1, 6, 6, 6}},
        {"", "ProtectiveSphere", {3, 3, 6, 6}},
        {"Player:PushEffect('Tenacity', 3)", "", {3, 3, 3, 3}},
        {"Player:PushEffect('DmgReductionFort', 2)", "", {4, 4, 4, 4}},
        {"Player:AddEffect('DamageReductionEffect')", "", {5, 5, 5, 5}},
        {"Player:AddEffect('IllusionEffect')", "", {0, 6, 6, 6}},
    };
    for (const auto& row : rows)
    {
        ASSERT_TRUE(Begin("LintBrute")) << row.setup << row.skill;
        world->Run("Player:SetFortitude(100)");
        world->Run(row.setup);
        std::vector<int> taken;
        for (int turn = 0; turn < 4; ++turn)
        {
            const int before = Value("Player:GetFortitude()");
            if (turn == 0 && *row.skill)
                Cast(row.skill);
            else
                Pass();
            taken.push_back(before - Value("Player:GetFortitude()"));
        }
        for (const char* effect : {"Tenacity", "DmgReductionFort", "DamageReductionEffect"})
            world->Run(std::string("Player:RemoveAllEffectStacks('") + effect + "')");
        EndFight();
        EXPECT_EQ(taken, row.taken) << row.setup << row.skill;
    }
}

// Emberguard burns the striker at each hit for the foe's next three turns; a mirror sends a third
// of each blow back.
TEST_F(CombatContent, EmbersAndMirrorsAnswerTheStriker)
{
    ASSERT_TRUE(Begin("LintBrute"));
    world->Run("Player:SetFortitude(100)");
    Cast("Emberguard");
    // The cast's own turn burned once before the first pass.
    EXPECT_EQ(FortitudeLostPerPass("CurrentEnemy", 3), (std::vector<int>{2, 2, 0}));
    world->Run("Player:AddEffect('DamageReplicationEffect')");
    EXPECT_EQ(FortitudeLostPerPass("CurrentEnemy", 1), (std::vector<int>{2}));
    world->Run("Player:RemoveAllEffectStacks('DamageReplicationEffect')");
    EndFight();
}

// Truesight, the baleful curse and Vengeance change what the next blows deal, and the preview
// shows it before the blow is made.
TEST_F(CombatContent, TheNextBlowsAreSharpenedAndThePreviewKnows)
{
    ASSERT_TRUE(Begin("LintTarget"));
    const int plain = Preview("Furor")[0];
    Cast("Insight");
    EXPECT_EQ(Preview("Furor")[0], plain + plain / 2);
    Cast("Furor");
    EXPECT_EQ(Preview("Furor")[0], plain) << "Truesight serves one skill";
    Cast("BalefulStrike");
    std::vector<int> cursed;
    for (int turn = 0; turn < 4; ++turn)
    {
        cursed.push_back(Preview("Furor")[0] - plain);
        Pass();
    }
    EXPECT_EQ(cursed, (std::vector<int>{1, 1, 1, 0}));
    EndFight();

    ASSERT_TRUE(Begin("LintBrute"));
    world->Run("Player:SetFortitude(100) Player:PushEffect('Vengeance', 2)");
    const int calm = Preview("Furor")[0];
    Pass(); // the brute strikes 6: vengeance is owed
    EXPECT_EQ(Preview("Furor")[0], calm + 4);
    EXPECT_EQ(Preview("AlchemicalCloud"), (std::vector<int>{6, 0, 2})) << "only the first blow answers";
    Cast("Furor");
    // The brute struck again in the meantime, so the next answer is owed already.
    EXPECT_EQ(Preview("Furor")[0], calm + 4);
    world->Run("Player:RemoveAllEffectStacks('Vengeance')");
    EndFight();
}

// Heals stop at the pool's full size: the draught waits for the wounds, a second wind comes once a
// fight, and the last grace raises the fallen hero once.
TEST_F(CombatContent, HealsComeWhenNeededAndOnce)
{
    world->Run("Player:AddEffect('Healing')");
    ASSERT_TRUE(Begin("LintBrute"));
    EXPECT_EQ(Value("Player:GetFortitude()"), 20) << "full pools need no draught";
    Pass();
    EXPECT_EQ(Value("Player:GetFortitude()"), 19) << "6 taken, 5 given back";
    Pass();
    EXPECT_EQ(Value("Player:GetFortitude()"), 13);
    EndFight();
    EXPECT_FALSE(world->Eval("Player:HasEffect('Healing')") == "true") << "one fight only";

    world->Run("Player:PushEffect('SecondWind', 2)");
    ASSERT_TRUE(Begin("LintBrute"));
    Pass();
    Pass(); // 20 - 12 = 8: not below a third yet
    EXPECT_EQ(Value("Player:GetFortitude()"), 8);
    Pass(); // 2, below a third: 6 back at the turn's start
    EXPECT_EQ(Value("Player:GetFortitude()"), 8);
    Pass();
    EXPECT_EQ(Value("Player:GetFortitude()"), 2) << "once a fight";
    world->Run("Player:RemoveAllEffectStacks('SecondWind')");
    EndFight();

    world->Run("Player:AddEffect('ReviveEffect')");
    ASSERT_TRUE(Begin("LintBrute"));
    world->Run("Player:SetFortitude(4)");
    Pass();
    EXPECT_TRUE(world->encounter.IsActive());
    EXPECT_EQ(Value("Player:GetFortitude()"), 5);
    EXPECT_FALSE(world->Eval("Player:HasEffect('ReviveEffect')") == "true");
    Pass();
    EXPECT_EQ(world->Eval("tostring(Player:Defeated())"), "true") << "no second grace";
    EndFight();
}

// A daze locks offered skills for the hero's turn and always leaves one to use; on a foe it
// raises the fizzle chance of its next attack.
TEST_F(CombatContent, DazesLockSkillsButLeaveOne)
{
    ASSERT_TRUE(Begin("LintTarget"));
    const char* const offered[] = {"UncannyDefense", "Energize", "Bulwark"};
    for (int slot = 0; slot < 3; ++slot)
        world->Run("Encounter:DisplaceSkillWith(" + std::to_string(slot) + ", '" + offered[slot] + "')");
    ASSERT_TRUE(world->Settle());
    auto locked = [&] {
        int count = 0;
        for (const char* skill : offered)
            count += world->encounter.IsPlayerSkillAvailable(skill) ? 0 : 1;
        return count;
    };
    world->Run("Player:AddEffect('Stupor')");
    EXPECT_EQ(locked(), 1);
    world->Run("Player:AddEffect('DoubleStupor')");
    EXPECT_EQ(locked(), 2) << "one skill is always left";
    world->Run("Player:RemoveAllEffectStacks('Stupor') Player:RemoveAllEffectStacks('DoubleStupor')");
    EXPECT_EQ(locked(), 0);
    world->Run("Player:AddEffect('DoubleStupor')");
    EXPECT_EQ(locked(), 2);
    // Pushed in the hero's own turn it lasts to that turn's end.
    world->Use(world->ChooseSlot({"UncannyDefense", "Energize", "Bulwark"}));
    ASSERT_TRUE(world->Settle());
    EXPECT_EQ(world->Eval("tostring(Player:HasEffect('DoubleStupor'))"), "false");
    world->Run("CurrentEnemy:AddEffect('Stupor')");
    EXPECT_EQ(Value("CurrentEnemy:GetEffect('Stupor'):OnGetFizzleChance(5)"), 25);
    EndFight();
}

// PrimalSpirit's Celerity lasts its fight; a slotted Celerity stays, and the two add up.
TEST_F(CombatContent, CelerityFromPrimalSpiritEndsWithTheFight)
{
    ASSERT_TRUE(Begin("LintTarget"));
    Cast("PrimalSpirit");
    EXPECT_EQ(Value("Player:GetFortitudeDamage()"), 2);
    EndFight();
    EXPECT_EQ(Value("Player:GetFortitudeDamage()"), 0);
    world->Run("Player:AddEffect('Celerity')");
    ASSERT_TRUE(Begin("LintTarget"));
    Cast("PrimalSpirit");
    EXPECT_EQ(Value("Player:GetFortitudeDamage()"), 4);
    EndFight();
    EXPECT_EQ(Value("Player:GetFortitudeDamage()"), 2);
    world->Run("Player:RemoveAllEffectStacks('Celerity')");
    EXPECT_EQ(Value("Player:GetFortitudeDamage()"), 0);
}

// CalledShot steadies exactly the next skill; ChipShot and ProtectiveSphere count for the
// achievements that read the fight.
TEST_F(CombatContent, CalledShotSteadiesOneSkillAndTheCountersCount)
{
    ASSERT_TRUE(Begin("LintTarget"));
    Cast("CalledShot", false); // it never fizzles
    EXPECT_EQ(world->Eval("tostring(Player:HasEffect('CannotFizzleEffect'))"), "true");
    Cast("UncannyDefense", false);
    EXPECT_EQ(world->Eval("tostring(Player:HasEffect('CannotFizzleEffect'))"), "false");
    EXPECT_EQ(world->Eval("tostring(Player:HasEffect('CalledShotEffect'))"), "false");
    // Concentration's own steadiness, gained on the called skill, outlasts the aim.
    Cast("CalledShot", false);
    Cast("Concentration", false);
    EXPECT_EQ(world->Eval("tostring(Player:HasEffect('CannotFizzleEffect'))"), "true");
    Cast("ChipShot");
    Cast("ChipShot");
    Cast("ProtectiveSphere");
    EXPECT_EQ(Value("Encounter:GetChipShotHits()"), 2);
    EXPECT_EQ(Value("Encounter:GetProtectiveSphereCasts()"), 1);
    EndFight();
}

// SecondWind and Hysteria advance only the tier of their achievement chain that is being earned:
// the first one that is active and not yet unlocked.
TEST_F(CombatContent, AchievementChainsAdvanceTheirOpenTier)
{
    world->Run("LintAdvanced = '' "
               "local function Tier(name, active, unlocked) _G[name] = { GetActive = function() return active end, "
               "GetUnlocked = function() return unlocked end, "
               "AdvanceProgress = function() LintAdvanced = LintAdvanced .. name end } end "
               "Tier('LintChain1', true, true) Tier('LintChain2', false, false) Tier('LintChain3', true, false) "
               "Tier('LintChain4', true, false)");
    world->Run("SecondWind.AdvanceOpenTier('LintChain', 4)");
    EXPECT_EQ(world->Eval("LintAdvanced"), "LintChain3");
    world->Run("LintAdvanced = '' SecondWind.AdvanceOpenTier('LintMissing', 3)");
    EXPECT_EQ(world->Eval("LintAdvanced"), "") << "a chain the game does not hold is passed over";
}
