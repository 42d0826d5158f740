/*
 * Starts the platform layer on demand and mirrors the user's statistic and achievements in static
 * tables. GetInstance creates the single object, whose callback members register themselves, and
 * then requests the statistics. The answer comes back through RunSteamCallbacks into
 * OnUserStatsReceived, which fills the tables and sets _statsInitialized. Until that flag is set,
 * StoreStats, SetAchievement and ClearAchievement do nothing. Results of a store also arrive as
 * callbacks, and a validation failure causes the tables to be read again.
 */
#include "Platform/Steam/SteamIntegrationSystem.h"

#include <cstdio>
#include <cstring>

namespace
{
    // The one statistic; the game never changes it, it is read from the platform and written back.
    const SSteamStat DefaultStat = {2, STEAM_STAT_INT, "NumPlaceholder", 0, 0.0f, 0.0f, 0.0f};

    // Copies a platform text into a fixed field, cut to fit with its terminator.
    template <std::size_t N>
    void CopyCut(char (&field)[N], const char* text)
    {
        // The "%s" format keeps a percent sign in the text from being read as a conversion. At
        // most N - 1 characters are kept, so the 128-byte Name holds 127 and the terminator.
        std::snprintf(field, N, "%s", text != nullptr ? text : "");
    }

    // The callbacks carry a game id, and records for another game must not touch the tables. The
    // comparison relies on GetInstance having set _appID before callbacks run.
    bool IsOwnGame(std::uint64_t gameId)
    {
        return gameId == CSteamIntegrationSystem::_appID;
    }
}

// The trailing comma belongs to the macro, so table entries follow each other without separators.
// The item form turns its number into text and joins the literals: 7 gives "AchievementItem7".
#define GALDMERE_STEAM_ACHIEVEMENT(apiName) {0, apiName, "", "", false, 0},
#define GALDMERE_STEAM_ITEM_ACHIEVEMENT(number) GALDMERE_STEAM_ACHIEVEMENT("AchievementItem" #number)

