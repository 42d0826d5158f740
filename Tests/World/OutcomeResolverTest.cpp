#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Events/EventSystem.h"
#include "Events/GameEvents.h"
#include "Game/Locations/OutcomeResolver.h"
#include "World/WorldScripts.h"

namespace
{
// The fey ambush steps differ by their number, so a text shows which step was followed back.
const LuaData::ScriptRegistry locations = {
    {"StoneRing", R"(
local function FeyAmbush(n)
	return {
		{ chance = 10, values = { "EN_FeyHuntsman" .. n } },
		{ chance = 33, values = { "EN_FeySprite" .. n } },
		{ chance = 47, values = { "EN_FeyKnight" .. n } },
		{ chance = 3, values = { "EN_FeyQueen" .. n } },
	}
end
StoneRing = Location:New({
	Ring = { 1 },
	Tier = 1,
	Outcome = {
		{ chance = 55, sequence = { { { chance = 100, values = { "EN_Wolf" } } }, "EN_WolfPackLeader" } },
		{ chance = 30, sequence = { FeyAmbush(1), FeyAmbush(2), FeyAmbush(3) } },
		{ chance = 15, values = function(self) return "PL_HiddenGrotto" end },
	},
})
)"},
    {"Testland", "Testland = Location:New({ Ring = { 1 }, Tier = 1 })"},
};

const LuaData::ScriptRegistry scriptedEvents = {
    {"CandleSpirit", "CandleSpirit = ScriptedEvent:New({ }) "
                     "function CandleSpirit:IsAvailable() return HasCandle == true and not self:GetChecked() end"},
    {"Poltergeist", "Poltergeist = ScriptedEvent:New({ Outcome = 'SK_Fortitude' })"},
};

const unsigned int Seed = 8;

int SeededDraw(int index)
{
    return WorldTest::SeededDraw(Seed, index);
}

class OutcomeResolverTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _resolver.Init(&_world.vm, &_world.scriptedEventsManager);
        _stoneRing = _world.locationsManager.Get("StoneRing");
        _testland = _world.locationsManager.Get("Testland");
        ASSERT_NE(_stoneRing, nullptr);
        ASSERT_NE(_testland, nullptr);
        srand(Seed);
    }

    void TearDown() override { CEventSystem<CGameEventSystem>::GetInstance()->ClearQueue(); }

    struct SCall
    {
        std::string text;
        bool done = false;
        std::string printed;
    };

    SCall Read(CLocation* location)
    {
        SCall call;
        const int top = _world.StackTop();
        testing::internal::CaptureStdout();
        call.done = _resolver.ReadOutcome(location, call.text);
        call.printed = testing::internal::GetCapturedStdout();
        EXPECT_EQ(_world.StackTop(), top) << "the walk left the Lua stack unbalanced";
        return call;
    }

    void SetOutcome(const std::string& outcome) { ASSERT_TRUE(_world.Run("Testland.Outcome = " + outcome)); }

    CWorldScripts _world{{nullptr, &locations, nullptr, &scriptedEvents}};
    COutcomeResolver _resolver;
    CLocation* _stoneRing = nullptr;
    CLocation* _testland = nullptr;
};

// With seed 8 the draws are 7896 of 10000, then 8244, 1349 and 7693 of 9300 for the three steps,
// each followed by the draw of the one-element "values" list.
TEST_F(OutcomeResolverTest, StoneRingFeyAmbushCallByCall)
{
    struct SExpected
    {
        const char* text;
        bool done;
        const char* printed;
    };
    const SExpected calls[] = {
        {"EN_FeyKnight1", false,
         "Total: 100.000000\nRandom number: 7896\nPath: StoneRing.Outcome[1].sequence\n"
         "Total: 93.000000\nRandom number: 8244\n"},
        {"EN_FeySprite2", false, "Path: StoneRing.Outcome[1].sequence[1]\nTotal: 93.000000\nRandom number: 1349\n"},
        {"EN_FeyKnight3", false, "Path: StoneRing.Outcome[1].sequence[2]\nTotal: 93.000000\nRandom number: 7693\n"},
        {"", true, ""},
    };
    for (size_t i = 0; i < sizeof(calls) / sizeof(calls[0]); ++i)
    {
        const SCall call = Read(_stoneRing);
        EXPECT_EQ(call.text, calls[i].text) << "call " << i + 1;
        EXPECT_EQ(call.done, calls[i].done) << "call " << i + 1;
        EXPECT_EQ(call.printed, calls[i].printed) << "call " << i + 1;
        EXPECT_EQ(_resolver.IsSequenceActive(), !calls[i].done) << "call " << i + 1;
    }
    // Three steps, two draws each, after the first draw.
    const int next = rand();
    EXPECT_EQ(next, SeededDraw(7));
}

