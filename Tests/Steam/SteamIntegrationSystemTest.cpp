/*
 * Runs the Steam integration against a test backend that logs the platform calls made to it and
 * delivers answers posted by the test. A test sets the client's state, starts the integration
 * through GetInstance, posts an answer and runs the callbacks; it then compares the call log, the
 * printed lines and the static achievement and statistic records. Because those records and flags
 * are static, they are reset around each fixture test and again between table cases. ClearCalls
 * comes just before the step under test, since most checks compare the whole log.
 */
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Steam/SteamAPI.h"
#include "Platform/Steam/SteamIntegrationSystem.h"
#include "Platform/Steam/SteamTestBackend.h"

namespace
{
    using Calls = std::vector<std::string>;

    // The backend reports this id as the running game. Answers that carry OtherGameId must be
    // ignored, so the two only have to differ.
    constexpr std::uint32_t AppId = 1234;
    constexpr std::uint64_t OtherGameId = 999;

    // The full log of a first successful GetInstance. It is compared as a whole, so an added,
    // dropped or reordered call fails the test. IsLoggedOn has to come before RequestCurrentStats,
    // because the request depends on it.
    const Calls StartUpCalls = {
        "SteamAPI_Init",
        "SteamAPI_RegisterCallback 1101",
        "SteamAPI_RegisterCallback 1102",
        "SteamAPI_RegisterCallback 1103",
        "GetAppID",
        "IsLoggedOn",
        "RequestCurrentStats",
    };

    // The log of a shutdown: the platform is closed first, then the callbacks are unregistered in
    // the reverse of their start-up order.
    const Calls ExitCalls = {
        "SteamAPI_Shutdown",
        "SteamAPI_UnregisterCallback 1103",
        "SteamAPI_UnregisterCallback 1102",
        "SteamAPI_UnregisterCallback 1101",
    };

    // Returns a pointer into the static table, so it shows later changes to the record. The result
    // is null when no API name matches exactly; callers that use it unchecked pass names the table
    // is known to hold.
    const SSteamAchievement* FindRecord(const char* apiName)
    {
        for (const SSteamAchievement& achievement : CSteamIntegrationSystem::_steamAchievements)
        {
            if (std::strcmp(achievement.APIName, apiName) == 0)
                return &achievement;
        }
        return nullptr;
    }

    // Runs one frame's callbacks and returns what they printed.
    std::string RunCallbacksPrinting(CSteamIntegrationSystem* steam)
    {
        testing::internal::CaptureStdout();
        steam->RunSteamCallbacks();
        // Pushes out text still held in the C output buffer, so that the capture is complete
        // before it is read.
        std::fflush(stdout);
        return testing::internal::GetCapturedStdout();
    }

    // The integration keeps static state for the whole run; every test starts from before the first start.
    class SteamTest : public testing::Test
    {
    protected:
        void SetUp() override { CSteamIntegrationSystem::ResetForTesting(); }

        void TearDown() override
        {
            // Exit comes before the reset, because it needs the running state that the reset
            // clears in order to shut the platform down.
            CSteamIntegrationSystem::OnApplicationExit();
            CSteamIntegrationSystem::ResetForTesting();
        }
    };

    // With a client running, the user logged on and the platform holding NumPlaceholder = 7.
    class SteamClientTest : public SteamTest
    {
    protected:
        void SetUp() override
        {
            SteamTest::SetUp();
            _client.SetAppId(AppId);
            _client.SetIntStat("NumPlaceholder", 7);
        }

        // Starts the integration and delivers a successful statistics answer.
        CSteamIntegrationSystem* StartWithStats()
        {
            CSteamIntegrationSystem* steam = CSteamIntegrationSystem::GetInstance();
            // The integration is started first, because start-up registers the callbacks. The
            // answer then waits in the backend until the callbacks are run on the next line.
            _client.Post(UserStatsReceived_t{AppId, STEAM_RESULT_OK});
            RunCallbacksPrinting(steam);
            // Removes the start-up and read calls, so the test's log begins with its own first
            // step.
            _client.ClearCalls();
            return steam;
        }

        // Being a member, the backend exists before SetUp and until after TearDown, so the
        // shutdown in TearDown still reaches it. A backend that is local to a test body is already
        // gone by then.
        CSteamTestBackend _client;
    };
}

