/*
 * Runs short Lua scripts on the achievements of the fixture world and compares what follows: the
 * game events queued, the counter and the unlocked flag, the script hooks called, what the story
 * heard and what was written to the save chunk. The cases are tables whose rows each begin with
 * another SetUp, so an unlock in one row cannot reach the next. Events and hook calls are compared
 * as whole lists, which checks their number and order together.
 */
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ProgressionWorld.h"
#include "SaveData/SaveDataManager.h"

namespace
{
using Texts = std::vector<std::string>;
using namespace Progression;

Texts Repeat(const std::string& text, int count)
{
    return Texts(static_cast<size_t>(count), text);
}

// The left side is taken by value and extended, so chained sums build a new list and leave their
// operands as they were.
Texts operator+(Texts first, const Texts& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Gives one identical entry per expected event: a count of 30 demands exactly thirty progress
// events, not one that stands for them all.
Texts Progressed(const std::string& name, int count = 1)
{
    return Repeat("CAchievementProgressedEvent " + name, count);
}

Texts Unlocked(const std::string& name)
{
    return {"CAchievementUnlockedEvent " + name};
}

class AchievementTest : public FixtureWorldTest
{
protected:
    void SetUp() override
    {
        FixtureWorldTest::SetUp();
        // Hands the story to the achievements, which tell it about each unlock. It is repeated
        // with every SetUp, including those the table loops make.
        CAchievement::InitPlot(&Story());
    }

    CAchievement& Get(const std::string& name)
    {
        CAchievement* achievement = _world->achievementsManager.Get(name);
        EXPECT_NE(achievement, nullptr) << name;
        return *achievement;
    }

    // An achievement is saved in a chunk of its own name inside the "Achievements" save data.
    CSaveData* Chunk(const std::string& name)
    {
        return CSaveDataManager::GetInstance()->GetSaveData("Achievements")->GetChunk(name);
    }
};

// One row: the script runs first, then the other fields are compared with what it caused. The
// calls field lists the script hooks in the order they ran.
struct SProgressCase
{
    const char* what;
    const char* achievement;
    const char* script;
    Texts events;
    int counter;
    bool unlocked;
    Texts calls;
    // What the story heard: one "unlocked <game events already queued>" per unlock.
    Texts story;
};

TEST_F(AchievementTest, AdvancesQueueTheirEventsInOrderAndStopAtTheGoal)
{
    // Kept as a one-element list so that its text can be repeated and the list itself can be added
    // after the unlock.
    const Texts advance = {"AchThirty OnProgressAdvance"};
    // An advance that reaches the goal queues the progress event, then the unlock event, and only
    // then tells the story, which is why it hears "unlocked 2". OnUnlock runs before the
    // OnProgressAdvance of the same advance. For AchThirty that makes 30 progress events plus 1
    // unlock, so "unlocked 31", with OnUnlock between the 29th and 30th advance hooks. The capped
    // row adds 250 to 900 and ends at the goal of 1000, not at 1150. Unlocking directly moves the
    // counter to the goal, such as 3 for AchInactive.
    const SProgressCase cases[] = {
        {"goal 1 unlocks on the first advance", "AchOne", "AchOne:AdvanceProgress()",
         Progressed("AchOne") + Unlocked("AchOne"), 1, true, {"AchOne OnUnlock", "AchOne OnProgressAdvance"},
         {"unlocked 2"}},
        {"goal 0 unlocks on the first advance", "AchZero", "AchZero:AdvanceProgress()",
         Progressed("AchZero") + Unlocked("AchZero"), 0, true, {"AchZero OnUnlock", "AchZero OnProgressAdvance"},
         {"unlocked 2"}},
        {"incremental popups: one progress event per advance, one at the goal", "AchThirty",
         "for i = 1, 30 do AchThirty:AdvanceProgress() end", Progressed("AchThirty", 30) + Unlocked("AchThirty"), 30,
         true, Repeat(advance[0], 29) + Texts{"AchThirty OnUnlock"} + advance, {"unlocked 31"}},
        {"incremental popups short of the goal", "AchThirty", "for i = 1, 29 do AchThirty:AdvanceProgress() end",
         Progressed("AchThirty", 29), 29, false, Repeat(advance[0], 29), {}},
        {"an advance past the goal is capped", "AchBig",
         "AchBig:SetProgressCounter(900) AchBig:AdvanceProgressByValue(250)", Progressed("AchBig") + Unlocked("AchBig"),
         1000, true, {"AchBig OnUnlock", "AchBig OnProgressAdvance"}, {"unlocked 2"}},
        {"a negative advance lowers the counter", "AchBig", "AchBig:AdvanceProgressByValue(-5)", {}, -5, false,
         {"AchBig OnProgressAdvance"}, {}},
        {"an inactive achievement ignores advances and resets", "AchInactive",
         "AchInactive:SetProgressCounter(2) AchInactive:AdvanceProgress() AchInactive:AdvanceProgressByValue(3) "
         "AchInactive:ResetProgress()",
         {}, 2, false, {}, {}},
        {"an inactive achievement still unlocks", "AchInactive", "AchInactive:Unlock()",
         Progressed("AchInactive") + Unlocked("AchInactive"), 3, true, {"AchInactive OnUnlock"}, {"unlocked 2"}},
        {"a direct unlock with incremental popups queues no progress event", "AchThirty", "AchThirty:Unlock()",
         Unlocked("AchThirty"), 30, true, {"AchThirty OnUnlock"}, {"unlocked 1"}},
        {"a second unlock does nothing", "AchOne", "AchOne:Unlock() AchOne:Unlock()",
         Progressed("AchOne") + Unlocked("AchOne"), 1, true, {"AchOne OnUnlock"}, {"unlocked 2"}},
        {"a reset leaves an unlocked counter at the goal", "AchOne", "AchOne:Unlock() AchOne:ResetProgress()",
         Progressed("AchOne") + Unlocked("AchOne"), 1, true, {"AchOne OnUnlock"}, {"unlocked 2"}},
        {"a reset of an active achievement starts it over", "AchBig",
         "AchBig:AdvanceProgressByValue(40) AchBig:ResetProgress()", {}, 0, false, {"AchBig OnProgressAdvance"}, {}},
        {"advancing an unlocked achievement keeps it at the goal", "AchThirty",
         "AchThirty:Unlock() AchThirty:AdvanceProgress()", Unlocked("AchThirty") + Progressed("AchThirty"), 30, true,
         {"AchThirty OnUnlock", "AchThirty OnProgressAdvance"}, {"unlocked 1"}},
    };
    for (const SProgressCase& c : cases)
    {
        // Called by hand on top of the framework's own call, since several rows use the same
        // achievement and each needs it locked again with its starting counter.
        SetUp();
        RunLua(*_world, c.script);
        CAchievement& achievement = Get(c.achievement);
        EXPECT_EQ(TakeGameEvents(), c.events) << c.what;
        EXPECT_EQ(achievement.GetProgressCounter(), c.counter) << c.what;
        EXPECT_EQ(achievement.GetUnlocked(), c.unlocked) << c.what;
        EXPECT_EQ(TakeCalls(*_world), c.calls) << c.what;
        EXPECT_EQ(StoryCalls(), c.story) << c.what;
    }
}

struct SSavedCase
{
    const char* what;
    const char* achievement;
    const char* script;
    // ProgressCounter, Active, Secret, Unlocked as written in the chunk ("-" for no element).
    Texts elements;
};

TEST_F(AchievementTest, ChangesAreWrittenToTheAchievementsChunk)
{
    // The chunk receives just the values that were set. Unlocking AchOne writes its counter and
    // the flag, while Active and Secret stay out. AchInactive has a goal of 3, so after one
    // advance it has the counter 1 and no Unlocked element. A reset writes the counter even when
    // the value does not change.
    const SSavedCase cases[] = {
        {"an unlock by advance", "AchOne", "AchOne:AdvanceProgress()", {"1", "-", "-", "true"}},
        {"a secret unlock clears the secret", "AchSecret", "AchSecret:Unlock()", {"2", "-", "false", "true"}},
        {"a reset from 0 to 0 still writes the counter", "AchZero", "AchZero:ResetProgress()", {"0", "-", "-", "-"}},
        {"a tier made active", "AchInactive", "AchInactive:SetActive(true) AchInactive:AdvanceProgress()",
         {"1", "true", "-", "-"}},
        {"nothing changed, nothing written", "AchBig", "", {"-", "-", "-", "-"}},
    };
    for (const SSavedCase& c : cases)
    {
        SetUp();
        RunLua(*_world, c.script);
        CSaveData* chunk = Chunk(c.achievement);
        const Texts elements = {ElementText(chunk, "ProgressCounter"), ElementText(chunk, "Active"),
                                ElementText(chunk, "Secret"), ElementText(chunk, "Unlocked")};
        EXPECT_EQ(elements, c.elements) << c.what;
        // No row has "true" as its third element, so GetSecret must be false each time, also for
        // AchSecret after its unlock.
        EXPECT_EQ(Get(c.achievement).GetSecret(), c.elements[2] == "true") << c.what;
    }
}

TEST_F(AchievementTest, ScriptsReachTheOperationsThroughTheGeneratedMethods)
{
    const std::string text = CAchievement::GeneratedPrototypeText();
    // The operations pass self.ObjPtr on to a native function, while the goal getter reads a field
    // of the Lua table without calling into C++.
    for (const char* method :
         {"function Achievement:AdvanceProgressByValue(value) "
          "self:AdvanceProgressByValueNative(self.ObjPtr, value) end ",
          "function Achievement:Unlock() self:UnlockNative(self.ObjPtr) end ",
          "function Achievement:SetUnlocked(value) self:SetUnlockedNative(self.ObjPtr, value) end ",
          "function Achievement:GetProgressGoal() return self.ProgressGoal end "})
        EXPECT_NE(text.find(method), std::string::npos) << method;

    // A script's own value is stored as given, past the goal too.
    RunLua(*_world, "AchOne:SetProgressCounter(5)");
    // AchOne has a goal of 1, yet 5 is kept. Reading it both from Lua and from C++ shows that the
    // two sides share one counter.
    EXPECT_EQ(Evaluate(*_world, "AchOne:GetProgressCounter()"), "5");
    EXPECT_EQ(Get("AchOne").GetProgressCounter(), 5);
    // Setting the counter past the goal queues neither progress nor an unlock; those belong to the
    // advance and unlock operations.
    EXPECT_TRUE(TakeGameEvents().empty());
}
} // namespace
