#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "EnemyWorld.h"

namespace
{
// What "AttackAction" returns (a Lua table unpacked) and what ReadAttack makes of it.
struct SReadCase
{
    const char* choice;
    const char* skill;
    int chance;
};

const SReadCase ReadCases[] = {
    {"{ 'Backstab', 30 }", "Backstab", 30},
    // A missing, negative or fractional chance, or one given as text, means none.
    {"{ 'Backstab' }", "Backstab", 0},
    {"{ 'Backstab', -5 }", "Backstab", 0},
    {"{ 'Backstab', 12.5 }", "Backstab", 0},
    {"{ 'Backstab', '40' }", "Backstab", 0},
    {"{ 'Backstab', 100 }", "Backstab", 100},
    // Only a script string names a skill.
    {"{ 42, 10 }", "", 10},
    {"{ }", "", 0},
};

TEST(EnemyAttack, ReadAttackTakesOnlyAStringAndAnIntegerChance)
{
    CEnemyWorld world;
    for (const SReadCase& row : ReadCases)
    {
        SCOPED_TRACE(row.choice);
        world.Run(std::string("Choice = ") + row.choice);
        std::string skill = "stale";
        int chance = 77;
        world.enemy.ReadAttack("AttackAction", skill, chance);
        EXPECT_EQ(skill, row.skill);
        EXPECT_EQ(chance, row.chance);
    }
}

TEST(EnemyAttack, HitRecordsTheActionAroundItsDamageAndPlaysTheSkillAnimation)
{
    CEnemyWorld world;
    world.Run("Choice = { 'Backstab' }");
    world.enemy.Action();

    EXPECT_EQ(world.TakeCalls(), "Backstab");
    EXPECT_EQ(world.hero.GetFortitude(), 6);
    EXPECT_EQ(world.Records(), "Action Goblin Backstab { Damage Goblin { } Taken Hero { } Lost Hero }");
    const std::string sound = CustomData::GetSkillSoundFile("Backstab");
    ASSERT_FALSE(sound.empty());
    EXPECT_EQ(DescribeEncounterQueue(), "Set EnemyBackstabSkillAnim " + sound + " 1; Show");
}

TEST(EnemyAttack, FizzleRecordsItInsideTheActionAndSkipsTheAttack)
{
    CEnemyWorld world;
    world.Run("Choice = { 'Backstab', 100 }");
    world.enemy.PushEffect("Logger", 1);
    world.TakeCalls();
    world.NewTurn();
    world.enemy.Action();

    EXPECT_EQ(world.TakeCalls(), "effect OnSkillUse Backstab; effect OnSkillUsed Backstab true");
    EXPECT_EQ(world.hero.GetFortitude(), 10);
    // The fizzle-chance hook runs before the action; the two skill hooks run inside it, and the
    // fizzle is its last record.
    EXPECT_EQ(world.Records(),
              "Effect Goblin { } "
              "Action Goblin Backstab { Effect Goblin { } Effect Goblin { } Fizzled Goblin Backstab }");
    EXPECT_EQ(DescribeEncounterQueue(), "Set FizzleAnim fizzle.ogg 1; Show");
}

TEST(EnemyAttack, HitTellsTheEffectsBeforeAndAfterTheAttack)
{
    CEnemyWorld world;
    world.Run("Choice = { 'Bite' }");
    world.enemy.PushEffect("Logger", 1);
    world.TakeCalls();
    world.enemy.Action();
    EXPECT_EQ(world.TakeCalls(), "effect OnSkillUse Bite; Bite; effect OnSkillUsed Bite false");
}

TEST(EnemyAttack, FizzleRollIsTheFirstDrawAgainstTheAdjustedChance)
{
    for (unsigned int seed = 1; seed <= 12; ++seed)
    {
        SCOPED_TRACE(seed);
        CEnemyWorld world;
        world.Run("Choice = { 'Gnaw', 50 }");
        const bool expectFizzle = FirstDrawAfter(seed) % 100 < 50;
        std::srand(seed);
        world.enemy.Action();
        EXPECT_EQ(world.TakeCalls(), expectFizzle ? "" : "Gnaw");
    }

    // Effects raise the chance: with +100 a chance of 0 always fizzles.
    CEnemyWorld world;
    world.Run("Choice = { 'Gnaw', 0 }");
    world.enemy.PushEffect("Clumsy", 1);
    world.NewTurn();
    world.enemy.Action();
    EXPECT_EQ(world.TakeCalls(), "");
    // The chance is settled before the action is written.
    EXPECT_EQ(world.Records(),
              "Effect Goblin { Changed Goblin } "
              "Action Goblin Gnaw { Effect Goblin { } Effect Goblin { } Fizzled Goblin Gnaw }");
}

TEST(EnemyAttack, EmptySkillNameIsNoAttackAndDrawsNothing)
{
    CEnemyWorld world;
    world.Run("Choice = { '', 100 }");
    const int expected = FirstDrawAfter(3);
    std::srand(3);
    world.enemy.Action();
    EXPECT_EQ(std::rand(), expected);
    EXPECT_EQ(world.Records(), "");
    EXPECT_EQ(DescribeEncounterQueue(), "");
}

TEST(EnemyAttack, NodesAndSoundsFollowTheSkillName)
{
    CEnemyWorld world;
    std::string node;
    world.enemy.GetAttackAnimNode("CheapShot", node);
    EXPECT_EQ(node, "EnemyCheapShotSkillAnim");

    // "Gnaw" has no sound of its own.
    world.enemy.PerformAttack("Gnaw", 0);
    world.enemy.PerformAttack("Bite", 0);
    EXPECT_EQ(DescribeEncounterQueue(),
              "Set EnemyGnawSkillAnim furor.ogg 1; Show; Set EnemyBiteSkillAnim " +
                  CustomData::GetSkillSoundFile("Bite") + " 1; Show");
    EXPECT_EQ(world.TakeCalls(), "Gnaw; Bite");
    // Each action is closed after its attack, so the second is no child of the first.
    EXPECT_EQ(world.Records(), "Action Goblin Gnaw { } Action Goblin Bite { }");
}

TEST(EnemyAttack, EncounterStartMakesTheOpeningAttack)
{
    CEnemyWorld world;
    world.Run("Opening = { 'Bite' }");
    world.enemy.OnEncounterStart();
    EXPECT_EQ(world.TakeCalls(), "Bite");
    EXPECT_EQ(world.Records(), "Action Goblin Bite { }");

    // The base script's opening is no attack at all.
    CEnemyWorld blank("Blank");
    blank.enemy.OnEncounterStart();
    EXPECT_EQ(blank.Records(), "");
    EXPECT_EQ(DescribeEncounterQueue(), "");
}

TEST(EnemyTurns, ScriptHookRunsBeforeTheActorsTurnOperation)
{
    CEnemyWorld world;
    world.enemy.PushEffect("Logger", 1);
    world.TakeCalls();

    world.enemy.OnTurnStart();
    world.enemy.OnTurnEnd();
    EXPECT_EQ(world.TakeCalls(), "script OnTurnStart; effect OnTurnStart; script OnTurnEnd; effect OnTurnEnd");

    // The hero's turn reaches the enemy's opponent hooks through the actor.
    world.hero.OnTurnStart();
    world.hero.OnTurnEnd();
    EXPECT_EQ(world.TakeCalls(), "script OnOpponentTurnStart; effect OnOpponentTurnStart; "
                                 "script OnOpponentTurnEnd; effect OnOpponentTurnEnd");
}

TEST(EnemyTurns, EnemyTurnIsLoggedUnderTheTemplatesName)
{
    CEnemyWorld world;
    world.log.LockRecord();
    world.Run("Choice = { 'Bite' }");
    world.enemy.OnTurnStart();
    world.enemy.Action();
    world.enemy.OnTurnEnd();
    CTurnRecord* turn = world.log.GetLastTurn(0u);
    ASSERT_NE(turn, nullptr);
    EXPECT_EQ(turn->GetOwner(), "Goblin");
    EXPECT_EQ(world.Records(), "Action Goblin Bite { }");
}
} // namespace
