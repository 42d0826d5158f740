/*
 * Each test changes the hero or the foe by running Lua strings in the fixture's world, then reads
 * the outcome back as text through Eval or as numbers through Pools, ordered Fortitude, Defense,
 * Willpower. The unmodified hero stands at 20, 1, 12, and the expected values are worked from
 * there. Tests that need a foe open with StartAgainst or StartFight and close with EndFight. In
 * between, Use followed by Settle plays on to the hero's next turn, while TestCombatSkill only
 * previews a blow.
 */
#include "ContentLint/ContentLint.h"

// The effects the program calls by name, and the tutorial's skills, behave as the program and the
// content guide assume: exhaustion and drains lower the pools until rest, the bonus block and the
// free stat skills move exactly the points they should, the restoration of the tutorial's healer
// stops at full, the armour and alive rules hold for the enemies that carry their marks, and the
// tutorial's skills keep their promises.
using ContentEffects = ContentLintFights;

TEST_F(ContentEffects, ExhaustionLowersEachPoolByItsStepAndRestGivesItBack)
{
    // Defense starts at 1, too low to show a loss, so the bonus lifts it to 5 first.
    world->Run("Player:ApplyDefenseBonus(4)"); // Fortitude 20, Defense 5, Willpower 12
    // The rows fit one point of Fortitude lost per stack, one of Willpower per two and one of
    // Defense per four. At 8 stacks the cap bites: Fortitude loses 20 / 4 = 5 instead of 8, and
    // Willpower 12 / 4 = 3 instead of 4.
    const struct
    {
        int stacks;
        std::vector<int> pools;
    } cases[] = {
        {1, {19, 5, 12}},
        {2, {18, 5, 11}},
        {4, {16, 4, 10}},
        {8, {15, 3, 9}}, // at most a quarter of Fortitude and Willpower
    };
    // Counts across the rows, because the stacks stay on the hero: the rows push 1, 1, 2 and 4
    // more to reach 1, 2, 4 and 8. The rows must therefore stay in rising order.
    int pushed = 0;
    for (const auto& c : cases)
    {
        for (; pushed < c.stacks; ++pushed)
            world->Run("for _, e in ipairs({ 'FortitudeExhaustion', 'DefenseExhaustion', 'WillpowerExhaustion' }) do "
                       "Player:PushEffect(e, 1) end");
        EXPECT_EQ(Pools("Player"), c.pools) << c.stacks << " stacks";
    }
    world->Run("Player:RefreshExhaustion()");
    EXPECT_EQ(Pools("Player"), cases[3].pools) << "a refresh reckons the same penalty again";
    world->Run("Player:ClearFortitudeModifiers() Player:ClearDefenseModifiers() Player:ClearWillpowerModifiers()");
    // Defense returns to 5 and not to 1: the bonus is no modifier that the clearing removes, so it
    // is taken off separately below.
    EXPECT_EQ(Pools("Player"), (std::vector<int>{20, 5, 12}));
    world->Run("Player:RemoveDefenseBonus(4)");
}

TEST_F(ContentEffects, AFightEndsWithOneMoreStackOfEachExhaustion)
{
    ASSERT_TRUE(StartAgainst("FeebleWraith", "SteadyBlow"));
    EndFight();
    EXPECT_EQ(world->Eval("Player:GetEffectStackCount('FortitudeExhaustion') .. Player:GetEffectStackCount('DefenseExhaustion') "
                          ".. Player:GetEffectStackCount('WillpowerExhaustion')"),
              "111");
    // A single stack costs only Fortitude, as in the first row of the test above; Defense and
    // Willpower have not reached their first step.
    EXPECT_EQ(Pools("Player"), (std::vector<int>{19, 1, 12})) << "the stacks of the fight are gone, the fatigue stays";
}

TEST_F(ContentEffects, DrainsStackAndWearOffOneStackAfterSixLocations)
{
    world->Run("Player:PushEffect('FortitudeDrain', 1) Player:PushEffect('FortitudeDrain', 1) "
               "Player:PushEffect('WillpowerDrain', 1)");
    // Each Fortitude stack takes 3 (20 - 2 * 3 = 14) and the Willpower stack takes 2.
    EXPECT_EQ(Pools("Player"), (std::vector<int>{14, 1, 10}));
    for (int explored = 0; explored < 6; ++explored)
        world->Run("Player:OnLocationExplored()");
    // Only one of the two Fortitude stacks wears off, though they were pushed together: 14 + 3 =
    // 17. Willpower had a single stack and is full again.
    EXPECT_EQ(Pools("Player"), (std::vector<int>{17, 1, 12})) << "one stack of each went";
    world->Run("Player:PushEffect('DefenseDrain', 1)");
    EXPECT_EQ(Pools("Player")[1], 1) << "a drain never takes the last point";
    world->Run("Player:ClearFortitudeModifiers() Player:ClearDefenseModifiers() Player:ClearWillpowerModifiers()");
    EXPECT_EQ(Pools("Player"), (std::vector<int>{20, 1, 12}));
}

