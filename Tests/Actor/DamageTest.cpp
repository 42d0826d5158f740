#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "ActorWorld.h"

namespace
{
// The hero (damage stats 2, 2, 3; pools 10) hits the foe (pools 30) or itself through one form,
// called from script. With no effects attached, the amount passed on is what each record carries.
struct SDamageCase
{
    const char* call;
    const char* stat;
    bool toSelf;
    int amount;
};

const SDamageCase DamageCases[] = {
    {"Hero:DealFortitudeDamage(5)", "Fortitude", false, 7},
    {"Hero:DealFortitudeDamageDirect(5)", "Fortitude", false, 5},
    {"Hero:DealDefenseDamageWithMultiplier(10, 50)", "Defense", false, 18},
    {"Hero:DealDefenseDamageDirectWithMultiplier(10, 50)", "Defense", false, 15},
    {"Hero:DealFortitudeDamageDirectWithMultiplier(7, -50)", "Fortitude", false, 4},
    // Script amounts are numbers cut toward zero; a missing one is 0.
    {"Hero:DealWillpowerDamage()", "Willpower", false, 3},
    {"Hero:DealFortitudeDamage(12.9)", "Fortitude", false, 14},
    {"Hero:DealFortitudeDamage('4')", "Fortitude", false, 6},
    {"Hero:DealFortitudeDamage({ })", "Fortitude", false, 2},
    // A negative amount heals.
    {"Hero:DealFortitudeDamage(-5)", "Fortitude", false, -3},
    {"Hero:DealFortitudeDamageToSelf(1)", "Fortitude", true, 3},
    {"Hero:DealFortitudeDamageToSelfWithMultiplier(2, 100)", "Fortitude", true, 8},
    {"Hero:DealWillpowerDamageDirectToSelf(2)", "Willpower", true, 2},
    {"Hero:DealWillpowerDamageDirectToSelfWithMultiplier(4, 25)", "Willpower", true, 5},
    // A range of one value draws its minimum; an empty one yields the minimum too.
    {"Hero:DealFortitudeRandomDamageWithMultiplier(10, 11, 100)", "Fortitude", false, 24},
    {"Hero:DealDefenseRandomDamageDirectWithMultiplier(3, 4, 200)", "Defense", false, 9},
    {"Hero:DealWillpowerRandomDamage(4, 4)", "Willpower", false, 7},
    {"Hero:DealWillpowerRandomDamageDirect(4, 4)", "Willpower", false, 4},
    {"Hero:DealWillpowerRandomDamageToSelf(1, 2)", "Willpower", true, 4},
    {"Hero:DealDefenseRandomDamageToSelfWithMultiplier(6, 7, 50)", "Defense", true, 12},
    {"Hero:DealDefenseRandomDamageDirectToSelf(0, 1)", "Defense", true, 0},
    {"Hero:DealFortitudeRandomDamageDirectToSelfWithMultiplier(5, 6, 20)", "Fortitude", true, 6},
};

int PoolOf(CActor& actor, const std::string& stat)
{
    return stat == "Fortitude" ? actor.GetFortitude() : stat == "Defense" ? actor.GetDefense() : actor.GetWillpower();
}

// The dealer's record, the taker's record, and the pool change the taken amount pushed.
std::string ExpectedRecords(const SDamageCase& row)
{
    const std::string target = row.toSelf ? "Hero" : "Brute";
    const std::string amount = std::to_string(row.amount);
    std::string records = "Damage Hero " + std::string(row.stat) + " " + amount + " { } Taken " + target + " " +
                          row.stat + " " + amount + " { }";
    if (row.amount > 0)
        records += " Lost " + target + " " + row.stat + " " + amount;
    else if (row.amount < 0)
        records += " Gained " + target + " " + row.stat + " " + std::to_string(-row.amount);
    return records;
}

TEST(ActorDamageTest, EachFormPassesItsAmountAndLeavesItsRecords)
{
    for (const SDamageCase& row : DamageCases)
    {
        SCOPED_TRACE(row.call);
        CActorWorld world;
        CActor& target = row.toSelf ? world.hero : world.foe;
        const int before = PoolOf(target, row.stat);

        EXPECT_EQ(world.Eval(row.call), std::to_string(row.amount));
        EXPECT_EQ(PoolOf(target, row.stat), before - row.amount);
        EXPECT_EQ(world.Records(), ExpectedRecords(row));
    }
}

TEST(ActorDamageTest, RandomFormsDrawBelowTheMaximum)
{
    CActorWorld world;
    std::set<int> drawn;
    std::srand(11);
    for (int attempt = 0; attempt < 200; ++attempt)
        drawn.insert(world.hero.DealWillpowerRandomDamageDirect(1, 3));
    EXPECT_EQ(drawn, (std::set<int>{1, 2}));
}

TEST(ActorDamageTest, AnEmptyRandomRangeMakesNoDraw)
{
    CActorWorld world;
    std::srand(7);
    const int first = std::rand();
    std::srand(7);
    EXPECT_EQ(world.hero.DealWillpowerRandomDamageDirect(4, 4), 4);
    EXPECT_EQ(std::rand(), first);
}

TEST(ActorDamageTest, WithoutAnOpponentOnlyTheSelfFormsAct)
{
    CActorWorld world;
    world.hero.SetOpponent(nullptr);

    EXPECT_EQ(world.hero.DealFortitudeDamageDirect(7), 7);
    EXPECT_EQ(world.hero.DealFortitudeDamage(7), 9);
    EXPECT_EQ(world.hero.DealFortitudeRandomDamageWithMultiplier(4, 5, 50), 9);
    EXPECT_EQ(world.Records(), "");
    EXPECT_EQ(world.foe.GetFortitude(), 30);

    EXPECT_EQ(world.hero.DealDefenseDamageDirectToSelf(4), 4);
    EXPECT_EQ(world.hero.GetDefense(), 6);
}

TEST(ActorDamageTest, DealerHooksRunBeforeTakerHooksAndLogWhatTheyChange)
{
    CActorWorld world;
    world.hero.PushEffect("Sharp", 1);
    world.hero.PushEffect("Calm", 1);
    world.foe.PushEffect("Guard", 1);
    world.NewTurn();

    // 5 plus the damage stat 2, raised to 9 by the dealer's Sharp, lowered to 6 by the foe's
    // Guard; Calm hands its amount back unchanged and so logs no change.
    EXPECT_EQ(world.Eval("Hero:DealFortitudeDamage(5)"), "6");
    EXPECT_EQ(world.Records(), "Damage Hero Fortitude 9 { Effect Hero Sharp { Changed Hero Sharp Fortitude 9 7 } "
                               "Effect Hero Calm { } } "
                               "Taken Brute Fortitude 6 { Effect Brute Guard { Changed Brute Guard Fortitude 6 9 } } "
                               "Lost Brute Fortitude 6");
    EXPECT_EQ(world.foe.GetFortitude(), 24);
    // The hooks of the other pools do not run for Fortitude damage, and vice versa.
    world.NewTurn();
    EXPECT_EQ(world.hero.DealDefenseDamageDirect(5), 5);
    EXPECT_EQ(world.Records(), "Damage Hero Defense 5 { Effect Hero Sharp { } Effect Hero Calm { } } "
                               "Taken Brute Defense 5 { Effect Brute Guard { } } Lost Brute Defense 5");
}

TEST(ActorDamageTest, AHookThatRemovesItsOwnEffectStillHasItsChangeLogged)
{
    CActorWorld world;
    world.foe.PushEffect("Fragile", 1);
    world.NewTurn();

    EXPECT_EQ(world.hero.DealFortitudeDamageDirect(5), 4);
    EXPECT_EQ(world.Records(), "Damage Hero Fortitude 5 { } Taken Brute Fortitude 4 { Effect Brute Fragile { "
                               "EffectLost Brute Fragile Changed Brute Fragile Fortitude 4 5 } } "
                               "Lost Brute Fortitude 4");
    EXPECT_FALSE(world.foe.HasEffect("Fragile"));
    EXPECT_EQ(world.hero.DealFortitudeDamageDirect(5), 5);
}

// The pools a dry run lowers are the preview's to put back (the encounter's transaction); the log
// keeps what was taken apart from the fight's turn.
TEST(ActorDamageTest, ADryRunRecordsTheDamageInItsOwnRecordOnly)
{
    CActorWorld world;
    world.foe.PushEffect("Guard", 1);
    world.NewTurn();

    world.log.StartCheck();
    EXPECT_EQ(world.hero.DealFortitudeDamage(5), 4);
    EXPECT_EQ(world.hero.DealDefenseDamageToSelf(3), 5);
    world.log.FinishCheck();

    EXPECT_EQ(world.log.GetCheckDamage("Brute", "Fortitude"), 4);
    EXPECT_EQ(world.log.GetCheckDamage("Hero", "Defense"), 5);
    EXPECT_EQ(world.Records(), "") << "nothing reaches the fight's own turn";
}

TEST(ActorDamageTest, ABlowsMostCutsThatBlowAfterTheTakersEffectsAndNoOther)
{
    CActorWorld world;
    world.foe.PushEffect("Guard", 1);
    world.NewTurn();

    // Guard lowers 9 to 6 first, so a most of 7 leaves it alone and a most of 4 cuts it.
    EXPECT_EQ(world.hero.DealFortitudeDamageDirectAtMost(9, 7), 6);
    EXPECT_EQ(world.hero.DealFortitudeDamageDirectAtMost(9, 4), 4);
    EXPECT_EQ(world.hero.DealWillpowerDamageDirectAtMost(5, -3), 0) << "a negative most is none at all";
    // The preview and the use of the same blow agree, and neither leaves a most behind.
    world.log.StartCheck();
    world.hero.DealDefenseDamageDirectAtMost(9, 2);
    world.log.FinishCheck();
    EXPECT_EQ(world.log.GetCheckDamage("Brute", "Defense"), 2);
    EXPECT_EQ(world.hero.DealDefenseDamageDirectAtMost(9, 2), 2);
    EXPECT_EQ(world.hero.DealDefenseDamageDirect(9), 9);
    EXPECT_EQ(world.foe.GetFortitude(), 20);

    // Nor does a most reach a later fight's first blow.
    world.foe.OnEncounterEnd();
    world.foe.OnEncounterStart();
    world.NewTurn();
    EXPECT_EQ(world.hero.DealFortitudeDamageDirect(10), 7);
}

TEST(ActorDamageTest, DamageOutsideAnyFightIsAppliedWithoutRecords)
{
    // Before the first fight the log has no turn to hold records, so it drops them.
    CActorWorld world;
    world.log.Clear();
    world.hero.PushEffect("Sharp", 1);

    EXPECT_EQ(world.hero.DealFortitudeDamageDirectToSelf(-4), -2);
    EXPECT_EQ(world.hero.GetFortitude(), 12);
    EXPECT_EQ(world.log.GetLastTurn(0u), nullptr);
}

TEST(ActorDamageTest, FizzleChanceAddsTheStatThenRunsOwnThenOpponentHooks)
{
    CActorWorld world;
    world.hero.PushEffect("Clumsy", 1);
    world.foe.PushEffect("Jinx", 1);
    world.foe.PushEffect("Clumsy", 1);
    world.NewTurn();

    // 20 + the stat 3, + 10 (own Clumsy), + 5 (the foe's Jinx); the foe's own Clumsy is not asked.
    EXPECT_EQ(world.hero.CalculateFizzleChance(20), 38);
    EXPECT_EQ(world.Records(), "Effect Hero Clumsy { Changed Hero Clumsy FizzleChance 33 23 } "
                               "Effect Brute Jinx { Changed Brute Jinx FizzleChance 38 33 } Effect Brute Clumsy { }");

    world.hero.SetOpponent(nullptr);
    EXPECT_EQ(world.hero.CalculateFizzleChance(20), 33);

    // A hook that halves sees the stat already added: (20 + 3) / 2, not 20 / 2 + 3.
    world.hero.RemoveAllEffectStacks("Clumsy");
    world.hero.PushEffect("Steady", 1);
    EXPECT_EQ(world.hero.CalculateFizzleChance(20), 11);
}
} // namespace
