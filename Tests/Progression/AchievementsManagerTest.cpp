/*
 * Checks how the achievements manager passes gameplay reports on to script hooks, and how it
 * brings unlocked achievements to Steam. A report reaches the listening achievements in turn,
 * except in the tutorial chapter, where just two of the reports get through. For Steam a scripted
 * client takes the platform's place: the statistics have to arrive through its callbacks before a
 * sync sends anything, and its call log then shows what was sent and in which order.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Steam/SteamIntegrationSystem.h"
#include "Platform/Steam/SteamTestBackend.h"
#include "ProgressionWorld.h"

namespace
{
using Texts = std::vector<std::string>;
using namespace Progression;

class AchievementsManagerTest : public FixtureWorldTest
{
protected:
    void SetUp() override
    {
        FixtureWorldTest::SetUp();
        CAchievement::InitPlot(&Story());
    }

    CAchievementsManager& Manager() { return _world->achievementsManager; }
};

// Pairs a C++ entry point with the script hook it should reach. The arguments field is the
// comma-joined text under which the hook call is recorded.
struct SEntryPoint
{
    const char* hook;
    std::function<void(CAchievementsManager&)> report;
    const char* arguments;
    bool heardInTutorial;
};

TEST_F(AchievementsManagerTest, EntryPointsReachTheListeningAchievementsAndOnlyTwoSpeakInTheTutorial)
{
    using M = CAchievementsManager;
    // Values must arrive in the script unchanged: -3 stays negative, true is written as "true",
    // and empty strings keep their place. OnSacrifice with three empty names and a Longsword is
    // therefore recorded as ",,,Longsword".
    const SEntryPoint entryPoints[] = {
        {"OnItemEquipped", [](M& m) { m.OnItemEquipped("Longsword"); }, "Longsword", false},
        {"OnItemGained", [](M& m) { m.OnItemGained("Ruby"); }, "Ruby", false},
        {"OnPotionUsed", [](M& m) { m.OnPotionUsed("PotionRed", true); }, "PotionRed,true", false},
        {"OnFortDamageTaken", [](M& m) { m.OnFortDamageTaken(12); }, "12", false},
        {"OnWillpowerDamageTaken", [](M& m) { m.OnWillpowerDamageTaken(-3); }, "-3", false},
        {"OnCombatStarted", [](M& m) { m.OnCombatStarted(); }, "", false},
        {"OnCombatFinished", [](M& m) { m.OnCombatFinished(2); }, "2", false},
        {"OnCombatLost", [](M& m) { m.OnCombatLost(); }, "", false},
        {"OnCombatWon", [](M& m) { m.OnCombatWon(); }, "", false},
        {"OnCombatSkillFizzled", [](M& m) { m.OnCombatSkillFizzled("ChipShot"); }, "ChipShot", false},
        {"OnCombatSkillUsed", [](M& m) { m.OnCombatSkillUsed("Backstab"); }, "Backstab", true},
        {"OnCombatSkillLearned", [](M& m) { m.OnCombatSkillLearned("Backstab"); }, "Backstab", false},
        {"OnPlayerTurnStarted", [](M& m) { m.OnPlayerTurnStarted(); }, "", false},
        {"OnPassiveSkillLearned", [](M& m) { m.OnPassiveSkillLearned("Vengeance"); }, "Vengeance", false},
        {"OnEnemyKilled", [](M& m) { m.OnEnemyKilled("Wraith"); }, "Wraith", false},
        {"OnItemCraftFinished", [](M& m) { m.OnItemCraftFinished("Longsword"); }, "Longsword", false},
        {"OnPlaceEnter", [](M& m) { m.OnPlaceEnter("Marsh"); }, "Marsh", false},
        {"OnMerchantVisited", [](M& m) { m.OnMerchantVisited("MerchantMarbanc"); }, "MerchantMarbanc", false},
        {"OnLocationExplored", [](M& m) { m.OnLocationExplored("Crossroads"); }, "Crossroads", false},
        {"OnQuestCompleted", [](M& m) { m.OnQuestCompleted(); }, "", true},
        {"OnRingTransitionCompleted", [](M& m) { m.OnRingTransitionCompleted(2); }, "2", false},
        {"OnSacrifice", [](M& m) { m.OnSacrifice("", "", "", "Longsword"); }, ",,,Longsword", false},
        {"OnAmalgamate", [](M& m) { m.OnAmalgamate("Ruby", "", "PotionRed"); }, "Ruby,,PotionRed", false},
    };
    // Chapter 0 is the tutorial; 1 and 7 are later chapters, in which each report must be heard.
    for (int chapter : {0, 1, 7})
    {
        SetChapter(chapter);
        for (const SEntryPoint& entry : entryPoints)
        {
            entry.report(Manager());
            // Builds the recorded form of the call, for example "OnPotionUsed(PotionRed,true)";
            // the achievement's name goes in front of it below.
            const std::string call = std::string(entry.hook) + "(" + entry.arguments + ")";
            // The ignored and the unlocked listeners never hear anything.
            const Texts expected = chapter == 0 && !entry.heardInTutorial
                                       ? Texts()
                                       : Texts{"AchListenA " + call, "AchListenB " + call};
            // Taking the calls in every round empties the record, so a row is compared with its
            // own calls alone.
            EXPECT_EQ(TakeCalls(*_world), expected) << "chapter " << chapter << ": " << entry.hook;
        }
    }
    EXPECT_TRUE(TakeGameEvents().empty());
}

TEST_F(AchievementsManagerTest, AnAchievementUnlockedDuringThePassHearsNoMoreOfIt)
{
    // AchKiller comes before both listeners and unlocks AchListenB when it hears of the Tyrant.
    Manager().OnEnemyKilled("Tyrant");
    // AchListenB is unlocked in the middle of the pass, so the manager has to look at the unlocked
    // state when an achievement's turn comes. A list of listeners fixed before the pass would
    // still call it.
    EXPECT_EQ(TakeCalls(*_world), Texts{"AchListenA OnEnemyKilled(Tyrant)"});
    EXPECT_TRUE(Manager().Get("AchListenB")->GetUnlocked());

    // A second, unrelated report shows that the unlocked achievement stays silent in later passes
    // as well.
    Manager().OnCombatWon();
    EXPECT_EQ(TakeCalls(*_world), Texts{"AchListenA OnCombatWon()"});
}

TEST_F(AchievementsManagerTest, WithoutAStoryTheTutorialIsNeverActive)
{
    SetChapter(0);
    EXPECT_TRUE(Manager().IsTutorialActive());
    Manager().InitPlot(nullptr);
    EXPECT_FALSE(Manager().IsTutorialActive());
    Manager().OnCombatWon();
    // OnCombatWon is one of the reports that chapter 0 holds back. Without a story it goes
    // through, and the two calls come from AchListenA and AchListenB.
    EXPECT_EQ(TakeCalls(*_world).size(), 2u);
}

// Synchronisation with a platform client that the test scripts.
class AchievementsSyncTest : public AchievementsManagerTest
{
protected:
    void SetUp() override
    {
        AchievementsManagerTest::SetUp();
        // Drops the state an earlier test may have left in the integration system, which is shared
        // by the whole process.
        CSteamIntegrationSystem::ResetForTesting();
        _client.SetIntStat("NumPlaceholder", 3);
    }

    void TearDown() override
    {
        // TearDown runs before the fixture's members are destroyed, so the system is shut down
        // while _client still exists.
        CSteamIntegrationSystem::OnApplicationExit();
        CSteamIntegrationSystem::ResetForTesting();
    }

    // Plays the platform's answer to a statistics request: posts a successful result for the
    // system's own app id, then runs the callbacks that pick it up. The call log is cleared last,
    // so a test counts just what its own sync does. A failed ASSERT leaves this helper but not the
    // test that called it.
    void DeliverStatistics()
    {
        CSteamIntegrationSystem* steam = CSteamIntegrationSystem::GetInstance();
        ASSERT_NE(steam, nullptr);
        _client.Post(UserStatsReceived_t{steam->_appID, STEAM_RESULT_OK});
        // Keeps what the callbacks print out of the test output; the captured text is dropped.
        testing::internal::CaptureStdout();
        steam->RunSteamCallbacks();
        testing::internal::GetCapturedStdout();
        ASSERT_TRUE(CSteamIntegrationSystem::IsStatsInitialized());
        _client.ClearCalls();
    }

    // Counts the calls for all names together. The search is pinned to position 0, and the space
    // in the prefix keeps out calls whose name merely begins the same way.
    int CountSetAchievement() const
    {
        const Texts& calls = _client.GetCalls();
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [](const std::string& call) {
            return call.rfind("SetAchievement ", 0) == 0;
        }));
    }

    CSteamTestBackend _client;
};

TEST_F(AchievementsSyncTest, WaitsForTheStatisticsThenSetsOnlyPlatformNamesAndStoresOnce)
{
    // AchievementBackstab and AchievementHealersHut1 start unlocked; only the first is a platform name.
    ASSERT_NE(CSteamIntegrationSystem::GetInstance(), nullptr);
    _client.ClearCalls();
    // Too early: the statistics have not arrived. Nothing may be sent, and the manager must stay
    // unsynchronised so that a later call can do the work.
    Manager().SyncSteamAchievements();
    EXPECT_FALSE(Manager().IsSynchronised());
    EXPECT_EQ(CountSetAchievement(), 0);
    EXPECT_EQ(_client.CountCalls("StoreStats"), 0);

    DeliverStatistics();
    Manager().SyncSteamAchievements();
    EXPECT_TRUE(Manager().IsSynchronised());
    EXPECT_EQ(_client.CountCalls("SetAchievement AchievementBackstab"), 1);
    // One call in total, together with the one for AchievementBackstab above, means that no other
    // name was sent.
    EXPECT_EQ(CountSetAchievement(), 1);
    EXPECT_EQ(_client.CountCalls("StoreStats"), 1);
    EXPECT_EQ(_client.CountCalls("RequestCurrentStats"), 1);
    const Texts& calls = _client.GetCalls();
    const auto set = std::find(calls.begin(), calls.end(), "SetAchievement AchievementBackstab");
    const auto store = std::find(calls.begin(), calls.end(), "StoreStats");
    const auto request = std::find(calls.begin(), calls.end(), "RequestCurrentStats");
    // The iterators compare by position in the log, and the counts above have made sure that all
    // three calls are in it. StoreStats sends what has been set so far, so a store placed before
    // the set would leave the achievement out.
    EXPECT_TRUE(set < store && store < request);
    EXPECT_TRUE(_client.IsAchieved("AchievementBackstab"));
    EXPECT_FALSE(_client.IsAchieved("AchievementHealersHut1"));
}

TEST_F(AchievementsSyncTest, ALoadedSaveSynchronisesAgain)
{
    DeliverStatistics();
    Manager().SyncSteamAchievements();
    ASSERT_TRUE(Manager().IsSynchronised());
    _client.ClearCalls();

    // The manager already counts as synchronised here. With the log cleared, one more set and
    // store prove that loading repeats the work, which matters because a loaded save can hold
    // other unlocks.
    Manager().OnLoadDataFinished();
    EXPECT_EQ(_client.CountCalls("SetAchievement AchievementBackstab"), 1);
    EXPECT_EQ(_client.CountCalls("StoreStats"), 1);
    EXPECT_TRUE(Manager().IsSynchronised());
}

// Uses the fixture without a scripted client. Both ways into a sync, the direct call and the one
// after loading, must then return and leave the flag false.
TEST_F(AchievementsManagerTest, WithoutAPlatformNothingIsSynchronised)
{
    CSteamIntegrationSystem::ResetForTesting();
    Manager().SyncSteamAchievements();
    Manager().OnLoadDataFinished();
    EXPECT_FALSE(Manager().IsSynchronised());
}
} // namespace
