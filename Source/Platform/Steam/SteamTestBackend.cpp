/*
 * Plays the platform client from in-memory maps and keeps a text log of the calls made to it. One
 * object serves as the backend and as all three interfaces, so the accessors hand out the object
 * itself. Nothing is answered on its own: a test posts the callback records, and the next
 * RunCallbacks delivers them.
 */
#include "Platform/Steam/SteamTestBackend.h"

#include <algorithm>
#include <cstdio>

namespace
{
    // Building a std::string from null is undefined, so null gets a visible text. That text also
    // serves as the map key for a null name.
    std::string Text(const char* text)
    {
        return text != nullptr ? text : "(null)";
    }

    // %g keeps six significant digits and drops trailing zeros, so 4.0 is logged as "4" and 2.5 as
    // "2.5". Expected log lines must use that form.
    std::string FloatText(double value)
    {
        char buffer[32];
        std::snprintf(buffer, sizeof(buffer), "%g", value);
        return buffer;
    }
}

CSteamTestBackend::CSteamTestBackend()
{
    SteamAPI_InstallBackend(this);
}

CSteamTestBackend::~CSteamTestBackend()
{
    // Clears whichever backend is installed, so only one of these should exist at a time.
    SteamAPI_InstallBackend(nullptr);
}

std::int32_t CSteamTestBackend::GetIntStat(const std::string& name) const
{
    // Uses find, as operator[] would add an entry and cannot be called on a const map.
    auto found = _intStats.find(name);
    return found != _intStats.end() ? found->second : 0;
}

bool CSteamTestBackend::IsAchieved(const std::string& name) const
{
    auto found = _achievements.find(name);
    return found != _achievements.end() && found->second;
}

void CSteamTestBackend::SetDisplayAttribute(const std::string& name, const std::string& key, const std::string& value)
{
    _displayAttributes[{name, key}] = value;
}

// Compares whole lines, arguments included: "SetAchievement AchievementItem7" matches,
// "SetAchievement" alone does not.
int CSteamTestBackend::CountCalls(const std::string& call) const
{
    return static_cast<int>(std::count(_calls.begin(), _calls.end(), call));
}

bool CSteamTestBackend::Init()
{
    // Logged before the answer, so refused starts can be counted too.
    Record("SteamAPI_Init");
    return _clientRunning;
}

void CSteamTestBackend::Shutdown()
{
    Record("SteamAPI_Shutdown");
}

void CSteamTestBackend::OnRegisterCallback(int callbackId)
{
    Record("SteamAPI_RegisterCallback " + std::to_string(callbackId));
}

void CSteamTestBackend::OnUnregisterCallback(int callbackId)
{
    Record("SteamAPI_UnregisterCallback " + std::to_string(callbackId));
}

void CSteamTestBackend::RunCallbacks(std::vector<SSteamCallbackMessage>& ready)
{
    Record("SteamAPI_RunCallbacks");
    // The swap empties the queue before any handler runs, so a record posted from inside a handler
    // waits for the next run.
    ready.swap(_pending);
    _pending.clear();
}

ISteamUser* CSteamTestBackend::GetUser()
{
    return _userAvailable ? this : nullptr;
}

ISteamUtils* CSteamTestBackend::GetUtils()
{
    return this;
}

ISteamUserStats* CSteamTestBackend::GetUserStats()
{
    return _userStatsAvailable ? this : nullptr;
}

bool CSteamTestBackend::IsLoggedOn()
{
    Record("IsLoggedOn");
    return _loggedOn;
}

std::uint32_t CSteamTestBackend::GetAppID()
{
    Record("GetAppID");
    return _appId;
}

// Only accepts the request; the test must post a UserStatsReceived_t to complete it.
bool CSteamTestBackend::RequestCurrentStats()
{
    Record("RequestCurrentStats");
    return true;
}

bool CSteamTestBackend::GetStat(const char* name, std::int32_t* value)
{
    Record("GetStat int " + Text(name));
    auto found = _intStats.find(Text(name));
    // An unknown name leaves the caller's value untouched. Integers and floats live in separate
    // maps, so a name set as one type is unknown to the other.
    if (found == _intStats.end())
        return false;
    *value = found->second;
    return true;
}

bool CSteamTestBackend::GetStat(const char* name, float* value)
{
    Record("GetStat float " + Text(name));
    auto found = _floatStats.find(Text(name));
    if (found == _floatStats.end())
        return false;
    *value = found->second;
    return true;
}

bool CSteamTestBackend::SetStat(const char* name, std::int32_t value)
{
    Record("SetStat int " + Text(name) + " " + std::to_string(value));
    _intStats[Text(name)] = value;
    return true;
}

bool CSteamTestBackend::SetStat(const char* name, float value)
{
    Record("SetStat float " + Text(name) + " " + FloatText(value));
    _floatStats[Text(name)] = value;
    return true;
}

bool CSteamTestBackend::UpdateAvgRateStat(const char* name, float countThisSession, double sessionLength)
{
    Record("UpdateAvgRateStat " + Text(name) + " " + FloatText(countThisSession) + " " + FloatText(sessionLength));
    // A zero or negative length keeps the previous average and avoids dividing by zero. A count of
    // 10 over a length of 4 stores 2.5.
    if (sessionLength > 0.0)
        _floatStats[Text(name)] = static_cast<float>(countThisSession / sessionLength);
    return true;
}

bool CSteamTestBackend::GetAchievement(const char* name, bool* achieved)
{
    Record("GetAchievement " + Text(name));
    *achieved = IsAchieved(Text(name));
    return true;
}

bool CSteamTestBackend::SetAchievement(const char* name)
{
    Record("SetAchievement " + Text(name));
    _achievements[Text(name)] = true;
    return true;
}

bool CSteamTestBackend::ClearAchievement(const char* name)
{
    Record("ClearAchievement " + Text(name));
    _achievements[Text(name)] = false;
    return true;
}

// The setters have already changed the maps, so there is nothing to commit. The outcome is
// whatever UserStatsStored_t the test posts.
bool CSteamTestBackend::StoreStats()
{
    Record("StoreStats");
    return true;
}

const char* CSteamTestBackend::GetAchievementDisplayAttribute(const char* name, const char* key)
{
    Record("GetAchievementDisplayAttribute " + Text(name) + " " + Text(key));
    auto found = _displayAttributes.find({Text(name), Text(key)});
    // The pointer refers to the string inside the map and holds until that attribute is changed or
    // the backend is destroyed.
    return found != _displayAttributes.end() ? found->second.c_str() : "";
}
