#pragma once

// Our own stand-in for the platform's client library. The vendor library is not available to this
// build, so the game talks to this small layer instead: it offers just the start-up, callback and
// statistics calls the Steam integration makes. Without an installed backend no client is running:
// SteamAPI_Init fails, every interface accessor yields null and the game plays without the platform.
// Tests install a backend of their own (see CSteamTestBackend) to drive the integration.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

// Result codes the integration tells apart; the platform may answer with any other code.
enum ESteamResult : std::int32_t
{
    STEAM_RESULT_OK = 1,
    STEAM_RESULT_VALIDATION_FAILED = 8, // some values were refused by the platform's validation
};

// Callback records. The integration reads only the game id and the result code.
struct UserStatsReceived_t
{
    static constexpr int CallbackId = 1101;
    std::uint64_t GameId;
    std::int32_t Result;
};

struct UserStatsStored_t
{
    static constexpr int CallbackId = 1102;
    std::uint64_t GameId;
    std::int32_t Result;
};

struct UserAchievementStored_t
{
    static constexpr int CallbackId = 1103;
    std::uint64_t GameId;
};

class ISteamUser
{
public:
    virtual ~ISteamUser() = default;
    virtual bool IsLoggedOn() = 0;
};

class ISteamUtils
{
public:
    virtual ~ISteamUtils() = default;
    virtual std::uint32_t GetAppID() = 0;
};

class ISteamUserStats
{
public:
    virtual ~ISteamUserStats() = default;
    // The answer arrives later as callback 1101.
    virtual bool RequestCurrentStats() = 0;
    virtual bool GetStat(const char* name, std::int32_t* value) = 0;
    virtual bool GetStat(const char* name, float* value) = 0;
    virtual bool SetStat(const char* name, std::int32_t value) = 0;
    virtual bool SetStat(const char* name, float value) = 0;
    virtual bool UpdateAvgRateStat(const char* name, float countThisSession, double sessionLength) = 0;
    virtual bool GetAchievement(const char* name, bool* achieved) = 0;
    virtual bool SetAchievement(const char* name) = 0;
    virtual bool ClearAchievement(const char* name) = 0;
    // The outcome arrives later as callback 1102.
    virtual bool StoreStats() = 0;
    // key "name" or "desc"; never null, the empty text when unknown.
    virtual const char* GetAchievementDisplayAttribute(const char* name, const char* key) = 0;
};

// One callback record the platform has ready, as raw bytes of the record type with that id.
struct SSteamCallbackMessage
{
    int CallbackId;
    std::vector<unsigned char> Record;
};

// What sits behind the layer: the client itself. The layer keeps the registered callbacks and
// dispatches; the backend only answers and hands over the records it has ready.
class ISteamBackend
{
public:
    virtual ~ISteamBackend() = default;
    virtual bool Init() = 0;
    virtual void Shutdown() = 0;
    virtual void OnRegisterCallback(int callbackId) = 0;
    virtual void OnUnregisterCallback(int callbackId) = 0;
    // Moves the records that are ready into `ready`, in the order they are to run.
    virtual void RunCallbacks(std::vector<SSteamCallbackMessage>& ready) = 0;
    virtual ISteamUser* GetUser() = 0;
    virtual ISteamUtils* GetUtils() = 0;
    virtual ISteamUserStats* GetUserStats() = 0;
};

// A registered receiver of one callback id. The layer calls Run with the record's bytes.
class CCallbackBase
{
public:
    CCallbackBase(int callbackId, std::size_t recordSize) : _callbackId(callbackId), _recordSize(recordSize) {}
    CCallbackBase(const CCallbackBase&) = delete;
    CCallbackBase& operator=(const CCallbackBase&) = delete;
    virtual ~CCallbackBase() = default;

    virtual void Run(const void* record) = 0;

    int GetCallbackId() const { return _callbackId; }
    std::size_t GetRecordSize() const { return _recordSize; }
    bool IsRegistered() const { return _registered; }
    void SetRegistered(bool registered) { _registered = registered; }

private:
    int _callbackId;
    std::size_t _recordSize;
    bool _registered = false;
};

bool SteamAPI_Init();
void SteamAPI_RunCallbacks();
void SteamAPI_Shutdown();
void SteamAPI_RegisterCallback(CCallbackBase* callback, int callbackId);
void SteamAPI_UnregisterCallback(CCallbackBase* callback);

// Null while the API is not running.
ISteamUser* SteamUser();
ISteamUtils* SteamUtils();
ISteamUserStats* SteamUserStats();

// For tests only: puts a client behind the layer (null: no client, the default). The API counts as
// not running afterwards until the next successful SteamAPI_Init.
void SteamAPI_InstallBackend(ISteamBackend* backend);

// Calls a member of TObject with each record of type TRecord; registered for the object's lifetime.
template <class TObject, class TRecord>
class CCallback : public CCallbackBase
{
public:
    using Handler = void (TObject::*)(TRecord*);

    CCallback(TObject* object, Handler handler)
        : CCallbackBase(TRecord::CallbackId, sizeof(TRecord)), _object(object), _handler(handler)
    {
        SteamAPI_RegisterCallback(this, TRecord::CallbackId);
    }

    ~CCallback() override
    {
        if (IsRegistered())
            SteamAPI_UnregisterCallback(this);
    }

    void Run(const void* record) override
    {
        // Copied out so that the handler sees a properly aligned record it may change.
        TRecord copy;
        std::memcpy(&copy, record, sizeof(TRecord));
        (_object->*_handler)(&copy);
    }

private:
    TObject* _object;
    Handler _handler;
};
