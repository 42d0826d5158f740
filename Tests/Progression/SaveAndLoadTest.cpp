/*
 * Checks that achievements and statistics survive a save followed by a load, using the world that
 * lives as long as the program. Each test changes some state, saves it as "Progress", changes it
 * further and loads, so a value the load failed to restore would show. The world and the save
 * manager outlast each test, so SetUp first brings both back to a known state.
 */
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ProgressionWorld.h"
#include "SaveData/SaveDataManager.h"

namespace
{
using namespace Progression;

// The shared world's achievements manager and statistics are the only top-level participants, so
// a load here restores exactly them.
class SaveAndLoadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::srand(7);
        _world = &SharedWorld();
        CAchievement::InitPlot(&Story());
        // The shared world keeps its state between tests: start from its script values again.
        RunLua(*_world, "AchBig:SetActive(true) AchBig:SetSecret(false) "
                        "AchSecret:SetActive(true) AchSecret:SetSecret(true)");
        // Clears what the setters above may have written, so the load that follows starts from
        // empty chunks. The flags had to be set by hand because such a load leaves them as they
        // were; the counter and the unlock fall back by themselves.
        ResetGlobalState();
        Manager()->Load("NoSuchSave");
        // Drops whatever events and records the load itself left behind.
        ResetGlobalState();
    }

    static CSaveDataManager* Manager() { return CSaveDataManager::GetInstance(); }
    CSaveData* AchievementChunk(const std::string& name)
    {
        return Manager()->GetSaveData("Achievements")->GetChunk(name);
    }
    CSaveData* StatisticChunk(std::initializer_list<const char*> path)
    {
        // Goes down one nested chunk per name, outermost first, and stays at the root for an empty
        // path.
        CSaveData* chunk = Manager()->GetSaveData("StatisticData");
        for (const char* name : path)
            chunk = chunk->GetChunk(name);
        return chunk;
    }
    CAchievement& Get(const std::string& name) { return *_world->achievementsManager.Get(name); }

    CScriptWorld* _world = nullptr;
};

TEST_F(SaveAndLoadTest, AchievementsComeBackAsSavedWithoutWritingWhileLoading)
{
    RunLua(*_world, "AchBig:AdvanceProgressByValue(7)");
    Manager()->Save("Progress");
    // 7 + 993 reaches the goal of 1000 exactly, so AchBig is now unlocked and the load has an
    // unlock to undo.
    RunLua(*_world, "AchBig:AdvanceProgressByValue(993) AchSecret:SetProgressCounter(1) AchSecret:SetActive(false) "
                 "AchSecret:SetUnlocked(true)");
    ASSERT_TRUE(Get("AchBig").GetUnlocked());
    // Removes the events of the changes above, so the last check sees only what the load queued.
    TakeGameEvents();

    ASSERT_TRUE(Manager()->Load("Progress"));
    CAchievement& big = Get("AchBig");
    EXPECT_EQ(big.GetProgressCounter(), 7);
    EXPECT_FALSE(big.GetUnlocked());
    EXPECT_EQ(ElementText(AchievementChunk("AchBig"), "ProgressCounter"), "7");
    EXPECT_EQ(AchievementChunk("AchBig")->GetElementCount(), 1u) << "the load wrote no element";

    // Its chunk was empty in the save: the counter and the unlock fall back, the flags stay as they were.
    CAchievement& secret = Get("AchSecret");
    EXPECT_EQ(secret.GetProgressCounter(), 0);
    EXPECT_FALSE(secret.GetUnlocked());
    EXPECT_FALSE(secret.GetActive());
    EXPECT_TRUE(secret.GetSecret());
    EXPECT_EQ(AchievementChunk("AchSecret")->GetElementCount(), 0u);
    EXPECT_TRUE(TakeGameEvents().empty());
}

TEST_F(SaveAndLoadTest, StatisticsComeBackAsSaved)
{
    CStatisticData& statistics = _world->statisticData;
    statistics.OnLocationExplored("Crossroads");
    statistics.OnLocationExplored("Crossroads");
    statistics.OnCombatSkillLearned("Backstab");
    // Pushed directly into the chunk, because no location script has this name and counting would
    // ignore it.
    StatisticChunk({"Locations", "Explored"})->PushElement(new CSaveDataElement<int>("RetiredPlace", 4));
    Manager()->Save("Progress");

    statistics.OnLocationExplored("Crossroads");
    statistics.OnLocationExplored("Marsh");
    for (int i = 0; i < 3; ++i)
        statistics.OnPotionUsed("PotionRed");
    ASSERT_TRUE(statistics.AllLocationsExplored());

    ASSERT_TRUE(Manager()->Load("Progress"));
    EXPECT_FALSE(statistics.AllLocationsExplored()) << "Marsh was not explored in the save";
    CSaveData* explored = StatisticChunk({"Locations", "Explored"});
    EXPECT_EQ(ElementText(explored, "RetiredPlace"), "4") << "a name that is no key survives the load";
    // Two were saved and this is the third; had the later exploration survived the load, the count
    // would be 4.
    statistics.OnLocationExplored("Crossroads");
    EXPECT_EQ(ElementText(explored, "Crossroads"), "3");
    // The save held no potion element, so the count starts again from 0.
    statistics.OnPotionUsed("PotionRed");
    EXPECT_EQ(ElementText(StatisticChunk({"Items", "Potions", "Used"}), "PotionRed"), "1");
    statistics.OnCombatSkillLearned("Backstab");
    EXPECT_EQ(ElementText(StatisticChunk({"Skills", "Combat", "Learned"}), "Backstab"), "2");

    // A second round shows that the unknown name is also written out again, not just kept in
    // memory.
    Manager()->Save("Progress");
    ASSERT_TRUE(Manager()->Load("Progress"));
    EXPECT_EQ(ElementText(StatisticChunk({"Locations", "Explored"}), "RetiredPlace"), "4");
}
} // namespace