TEST_F(OutcomeResolverTest, ASequenceCarriesOverToTheNextVisitOfTheSameLocation)
{
    SetOutcome("{ sequence = { 'EN_Bandit', 'EN_BanditChief' } }");
    SCall call = Read(_testland);
    EXPECT_EQ(call.text, "EN_Bandit");
    EXPECT_FALSE(call.done);
    EXPECT_EQ(call.printed, "Path: Testland.Outcome.sequence\n");

    // The visit ended before the next step was read; the next visit here continues it.
    call = Read(_testland);
    EXPECT_EQ(call.text, "EN_BanditChief");
    EXPECT_FALSE(call.done);
    EXPECT_EQ(call.printed, "Path: Testland.Outcome.sequence[1]\n");
    call = Read(_testland);
    EXPECT_EQ(call.text, "");
    EXPECT_TRUE(call.done);
}

TEST_F(OutcomeResolverTest, APendingSequenceDoesNotLeakIntoAnotherLocation)
{
    // As after a load, a restart or a forced travel that cut the fey ambush short.
    EXPECT_FALSE(Read(_stoneRing).done);
    ASSERT_TRUE(_resolver.IsSequenceActive());

    SetOutcome("'IT_Dagger'");
    const SCall call = Read(_testland);
    EXPECT_EQ(call.text, "IT_Dagger");
    EXPECT_TRUE(call.done);
    EXPECT_FALSE(_resolver.IsSequenceActive());
}

TEST_F(OutcomeResolverTest, NestedSequencesAndEmptySteps)
{
    struct SCase
    {
        const char* outcome;
        std::vector<std::string> texts;
    };
    // Each call but the last returns false; the end of a sequence costs one empty call.
    const SCase cases[] = {
        {"{ sequence = { 'EN_A', { sequence = { 'EN_B', 'EN_C' } }, 'EN_D' } }",
         {"EN_A", "EN_B", "EN_C", "", "EN_D", ""}},
        // A step that yields nothing (a function returning nothing) does not end the sequence.
        {"{ sequence = { function(self) end, 'EN_B' } }", {"", "EN_B", ""}},
        // Steps of every kind: a chance table, a plain list and a function.
        {"{ sequence = { { { chance = 1, values = 'EN_A' } }, { 'EN_B' }, function(self) return 'EN_C' end } }",
         {"EN_A", "EN_B", "EN_C", ""}},
        // Nothing is pushed for an empty list, a non-table or a list of chance entries.
        {"{ sequence = { } }", {""}},
        {"{ sequence = 'EN_A' }", {""}},
        {"{ { chance = 1, sequence = { { chance = 1, values = 'EN_A' } } } }", {""}},
    };
    for (const SCase& c : cases)
    {
        SetOutcome(c.outcome);
        for (size_t i = 0; i < c.texts.size(); ++i)
        {
            const SCall call = Read(_testland);
            EXPECT_EQ(call.text, c.texts[i]) << c.outcome << " call " << i + 1;
            EXPECT_EQ(call.done, i + 1 == c.texts.size()) << c.outcome << " call " << i + 1;
        }
        EXPECT_FALSE(_resolver.IsSequenceActive()) << c.outcome;
    }
}