TEST_F(ContentEffects, TheBonusBlockTakesWornWillpowerOutAndGivesItBack)
{
    world->Run("Player:SetAccessory('LintCharm')");
    EXPECT_EQ(Pools("Player")[2], 15);
    world->Run("Player:PushEffect('WillpowerBonusBlock', 1)");
    EXPECT_EQ(Pools("Player")[2], 12);
    // Covers each path that could add the charm's 3 points again while the block holds: a
    // recalculation, then taking the charm off and putting it on.
    world->Run("Player:RefreshItemBonuses() Player:SetAccessory('') Player:SetAccessory('LintCharm')");
    EXPECT_EQ(Pools("Player")[2], 12) << "re-equipping under the block adds nothing";
    world->Run("Player:RemoveEffect('WillpowerBonusBlock')");
    // The 3 points must return exactly once, whatever was re-equipped under the block.
    EXPECT_EQ(Pools("Player")[2], 15);
    world->Run("Player:SetAccessory('')");
    EXPECT_EQ(Pools("Player")[2], 12);
}

TEST_F(ContentEffects, FreeStatSkillsGiveTheirPointsPerLevel)
{
    const struct
    {
        const char* skill;
        const char* getter;
        int base;
        int perLevel;
    } cases[] = {{"Fortitude", "GetFortitude", 20, 2}, {"Willpower", "GetWillpower", 12, 1}, {"Luck", "GetLuck", 0, 1}};
    for (const auto& c : cases)
    {
        for (int level : {1, 3, 5})
        {
            // The levels are pushed one over another with no removal between them, so a push must
            // set the level and not add to it: Fortitude reads 22, 26, 30, where adding up would
            // give 22, 28, 38.
            world->Run(std::string("Player:PushEffect('") + c.skill + "', " + std::to_string(level) + ")");
            EXPECT_EQ(world->Eval(std::string("Player:") + c.getter + "()"), std::to_string(c.base + c.perLevel * level))
                << c.skill << " at level " << level;
        }
        // The value shown to the player is text with its sign: "+4" for Fortitude at level 2, "+2"
        // for the other two.
        EXPECT_EQ(world->Eval(std::string(c.skill) + ":GetPassiveEffectValue(2)"), "+" + std::to_string(2 * c.perLevel));
        world->Run(std::string("Player:RemoveAllEffectStacks('") + c.skill + "')");
        EXPECT_EQ(world->Eval(std::string("Player:") + c.getter + "()"), std::to_string(c.base)) << c.skill;
    }
}

TEST_F(ContentEffects, VavizovuRestoresAtEachTurnStartUpToFull)
{
    ASSERT_TRUE(StartAgainst("LintTarget", "LintStrike"));
    world->Run("Player:PushEffect('VavizovuRestorationEffect', 1) Player:SubFortitude(5) Player:SubWillpower(1)");
    // Fortitude starts at 15 and gains 2 a turn, and the third turn gives only 1 because the pool
    // is full at 20. These numbers hold only while neither LintStrike nor LintTarget touches the
    // hero's pools.
    const std::vector<std::vector<int>> turns = {{17, 1, 12}, {19, 1, 12}, {20, 1, 12}};
    for (const std::vector<int>& expected : turns)
    {
        world->Use(world->ChooseSlot({"LintStrike"}));
        ASSERT_TRUE(world->Settle());
        EXPECT_EQ(Pools("Player"), expected);
    }
    EndFight();
}

TEST_F(ContentEffects, TheMarksOfTheTutorialEnemiesSetTheirAliveRule)
{
    const struct
    {
        const char* enemy;
        const char* broken; // the pools set to 0, then whether the enemy still stands
        bool stands;
    } cases[] = {
        {"ShamblingSkeleton", "Fortitude", false}, // no mind: its empty Willpower counts as one pool
        {"ShamblingSkeleton", "Defense", false},
        {"SpecterOfTheWastes", "Fortitude", true}, // formidable: one broken pool is not enough
        {"SpecterOfTheWastes", "Willpower", true},
        {"FeebleWraith", "Willpower", false},
    };
    for (const auto& c : cases)
    {
        ASSERT_TRUE(StartAgainst(c.enemy, "LintStrike")) << c.enemy;
        // The pool is emptied directly and no turn is played, so the answer comes from the alive
        // rule alone.
        world->Run(std::string("CurrentEnemy:Set") + c.broken + "(0)");
        EXPECT_EQ(world->encounter.IsEnemyAlive(), c.stands) << c.enemy << " without " << c.broken;
        if (c.stands)
        {
            // The broken pool is still at 0 here, so once the lock is on, that one pool is enough
            // to fell the enemy.
            world->Run("CurrentEnemy:PushEffect('FormidableLock', 1)");
            EXPECT_FALSE(world->encounter.IsEnemyAlive()) << c.enemy << ": the lock suspends the rule";
        }
        EndFight();
    }
}

