/*
 * Checks the C++ object that stands for one effect on one owner, paired with a Lua table at
 * Owner.Effects[slot]. Init fixes the owner, slot and VM; Instantiate then creates the table from
 * a definition, links it back to the object through ObjPtr and runs OnCreate. From there, levels
 * and hooks go from C++ into the script, while script setters reach back to the object's copies.
 * Destroy removes the table entry, after which the same object can be instantiated again. Several
 * tests compare the Lua stack height before and after, because a value left behind would pile up
 * across calls.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "EffectsWorld.h"
#include "Game/EffectInstance.h"

namespace
{
// Builds a new world from the fixture effects for each test, so entries and recorded calls do not
// carry over.
class EffectInstanceTest : public ::testing::Test
{
protected:
    EffectInstanceTest()
        : _world(EffectFixtureEffects())
    {
    }

    CLuaVM* VM() { return &_world.world->vm; }

    // The ObjPtr of Owner.Effects[slot], read without going through the object.
    void* EntryObjPtr(const char* owner, int slot)
    {
        lua_State* state = VM()->GetState();
        lua_getglobal(state, owner);
        lua_getfield(state, -1, "Effects");
        // Slots count from 0 and serve directly as integer keys. The entry must exist, because
        // indexing nil in the next step would raise a Lua error outside any protected call.
        lua_rawgeti(state, -1, slot);
        lua_getfield(state, -1, "ObjPtr");
        void* pointer = lua_touserdata(state, -1);
        // Four values were pushed: the owner, its Effects table, the entry and ObjPtr. Popping all
        // of them keeps the stack height checks valid.
        lua_pop(state, 4);
        return pointer;
    }

    CEffectsWorld _world;
};

TEST_F(EffectInstanceTest, InstantiateMakesTheSlotEntryOfTheOwnersEffects)
{
    const int top = _world.StackTop();
    CEffectInstance instance;
    instance.Init("Player", 2, VM());
    instance.Instantiate("Stupor");

    EXPECT_TRUE(instance.IsLoaded());
    EXPECT_TRUE(instance.IsInstantiated());
    EXPECT_EQ(instance.GetName(), "Stupor");
    EXPECT_EQ(instance.GetScriptRef(), "Player.Effects[2]");
    EXPECT_EQ(EntryObjPtr("Player", 2), static_cast<void*>(&instance));
    EXPECT_EQ(_world.Eval("Player.Effects[2].Name"), "Stupor");
    // Lua 1 and 1.0 compare equal, so math.type is needed to tell that the level was stored as an
    // integer.
    EXPECT_EQ(_world.Eval("math.type(Player.Effects[2].Level)"), "integer");
    EXPECT_EQ(_world.Eval("Player.Effects[2].Level"), "1");
    EXPECT_EQ(_world.Eval("Player.Effects[2].Owner == Player"), "true");
    // The definition itself is the metatable, which is how the entry finds fields it does not
    // hold.
    EXPECT_EQ(_world.Eval("getmetatable(Player.Effects[2]) == Stupor"), "true");
    // "OnCreate" ran last, on the filled entry.
    EXPECT_EQ(_world.TakeCalls(), "OnCreate Stupor L1 owner true");
    // The copies come from the new table, which inherits its definition's fields.
    EXPECT_EQ(instance.GetTurnsLifetime(), 2);
    EXPECT_EQ(instance.GetOpponentTurnsLifetime(), 3);
    EXPECT_EQ(instance.GetMaxLevel(), 5);
    EXPECT_TRUE(instance.GetSilent());
    EXPECT_EQ(instance.GetLevel(), 1);
    // Nothing else was touched, and every access left the stack as it found it.
    EXPECT_EQ(_world.Eval("type(Stupor)"), "table");
    EXPECT_EQ(_world.Eval("Player.Effects[0]"), "nil");
    EXPECT_EQ(_world.StackTop(), top);
}

// After Destroy the name is empty and the level numbers read -1. The object keeps its owner and
// slot, so the second Instantiate needs no new Init and fills Effects[0] again.
TEST_F(EffectInstanceTest, DestroyRemovesOnlyTheSlotEntryAndAllowsANewInstance)
{
    CEffectInstance instance;
    instance.Init("Player", 0, VM());
    instance.Instantiate("Stupor");
    instance.Destroy();

    EXPECT_EQ(_world.Eval("Player.Effects[0]"), "nil");
    EXPECT_EQ(_world.Eval("type(Stupor)"), "table");
    EXPECT_FALSE(instance.IsLoaded());
    EXPECT_FALSE(instance.IsInstantiated());
    EXPECT_EQ(instance.GetName(), "");
    EXPECT_EQ(instance.GetLevel(), -1);
    EXPECT_EQ(instance.GetMaxLevel(), -1);

    instance.Instantiate("Vengeance");
    EXPECT_EQ(instance.GetName(), "Vengeance");
    EXPECT_EQ(_world.Eval("Player.Effects[0].Name"), "Vengeance");
    EXPECT_EQ(_world.Eval("Player.Effects[0].Level"), "1");
}

TEST_F(EffectInstanceTest, AnInstanceThatCouldNotBeMadeStaysUnloaded)
{
    CEffectInstance notInitialised;
    // Without Init there is no VM or owner to work with, so the call leaves the object unloaded,
    // and its hooks answer -1.
    notInitialised.Instantiate("Stupor");
    EXPECT_FALSE(notInitialised.IsLoaded());
    EXPECT_EQ(notInitialised.OnDealFortitudeDamage(5), -1);

    CEffectInstance unknown;
    unknown.Init("Player", 1, VM());
    // The script error is printed rather than thrown, so the output is captured and searched for
    // the VM's prefix.
    const std::string output = CaptureOutput([&] { unknown.Instantiate("Unknown"); });
    EXPECT_NE(output.find("LuaVM error: "), std::string::npos) << output;
    EXPECT_FALSE(unknown.IsLoaded());
    EXPECT_EQ(unknown.GetName(), "");
    EXPECT_EQ(_world.Eval("Player.Effects[1]"), "nil");
    // No recorded call means OnCreate did not run for either failed attempt.
    EXPECT_EQ(_world.TakeCalls(), "");

    // An owner without an "Effects" table.
    CEffectInstance ownerless;
    ownerless.Init("Game", 0, VM());
    CaptureOutput([&] { ownerless.Instantiate("Stupor"); });
    EXPECT_FALSE(ownerless.IsLoaded());
    EXPECT_EQ(ownerless.GetLevel(), -1);

    // A second Init changes nothing.
    unknown.Init("CurrentEnemy", 7, VM());
    // The first Init holds even though Instantiate failed after it: the reference still names slot
    // 1 of Player, not slot 7 of CurrentEnemy.
    EXPECT_EQ(unknown.GetScriptRef(), "Player.Effects[1]");
}

// Stacks are counted without any script entry, as Instantiate is never called here. Removing at 0
// stays at 0, and then two added and one removed leave 1.
TEST_F(EffectInstanceTest, StacksNeverGoBelowZero)
{
    CEffectInstance instance;
    instance.Init("Player", 0, VM());
    EXPECT_EQ(instance.GetStacks(), 0);
    instance.RemoveStack();
    EXPECT_EQ(instance.GetStacks(), 0);
    instance.AddStack();
    instance.AddStack();
    instance.RemoveStack();
    EXPECT_EQ(instance.GetStacks(), 1);
}

// Stupor's maximum is 5, so 9 is written as 5, while 0 and -1 are raised to 1. Plain and Sloppy
// stay at 1 whatever is asked. The full name carries a Roman numeral from level 2 upwards, so
// level 3 gives "Stupor(III)" and level 1 just "Stupor".
TEST_F(EffectInstanceTest, SetLevelKeepsTheLevelWithinOneAndTheMaximum)
{
    const struct
    {
        const char* effect;
        int requested;
        int written;
        const char* fullName;
    } cases[] = {
        {"Stupor", 3, 3, "Stupor(III)"}, {"Stupor", 9, 5, "Stupor(V)"}, {"Stupor", 0, 1, "Stupor"},
        {"Stupor", -1, 1, "Stupor"},     {"Vengeance", 2, 2, "Vengeance(II)"}, {"Plain", 4, 1, "Plain"},
        {"Sloppy", 3, 1, "Sloppy"},
    };
    unsigned int slot = 0;
    for (const auto& entry : cases)
    {
        // The object lives for one pass of the loop, so Destroy must remove its table entry before
        // the address held in ObjPtr goes out of scope.
        CEffectInstance instance;
        instance.Init("Player", slot++, VM());
        instance.Instantiate(entry.effect);
        instance.SetLevel(entry.requested);
        EXPECT_EQ(instance.GetLevel(), entry.written) << entry.effect << " " << entry.requested;
        std::string fullName;
        instance.GetFullName(fullName);
        EXPECT_EQ(fullName, entry.fullName);
        instance.Destroy();
    }

    // The script sees the level through the base script's GetLevel.
    CEffectInstance stupor;
    stupor.Init("Player", 0, VM());
    stupor.Instantiate("Stupor");
    stupor.SetLevel(4);
    // Throws away the call that OnCreate recorded during Instantiate, so that the check below sees
    // OnTurnEnd alone.
    _world.TakeCalls();
    stupor.OnTurnEnd();
    EXPECT_EQ(_world.TakeCalls(), "OnTurnEnd 4");
}

TEST_F(EffectInstanceTest, HooksRunOnTheEntryWithTheirArgumentsAndReturnIntegers)
{
    CEffectInstance stupor;
    stupor.Init("Player", 0, VM());
    stupor.Instantiate("Stupor");
    stupor.SetLevel(2);
    _world.TakeCalls();
    const int top = _world.StackTop();

    // The results differ from the arguments, so they must come from Stupor's own hooks and not
    // from the base ones, which return their argument.
    EXPECT_EQ(stupor.OnDealDefenseDamage(5), 7);
    EXPECT_EQ(stupor.OnGetFizzleChance(15), 30);
    // 7 / 2 is the float 3.5: a result that is not a script integer reads as -1.
    EXPECT_EQ(stupor.OnTakeWillpowerDamage(7), -1);
    stupor.OnSkillUsed("Slash", true);
    stupor.OnDamageCheckStart(std::string("Feint"));
    EXPECT_EQ(stupor.GetPassiveEffectValue(3), "x3");
    // Calls are listed in the order they were made. Hooks missing from the list ran as well, but
    // their scripts do not record themselves.
    EXPECT_EQ(_world.TakeCalls(), "OnDealDefenseDamage 5; OnSkillUsed Stupor Slash true; OnDamageCheckStart Feint");
    EXPECT_EQ(_world.StackTop(), top);
}

TEST_F(EffectInstanceTest, BaseHooksPassTheirValueThrough)
{
    CEffectInstance plain;
    plain.Init("Player", 3, VM());
    plain.Instantiate("Plain");
    const int top = _world.StackTop();

    using Hook = std::function<int(CEffectInstance&, int)>;
    // Wrapping each method in a lambda lets one loop test all eight, with the name kept for the
    // failure message.
    const struct
    {
        const char* name;
        Hook hook;
    } hooks[] = {
        {"OnDealFortitudeDamage", [](CEffectInstance& e, int v) { return e.OnDealFortitudeDamage(v); }},
        {"OnTakeFortitudeDamage", [](CEffectInstance& e, int v) { return e.OnTakeFortitudeDamage(v); }},
        {"OnDealDefenseDamage", [](CEffectInstance& e, int v) { return e.OnDealDefenseDamage(v); }},
        {"OnTakeDefenseDamage", [](CEffectInstance& e, int v) { return e.OnTakeDefenseDamage(v); }},
        {"OnDealWillpowerDamage", [](CEffectInstance& e, int v) { return e.OnDealWillpowerDamage(v); }},
        {"OnTakeWillpowerDamage", [](CEffectInstance& e, int v) { return e.OnTakeWillpowerDamage(v); }},
        {"OnGetFizzleChance", [](CEffectInstance& e, int v) { return e.OnGetFizzleChance(v); }},
        {"OnOpponentGetFizzleChance", [](CEffectInstance& e, int v) { return e.OnOpponentGetFizzleChance(v); }},
    };
    for (const auto& entry : hooks)
    {
        EXPECT_EQ(entry.hook(plain, 13), 13) << entry.name;
        // A negative value must pass through as well. -4 is used because -1 is also what a failed
        // or non-integer result reads as.
        EXPECT_EQ(entry.hook(plain, -4), -4) << entry.name;
    }
    EXPECT_EQ(plain.GetPassiveEffectValue(2), "");
    // Hooks without a result are judged by their silence: a script error would have been printed.
    const std::string output = CaptureOutput([&] {
        plain.OnAttach();
        plain.OnEncounterEnd();
        plain.OnSkillUse(std::string("Slash"));
        plain.OnItemEquipped(std::string("Sword"));
    });
    EXPECT_EQ(output, "");
    EXPECT_EQ(_world.StackTop(), top);
}

TEST_F(EffectInstanceTest, InstancesOfOneEffectOnTwoOwnersAreIndependent)
{
    // The second owner is created by script, with the empty Effects table that Instantiate needs.
    _world.Run("CurrentEnemy = Actor:New({ Effects = { } })");
    CEffectInstance onPlayer;
    onPlayer.Init("Player", 0, VM());
    onPlayer.Instantiate("Stupor");
    CEffectInstance onEnemy;
    onEnemy.Init("CurrentEnemy", 0, VM());
    onEnemy.Instantiate("Stupor");

    onPlayer.SetLevel(3);
    // A script changes the enemy's copy of a lifetime through the instance's own table.
    _world.Run("CurrentEnemy.Effects[0]:SetTurnsLifetime(7)");

    // The setter ran in Lua, yet the C++ getter returns 7, so the script call reached this
    // object's copy through its own entry.
    EXPECT_EQ(onEnemy.GetTurnsLifetime(), 7);
    EXPECT_EQ(onPlayer.GetTurnsLifetime(), 2);
    // rawget skips the metatable and reads Stupor's own field: still 2, so the change to 7 did not
    // reach the shared definition.
    EXPECT_EQ(_world.Eval("rawget(Stupor, 'TurnsLifetime')"), "2");
    EXPECT_EQ(onEnemy.GetLevel(), 1);
    EXPECT_EQ(onPlayer.GetLevel(), 3);
    EXPECT_EQ(_world.Eval("CurrentEnemy.Effects[0].Owner == CurrentEnemy"), "true");
    EXPECT_EQ(EntryObjPtr("CurrentEnemy", 0), static_cast<void*>(&onEnemy));
}
} // namespace