// The achievements that exist on the platform, by API name, which is also the achievement script's name.
SSteamAchievement CSteamIntegrationSystem::_steamAchievements[52] = {
    GALDMERE_STEAM_ITEM_ACHIEVEMENT(1) GALDMERE_STEAM_ITEM_ACHIEVEMENT(2) GALDMERE_STEAM_ITEM_ACHIEVEMENT(3)
    GALDMERE_STEAM_ITEM_ACHIEVEMENT(4) GALDMERE_STEAM_ITEM_ACHIEVEMENT(5) GALDMERE_STEAM_ITEM_ACHIEVEMENT(6)
    GALDMERE_STEAM_ITEM_ACHIEVEMENT(7) GALDMERE_STEAM_ITEM_ACHIEVEMENT(8) GALDMERE_STEAM_ITEM_ACHIEVEMENT(9)
    GALDMERE_STEAM_ITEM_ACHIEVEMENT(10) GALDMERE_STEAM_ITEM_ACHIEVEMENT(11) GALDMERE_STEAM_ITEM_ACHIEVEMENT(12)
    GALDMERE_STEAM_ITEM_ACHIEVEMENT(13) GALDMERE_STEAM_ITEM_ACHIEVEMENT(14) GALDMERE_STEAM_ITEM_ACHIEVEMENT(15)
    GALDMERE_STEAM_ITEM_ACHIEVEMENT(16) GALDMERE_STEAM_ITEM_ACHIEVEMENT(17) GALDMERE_STEAM_ITEM_ACHIEVEMENT(18)
    GALDMERE_STEAM_ITEM_ACHIEVEMENT(19) GALDMERE_STEAM_ITEM_ACHIEVEMENT(20) GALDMERE_STEAM_ITEM_ACHIEVEMENT(21)
    GALDMERE_STEAM_ITEM_ACHIEVEMENT(22) GALDMERE_STEAM_ITEM_ACHIEVEMENT(23) GALDMERE_STEAM_ITEM_ACHIEVEMENT(24)
    GALDMERE_STEAM_ITEM_ACHIEVEMENT(25) GALDMERE_STEAM_ITEM_ACHIEVEMENT(26) GALDMERE_STEAM_ITEM_ACHIEVEMENT(27)
    GALDMERE_STEAM_ITEM_ACHIEVEMENT(28) GALDMERE_STEAM_ITEM_ACHIEVEMENT(29) GALDMERE_STEAM_ITEM_ACHIEVEMENT(30)
    GALDMERE_STEAM_ACHIEVEMENT("AchievementQuests13")
    GALDMERE_STEAM_ACHIEVEMENT("AchievementLuck3")
    GALDMERE_STEAM_ACHIEVEMENT("AchievementLuck6")
    GALDMERE_STEAM_ACHIEVEMENT("AchievementFortitude3")
    GALDMERE_STEAM_ACHIEVEMENT("AchievementFortitude6")
    GALDMERE_STEAM_ACHIEVEMENT("AchievementWillpower3")
    GALDMERE_STEAM_ACHIEVEMENT("AchievementWillpower6")
    GALDMERE_STEAM_ACHIEVEMENT("AchievementSorcery3")
    GALDMERE_STEAM_ACHIEVEMENT("AchievementBackstab")
    GALDMERE_STEAM_ACHIEVEMENT("AchievementItems")
    GALDMERE_STEAM_ACHIEVEMENT("AchievementCrossRing1")
    GALDMERE_STEAM_ACHIEVEMENT("AchievementCrossRing2")
    GALDMERE_STEAM_ACHIEVEMENT("AchievementLocations")
    GALDMERE_STEAM_ACHIEVEMENT("AchievementPotions")
    GALDMERE_STEAM_ACHIEVEMENT("AchievementSacrificeItems1")
    GALDMERE_STEAM_ACHIEVEMENT("AchievementSacrificeItems5")
    GALDMERE_STEAM_ACHIEVEMENT("AchievementKill2")
    GALDMERE_STEAM_ACHIEVEMENT("AchievementKill3")
    GALDMERE_STEAM_ACHIEVEMENT("AchievementCraft")
    GALDMERE_STEAM_ACHIEVEMENT("AchievementSkillsCombat")
    GALDMERE_STEAM_ACHIEVEMENT("AchievementSkillsPassive")
    GALDMERE_STEAM_ACHIEVEMENT("AchievementEndingAlternate")
};

#undef GALDMERE_STEAM_ITEM_ACHIEVEMENT
#undef GALDMERE_STEAM_ACHIEVEMENT

// A copy of the default, because reads from the platform overwrite it and ResetForTesting needs
// the original values again.
SSteamStat CSteamIntegrationSystem::_steamStats[1] = {DefaultStat};

CSteamIntegrationSystem* CSteamIntegrationSystem::_instance = nullptr;
std::uint64_t CSteamIntegrationSystem::_appID = 0;
bool CSteamIntegrationSystem::_steamInitialized = false;
bool CSteamIntegrationSystem::_statsInitialized = false;
// Must match the table size: 30 numbered item achievements plus 22 named ones make 52. The loops
// over the table run up to this count, so a larger value would read past its end.
std::int32_t CSteamIntegrationSystem::_achievementCount = 52;
std::int32_t CSteamIntegrationSystem::_statCount = 1;

// Each member registers with the layer as it is constructed, so the object can receive records as
// soon as it exists. It must stay at one address, since the members keep a pointer to it.
CSteamIntegrationSystem::CSteamIntegrationSystem()
    : _callbackUserStatsReceived(this, &CSteamIntegrationSystem::OnUserStatsReceived),
      _callbackUserStatsStored(this, &CSteamIntegrationSystem::OnUserStatsStored),
      _callbackAchievementStored(this, &CSteamIntegrationSystem::OnAchievementStored)
{
}