// There is no backend at all here, so initialisation fails and the interface getters return null.
// The calls for running callbacks and for exit must still return normally.
TEST_F(SteamTest, WithoutAClientNothingStartsAndTheGameCallsAreSafe)
{
    EXPECT_FALSE(SteamAPI_Init());
    EXPECT_EQ(SteamUser(), nullptr);
    EXPECT_EQ(SteamUtils(), nullptr);
    EXPECT_EQ(SteamUserStats(), nullptr);

    EXPECT_EQ(CSteamIntegrationSystem::GetInstance(), nullptr);
    // The second call checks that a failed start leaves nothing behind that would be returned
    // later.
    EXPECT_EQ(CSteamIntegrationSystem::GetInstance(), nullptr);
    EXPECT_FALSE(CSteamIntegrationSystem::IsStatsInitialized());
    SteamAPI_RunCallbacks();
    CSteamIntegrationSystem::OnApplicationExit();
    EXPECT_FALSE(CSteamIntegrationSystem::_steamInitialized);
}

TEST_F(SteamTest, AbsentClientIsAskedOnlyToStartOnEveryCall)
{
    CSteamTestBackend client;
    client.SetClientRunning(false);
    // An answer is waiting, but it must not be delivered while no client runs; the statistics flag
    // checked at the end stays false.
    client.Post(UserStatsReceived_t{1000, STEAM_RESULT_OK});

    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(CSteamIntegrationSystem::GetInstance(), nullptr);
    SteamAPI_RunCallbacks();
    CSteamIntegrationSystem::OnApplicationExit();

    // The count constructor builds three equal entries, one for each GetInstance call. Running the
    // callbacks and exiting must therefore add nothing to the log.
    EXPECT_EQ(client.GetCalls(), Calls(3, "SteamAPI_Init"));
    EXPECT_FALSE(CSteamIntegrationSystem::IsStatsInitialized());
}

TEST_F(SteamClientTest, StartUpRegistersTheCallbacksAndRequestsTheStatistics)
{
    CSteamIntegrationSystem* steam = CSteamIntegrationSystem::GetInstance();
    ASSERT_NE(steam, nullptr);
    EXPECT_EQ(_client.GetCalls(), StartUpCalls);
    EXPECT_EQ(CSteamIntegrationSystem::_appID, AppId);
    EXPECT_TRUE(CSteamIntegrationSystem::_steamInitialized);
    // The request has been sent, but its answer has not been delivered, and the flag waits for the
    // answer.
    EXPECT_FALSE(CSteamIntegrationSystem::IsStatsInitialized());
    EXPECT_EQ(steam->GetLanguageString(), "ENG");

    _client.ClearCalls();
    // Later calls return the same object without touching the platform again.
    EXPECT_EQ(CSteamIntegrationSystem::GetInstance(), steam);
    EXPECT_TRUE(_client.GetCalls().empty());
}

TEST_F(SteamClientTest, StatisticsAreRequestedOnlyFromALoggedOnUserWithBothInterfaces)
{
    // The first case meets all three conditions, and each of the others takes away exactly one, so
    // a skipped check shows up in its own row.
    struct SCase
    {
        bool LoggedOn, UserAvailable, UserStatsAvailable, Requested;
    };
    const SCase cases[] = {
        {true, true, true, true},
        {false, true, true, false},
        {true, false, true, false},
        {true, true, false, false},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "logged on " << c.LoggedOn << ", user " << c.UserAvailable
                                        << ", user stats " << c.UserStatsAvailable);
        // Without the reset, GetInstance would return the previous case's object and skip the
        // start-up that is being counted.
        CSteamIntegrationSystem::ResetForTesting();
        _client.SetLoggedOn(c.LoggedOn);
        _client.SetUserAvailable(c.UserAvailable);
        _client.SetUserStatsAvailable(c.UserStatsAvailable);
        _client.ClearCalls();

        CSteamIntegrationSystem* steam = CSteamIntegrationSystem::GetInstance();
        // An unmet condition stops only the request; the integration itself still starts.
        ASSERT_NE(steam, nullptr);
        // Counted before the explicit RequestStats below, so the number covers start-up's own
        // request only.
        EXPECT_EQ(_client.CountCalls("RequestCurrentStats"), c.Requested ? 1 : 0);
        EXPECT_EQ(steam->RequestStats(), c.Requested);
    }
}