// One call each on a fresh seed. `draws` is how many rand() values the call consumed; `path` is
// where the walk ended.
TEST_F(OutcomeResolverTest, UniformAndWeightedPicks)
{
    struct SCase
    {
        const char* outcome;
        const char* text;
        int draws;
        const char* path;
        const char* printed;
    };
    const SCase cases[] = {
        {"'IT_Dagger'", "IT_Dagger", 0, "Testland.Outcome", ""},
        // A plain list of one still draws.
        {"{ 'IT_Dagger' }", "IT_Dagger", 1, "Testland.Outcome[0]", ""},
        {"{ 'IT_A', 'IT_B', 'IT_C' }", "IT_B", 1, "Testland.Outcome[1]", ""},
        {"{ }", "", 0, "Testland.Outcome", ""},
        // Functions get the location's table, and may return another function or a list.
        {"function(self) return function(l) return l == Testland and 'IT_Fn' or 'IT_Wrong' end end", "IT_Fn", 0,
         "Testland.Outcome.FUNC.FUNC", ""},
        {"{ { chance = 100, values = function(self) return { 'IT_A', 'IT_B' } end } }", "IT_A", 2,
         "Testland.Outcome[0].values.FUNC[0]", "Total: 100.000000\nRandom number: 7896\n"},
        {"function(self) end", "", 0, "Testland.Outcome.FUNC", ""},
        {"nil", "", 0, "Testland.Outcome", ""},
        {"5", "", 0, "Testland.Outcome", ""},
        {"{ { chance = 55, values = 'EN_A' }, { chance = 30, values = 'EN_B' }, { chance = 15, values = 'EN_C' } }",
         "EN_B", 1, "Testland.Outcome[1].values", "Total: 100.000000\nRandom number: 7896\n"},
        // A missing or non-numeric chance weighs 0, as does a value that is not an entry.
        {"{ { values = 'EN_A' }, { chance = 'x', values = 'EN_B' }, { chance = 1, values = 'EN_C' } }", "EN_C", 1,
         "Testland.Outcome[2].values", "Total: 1.000000\nRandom number: 96\n"},
        {"{ 'EN_Stray', { chance = 10, values = 'EN_A' } }", "EN_A", 1, "Testland.Outcome[1].values",
         "Total: 10.000000\nRandom number: 896\n"},
        // An entry without "values", "event" or "sequence" yields nothing.
        {"{ { chance = 100, other = 'EN_A' } }", "", 1, "Testland.Outcome[0]", "Total: 100.000000\nRandom number: 7896\n"},
        // Below a total of 0.01 there is nothing to spread a draw over: the last entry, no draw.
        {"{ { chance = 0, values = 'EN_A' }, { chance = 0.001, values = 'EN_B' } }", "EN_B", 0,
         "Testland.Outcome[1].values", "Total: 0.001000\n"},
    };
    for (const SCase& c : cases)
    {
        SetOutcome(c.outcome);
        srand(Seed);
        const SCall call = Read(_testland);
        EXPECT_EQ(call.text, c.text) << c.outcome;
        EXPECT_TRUE(call.done) << c.outcome;
        EXPECT_EQ(_resolver.GetPath(), c.path) << c.outcome;
        EXPECT_EQ(call.printed, c.printed) << c.outcome;
        const int next = rand();
        EXPECT_EQ(next, SeededDraw(c.draws)) << c.outcome;
    }
}

TEST_F(OutcomeResolverTest, UnavailableEventEntriesWeighNothing)
{
    struct SCase
    {
        const char* setup;
        const char* outcome;
        const char* text;
        const char* printed;
    };
    // 7896 of 10000 takes the second half of two equal entries; 2896 of 5000 the first.
    const SCase cases[] = {
        {"", "{ { chance = 50, values = 'EN_A' }, { chance = 50, event = 'SE_Poltergeist' } }", "SE_Poltergeist",
         "Total: 100.000000\nRandom number: 7896\n"},
        {"Poltergeist:SetChecked(true)", "{ { chance = 50, values = 'EN_A' }, { chance = 50, event = 'SE_Poltergeist' } }",
         "EN_A", "Total: 50.000000\nRandom number: 2896\n"},
        // Needs an item: unavailable before it ever happened, available with the item.
        {"", "{ { chance = 50, values = 'EN_A' }, { chance = 50, event = 'SE_CandleSpirit' } }", "EN_A",
         "Total: 50.000000\nRandom number: 2896\n"},
        {"HasCandle = true", "{ { chance = 50, values = 'EN_A' }, { chance = 50, event = 'SE_CandleSpirit' } }",
         "SE_CandleSpirit", "Total: 100.000000\nRandom number: 7896\n"},
        {"", "{ { chance = 50, values = 'EN_A' }, { chance = 50, event = 'SE_Nobody' } }", "EN_A",
         "Total: 50.000000\nRandom number: 2896\n"},
        // The same event twice is asked about twice.
        {"Poltergeist:SetChecked(true)",
         "{ { chance = 50, event = 'SE_Poltergeist' }, { chance = 50, event = 'SE_Poltergeist' }, "
         "{ chance = 1, values = 'EN_A' } }",
         "EN_A", "Total: 1.000000\nRandom number: 96\n"},
        // Nothing available at all: the last entry, without a draw.
        {"Poltergeist:SetChecked(true)", "{ { chance = 50, event = 'SE_Poltergeist' }, { chance = 50, event = 'SE_Nobody' } }",
         "SE_Nobody", "Total: 0.000000\n"},
        // A text too short to name an event is refused with a line of its own.
        {"", "{ { chance = 50, values = 'EN_A' }, { chance = 50, event = 'SE' } }", "EN_A",
         "Outcome text \"SE\" is shorter than its kind prefix and is ignored.\n"
         "Total: 50.000000\nRandom number: 2896\n"},
    };
    for (const SCase& c : cases)
    {
        ASSERT_TRUE(_world.Run("HasCandle = false Poltergeist:SetChecked(false)"));
        ASSERT_TRUE(_world.Run(c.setup));
        SetOutcome(c.outcome);
        srand(Seed);
        const SCall call = Read(_testland);
        EXPECT_EQ(call.text, c.text) << c.setup << " " << c.outcome;
        EXPECT_EQ(call.printed, c.printed) << c.setup << " " << c.outcome;
    }
}