CSteamIntegrationSystem* CSteamIntegrationSystem::GetInstance()
{
    if (_instance != nullptr)
        return _instance;
    if (!SteamAPI_Init())
        return nullptr; // no client: the next call tries again
    // Created only after a successful start, and before RequestStats, so that the receivers are
    // registered by the time the answer comes.
    _instance = new CSteamIntegrationSystem();
    ISteamUtils* utils = SteamUtils();
    _appID = utils != nullptr ? static_cast<std::uint64_t>(utils->GetAppID()) : 0;
    _steamInitialized = true;
    // The result is ignored: a user who is not logged on still gets an integration, but
    // _statsInitialized stays false until a later request is answered.
    _instance->RequestStats();
    return _instance;
}

void CSteamIntegrationSystem::OnApplicationExit()
{
    if (_instance == nullptr)
        return;
    // The accessors yield null from here on, while the receivers can still unregister below
    // because the backend remains installed. The static flags and tables keep their values.
    SteamAPI_Shutdown();
    delete _instance; // its callbacks unregister themselves
    _instance = nullptr;
}

bool CSteamIntegrationSystem::IsStatsInitialized()
{
    return _statsInitialized;
}

std::string CSteamIntegrationSystem::GetLanguageString() const
{
    return "ENG";
}

void CSteamIntegrationSystem::RunSteamCallbacks()
{
    if (_steamInitialized)
        SteamAPI_RunCallbacks();
}

// True means only that the request was accepted. The values are not there until
// OnUserStatsReceived has run with an OK result.
bool CSteamIntegrationSystem::RequestStats()
{
    ISteamUserStats* userStats = SteamUserStats();
    ISteamUser* user = SteamUser();
    if (userStats == nullptr || user == nullptr || !user->IsLoggedOn())
        return false;
    return userStats->RequestCurrentStats();
}

bool CSteamIntegrationSystem::StoreStats()
{
    ISteamUserStats* userStats = SteamUserStats();
    // Without this check a store before the first answer would overwrite the platform's statistic
    // with the default 0.
    if (!_statsInitialized || userStats == nullptr)
        return false;
    if (_statCount > 0)
        WriteStat(userStats, _steamStats[0]);
    return userStats->StoreStats();
}

// Looks only in the local table, with an exact, case-sensitive match, so it works before any
// statistics have arrived.
bool CSteamIntegrationSystem::AchievementExists(const char* apiName) const
{
    if (_achievementCount < 1 || apiName == nullptr)
        return false;
    for (std::int32_t i = 0; i < _achievementCount; ++i)
    {
        if (std::strcmp(_steamAchievements[i].APIName, apiName) == 0)
            return true;
    }
    return false;
}

// Changes the platform's value only; the Achieved field in the local table keeps its old value
// until the next read. With deferStore the caller must store later, which lets several changes
// share one store.
void CSteamIntegrationSystem::SetAchievement(const char* apiName, bool deferStore)
{
    ISteamUserStats* userStats = SteamUserStats();
    if (!_statsInitialized || userStats == nullptr || apiName == nullptr)
        return;
    userStats->SetAchievement(apiName);
    // Calls the interface directly, not the StoreStats method above, so the statistic is not
    // written along with the achievement.
    if (!deferStore)
        userStats->StoreStats();
}

void CSteamIntegrationSystem::ClearAchievement(const char* apiName, bool deferStore)
{
    ISteamUserStats* userStats = SteamUserStats();
    if (!_statsInitialized || userStats == nullptr || apiName == nullptr)
        return;
    userStats->ClearAchievement(apiName);
    if (!deferStore)
        userStats->StoreStats();
}

void CSteamIntegrationSystem::OnUserStatsReceived(UserStatsReceived_t* callback)
{
    if (!IsOwnGame(callback->GameId))
        return;
    // A failure leaves the tables and _statsInitialized as they were, so values from an earlier
    // successful answer remain usable.
    if (callback->Result != STEAM_RESULT_OK)
    {
        std::printf("RequestStats - failed, error code: %d.\n", static_cast<int>(callback->Result));
        return;
    }
    ISteamUserStats* userStats = SteamUserStats();
    if (userStats == nullptr)
        return; // nothing to read from: the statistics stay unreceived
    if (_statCount >= 1)
        ReadStat(userStats, _steamStats[0]);
    for (std::int32_t i = 0; i < _achievementCount; ++i)
        ReadAchievement(userStats, _steamAchievements[i]);
    std::printf("Successfully received stats and achievements data from Steam.\n");
    // Set last, once both tables have been read, because it is what permits writing back.
    _statsInitialized = true;
}