TEST_F(SteamClientTest, StatisticsAnswerFillsTheRecordsOnlyForThisGame)
{
    _client.SetAchieved("AchievementItem3", true);
    _client.SetAchieved("AchievementEndingAlternate", true);
    _client.SetDisplayAttribute("AchievementItem3", "name", "Collector");
    _client.SetDisplayAttribute("AchievementItem3", "desc", "Find the third relic.");
    // Both texts are longer than the record can hold, to show how they are cut.
    _client.SetDisplayAttribute("AchievementLuck3", "name", std::string(200, 'n'));
    _client.SetDisplayAttribute("AchievementLuck3", "desc", std::string(300, 'd'));
    CSteamIntegrationSystem* steam = CSteamIntegrationSystem::GetInstance();
    _client.ClearCalls();

    _client.Post(UserStatsReceived_t{OtherGameId, STEAM_RESULT_OK});
    EXPECT_EQ(RunCallbacksPrinting(steam), "");
    EXPECT_FALSE(CSteamIntegrationSystem::IsStatsInitialized());
    // The log holds the callback run alone: an answer for another game must not lead to a single
    // read.
    EXPECT_EQ(_client.GetCalls(), Calls{"SteamAPI_RunCallbacks"});
    EXPECT_EQ(CSteamIntegrationSystem::_steamStats[0].IntValue, 0);

    _client.Post(UserStatsReceived_t{AppId, STEAM_RESULT_OK});
    EXPECT_EQ(RunCallbacksPrinting(steam), "Successfully received stats and achievements data from Steam.\n");
    EXPECT_TRUE(CSteamIntegrationSystem::IsStatsInitialized());

    EXPECT_EQ(CSteamIntegrationSystem::_steamStats[0].IntValue, 7);
    EXPECT_EQ(_client.CountCalls("GetStat int NumPlaceholder"), 1);
    // Every record is read from the platform exactly once per answer, whether or not it is
    // achieved.
    for (const SSteamAchievement& achievement : CSteamIntegrationSystem::_steamAchievements)
        EXPECT_EQ(_client.CountCalls(std::string("GetAchievement ") + achievement.APIName), 1) << achievement.APIName;

    const SSteamAchievement* item3 = FindRecord("AchievementItem3");
    ASSERT_NE(item3, nullptr);
    EXPECT_TRUE(item3->Achieved);
    EXPECT_STREQ(item3->Name, "Collector");
    EXPECT_STREQ(item3->Description, "Find the third relic.");
    EXPECT_TRUE(FindRecord("AchievementEndingAlternate")->Achieved);
    EXPECT_FALSE(FindRecord("AchievementItem1")->Achieved);
    // No display name was set for this achievement, so its record ends up with an empty one.
    EXPECT_STREQ(FindRecord("AchievementItem1")->Name, "");

    const SSteamAchievement* luck3 = FindRecord("AchievementLuck3");
    // The texts are cut but still end with a null: 200 characters leave 127 and 300 leave 255.
    EXPECT_EQ(std::string(luck3->Name), std::string(127, 'n'));
    EXPECT_EQ(std::string(luck3->Description), std::string(255, 'd'));
}

// Until a successful answer for this game has arrived, nothing is written to the platform.
TEST_F(SteamClientTest, NothingIsWrittenBeforeTheStatisticsArrive)
{
    // One way of not having statistics: what is posted, and the line it prints. The failed
    // answer's code is repeated in the message, while the answer for another game prints nothing.
    struct SCase
    {
        const char* Label;
        std::function<void(CSteamTestBackend&)> Post;
        std::string Printed;
    };
    const SCase cases[] = {
        {"no answer yet", [](CSteamTestBackend&) {}, ""},
        {"failed answer", [](CSteamTestBackend& client) { client.Post(UserStatsReceived_t{AppId, 2}); },
         "RequestStats - failed, error code: 2.\n"},
        {"answer for another game",
         [](CSteamTestBackend& client) { client.Post(UserStatsReceived_t{OtherGameId, STEAM_RESULT_OK}); }, ""},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.Label);
        CSteamIntegrationSystem::ResetForTesting();
        CSteamIntegrationSystem* steam = CSteamIntegrationSystem::GetInstance();
        c.Post(_client);
        EXPECT_EQ(RunCallbacksPrinting(steam), c.Printed);
        // Drops the start-up calls and the callback run, so that an empty log below proves the
        // three calls wrote nothing.
        _client.ClearCalls();

        // The false argument asks for storing at once, so a write that got through would appear in
        // the log immediately.
        steam->SetAchievement("AchievementItem1", false);
        steam->ClearAchievement("AchievementItem1", false);
        EXPECT_FALSE(steam->StoreStats());
        EXPECT_TRUE(_client.GetCalls().empty());
        EXPECT_FALSE(CSteamIntegrationSystem::IsStatsInitialized());
    }
}

