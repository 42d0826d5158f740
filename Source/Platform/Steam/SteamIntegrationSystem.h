#pragma once

// The game's link to the platform client: unlocks achievements, writes the one statistic back and
// runs the platform callbacks once per frame. While no client has started, GetInstance yields null
// and every caller skips its platform step, so the game plays fully without it.

#include <cstdint>
#include <string>

#include "Platform/Steam/SteamAPI.h"

enum ESteamStatType : std::int32_t
{
    STEAM_STAT_INT = 0,
    STEAM_STAT_FLOAT = 1,
    STEAM_STAT_AVGRATE = 2,
};

struct SSteamAchievement
{
    std::int32_t Id;
    const char* APIName;
    char Name[128];
    char Description[256];
    bool Achieved;
    std::int32_t IconImage;
};

struct SSteamStat
{
    std::int32_t Id;
    ESteamStatType Type;
    const char* APIName;
    std::int32_t IntValue;
    float FloatValue;
    float AvgNumerator;
    float AvgDenominator;
};

class CSteamIntegrationSystem
{
public:
    // Starts the platform API on every call while it has not started; null while it fails.
    static CSteamIntegrationSystem* GetInstance();
    // Shuts the API down and deletes the integration; nothing when there is none.
    static void OnApplicationExit();
    // Static so that it can be asked without an integration.
    static bool IsStatsInitialized();

    std::string GetLanguageString() const;
    void RunSteamCallbacks();
    bool RequestStats();
    bool StoreStats();
    bool AchievementExists(const char* apiName) const;
    void SetAchievement(const char* apiName, bool deferStore);
    void ClearAchievement(const char* apiName, bool deferStore);

    void OnUserStatsReceived(UserStatsReceived_t* callback);
    void OnUserStatsStored(UserStatsStored_t* callback);
    void OnAchievementStored(UserAchievementStored_t* callback);

    // For tests only: deletes the integration without shutting the API down and puts every static
    // member back to its value before the first start, which the game itself never does.
    static void ResetForTesting();

    static std::uint64_t _appID;
    static bool _steamInitialized;
    static bool _statsInitialized;
    static std::int32_t _achievementCount;
    static std::int32_t _statCount;
    static SSteamAchievement _steamAchievements[52];
    static SSteamStat _steamStats[1];

private:
    CSteamIntegrationSystem();
    ~CSteamIntegrationSystem() = default;
    CSteamIntegrationSystem(const CSteamIntegrationSystem&) = delete;
    CSteamIntegrationSystem& operator=(const CSteamIntegrationSystem&) = delete;

    static void ReadStat(ISteamUserStats* userStats, SSteamStat& stat);
    static void WriteStat(ISteamUserStats* userStats, SSteamStat& stat);
    static void ReadAchievement(ISteamUserStats* userStats, SSteamAchievement& achievement);

    // Declared in callback-id order: constructed (registered) 1101, 1102, 1103 and destroyed
    // (unregistered) in the reverse order.
    CCallback<CSteamIntegrationSystem, UserStatsReceived_t> _callbackUserStatsReceived;
    CCallback<CSteamIntegrationSystem, UserStatsStored_t> _callbackUserStatsStored;
    CCallback<CSteamIntegrationSystem, UserAchievementStored_t> _callbackAchievementStored;

    static CSteamIntegrationSystem* _instance;
};
