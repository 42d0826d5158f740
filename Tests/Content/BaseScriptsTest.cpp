/*
 * Runs the game's base Lua scripts in a real Lua state and checks their rolls, loot, places,
 * currency, effects and event hooks. Natives are swapped for Lua stubs whose answers a test sets
 * through globals such as Luck, Chapter and Blocked. Random results are pinned by planning the
 * draws first, evaluating a script call second and then checking that no draw is left. Results
 * come back as text, so numbers, booleans and nil are compared as strings.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ContentLua.h"

namespace
{
// The program's natives that the base scripts call, replaced by plain Lua, and math.random
// replaced by a queue of planned draws so that each test picks r. Drawing more often than planned
// is an error; interval draws are recorded and answer their lower bound.
const char* const Stubs = R"(
    Draws = { }
    Intervals = { }
    math.random = function(low, high)
        if low ~= nil then
            table.insert(Intervals, low .. "-" .. high)
            return low
        end
        assert(#Draws > 0, "math.random drawn more often than planned")
        return table.remove(Draws, 1)
    end
    Luck = 0
    function Player:GetLuckValue() return Luck end
    Blocked = { }
    function Player:InnBlocked() return table.remove(Blocked, 1) or false end
    Chapter, Step = 0, 0
    function Plot:GetChapter() return Chapter end
    function Plot:GetStep() return Step end
    function Game:GetRandomItem(tier) return "Item" .. tier end
    function Game:GetRandomValuableItem(tier) return "Valuable" .. tier end
    function Game:GetRandomUsableItem(tier) return "Usable" .. tier end
)";

// Builds a Lua table constructor: two draws of 0.5 give "{ 0.5, 0.5, }", where Lua accepts the
// trailing comma, and an empty vector gives "{ }".
std::string LuaList(const std::vector<double>& values)
{
    std::string list = "{ ";
    for (double value : values)
    {
        char number[32];
        // Seventeen significant digits bring a double back unchanged. With fewer, JustBelowOne
        // could be rounded to 1, a value that math.random without arguments never returns.
        std::snprintf(number, sizeof number, "%.17g, ", value);
        list += number;
    }
    return list + "}";
}

// GoogleTest builds a new fixture for each test, so functions and globals that one test overwrites
// in its Lua state do not reach the next. Cases looped over inside one test do share that state
// and have to reset what they change.
class CBaseScriptsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(_lua.LoadBaseScripts()) << _lua.GetLastError();
        // The stubs run after the base scripts, so a stub wins over a function of the same name
        // that the scripts define. A failed assertion here also keeps the test body from running.
        ASSERT_TRUE(_lua.Run(Stubs)) << _lua.GetLastError();
    }

    // Replaces the whole queue, so draws left over from an earlier case cannot feed the next one.
    void Plan(const std::vector<double>& draws) { ASSERT_TRUE(_lua.Run("Draws = " + LuaList(draws))); }
    void Set(const std::string& assignments) { ASSERT_TRUE(_lua.Run(assignments)) << _lua.GetLastError(); }
    // A result of "0" shows that the script used up its plan. Together with the assertion in the
    // math.random stub, which catches extra draws, this pins the exact number of draws.
    std::string DrawsLeft() { return _lua.EvalOne("#Draws"); }

    CContentLua _lua;
};

// The largest double below 1, and so the highest draw a script can meet.
const double JustBelowOne = 0.99999999999999989;
} // namespace

// The comparison is strict: a chance of 50 succeeds on 0.49 and fails on 0.5. Fractions of a
// percent count too, as 12.5 succeeds on 0.124. Even a chance of 0 or 100 uses up one draw.
TEST_F(CBaseScriptsTest, RollIsAPercentChanceAgainstOneDraw)
{
    struct SCase
    {
        const char* chance;
        double draw;
        const char* expected;
    } cases[] = {
        { "0", 0.0, "false" },      // 0 never succeeds, even with the lowest draw
        { "100", JustBelowOne, "true" }, // 100 always does, even with the highest
        { "-5", 0.0, "false" },
        { "150", JustBelowOne, "true" },
        { "50", 0.49, "true" },
        { "50", 0.5, "false" },
        { "12.5", 0.124, "true" },
    };
    for (const SCase& c : cases)
    {
        Plan({ c.draw });
        EXPECT_EQ(_lua.EvalOne(std::string("Roll(") + c.chance + ")"), c.expected) << c.chance << " " << c.draw;
        EXPECT_EQ(DrawsLeft(), "0");
    }
}

// The results match floor(x + 0.5): 2.5 becomes 3, while -2.5 becomes -2 and not -3.
TEST_F(CBaseScriptsTest, RoundHalvesUpward)
{
    EXPECT_EQ(_lua.EvalOne("Round(2.5)"), "3");
    EXPECT_EQ(_lua.EvalOne("Round(2.49)"), "2");
    EXPECT_EQ(_lua.EvalOne("Round(-2.5)"), "-2");
}

// Each step of the chain takes its own draw, so the plan's length shows how far the chain ran. At
// tier 1 with luck 15 the first chance is 2.5 * 15 - 32.5 = 5 %, which 0.04 meets, and a single
// draw is enough. Tiers 0 and 9 plan none, so any draw there would raise an error.
TEST_F(CBaseScriptsTest, LootFollowsTheTierChain)
{
    struct SCase
    {
        int tier;
        int luck;
        std::vector<double> draws;
        std::vector<std::string> loot;
    } cases[] = {
        { 1, 0, { 0.0, 0.05 }, { "Item2" } },  // 2.5 L - 32.5 fails even at r = 0, L + 10 = 10 takes 0.05
        { 1, 15, { 0.04 }, { "Item3" } },      // luck 15 turns the first step into a 5 % chance
        { 1, 0, { 0.5, 0.5 }, { "Item1" } },
        { 4, 0, { 0.0, 0.3, 0.4 }, { "Item2" } }, // tier 4 has four steps
        { 6, 10, { 0.0, 0.54 }, { "Item3" } },
        { 7, 0, { 0.0, 0.2, 0.0, 0.9, 0.8 }, { "Valuable3", "Usable1" } },
        { 8, 0, { 0.1, 0.5 }, { "Valuable4", "Usable3", "Usable3" } },
        { 8, 15, { 0.4949, 0.4951 }, { "Valuable4", "Usable3", "Usable3" } }, // 1.3 L + 30 = 49.5
        { 9, 0, { }, { } },
        { 0, 0, { }, { } },
    };
    for (const SCase& c : cases)
    {
        Set("Enemy.Tier = " + std::to_string(c.tier) + " Luck = " + std::to_string(c.luck));
        Plan(c.draws);
        // The stubbed item functions put their tier into the name, so "Valuable4" tells both which
        // function was called and with what argument.
        EXPECT_EQ(_lua.Eval("Enemy:GetLootDrop()"), c.loot) << "tier " << c.tier << ", luck " << c.luck;
        EXPECT_EQ(DrawsLeft(), "0") << "tier " << c.tier;
    }
}

// The first draw picks a band, and some bands need a second one. With luck 15 the luck roll is 2 *
// 15 + 30 = 60 %, so 0.59 yields the ancient place. A blocked inn is drawn again, and may come up
// blocked again: 0.05, 0.05, 0.8 with two blocks ends at HealersHut. In chapter 4 the Merrow inn
// stands in for ring 2's inn from step 6 to step 12, both included.
TEST_F(CBaseScriptsTest, PlaceRollsBandsAndStoryReplacements)
{
    struct SCase
    {
        const char* roll;
        std::vector<double> draws;
        const char* state; // luck, story position and inn answers
        const char* expected;
    } cases[] = {
        { "GetRing1Place", { 0.12 }, "", "Inn" }, // r exactly at a bound still belongs to it
        { "GetRing1Place", { 0.1201 }, "", "EtchedOak" },
        { "GetRing1Place", { 0.25, 0.29 }, "", "AncientHotSprings" }, // luck roll of 2 L + 30
        { "GetRing1Place", { 0.25, 0.3 }, "", "HotSprings" },
        { "GetRing1Place", { 0.45, 0.59 }, "Luck = 15", "AncientMeditationStone" },
        { "GetRing1Place", { 0.56 }, "", "JewelCollector" },
        { "GetRing1Place", { JustBelowOne }, "", "AmalgamationDevice" },
        { "GetRing2Place", { 0.5 }, "", "WeaponsVendor" },
        { "GetRing2Place", { 0.59 }, "", "TravelingMerchant" },
        { "GetRing2Place", { 0.05 }, "Chapter, Step = 4, 6", "MerrowInn" },
        { "GetRing2Place", { 0.05 }, "Chapter, Step = 4, 12", "MerrowInn" },
        { "GetRing2Place", { 0.05 }, "Chapter, Step = 4, 5", "Inn" },
        { "GetRing2Place", { 0.05 }, "Chapter, Step = 4, 13", "Inn" },
        { "GetRing2Place", { 0.05 }, "Chapter, Step = 5, 8", "Inn" },
        { "GetRing1Place", { 0.05 }, "Chapter, Step = 4, 8", "Inn" }, // only ring 2 has the Merrow inn
        { "GetRing1Place", { 0.05, 0.6 }, "Blocked = { true }", "Smithy" },
        { "GetRing1Place", { 0.05, 0.05, 0.8 }, "Blocked = { true, true }", "HealersHut" },
        { "GetRing2Place", { 0.05, 0.9 }, "Chapter, Step = 4, 8 Blocked = { true }", "Hermitage" },
        { "GetRing1Place", { 0.05 }, "Blocked = { false }", "Inn" },
        { "GetRing1Place", { 0.2, 0.8 }, "Chapter, Step = 6, 1", "HealersHut" },
        { "GetRing2Place", { 0.2, 0.96 }, "Chapter, Step = 6, 1", "EldritchCrucible" },
        { "GetRing1Place", { 0.2 }, "Chapter, Step = 6, 2", "EtchedOak" },
    };
    // Story position, luck and inn answers would otherwise carry over between cases. Each case's
    // own state comes last in the same chunk, so its assignments override the defaults.
    for (const SCase& c : cases)
    {
        // The two inns, as their scripts say.
        Set(std::string("Luck = 0 Chapter, Step = 0, 0 Blocked = { } Inn = { Rests = true } MerrowInn = { Rests = true } ") +
            c.state);
        Plan(c.draws);
        EXPECT_EQ(_lua.EvalOne(std::string("Player:") + c.roll + "()"), c.expected)
            << c.roll << " with " << LuaList(c.draws) << " and " << c.state;
        EXPECT_EQ(DrawsLeft(), "0") << c.roll << " with " << LuaList(c.draws);
    }
}

// An upper bound belongs to its band: 0.01 still gives 500 and 0.0101 already gives 400. For a
// range the stub returns the lower end, so a draw of 0.09 sets the currency to 300 and records
// "300-350".
TEST_F(CBaseScriptsTest, MerchantCurrencyBandsAtTheirEdges)
{
    struct SCase
    {
        double draw;
        const char* currency;
        const char* interval; // the closed range drawn from, empty for a fixed sum
    } cases[] = {
        { 0.0, "500", "" },
        { 0.01, "500", "" },
        { 0.0101, "400", "" },
        { 0.04, "400", "" },
        { 0.0401, "300", "300-350" },
        { 0.09, "300", "300-350" },
        { 0.0901, "250", "250-290" },
        { 0.19, "250", "250-290" },
        { 0.1901, "220", "220-250" },
        { 0.5499, "220", "220-250" },
        { 0.5501, "150", "150-200" },
        { 0.9, "150", "150-200" },
        { 0.9001, "100", "" },
        { JustBelowOne, "100", "" },
    };
    for (const SCase& c : cases)
    {
        // Recorded intervals pile up across calls, so they are emptied for each case. Zeroing the
        // currency keeps the previous case's sum from passing as a new result.
        Set("Intervals = { } MerchantScript.Currency = 0");
        Plan({ c.draw });
        ASSERT_TRUE(_lua.Run("MerchantScript:RollCurrency()")) << _lua.GetLastError();
        EXPECT_EQ(_lua.EvalOne("MerchantScript.Currency"), c.currency) << c.draw;
        EXPECT_EQ(_lua.EvalOne("table.concat(Intervals, ' ')"), c.interval) << c.draw;
    }
}

TEST_F(CBaseScriptsTest, GetEffectNeedsHasEffectAndTakesTheLastMatch)
{
    // HasEffect answers from the Has switch whatever the name, which separates its answer from the
    // contents of Effects. PushEffect only notes its arguments and adds nothing to the list.
    Set(R"(
        Hero = Actor:New({ Effects = { { Name = "Luck", Level = 1 }, { Name = "Fade" }, { Name = "Luck", Level = 2 } } })
        Has = true
        function Hero:HasEffect(name) return Has end
        Pushed = ""
        function Hero:PushEffect(name, level) Pushed = name .. level end)");
    EXPECT_EQ(_lua.EvalOne("Hero:GetEffect('Luck').Level"), "2");
    EXPECT_EQ(_lua.EvalOne("Hero:GetEffect('Stupor')"), "nil");
    // The returned level is 2 although 3 was pushed: the stub leaves the list alone, so the lookup
    // afterwards finds the last Luck entry already there.
    EXPECT_EQ(_lua.EvalOne("Hero:AddEffectWithLevel('Luck', 3).Level .. ' ' .. Pushed"), "2 Luck3");
    // The list still holds both Luck entries, yet the lookup now gives nil, because HasEffect is
    // asked as well.
    Set("Has = false");
    EXPECT_EQ(_lua.EvalOne("Hero:GetEffect('Luck')"), "nil");
    EXPECT_EQ(_lua.EvalOne("Hero:AddEffect('Fade')"), "nil");
    // AddEffect without a level pushes level 1, even though it returned nil.
    EXPECT_EQ(_lua.EvalOne("Pushed"), "Fade1");
}

// Template is an enemy like CurrentEnemy but is not the one fighting, so it has no opponent and
// its request for an extra turn is ignored. The log therefore reads "PE" and not "PEE".
TEST_F(CBaseScriptsTest, OpponentsAndExtraTurnsOnlyForTheTwoFighters)
{
    Set(R"(
        CurrentEnemy = Enemy:New()
        Template = Enemy:New()
        Turns = ""
        function Encounter:PlayerTakesExtraTurn() Turns = Turns .. "P" end
        function Encounter:EnemyTakesExtraTurn() Turns = Turns .. "E" end)");
    EXPECT_EQ(_lua.EvalOne("Player:GetOpponent() == CurrentEnemy"), "true");
    EXPECT_EQ(_lua.EvalOne("CurrentEnemy:GetOpponent() == Player"), "true");
    EXPECT_EQ(_lua.EvalOne("Template:GetOpponent()"), "nil");
    ASSERT_TRUE(_lua.Run("Player:TakeExtraTurn() CurrentEnemy:TakeExtraTurn() Template:TakeExtraTurn()"));
    EXPECT_EQ(_lua.EvalOne("Turns"), "PE");
    EXPECT_EQ(_lua.EvalOne("Player:IsPlayer()"), "true");
    EXPECT_EQ(_lua.EvalOne("CurrentEnemy:IsPlayer()"), "false");
}

// The ward stays in place and is only detached and attached again, after the removal. HasEffect
// answers from the held table, which the recording stub for removal does not change.
TEST_F(CBaseScriptsTest, ClearModifiersRemovesBothPenaltiesAndRefreshesTheWard)
{
    Set(R"(
        Calls = { }
        local held = { FortitudeDrain = true, TwinSwansWardEffect = true }
        local ward = { Name = "TwinSwansWardEffect" }
        function ward:OnDetach() table.insert(Calls, "detach") end
        function ward:OnAttach() table.insert(Calls, "attach") end
        Player.Effects = { ward }
        function Player:HasEffect(name) return held[name] == true end
        function Player:RemoveAllEffectStacks(name) table.insert(Calls, "remove " .. name) end)");
    ASSERT_TRUE(_lua.Run("Player:ClearFortitudeModifiers()")) << _lua.GetLastError();
    EXPECT_EQ(_lua.EvalOne("table.concat(Calls, ', ')"), "remove FortitudeDrain, detach, attach");
}

TEST_F(CBaseScriptsTest, ScriptedEventEnterRunsItsStepsInOrder)
{
    // The recorders are set on the Event instance, where Lua finds them before anything inherited.
    // Each logs its step with the argument, if there is one; tostring is needed because Lua cannot
    // concatenate the boolean passed to SetChecked.
    Set(R"(
        Steps = { }
        Event = ScriptedEvent:New({ Text = "SE_TEXT", Outcome = "IT_Dagger" })
        local function record(step) return function(self, value) table.insert(Steps, step .. (value and (" " .. tostring(value)) or "")) end end
        Event.ShowTextPrompt = record("prompt")
        Event.OnEnter = record("enter")
        Event.SetChecked = record("checked")
        Event.ResolveOutcome = record("outcome")
        Event.GetChecked = function() return false end)");
    EXPECT_EQ(_lua.EvalOne("Event:IsAvailable()"), "true");
    ASSERT_TRUE(_lua.Run("Event:Enter()")) << _lua.GetLastError();
    // The event is marked as checked before its outcome is resolved, and the prompt comes before
    // both.
    EXPECT_EQ(_lua.EvalOne("table.concat(Steps, ', ')"), "prompt SE_TEXT, enter, checked true, outcome IT_Dagger");
}

TEST_F(CBaseScriptsTest, DefaultHooksPassValuesThroughAndCountersReset)
{
    EXPECT_EQ(_lua.EvalOne("Effect:OnTakeFortitudeDamage(7)"), "7");
    EXPECT_EQ(_lua.EvalOne("Effect:OnOpponentGetFizzleChance(35)"), "35");
    // An empty result means that the hook returns no value at all, which differs from returning
    // nil.
    EXPECT_EQ(_lua.Eval("Effect:OnTurnStart()").size(), 0u);
    EXPECT_EQ(_lua.EvalOne("Enemy:AttackAction()"), "");
    EXPECT_EQ(_lua.EvalOne("Item:OnUse()"), "true");
    ASSERT_TRUE(_lua.Run("Encounter:AddChipShotHit() Encounter:AddChipShotHit() Encounter:AddProtectiveSphereCast()"));
    EXPECT_EQ(_lua.EvalOne("Encounter:GetChipShotHits() .. ' ' .. Encounter:GetProtectiveSphereCasts()"), "2 1");
    // Starting an encounter clears both counters, so the hits and casts of one fight do not count
    // in the next.
    ASSERT_TRUE(_lua.Run("Encounter:OnStart()"));
    EXPECT_EQ(_lua.EvalOne("Encounter:GetChipShotHits() .. ' ' .. Encounter:GetProtectiveSphereCasts()"), "0 0");
}