TEST_F(SteamClientTest, AchievementsAreSetByApiNameAndDeferredOnesStoredOnce)
{
    CSteamIntegrationSystem* steam = StartWithStats();
    // The platform's value changes after it was read; the game writes back what it read.
    _client.SetIntStat("NumPlaceholder", 99);

    // With true, the achievement is set but not stored. The single StoreStats below then covers
    // both achievements, after writing the statistic.
    steam->SetAchievement("AchievementItem1", true);
    steam->SetAchievement("AchievementLocations", true);
    EXPECT_TRUE(steam->StoreStats());
    EXPECT_EQ(_client.GetCalls(), (Calls{"SetAchievement AchievementItem1", "SetAchievement AchievementLocations",
                                         "SetStat int NumPlaceholder 7", "StoreStats"}));
    EXPECT_TRUE(_client.IsAchieved("AchievementItem1"));
    EXPECT_TRUE(_client.IsAchieved("AchievementLocations"));
    // The 7 read at the start has replaced the platform's 99: storing sends the game's record and
    // does not read the platform first.
    EXPECT_EQ(_client.GetIntStat("NumPlaceholder"), 7);

    // Set at once: stored straight away, without writing the statistic.
    _client.ClearCalls();
    steam->SetAchievement("AchievementKill2", false);
    // This clear is deferred and the next one stores at once, which is why the log has two
    // ClearAchievement entries but only one StoreStats after them.
    steam->ClearAchievement("AchievementKill2", true);
    steam->ClearAchievement("AchievementKill2", false);
    EXPECT_EQ(_client.GetCalls(), (Calls{"SetAchievement AchievementKill2", "StoreStats",
                                         "ClearAchievement AchievementKill2", "ClearAchievement AchievementKill2",
                                         "StoreStats"}));
    EXPECT_FALSE(_client.IsAchieved("AchievementKill2"));
}