TEST_F(OutcomeResolverTest, AScriptErrorInAnOutcomeFunctionYieldsNothing)
{
    SetOutcome("{ sequence = { function(self) error('broken step') end, 'EN_B' } }");
    const SCall call = Read(_testland);
    EXPECT_EQ(call.text, "");
    EXPECT_FALSE(call.done);
    EXPECT_NE(call.printed.find("LuaVM error:"), std::string::npos) << call.printed;
    EXPECT_NE(call.printed.find("broken step"), std::string::npos) << call.printed;
    EXPECT_EQ(Read(_testland).text, "EN_B");
}

TEST_F(OutcomeResolverTest, PathsAreFollowedBackWithoutTraversingNonTables)
{
    struct SCase
    {
        const char* path;
        int pushed;
        const char* top;
    };
    const SCase cases[] = {
        {"StoneRing.Outcome[1].sequence[2][3].values[0]", 8, "EN_FeyQueen3"},
        {"StoneRing.Outcome[0].sequence[1]", 5, "EN_WolfPackLeader"},
        // Through a function's result, or past a text: nil, and no Lua error.
        {"StoneRing.Outcome[2].values.FUNC[0]", 6, "nil"},
        {"StoneRing.Outcome[0].sequence[1].name[4]", 7, "nil"},
        {"", 0, ""},
    };
    for (const SCase& c : cases)
    {
        const int top = _world.StackTop();
        const int pushed = _resolver.GetFieldFromPath(c.path);
        EXPECT_EQ(pushed, c.pushed) << c.path;
        EXPECT_EQ(_world.StackTop(), top + pushed) << c.path;
        if (pushed > 0)
        {
            std::string text = "nil";
            _world.vm.GetValue(text, -1);
            if (_world.vm.GetType(-1) == LUA_TNIL)
                text = "nil";
            EXPECT_EQ(text, c.top) << c.path;
        }
        _world.vm.Pop(pushed);
    }
}

TEST_F(OutcomeResolverTest, ResetDropsEveryPendingSequenceInnermostFirst)
{
    testing::internal::CaptureStdout();
    _resolver.PushSequence("Testland.Outcome.sequence", 2);
    _resolver.PushSequence("Testland.Outcome.sequence[1].sequence", 3);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Path: Testland.Outcome.sequence\nPath: Testland.Outcome.sequence[1].sequence\n");
    ASSERT_NE(_resolver.PeekSequence(), nullptr);
    EXPECT_EQ(_resolver.PeekSequence()->Path, "Testland.Outcome.sequence[1].sequence");
    EXPECT_EQ(_resolver.PeekSequence()->Length, 3u);
    _resolver.PopSequence();
    EXPECT_EQ(_resolver.PeekSequence()->Path, "Testland.Outcome.sequence");
    _resolver.Reset();
    EXPECT_FALSE(_resolver.IsSequenceActive());
    EXPECT_EQ(_resolver.PeekSequence(), nullptr);
}
} // namespace
