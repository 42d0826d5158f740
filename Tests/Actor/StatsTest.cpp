/*
 * Drives an actor's stats through Lua calls and C++ methods and compares what they leave behind:
 * the value read back, the combat log's records and the calls the stats display received. A
 * CActorWorld supplies a scripted hero and foe, and the table tests build a new one for each row
 * or moment, so nothing carries over. Other tests follow the base values into the save data,
 * compare the generated Lua class with its natives, and check when the display may show a change.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ActorWorld.h"
#include "Game/Encounter/Records.h"
#include "SaveData/SaveDataElement.h"

namespace
{
// One script call on a stat (pools and damage stats start at the hero's script values), the value
// read afterwards, the records it leaves and what the stats display is told.
struct SStatCase
{
    const char* call;
    const char* read;
    const char* value;
    const char* records;
    // A signed number is a protection change: the sign tells adding from removing, and the number
    // tells the pools apart, 1 for Defense and 2 for Willpower.
    const char* widget;
};

// The hero begins with 10 in each pool and a FizzleChance of 3. ModifyWillpower(50.7) works with
// 50, as its record shows, and takes 10 to 5. A modifier of -12.5 makes 10 * 0.875 = 8.75, which
// reads as 9, so the result is not cut. The fizzle chance goes 3 + 4 - 1 = 6. In the clear row the
// display hears only of the 6 left by SubFortitude, so the clear itself neither records nor
// refreshes.
const SStatCase StatCases[] = {
    {"Hero:AddFortitude(5)", "Hero:GetFortitude()", "15", "Gained Hero Fortitude 5",
     "Refresh; Fortitude 15; Defense 10; Willpower 10"},
    {"Hero:SubDefense(3)", "Hero:GetDefense()", "7", "Lost Hero Defense 3",
     "Refresh; Fortitude 10; Defense 7; Willpower 10"},
    {"Hero:ModifyWillpower(50.7)", "Hero:GetWillpower()", "5", "Modified Hero Willpower 50",
     "Refresh; Fortitude 10; Defense 10; Willpower 5"},
    {"Hero:AddWillpowerDamage(2)", "Hero:GetWillpowerDamage()", "5", "Gained Hero WillpowerDamage 2",
     "Refresh; Fortitude 10; Defense 10; Willpower 10"},
    // Set reaches exactly the value without a record; a zero push logs nothing but refreshes.
    {"Hero:SetFortitude(3)", "Hero:GetFortitude()", "3", "", "Refresh; Fortitude 3; Defense 10; Willpower 10"},
    {"Hero:AddLuck(0)", "Hero:GetLuck()", "4", "", "Refresh; Fortitude 10; Defense 10; Willpower 10"},
    // Bonus sums and multipliers change silently.
    {"Hero:ApplyFortitudeBonus(5)", "Hero:GetFortitude()", "15", "", ""},
    {"Hero:ApplyFortitudeModifier(-12.5)", "Hero:GetFortitude()", "9", "", ""},
    {"Hero:ApplyFortitudeModifier(-12.5) Hero:RemoveFortitudeModifier(-12.5)", "Hero:GetFortitude()", "10", "", ""},
    {"Hero:ApplyFizzleChanceBonus(4) Hero:RemoveFizzleChanceBonus(1)", "Hero:GetFizzleChance()", "6", "", ""},
    // The stack is what the base ignores and what a clear drops.
    {"Hero:SubFortitude(4)", "Hero:GetBaseFortitude()", "10", "Lost Hero Fortitude 4",
     "Refresh; Fortitude 6; Defense 10; Willpower 10"},
    {"Hero:SubFortitude(4) Hero:ClearFortitude()", "Hero:GetFortitude()", "10", "Lost Hero Fortitude 4",
     "Refresh; Fortitude 6; Defense 10; Willpower 10"},
    {"Hero:AddDefenseProtection() Hero:RemoveWillpowerProtection()", "Hero:GetDefense()", "10", "", "+1; -2"},
    // The foe has no display bound.
    {"Foe:AddFortitude(1) Foe:AddFortitudeProtection()", "Foe:GetFortitude()", "31", "Gained Brute Fortitude 1", ""},
};

TEST(ActorStatsTest, StatOperationsChangeTheirStatWithTheirRecordsAndRefreshes)
{
    for (const SStatCase& row : StatCases)
    {
        SCOPED_TRACE(row.call);
        CActorWorld world;
        world.Run(row.call);
        // The value is read before the records and display calls are compared, so a getter that
        // logged or refreshed would fail the row too.
        EXPECT_EQ(world.Eval(row.read), row.value);
        EXPECT_EQ(world.Records(), row.records);
        EXPECT_EQ(world.TakeWidgetCalls(), row.widget);
    }
}

// Pools set before the rule runs, the effects attached, the answer and the pools afterwards.
struct SAliveCase
{
    int fortitude, defense, willpower;
    std::vector<const char*> effects;
    bool alive;
    const char* pools;
};

// Without effects one empty pool means defeat. Formidable allows one empty pool but not two;
// FormidableLock takes that away, and FormidableEffect gives it even under the lock.
// NoWillpowerEffect leaves Willpower out of the count, so 5 5 -2 lives while 0 -1 5 does not.
// UndersceptreEffect asks for just one pool above 0, so 0 0 1 lives. A pool set below 0 reads 0
// afterwards.
const SAliveCase AliveCases[] = {
    {5, 5, 5, {}, true, "5 5 5"},
    {0, 5, 5, {}, false, "0 5 5"},
    {-5, 5, 5, {}, false, "0 5 5"},
    {0, 5, 5, {"Formidable"}, true, "0 5 5"},
    {0, 0, 5, {"Formidable"}, false, "0 0 5"},
    {0, 5, 5, {"Formidable", "FormidableLock"}, false, "0 5 5"},
    {0, 5, 5, {"Formidable", "FormidableLock", "FormidableEffect"}, true, "0 5 5"},
    {5, 5, -2, {"NoWillpowerEffect"}, true, "5 5 0"},
    {0, -1, 5, {"NoWillpowerEffect"}, false, "0 0 5"},
    {0, 0, 1, {"UndersceptreEffect"}, true, "0 0 1"},
    {-1, -2, 0, {"UndersceptreEffect", "Formidable"}, false, "0 0 0"},
};

TEST(ActorStatsTest, TheAliveRuleCountsDownPoolsAgainstTheEffects)
{
    for (const SAliveCase& row : AliveCases)
    {
        CActorWorld world;
        CActor& hero = world.hero;
        hero.SetFortitude(row.fortitude);
        hero.SetDefense(row.defense);
        hero.SetWillpower(row.willpower);
        std::string trace = std::to_string(row.fortitude) + " " + std::to_string(row.defense) + " " +
                            std::to_string(row.willpower);
        for (const char* effect : row.effects)
        {
            hero.PushEffect(effect, 1);
            trace += std::string(" ") + effect;
        }
        SCOPED_TRACE(trace);
        world.NewTurn();

        EXPECT_EQ(hero.IsAlive(), row.alive);
        EXPECT_EQ(std::to_string(hero.GetFortitude()) + " " + std::to_string(hero.GetDefense()) + " " +
                      std::to_string(hero.GetWillpower()),
                  row.pools);
        EXPECT_EQ(world.Records(), "") << "raising a pool to 0 leaves no record";
    }
}

// A field of the wrong type and a field found nowhere both read as -1. Lua keeps 20.0 as a float,
// so a whole number written with a decimal point does not count as an integer.
TEST(ActorStatsTest, BaseValuesComeFromScriptIntegersOnly)
{
    CActorWorld world;
    CActor sloppy;
    world.Load(sloppy, "Sloppy");

    // 20.0 and "3" are no script integers; a field the script leaves out comes from "Actor",
    // which has no Luck.
    EXPECT_EQ(sloppy.GetBaseFortitude(), -1);
    EXPECT_EQ(sloppy.GetBaseDefense(), -1);
    EXPECT_EQ(sloppy.GetBaseWillpower(), 7);
    EXPECT_EQ(sloppy.GetBaseWillpowerDamage(), 0);
    EXPECT_EQ(sloppy.GetBaseLuck(), -1);
    EXPECT_EQ(world.hero.GetBaseLuck(), 4);
    EXPECT_EQ(world.hero.GetBaseFizzleChance(), 3);
    EXPECT_EQ(world.foe.GetBaseFortitude(), 30) << "an instance reads its template's fields";
}

// A bare parent chunk with a name of its own, so that the hero's save data can be registered
// without a whole game around it.
class CChunkParent : public CSaveDataInterface
{
public:
    explicit CChunkParent(const std::string& chunk) : CSaveDataInterface(chunk) {}
};

TEST(ActorStatsTest, OnlyTheBaseValuesAreSavedOneSubChunkPerStat)
{
    CActorWorld world;
    CChunkParent parent("ActorStatsTest_Save");
    world.hero.SetChunkName("Hero");
    world.hero.RegisterSaveDataInterface(&parent);
    world.hero.LoadScriptValues();
    // The bonus of 3 and the stack of 4 lie on top of the script's 10, yet the saved text below
    // must still say Fortitude=10.
    world.hero.ApplyFortitudeBonus(3);
    world.hero.AddFortitude(4);

    CSaveData* chunk = world.hero.GetDataChunk();
    std::string saved;
    // Null asks for the first element, and an element asks for the one after it, until null comes
    // back. The order of the stats is part of the expected text.
    for (const ISaveDataElement* element = chunk->GetNextElement(nullptr); element;
         element = chunk->GetNextElement(element))
    {
        // The cast is unchecked and relies on BaseValue being stored as an int element. A null
        // from FindElement stays null through it and prints as "?", so a missing value fails the
        // comparison instead of crashing.
        const auto* value =
            static_cast<const CSaveDataElement<int>*>(chunk->GetChunk(element->GetName())->FindElement("BaseValue"));
        saved += element->GetName() + "=" + (value ? std::to_string(value->GetValue()) : "?") + " ";
    }
    EXPECT_EQ(saved, "Fortitude=10 Defense=10 Willpower=10 FortitudeDamage=2 DefenseDamage=2 WillpowerDamage=3 "
                     "FizzleChance=3 Luck=4 ");

    // Changes the stored element in place, so that LoadData meets a number the hero never had: 42
    // + 3 = 45. The stack of 4 does not count in a base value.
    static_cast<CSaveDataElement<int>*>(chunk->GetChunk("Fortitude")->FindElement("BaseValue"))->SetValue(42);
    world.hero.LoadData();
    EXPECT_EQ(world.hero.GetBaseFortitude(), 45) << "the saved base plus the bonus sum, which is not saved";
}

TEST(ActorStatsTest, TheScriptClassForwardsEveryMethodToItsNative)
{
    CActorWorld world;
    const std::string text = CActor::GeneratedPrototypeText();
    EXPECT_EQ(text.rfind("function Actor:New(o) o = o or { } setmetatable(o, self) self.__index = self return o end ",
                         0),
              0u);
    for (const char* definition :
         {"function Actor:GetFortitude() return self:GetFortitudeNative(self.ObjPtr) end ",
          "function Actor:SetFortitude(value) self:SetFortitudeNative(self.ObjPtr, value) end ",
          "function Actor:DealFortitudeRandomDamageWithMultiplier(min, max, multiplier) return "
          "self:DealFortitudeRandomDamageWithMultiplierNative(self.ObjPtr, min, max, multiplier) end ",
          "function Actor:PushEffect(effect, level) self:PushEffectNative(self.ObjPtr, effect, level) end ",
          "function Actor:GetTurnDamageTaken(turnsBack) return self:GetTurnDamageTakenNative(self.ObjPtr, turnsBack) "
          "end "})
        EXPECT_NE(text.find(definition), std::string::npos) << definition;

    // The methods stand in the order of the class's method table: the 38 others, then the stat
    // methods stat by stat, then the damage forms pool by pool.
    std::vector<std::string> expected = {"New", "Defeated", "HasEffect", "GetEffectLevel", "GetEffectStackCount",
                                         "PushEffect", "RemoveEffect", "RemoveAllEffectStacks"};
    const std::vector<std::string> pools = {"Fortitude", "Defense", "Willpower"};
    // Appends one name for each pool in a fixed order: "Add" and "Protection" give
    // AddFortitudeProtection, AddDefenseProtection and AddWillpowerProtection.
    auto perPool = [&](const std::string& before, const std::string& after) {
        for (const std::string& pool : pools)
            expected.push_back(before + pool + after);
    };
    perPool("Add", "Protection");
    perPool("Remove", "Protection");
    for (const char* name : {"IsFormidable", "GetLastTurnDamage", "GetLastTurnDamageTaken",
                             "GetLastOpponentTurnDamageTaken", "GetTurnDamageTaken", "GetLastTurnAction",
                             "GetLastTurnFizzledAction"})
        expected.push_back(name);
    perPool("GetLastTurn", "Damage");
    perPool("GetLastTurn", "DamageTaken");
    perPool("GetLastTurnLost", "");
    perPool("GetLastTurnGained", "");
    perPool("Clear", "");
    for (const char* name :
         {"GetLastDamageTakenInOneAction", "RefreshExhaustion", "HasRestorativeItem"})
        expected.push_back(name);
    // The % marks where the stat goes, so "Apply%Bonus" with Luck becomes ApplyLuckBonus. Eight
    // stats in ten forms give 80 names.
    for (const char* stat : {"Fortitude", "Defense", "Willpower", "FortitudeDamage", "DefenseDamage",
                             "WillpowerDamage", "FizzleChance", "Luck"})
        for (const char* form : {"Get%", "GetBase%", "Set%", "Add%", "Sub%", "Modify%", "Apply%Bonus", "Remove%Bonus",
                                 "Apply%Modifier", "Remove%Modifier"})
        {
            std::string name = form;
            name.replace(name.find('%'), 1, stat);
            expected.push_back(name);
        }
    // Three pools in 17 forms give 51 names. With the 38 others and the 80 stat methods that makes
    // 169, the number of natives counted below; New forwards to no native and is not among them.
    for (const std::string& pool : pools)
        for (const char* form :
             {"Deal%Damage", "Deal%DamageDirect", "Deal%DamageDirectAtMost", "Deal%DamageDirectToSelf", "Deal%RandomDamageDirectToSelf",
              "Deal%RandomDamageDirectToSelfWithMultiplier", "Deal%DamageDirectToSelfWithMultiplier",
              "Deal%RandomDamageDirect", "Deal%RandomDamageDirectWithMultiplier", "Deal%DamageDirectWithMultiplier",
              "Deal%DamageToSelf", "Deal%RandomDamageToSelf", "Deal%RandomDamageToSelfWithMultiplier",
              "Deal%DamageToSelfWithMultiplier", "Deal%RandomDamage", "Deal%RandomDamageWithMultiplier",
              "Deal%DamageWithMultiplier"})
        {
            std::string name = form;
            name.replace(name.find('%'), 1, pool);
            expected.push_back(name);
        }
    std::vector<std::string> defined;
    // Collects the word between each marker and the next "(", so "function Actor:New(o)" yields
    // New. Searching on from at + 1 keeps the loop from finding the same marker again.
    const std::string marker = "function Actor:";
    for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + 1))
        defined.push_back(text.substr(at + marker.size(), text.find('(', at) - at - marker.size()));
    EXPECT_EQ(defined, expected);

    // 169 natives on the "Actor" table, each with its method; the player reaches them too.
    EXPECT_EQ(world.Eval("(function() local natives, wrapped = 0, 0 "
                         "for key, value in pairs(Actor) do "
                         "if type(value) == 'function' and key:sub(-6) == 'Native' then natives = natives + 1 "
                         "if type(Actor[key:sub(1, -7)]) == 'function' then wrapped = wrapped + 1 end end end "
                         "return natives .. ' ' .. wrapped end)()"),
              "169 169");
    EXPECT_EQ(world.Eval("Player:GetFortitude()"), "20");
    // A call whose ObjPtr is no object yields the result's default and does nothing.
    EXPECT_EQ(world.Eval("Actor.GetFortitudeNative({ }, nil)"), "-1");
    // The extra parentheses make Lua adjust the call to exactly one value, so a native that
    // returns nothing reads as nil.
    EXPECT_EQ(world.Eval("(Actor.SetFortitudeNative({ }, nil, 5))"), "nil");
}

TEST(ActorStatsTest, IdentityComesFromTheScriptAndTheTemplate)
{
    CActorWorld world;
    EXPECT_EQ(world.hero.GetActorName(), "Hero");
    EXPECT_EQ(world.foe.GetActorName(), "Brute");
    EXPECT_FALSE(world.hero.IsPlayer());
    EXPECT_TRUE(world.world->player.IsPlayer());
    EXPECT_FALSE(world.hero.HasRestorativeItem());
    EXPECT_EQ(world.Eval("Hero:HasRestorativeItem()"), "false");
}

// Query, the moment it is asked at (A: after the foe's turn; B: once the hero's next turn has
// begun) and its answer, after a hero turn that acted and a foe turn that hit back.
struct SQueryCase
{
    const char* query;
    char moment;
    const char* answer;
};

// In the fight the hero deals 5 to Fortitude, loses 2 Willpower and gains 3 Defense, then takes 4
// to Defense. GetTurnDamageTaken counts back from the current turn: at B, 0 is the turn just begun
// and 1 is the foe's turn with its 4, while a float or a negative count gives 0. Trip fizzled and
// Bash did not, so each action query must pick its own kind of entry.
const SQueryCase QueryCases[] = {
    {"Hero:GetLastTurnLostWillpower()", 'A', "2"},
    {"Hero:GetLastTurnGainedDefense()", 'A', "3"},
    {"Hero:GetLastTurnGainedWillpower()", 'A', "0"},
    {"Hero:GetLastTurnLostDefense()", 'A', "0"},
    {"Hero:GetLastOpponentTurnDamageTaken()", 'A', "4"},
    {"Hero:GetLastTurnDefenseDamageTaken()", 'A', "4"},
    {"Hero:GetLastTurnFortitudeDamageTaken()", 'A', "0"},
    {"Hero:GetLastTurnDamage()", 'A', "0"},
    {"Hero:GetLastTurnDamage()", 'B', "5"},
    {"Hero:GetLastTurnFortitudeDamage()", 'B', "5"},
    {"Hero:GetLastTurnWillpowerDamage()", 'B', "0"},
    {"Hero:GetLastTurnDamageTaken()", 'B', "4"},
    {"Hero:GetTurnDamageTaken(0)", 'B', "0"},
    {"Hero:GetTurnDamageTaken(1)", 'B', "4"},
    {"Hero:GetTurnDamageTaken(1.0)", 'B', "0"},
    {"Hero:GetTurnDamageTaken(-3)", 'B', "0"},
    {"Hero:GetLastTurnAction()", 'B', "Bash"},
    {"Hero:GetLastTurnFizzledAction()", 'B', "Trip"},
    {"Foe:GetLastDamageTakenInOneAction()", 'B', "5"},
    {"Foe:GetLastTurnAction()", 'B', ""},
};

TEST(ActorStatsTest, LogQueriesAskAboutTheRightTurnsAndActors)
{
    for (char moment : {'A', 'B'})
    {
        CActorWorld world;
        world.log.LockRecord();
        world.hero.OnTurnStart();
        world.log.Add(new CActionFizzled("Hero", "Trip"));
        world.log.Add(new CAction("Hero", "Bash"));
        world.hero.DealFortitudeDamageDirect(5);
        world.hero.SubWillpower(2);
        world.hero.AddDefense(3);
        world.log.LockRecord();
        world.hero.OnTurnEnd();
        world.foe.OnTurnStart();
        world.foe.DealDefenseDamageDirect(4);
        world.foe.OnTurnEnd();
        // The two runs differ only in this call, so GetLastTurnDamage moves from 0 at A to 5 at B
        // because a new hero turn has begun.
        if (moment == 'B')
            world.hero.OnTurnStart();

        for (const SQueryCase& row : QueryCases)
        {
            if (row.moment == moment)
                EXPECT_EQ(world.Eval(row.query), row.answer) << row.query << " at " << moment;
        }
    }
}
} // namespace

namespace
{
// A fight's log that tells its turns holds the stats display until the turn that changed a stat
// is told, so that the display never shows a change before the log says why.
TEST(ActorStatsTest, AToldLogHoldsTheDisplayUntilTheTurnIsTold)
{
    CActorWorld world;
    int told = 0;
    // Setting this callback is what makes the display wait. The held stats are shown from inside
    // it, and the counter proves that it runs once for the turn and not once for each change.
    world.log.SetOnTurnShown([&world, &told]() {
        ++told;
        world.hero.ShowStatsOnWidget();
    });
    world.Run("Hero:AddFortitude(5) Hero:SubWillpower(2)");
    EXPECT_EQ(world.TakeWidgetCalls(), "");
    EXPECT_EQ(told, 0);
    world.NewTurn();
    EXPECT_EQ(told, 1);
    // Two changes come out as one refresh with the final values: 10 + 5 = 15 and 10 - 2 = 8.
    EXPECT_EQ(world.TakeWidgetCalls(), "Refresh; Fortitude 15; Defense 10; Willpower 8");
    // Protection is no stat change and shows at once.
    world.Run("Hero:AddDefenseProtection()");
    EXPECT_EQ(world.TakeWidgetCalls(), "+1");
    // Once the fight's log is cleared the display follows the stats again.
    world.log.Clear();
    // No NewTurn is needed here: Defense 10 + 1 = 11 shows at once. The other two values are
    // unchanged, as clearing the log leaves the stats alone.
    world.Run("Hero:AddDefense(1)");
    EXPECT_EQ(world.TakeWidgetCalls(), "Refresh; Fortitude 15; Defense 11; Willpower 8");
}
} // namespace