// No statistics answer is delivered here, so the lookup has to work from the static table alone.
TEST_F(SteamTest, AchievementExistsMatchesTheApiNamesExactly)
{
    CSteamTestBackend client;
    CSteamIntegrationSystem* steam = CSteamIntegrationSystem::GetInstance();
    ASSERT_NE(steam, nullptr);
    struct SCase
    {
        const char* Name;
        bool Exists;
    };
    // The names that must fail sit close to real ones: one past the last number, a bare prefix, a
    // different case, a trailing space and an empty name.
    const SCase cases[] = {
        {"AchievementItem1", true},          {"AchievementItem30", true},
        {"AchievementQuests13", true},       {"AchievementEndingAlternate", true},
        {"AchievementItem31", false},        {"AchievementItem", false},
        {"achievementitem1", false},         {"AchievementItem1 ", false},
        {"AchievementEnding", false},        {"", false},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(steam->AchievementExists(c.Name), c.Exists) << '"' << c.Name << '"';
}

// The names are the platform's: a misspelt one would silently never unlock there.
TEST(SteamAchievementTable, HoldsThePlatformNamesInOrder)
{
    // The expected list is 30 numbered item names followed by 22 single ones, which makes the 52
    // checked below. It is written out here rather than taken from the table, so an edit to the
    // table has to be repeated on purpose.
    std::vector<std::string> expected;
    for (int i = 1; i <= 30; ++i)
        expected.push_back("AchievementItem" + std::to_string(i));
    for (const char* name :
         {"AchievementQuests13", "AchievementLuck3", "AchievementLuck6", "AchievementFortitude3",
          "AchievementFortitude6", "AchievementWillpower3", "AchievementWillpower6", "AchievementSorcery3",
          "AchievementBackstab", "AchievementItems", "AchievementCrossRing1", "AchievementCrossRing2",
          "AchievementLocations", "AchievementPotions", "AchievementSacrificeItems1", "AchievementSacrificeItems5",
          "AchievementKill2", "AchievementKill3", "AchievementCraft", "AchievementSkillsCombat",
          "AchievementSkillsPassive", "AchievementEndingAlternate"})
        expected.push_back(name);

    ASSERT_EQ(CSteamIntegrationSystem::_achievementCount, 52);
    std::vector<std::string> actual;
    for (const SSteamAchievement& achievement : CSteamIntegrationSystem::_steamAchievements)
    {
        actual.push_back(achievement.APIName);
        EXPECT_EQ(achievement.Id, 0);
        EXPECT_EQ(achievement.IconImage, 0);
    }
    // Comparing the vectors checks the order as well as the spelling.
    EXPECT_EQ(actual, expected);

    const SSteamStat& stat = CSteamIntegrationSystem::_steamStats[0];
    EXPECT_EQ(CSteamIntegrationSystem::_statCount, 1);
    EXPECT_EQ(stat.Id, 2);
    EXPECT_EQ(stat.Type, STEAM_STAT_INT);
    EXPECT_STREQ(stat.APIName, "NumPlaceholder");
}

TEST_F(SteamClientTest, EachStatisticTypeIsReadAndWrittenInItsForm)
{
    // One statistic type with the calls that read it, the calls that write it, and the values its
    // record holds after storing.
    struct SCase
    {
        ESteamStatType Type;
        Calls Read;
        Calls Written;
        std::int32_t IntValue;
        float FloatValue;
    };
    const SCase cases[] = {
        {STEAM_STAT_INT, {"GetStat int NumPlaceholder"}, {"SetStat int NumPlaceholder 7", "StoreStats"}, 7, 0.0f},
        {STEAM_STAT_FLOAT, {"GetStat float NumPlaceholder"}, {"SetStat float NumPlaceholder 2.5", "StoreStats"}, 0,
         2.5f},
        {STEAM_STAT_AVGRATE,
         {"GetStat float NumPlaceholder"},
         {"UpdateAvgRateStat NumPlaceholder 3 2", "GetStat float NumPlaceholder", "StoreStats"},
         0,
         1.5f},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.Type);
        CSteamIntegrationSystem::ResetForTesting();
        SSteamStat& stat = CSteamIntegrationSystem::_steamStats[0];
        // The type is changed after the reset and before the start, so that the answer is already
        // read in the form under test.
        stat.Type = c.Type;
        stat.AvgNumerator = 3.0f;
        stat.AvgDenominator = 2.0f;
        // The average-rate case reads this 2.5 first. Storing then sends 3 and 2 and reads the
        // result back, so its record ends at 3 / 2 = 1.5.
        _client.SetFloatStat("NumPlaceholder", 2.5f);

        CSteamIntegrationSystem* steam = CSteamIntegrationSystem::GetInstance();
        _client.Post(UserStatsReceived_t{AppId, STEAM_RESULT_OK});
        // Cleared before the callbacks run, so entry 0 is the run itself and entry 1 is the read
        // of the only statistic.
        _client.ClearCalls();
        RunCallbacksPrinting(steam);
        const Calls& calls = _client.GetCalls();
        // Guards the slice below, which would go past the end of a shorter log.
        ASSERT_GE(calls.size(), 2u);
        EXPECT_EQ(Calls(calls.begin() + 1, calls.begin() + 2), c.Read);

        _client.ClearCalls();
        EXPECT_TRUE(steam->StoreStats());
        EXPECT_EQ(_client.GetCalls(), c.Written);
        // The field that the type does not use must be 0. The first case leaves 7 in IntValue, so
        // the later cases also rely on the reset to clear it.
        EXPECT_EQ(stat.IntValue, c.IntValue);
        EXPECT_FLOAT_EQ(stat.FloatValue, c.FloatValue);
    }
}