void CSteamIntegrationSystem::OnUserStatsStored(UserStatsStored_t* callback)
{
    if (!IsOwnGame(callback->GameId))
        return;
    if (callback->Result == STEAM_RESULT_OK)
    {
        std::printf("StoreStats - success.\n");
    }
    else if (callback->Result == STEAM_RESULT_VALIDATION_FAILED)
    {
        // The platform refused some values: read back what it actually kept.
        std::printf("StoreStats - some failed to validate.\n");
        // A made-up successful answer with our own id passes both checks in OnUserStatsReceived,
        // so the tables are refilled at once without another request to the platform.
        UserStatsReceived_t reread = {_appID, STEAM_RESULT_OK};
        OnUserStatsReceived(&reread);
    }
    else
    {
        std::printf("StoreStats - failed, error code: %d.\n", static_cast<int>(callback->Result));
    }
}

void CSteamIntegrationSystem::OnAchievementStored(UserAchievementStored_t* callback)
{
    if (IsOwnGame(callback->GameId))
        std::printf("Stored Achievement for Steam.\n");
}

// An average-rate statistic is read as a float, since what the platform holds for it is the
// computed average. The numerator and denominator are never read back.
void CSteamIntegrationSystem::ReadStat(ISteamUserStats* userStats, SSteamStat& stat)
{
    if (stat.Type == STEAM_STAT_INT)
        userStats->GetStat(stat.APIName, &stat.IntValue);
    else if (stat.Type == STEAM_STAT_FLOAT || stat.Type == STEAM_STAT_AVGRATE)
        userStats->GetStat(stat.APIName, &stat.FloatValue);
}

void CSteamIntegrationSystem::WriteStat(ISteamUserStats* userStats, SSteamStat& stat)
{
    switch (stat.Type)
    {
    case STEAM_STAT_INT:
        userStats->SetStat(stat.APIName, stat.IntValue);
        break;
    case STEAM_STAT_FLOAT:
        userStats->SetStat(stat.APIName, stat.FloatValue);
        break;
    case STEAM_STAT_AVGRATE:
        // The platform works out the average from the two parts, so it is fetched again to keep
        // FloatValue current. With the test backend, a numerator of 10 and a denominator of 4 give
        // 2.5.
        userStats->UpdateAvgRateStat(stat.APIName, stat.AvgNumerator, static_cast<double>(stat.AvgDenominator));
        userStats->GetStat(stat.APIName, &stat.FloatValue);
        break;
    }
}

// Both texts are copied into the table's own fields, so nothing here keeps the platform's pointers
// after the call.
void CSteamIntegrationSystem::ReadAchievement(ISteamUserStats* userStats, SSteamAchievement& achievement)
{
    userStats->GetAchievement(achievement.APIName, &achievement.Achieved);
    CopyCut(achievement.Name, userStats->GetAchievementDisplayAttribute(achievement.APIName, "name"));
    CopyCut(achievement.Description, userStats->GetAchievementDisplayAttribute(achievement.APIName, "desc"));
}

void CSteamIntegrationSystem::ResetForTesting()
{
    // Deleting unregisters the three receivers. The layer is not shut down, so the next
    // GetInstance calls SteamAPI_Init again on a layer that may still count as running.
    delete _instance;
    _instance = nullptr;
    _appID = 0;
    _steamInitialized = false;
    _statsInitialized = false;
    for (SSteamAchievement& achievement : _steamAchievements)
    {
        achievement.Name[0] = '\0';
        achievement.Description[0] = '\0';
        achievement.Achieved = false;
    }
    // Restores the whole record, including any value read from the platform.
    _steamStats[0] = DefaultStat;
}