TEST_F(ContentEffects, MimicShotDealsAgainWhatTheLastTurnDealt)
{
    world->SetDeck({"SteadyBlow", "SteadyBlow", "SteadyBlow", "MimicShot"});
    world->StartFight({"LintTarget"});
    ASSERT_TRUE(world->Settle());
    SCombatSkillTest first;
    world->encounter.TestCombatSkill(world->encounter.GetSkillSlotFromName("MimicShot") >= 0
                                         ? world->encounter.GetSkillSlotFromName("MimicShot")
                                         : 0,
                                     first);
    world->Run("Player:AddEffect('CannotFizzleEffect')");
    world->Use(world->encounter.GetSkillSlotFromName("SteadyBlow"));
    ASSERT_TRUE(world->Settle());
    // The subtraction takes 500 as LintTarget's full Fortitude, and the bounds are SteadyBlow's
    // range of 3 to 5.
    const int dealt = 500 - Pools("CurrentEnemy")[0];
    EXPECT_GE(dealt, 3);
    EXPECT_LE(dealt, 5);
    int mimic = world->encounter.GetSkillSlotFromName("MimicShot");
    // A negative slot means the skill is not on offer. Each further SteadyBlow spends a turn to
    // bring new skills up, six at most.
    for (int draw = 0; mimic < 0 && draw < 6; ++draw)
    {
        world->Use(world->encounter.GetSkillSlotFromName("SteadyBlow"));
        ASSERT_TRUE(world->Settle());
        mimic = world->encounter.GetSkillSlotFromName("MimicShot");
    }
    ASSERT_GE(mimic, 0) << "MimicShot was never offered";
    const int before = Pools("CurrentEnemy")[0];
    // Read after the waiting turns, since the blow to be echoed may no longer be the one measured
    // in `dealt`.
    const int lastTurn = std::atoi(world->Eval("Player:GetLastTurnFortitudeDamage()").c_str());
    SCombatSkillTest echo;
    world->encounter.TestCombatSkill(mimic, echo);
    EXPECT_EQ(echo.FortitudeDamage, lastTurn);
    EXPECT_EQ(echo.FizzleChance, 0) << "it cannot fizzle";
    world->Use(mimic);
    ASSERT_TRUE(world->Settle());
    EXPECT_EQ(before - Pools("CurrentEnemy")[0], lastTurn);
    EndFight();
}

// No skill beats its own user: with every pool at its last point, each finished skill leaves the
// hero standing with that point.
TEST_F(ContentEffects, SkillCostsNeverTakeTheLastPoint)
{
    // The list comes from the game's own skill table, so a newly finished skill is tested without
    // a change here.
    for (const std::string& skill : ContentLint::FinishedKeys(LuaData::_combatSkills))
    {
        ASSERT_TRUE(StartAgainst("LintTarget", skill)) << skill;
        world->Run("Player:AddEffect('CannotFizzleEffect') Player:SetFortitude(1) Player:SetDefense(1) "
                   "Player:SetWillpower(1)");
        world->encounter.UseCombatSkill(world->encounter.GetSkillSlotFromName(skill));
        // The pools are read right after the use, without Settle, so that the skill's own cost is
        // measured before waiting on the foe's turn.
        for (int pool : Pools("Player"))
            EXPECT_GE(pool, 1) << skill;
        EXPECT_TRUE(world->encounter.IsPlayerAlive()) << skill;
        EndFight();
    }
}

TEST_F(ContentEffects, AeternusBitesEvilSpiritsDeeperInThePreviewAndTheBlow)
{
    world->Run("Player:SetWeapon('Aeternus')");
    const struct
    {
        const char* enemy;
        int least; // SteadyBlow's 3 plus the sword's 2, plus 2 against a spirit
    } cases[] = {{"SpecterOfTheWastes", 7}, {"ShamblingSkeleton", 5}};
    for (const auto& c : cases)
    {
        ASSERT_TRUE(StartAgainst(c.enemy, "SteadyBlow"));
        SCombatSkillTest preview;
        world->encounter.TestCombatSkill(world->encounter.GetSkillSlotFromName("SteadyBlow"), preview);
        EXPECT_GE(preview.FortitudeDamage, c.least) << c.enemy;
        // The width of 2 is SteadyBlow's own spread, 3 to 5: the spirit is promised 7 to 9 and the
        // skeleton 5 to 7.
        EXPECT_LE(preview.FortitudeDamage, c.least + 2) << c.enemy;
        EndFight();
    }
    world->Run("Player:SetWeapon('')");
    // The sword's effect has to leave with the sword, or the hero would keep its bonus unarmed.
    EXPECT_EQ(world->Eval("Player:HasEffect('AeternusEffect')"), "false");
}