TEST_F(SteamClientTest, StoreAnswersPrintTheirLinesAndValidationFailureRereads)
{
    // One answer to a store. Reread tells whether the game must replace its records with the
    // platform's values, which happens only when validation failed.
    struct SCase
    {
        const char* Label;
        std::function<void(CSteamTestBackend&)> Post;
        std::string Printed;
        bool Reread;
    };
    const SCase cases[] = {
        {"stored", [](CSteamTestBackend& c) { c.Post(UserStatsStored_t{AppId, STEAM_RESULT_OK}); },
         "StoreStats - success.\n", false},
        {"validation failed",
         [](CSteamTestBackend& c) { c.Post(UserStatsStored_t{AppId, STEAM_RESULT_VALIDATION_FAILED}); },
         "StoreStats - some failed to validate.\n"
         "Successfully received stats and achievements data from Steam.\n",
         true},
        {"store failed", [](CSteamTestBackend& c) { c.Post(UserStatsStored_t{AppId, 5}); },
         "StoreStats - failed, error code: 5.\n", false},
        {"store of another game", [](CSteamTestBackend& c) { c.Post(UserStatsStored_t{OtherGameId, 8}); }, "",
         false},
        {"achievement stored", [](CSteamTestBackend& c) { c.Post(UserAchievementStored_t{AppId}); },
         "Stored Achievement for Steam.\n", false},
        {"achievement of another game", [](CSteamTestBackend& c) { c.Post(UserAchievementStored_t{OtherGameId}); },
         "", false},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.Label);
        CSteamIntegrationSystem::ResetForTesting();
        // The reset covers the integration but not the backend, which still holds the 3 and the
        // achieved flag from the previous case. Both are put back before the game reads them.
        _client.SetIntStat("NumPlaceholder", 7);
        _client.SetAchieved("AchievementCraft", false);
        CSteamIntegrationSystem* steam = StartWithStats();
        // The platform kept other values than the game last read.
        _client.SetIntStat("NumPlaceholder", 3);
        _client.SetAchieved("AchievementCraft", true);

        c.Post(_client);
        // For the validation failure, both lines come from this one run: the records are read
        // again while the store answer is being handled.
        EXPECT_EQ(RunCallbacksPrinting(steam), c.Printed);
        // The value tells the two sources apart: 3 can only come from a new read, and 7 is what
        // the game read at the start.
        EXPECT_EQ(CSteamIntegrationSystem::_steamStats[0].IntValue, c.Reread ? 3 : 7);
        EXPECT_EQ(FindRecord("AchievementCraft")->Achieved, c.Reread);
    }
}

TEST_F(SteamClientTest, ExitShutsDownAndUnregistersInReverseOrder)
{
    CSteamIntegrationSystem* steam = StartWithStats();
    ASSERT_NE(steam, nullptr);

    CSteamIntegrationSystem::OnApplicationExit();
    EXPECT_EQ(_client.GetCalls(), ExitCalls);

    // Nothing runs afterwards; the flags keep their values.
    _client.ClearCalls();
    // Posted after the shutdown, this answer must never be delivered, and the second exit must not
    // shut down again. The empty log covers both.
    _client.Post(UserAchievementStored_t{AppId});
    SteamAPI_RunCallbacks();
    CSteamIntegrationSystem::OnApplicationExit();
    EXPECT_TRUE(_client.GetCalls().empty());
    // The interface getters return null again after the shutdown, although the backend still
    // exists.
    EXPECT_EQ(SteamUserStats(), nullptr);
    EXPECT_TRUE(CSteamIntegrationSystem::_steamInitialized);
    EXPECT_TRUE(CSteamIntegrationSystem::IsStatsInitialized());
}

// The delegate asks for the integration before shutting it down, so a client that appeared during
// the run is started, asked for statistics and shut down again at exit.
TEST_F(SteamClientTest, ClientAppearingDuringTheRunIsStartedAndShutDownAtExit)
{
    _client.SetClientRunning(false);
    // A failed start must not be final: the next GetInstance has to try again.
    EXPECT_EQ(CSteamIntegrationSystem::GetInstance(), nullptr);
    _client.SetClientRunning(true);
    // Removes the failed attempt's SteamAPI_Init, which would otherwise stand before the expected
    // sequence.
    _client.ClearCalls();

    EXPECT_NE(CSteamIntegrationSystem::GetInstance(), nullptr);
    CSteamIntegrationSystem::OnApplicationExit();

    // Joins the 7 start-up calls and the 4 exit calls into one log of 11, so nothing may happen
    // between starting and shutting down.
    Calls expected = StartUpCalls;
    expected.insert(expected.end(), ExitCalls.begin(), ExitCalls.end());
    EXPECT_EQ(_client.GetCalls(), expected);
}
