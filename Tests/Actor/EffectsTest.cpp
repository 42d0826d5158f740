/*
 * Checks how effects attach, stack, change level, expire and leave an actor, and in which order
 * their script hooks run. Tests drive the hero or the foe from C++ or Lua and compare two texts:
 * TakeCalls, the hook calls the scripts noted since it was last asked, and Records, the entries of
 * the latest log turn. Where setup would add noise, a test takes the calls and opens a new turn
 * first, so that the expected strings hold only the step being checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ActorWorld.h"

namespace
{
// A freed slot is a null entry and shows as "-", so the result tells positions as well as names.
std::vector<std::string> SlotNames(const CActor& actor)
{
    std::vector<std::string> names;
    for (CEffectInstance* instance : actor.GetEffects())
        names.push_back(instance ? instance->GetName() : "-");
    return names;
}

// The first push creates the instance, adds a stack and then attaches it. The second only adds a
// stack: no OnCreate, no OnAttach and no further EffectGained record.
TEST(ActorEffectsTest, APushOfAnAttachedEffectStacksOntoIt)
{
    CActorWorld world;
    world.hero.PushEffect("Logger", 1);
    world.hero.PushEffect("Logger", 1);

    EXPECT_EQ(world.hero.GetEffectStackCount("Logger"), 2);
    EXPECT_EQ(SlotNames(world.hero), (std::vector<std::string>{"Logger"}));
    EXPECT_EQ(world.TakeCalls(), "Hero:OnCreate Logger 1; Hero:OnStackAdded Logger 1; Hero:OnAttach Logger 1; "
                                 "Hero:OnStackAdded Logger 1");
    EXPECT_EQ(world.Records(), "EffectGained Hero Logger");
    // The script's effect table is indexed from 0, like the C++ list, not from 1 as is usual in
    // Lua.
    EXPECT_EQ(world.Eval("Hero.Effects[0].Owner == Hero"), "true");
}

// The stack is added while the old level still holds, then the effect detaches at the old level
// and attaches at the new one. The number at the end of each noted call is the level at that
// moment, which makes this order visible.
TEST(ActorEffectsTest, APushAtAnotherLevelReattachesWithoutARecord)
{
    CActorWorld world;
    world.hero.PushEffect("Logger", 5);
    EXPECT_EQ(world.hero.GetEffectLevel("Logger"), 3) << "clamped to the effect's maximum";
    world.TakeCalls();
    world.NewTurn();

    world.hero.PushEffect("Logger", 2);
    EXPECT_EQ(world.TakeCalls(), "Hero:OnStackAdded Logger 3; Hero:OnDetach Logger 3; Hero:OnAttach Logger 2");
    // A script level of 1.0 is no integer: it reads as -1, which the instance raises to 1.
    world.Run("Hero:PushEffect('Logger', 1.0)");
    EXPECT_EQ(world.TakeCalls(), "Hero:OnStackAdded Logger 2; Hero:OnDetach Logger 2; Hero:OnAttach Logger 1");
    // AddEffect without a level leaves the current level 1 as it is, so there is no reattachment,
    // and it returns the instance already in the slot.
    world.Run("Found = Hero:AddEffect('Logger')");
    EXPECT_EQ(world.TakeCalls(), "Hero:OnStackAdded Logger 1");
    EXPECT_EQ(world.Eval("Found == Hero.Effects[0]"), "true");
    // The pushes at 5, 2 and 1.0 and the AddEffect make four stacks, so a change of level keeps
    // the stacks gathered before it.
    EXPECT_EQ(world.hero.GetEffectStackCount("Logger"), 4);
    EXPECT_EQ(world.Records(), "");
}

// PushEffect takes the whole text as the effect's name, so "Logger(II)" finds nothing. Unknown
// names and a null definition are ignored, without a slot or a record.
TEST(ActorEffectsTest, OnlyTheGameFormReadsALevelSuffix)
{
    CActorWorld world;
    world.Run("Hero:PushEffect('Logger(II)', 1) Hero:PushEffect('Nope', 1)");
    world.hero.PushEffectFullName("Nope(II)");
    world.hero.PushEffectDefinition(nullptr, 1);
    EXPECT_TRUE(world.hero.GetEffects().empty());
    EXPECT_EQ(world.Records(), "");

    // Here the suffix is split off and read as level 2; a name without a suffix gets level 1.
    world.hero.PushEffectFullName("Logger(II)");
    EXPECT_EQ(world.hero.GetEffectLevel("Logger"), 2);
    world.hero.PushEffectFullName("Calm");
    EXPECT_EQ(world.hero.GetEffectLevel("Calm"), 1);
    // Asking about an effect that is not attached gives 0, not an error.
    EXPECT_EQ(world.hero.GetEffectLevel("Nope"), 0);
    EXPECT_EQ(world.hero.GetEffectStackCount("Nope"), 0);
}

TEST(ActorEffectsTest, RemovalsTakeOneStackOrEveryStack)
{
    CActorWorld world;
    for (int push = 0; push < 3; ++push)
    {
        world.hero.PushEffect("Logger", 1);
        world.hero.PushEffect("Quiet", 1);
    }
    world.TakeCalls();
    world.NewTurn();

    // Taking one of three stacks runs OnStackRemoved alone; OnDetach and the EffectLost record
    // wait for the last stack.
    world.Run("Hero:RemoveEffect('Logger')");
    EXPECT_EQ(world.hero.GetEffectStackCount("Logger"), 2);
    EXPECT_EQ(world.TakeCalls(), "Hero:OnStackRemoved Logger 1");
    EXPECT_EQ(world.Records(), "");

    world.Run("Hero:RemoveAllEffectStacks('Logger') Hero:RemoveAllEffectStacks('Quiet')");
    // Each remaining stack is reported, two for Logger and three for Quiet, before the single
    // OnDetach of that effect.
    EXPECT_EQ(world.TakeCalls(), "Hero:OnStackRemoved Logger 1; Hero:OnStackRemoved Logger 1; Hero:OnDetach Logger 1; "
                                 "Hero:OnStackRemoved Quiet 1; Hero:OnStackRemoved Quiet 1; "
                                 "Hero:OnStackRemoved Quiet 1; Hero:OnDetach Quiet 1");
    EXPECT_EQ(world.Records(), "EffectLost Hero Logger") << "a silent effect comes and goes unlogged";
    EXPECT_EQ(world.Eval("Hero.Effects[0]"), "nil");
    // The C++ list keeps its two slots as nulls after both effects have gone, while the script
    // sees nil.
    EXPECT_EQ(SlotNames(world.hero), (std::vector<std::string>{"-", "-"}));

    // An index past the end, a slot already emptied and a name no longer attached are all accepted
    // and do nothing.
    world.hero.RemoveEffectAt(7);
    world.hero.RemoveAllEffectStacksAt(0);
    world.Run("Hero:RemoveEffect('Logger')");
    EXPECT_EQ(world.TakeCalls(), "");
}

// Removing Sharp empties slot 1, which Forever takes. Brief then finds no gap and is appended as
// slot 3. Guard stays at 2 throughout, so an index held elsewhere still means the same effect.
TEST(ActorEffectsTest, AFreedSlotIsTakenByTheNextEffectAndOthersKeepTheirs)
{
    CActorWorld world;
    for (const char* effect : {"Calm", "Sharp", "Guard"})
        world.hero.PushEffect(effect, 1);
    world.hero.RemoveEffect("Sharp");
    world.hero.PushEffect("Forever", 1);
    world.hero.PushEffect("Brief", 1);

    EXPECT_EQ(SlotNames(world.hero), (std::vector<std::string>{"Calm", "Forever", "Guard", "Brief"}));
    EXPECT_EQ(world.Eval("Hero.Effects[1].Name .. Hero.Effects[2].Name .. Hero.Effects[3].Name"), "ForeverGuardBrief");
}

// The lock changes the answers of HasEffect, IsFormidable and the script's GetEffect. The effect
// itself stays attached, so the C++ GetEffect and the stack count still find it.
TEST(ActorEffectsTest, TheFormidableLockHidesFormidableFromHasEffectOnly)
{
    CActorWorld world;
    world.hero.PushEffect("Formidable", 1);
    EXPECT_TRUE(world.hero.IsFormidable());

    world.hero.PushEffect("FormidableLock", 1);
    EXPECT_FALSE(world.hero.HasEffect("Formidable"));
    EXPECT_FALSE(world.hero.IsFormidable());
    EXPECT_EQ(world.Eval("Hero:IsFormidable()"), "false");
    EXPECT_EQ(world.Eval("Hero:GetEffect('Formidable')"), "nil");
    EXPECT_EQ(world.hero.GetEffectStackCount("Formidable"), 1);
    EXPECT_NE(world.hero.GetEffect("Formidable"), nullptr);
    EXPECT_EQ(world.Eval("Hero:GetEffect('FormidableLock').Name"), "FormidableLock");
}

TEST(ActorEffectsTest, TurnHooksRunOnBothFightersInsideTheTurnRecord)
{
    CActorWorld world;
    world.hero.PushEffect("Logger", 1);
    world.foe.PushEffect("Logger", 1);
    world.TakeCalls();
    // Closes the turn "Test" that the fixture left open, so that OnTurnStart opens one owned by
    // the hero.
    world.log.LockRecord();

    world.hero.OnTurnStart();
    world.hero.OnSkillUse("Bash");
    world.hero.OnSkillUsed("Bash", true);
    world.hero.OnTurnEnd();

    // Turn hooks reach the hero's effects first and then the foe's as opponent hooks, while skill
    // hooks reach only the hero's.
    EXPECT_EQ(world.TakeCalls(), "Hero:OnTurnStart Logger 1; Foe:OnOpponentTurnStart Logger 1; "
                                 "Hero:OnSkillUse Bash Logger 1; Hero:OnSkillUsed Bash true Logger 1; "
                                 "Hero:OnTurnEnd Logger 1; Foe:OnOpponentTurnEnd Logger 1");
    CTurnRecord* turn = world.log.GetLastTurn(0u);
    ASSERT_NE(turn, nullptr);
    EXPECT_EQ(turn->GetOwner(), "Hero");
    // OnTurnEnd locks the turn only after the foe's OnOpponentTurnEnd, whose record is still
    // inside it.
    EXPECT_TRUE(turn->IsLocked());
    // Each of the six hook visits leaves an effect record, even an empty one. The foe appears as
    // "Brute" here, the template it was instantiated from, but as "Foe" in the noted calls, which
    // go by the script globals.
    EXPECT_EQ(world.Records(), "Effect Hero Logger { } Effect Brute Logger { } Effect Hero Logger { } "
                               "Effect Hero Logger { } Effect Hero Logger { } Effect Brute Logger { }");
}

TEST(ActorEffectsTest, EncounterHooksClearTheDefeatedFlagAndReachEveryEffect)
{
    CActorWorld world;
    world.hero.PushEffect("Logger", 1);
    world.hero.PushEffect("Quiet", 1);
    world.TakeCalls();
    world.hero.SetDefeated(true);

    world.hero.OnEncounterStart();
    EXPECT_FALSE(world.hero.Defeated());
    EXPECT_EQ(world.Eval("Hero:Defeated()"), "false");
    world.hero.OnEncounterStarted();
    world.hero.OnEncounterEnd();
    // Quiet is silent, yet its hooks run like any other's: silence concerns the log only. Within
    // each event the effects are visited in slot order.
    EXPECT_EQ(world.TakeCalls(), "Hero:OnEncounterStart Logger 1; Hero:OnEncounterStart Quiet 1; "
                                 "Hero:OnEncounterStarted Logger 1; Hero:OnEncounterStarted Quiet 1; "
                                 "Hero:OnEncounterEnd Logger 1; Hero:OnEncounterEnd Quiet 1");
}

// Events: T the hero's own turn, O the foe's turn (the hero's opponent turn), E the end of the
// fight for the hero. `present` tells, after each event, whether the effect is still attached.
struct SLifetimeCase
{
    const char* effect;
    const char* events;
    // One letter per event, "y" while attached and "n" once gone, so it must be as long as
    // `events`.
    const char* present;
};

// The counts end differently. An own-turn count of 2 goes to 1, then 0, and the effect leaves at
// the end of the third turn. Opponent turns and encounters remove it on reaching 0: Haunt3 goes 3,
// 2, 1 and is gone with the third foe turn, and Lasting with the second fight.
const SLifetimeCase LifetimeCases[] = {
    {"Brief", "TTT", "ynn"},     // own turns 1: 0 after the first turn, gone at the end of the next
    {"TurnBound", "TTT", "yyn"}, // own turns 2
    {"Haunt", "TO", "yn"},       // opponent turns 1: own turns do not count it down
    {"Haunt3", "OOO", "yyn"},
    {"Lasting", "EE", "yn"},     // encounters 2
    {"TurnBound", "E", "n"},     // a turn-limited effect never outlives its fight
    {"FightBound", "OE", "yn"},  // opponent turns 0 is left alone, but ends with the fight
    {"Forever", "TOETOE", "yyyyyy"},
};

TEST(ActorEffectsTest, LifetimesCountDownOverTurnsAndFights)
{
    for (const SLifetimeCase& row : LifetimeCases)
    {
        SCOPED_TRACE(std::string(row.effect) + " " + row.events);
        // A new world for each row keeps one case's effects and counts out of the next.
        CActorWorld world;
        world.hero.PushEffect(row.effect, 1);
        std::string present;
        for (const char* event = row.events; *event; ++event)
        {
            // The hero's opponent-turn count is stepped by letting the foe take a whole turn, not
            // by calling the hero.
            CActor& actor = *event == 'O' ? world.foe : world.hero;
            if (*event == 'E')
            {
                world.hero.OnEncounterEnd();
            }
            else
            {
                actor.OnTurnStart();
                actor.OnTurnEnd();
            }
            present += world.hero.HasEffect(row.effect) ? "y" : "n";
        }
        EXPECT_EQ(present, row.present);
    }
}

// Mixed starts with 3 own turns, 3 opponent turns, 2 encounters and 4 locations. One turn each and
// one fight's end lower the first three to 2, 2 and 1. With an encounter left it outlives the
// fight, unlike TurnBound.
TEST(ActorEffectsTest, APushRenewsThreeLifetimesButNotTheOpponentTurns)
{
    CActorWorld world;
    world.hero.PushEffect("Mixed", 1);
    world.hero.OnTurnStart();
    world.hero.OnTurnEnd();
    world.foe.OnTurnStart();
    world.foe.OnTurnEnd();
    world.hero.OnEncounterEnd();
    CEffect* mixed = world.hero.GetEffect("Mixed");
    ASSERT_NE(mixed, nullptr);
    // None of the events above changes the location count, so it is lowered by hand to let the
    // renewal to 4 show.
    mixed->SetLocationsLifetime(1);
    EXPECT_EQ(mixed->GetTurnsLifetime(), 2);
    EXPECT_EQ(mixed->GetOpponentTurnsLifetime(), 2);
    EXPECT_EQ(mixed->GetEncountersLifetime(), 1);

    // The push stacks onto the same instance, so `mixed` stays valid and shows the renewed counts.
    world.hero.PushEffect("Mixed", 1);
    EXPECT_EQ(mixed->GetTurnsLifetime(), 3);
    EXPECT_EQ(mixed->GetOpponentTurnsLifetime(), 2);
    EXPECT_EQ(mixed->GetEncountersLifetime(), 2);
    EXPECT_EQ(mixed->GetLocationsLifetime(), 4);
    EXPECT_EQ(world.Eval("Mixed.TurnsLifetime"), "3") << "the definition keeps its own values";
}

TEST(ActorEffectsTest, AHookThatRemovesItsOwnEffectGetsNoLifetimeStepAfterwards)
{
    // SelfRemover's own-turns count is 0, so the step after its OnTurnEnd would remove it again.
    CActorWorld world;
    world.hero.PushEffect("SelfRemover", 1);
    world.hero.PushEffect("Logger", 1);
    world.TakeCalls();
    world.log.LockRecord();

    world.hero.OnTurnStart();
    world.hero.OnTurnEnd();

    // SelfRemover notes only its OnDetach, and Logger in the next slot still gets its OnTurnEnd
    // although the slot before it was emptied during the pass.
    EXPECT_EQ(world.TakeCalls(), "Hero:OnTurnStart Logger 1; Hero:OnDetach SelfRemover 1; Hero:OnTurnEnd Logger 1");
    EXPECT_EQ(SlotNames(world.hero), (std::vector<std::string>{"-", "Logger"}));
    // The loss is logged inside the record of the hook that caused it, and just once, which shows
    // that no second removal followed.
    EXPECT_EQ(world.Records(), "Effect Hero SelfRemover { } Effect Hero Logger { } "
                               "Effect Hero SelfRemover { EffectLost Hero SelfRemover } Effect Hero Logger { }");
}

// Spawner in slot 0 pushes Logger into slot 1 while the pass is running, and the pass goes on to
// reach it. A loop over a length saved beforehand would miss it, and list iterators could be
// invalidated by the push.
TEST(ActorEffectsTest, AnEffectPushedByAHookIsVisitedInTheSamePass)
{
    CActorWorld world;
    world.hero.PushEffect("Spawner", 1);
    world.log.LockRecord();

    world.hero.OnTurnStart();

    EXPECT_EQ(world.TakeCalls(), "Hero:OnCreate Logger 1; Hero:OnStackAdded Logger 1; Hero:OnAttach Logger 1; "
                                 "Hero:OnTurnStart Logger 1");
    EXPECT_EQ(world.Records(), "Effect Hero Spawner { EffectGained Hero Logger } Effect Hero Logger { }");
}

// Fortitude falls from 10 to 5, and the refresh first brings it back to 10. The script's
// OnEncounterEnd then takes 2 for each of the two effect stacks, leaving 6. Only that loss of 4 is
// logged, not the return to 10.
TEST(ActorEffectsTest, RefreshExhaustionReappliesThePenaltyOnAClearedStack)
{
    CActorWorld world;
    world.hero.PushEffect("FortitudeExhaustion", 1);
    world.hero.PushEffect("FortitudeExhaustion", 1);
    world.hero.SubFortitude(5);
    world.hero.SubDefense(1);
    world.NewTurn();

    world.Run("Hero:RefreshExhaustion()");
    EXPECT_EQ(world.hero.GetFortitude(), 6) << "10, the old stack dropped, minus 2 per stack";
    EXPECT_EQ(world.hero.GetDefense(), 9) << "no Defense exhaustion, so its stack stays";
    EXPECT_EQ(world.Records(), "Lost Hero Fortitude 4") << "no effect record around the refresh";
}

TEST(ActorEffectsTest, DestroyRemovesEveryEffectAndTheTable)
{
    CActorWorld world;
    world.hero.PushEffect("Logger", 1);
    world.hero.PushEffect("Logger", 1);
    world.hero.PushEffect("Calm", 1);
    world.TakeCalls();
    world.NewTurn();

    world.hero.Destroy();

    // Destroy goes through the ordinary removal, so scripts still get OnStackRemoved for each
    // stack and then OnDetach. Calm notes no calls and shows only in the records, which hold one
    // loss per effect, not per stack.
    EXPECT_EQ(world.TakeCalls(), "Hero:OnStackRemoved Logger 1; Hero:OnStackRemoved Logger 1; Hero:OnDetach Logger 1");
    EXPECT_EQ(world.Records(), "EffectLost Hero Logger EffectLost Hero Calm");
    // The slots remain as nulls after Destroy, while the script global "Hero" is gone.
    EXPECT_EQ(SlotNames(world.hero), (std::vector<std::string>{"-", "-"}));
    EXPECT_EQ(world.Eval("Hero"), "nil");
}
} // namespace
