#pragma once

// A scripted platform client for tests: installs itself behind the layer for its lifetime, answers
// from the values a test gives it, records every call it receives as one line of text, and delivers
// the callback records a test posts on the next SteamAPI_RunCallbacks. The game never creates one.

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Steam/SteamAPI.h"

class CSteamTestBackend : public ISteamBackend, public ISteamUser, public ISteamUtils, public ISteamUserStats
{
public:
    CSteamTestBackend();
    ~CSteamTestBackend() override;
    CSteamTestBackend(const CSteamTestBackend&) = delete;
    CSteamTestBackend& operator=(const CSteamTestBackend&) = delete;

    // How the client behaves. By default it runs, the user is logged on and every interface exists.
    void SetClientRunning(bool running) { _clientRunning = running; }
    void SetLoggedOn(bool loggedOn) { _loggedOn = loggedOn; }
    void SetUserAvailable(bool available) { _userAvailable = available; }
    void SetUserStatsAvailable(bool available) { _userStatsAvailable = available; }
    void SetAppId(std::uint32_t appId) { _appId = appId; }

    // What the platform holds for the user.
    void SetIntStat(const std::string& name, std::int32_t value) { _intStats[name] = value; }
    void SetFloatStat(const std::string& name, float value) { _floatStats[name] = value; }
    std::int32_t GetIntStat(const std::string& name) const;
    void SetAchieved(const std::string& name, bool achieved) { _achievements[name] = achieved; }
    bool IsAchieved(const std::string& name) const;
    void SetDisplayAttribute(const std::string& name, const std::string& key, const std::string& value);

    // Queues a record for the next SteamAPI_RunCallbacks.
    template <class TRecord>
    void Post(const TRecord& record)
    {
        const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&record);
        _pending.push_back({TRecord::CallbackId, std::vector<unsigned char>(bytes, bytes + sizeof(TRecord))});
    }

    const std::vector<std::string>& GetCalls() const { return _calls; }
    void ClearCalls() { _calls.clear(); }
    int CountCalls(const std::string& call) const;

    // ISteamBackend
    bool Init() override;
    void Shutdown() override;
    void OnRegisterCallback(int callbackId) override;
    void OnUnregisterCallback(int callbackId) override;
    void RunCallbacks(std::vector<SSteamCallbackMessage>& ready) override;
    ISteamUser* GetUser() override;
    ISteamUtils* GetUtils() override;
    ISteamUserStats* GetUserStats() override;

    // ISteamUser
    bool IsLoggedOn() override;

    // ISteamUtils
    std::uint32_t GetAppID() override;

    // ISteamUserStats
    bool RequestCurrentStats() override;
    bool GetStat(const char* name, std::int32_t* value) override;
    bool GetStat(const char* name, float* value) override;
    bool SetStat(const char* name, std::int32_t value) override;
    bool SetStat(const char* name, float value) override;
    bool UpdateAvgRateStat(const char* name, float countThisSession, double sessionLength) override;
    bool GetAchievement(const char* name, bool* achieved) override;
    bool SetAchievement(const char* name) override;
    bool ClearAchievement(const char* name) override;
    bool StoreStats() override;
    const char* GetAchievementDisplayAttribute(const char* name, const char* key) override;

private:
    void Record(const std::string& call) { _calls.push_back(call); }

    bool _clientRunning = true;
    bool _loggedOn = true;
    bool _userAvailable = true;
    bool _userStatsAvailable = true;
    std::uint32_t _appId = 1000;
    std::map<std::string, std::int32_t> _intStats;
    std::map<std::string, float> _floatStats;
    std::map<std::string, bool> _achievements;
    std::map<std::pair<std::string, std::string>, std::string> _displayAttributes;
    std::vector<SSteamCallbackMessage> _pending;
    std::vector<std::string> _calls;
};
