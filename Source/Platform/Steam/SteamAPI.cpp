/*
 * Holds one shared state, the installed backend, a running flag and the list of receivers, and
 * routes calls between the game and that backend. A backend is installed first, then SteamAPI_Init
 * starts it; until that succeeds the interface accessors yield null and SteamAPI_RunCallbacks does
 * nothing. Registration works regardless of the running flag, so receivers may come and go before
 * start-up or after shutdown.
 */
#include "Platform/Steam/SteamAPI.h"

#include <algorithm>

namespace
{
    // The layer's whole state; main thread only, like the callbacks it runs.
    struct SSteamLayer
    {
        ISteamBackend* Backend = nullptr; // null: no client is running
        bool Running = false;
        std::vector<CCallbackBase*> Callbacks; // in registration order
    };

    SSteamLayer& Layer()
    {
        // Built on first use, so a receiver or backend created during static initialisation finds
        // it ready.
        static SSteamLayer layer;
        return layer;
    }

    ISteamBackend* RunningBackend()
    {
        SSteamLayer& layer = Layer();
        return layer.Running ? layer.Backend : nullptr;
    }

    bool IsStillRegistered(const CCallbackBase* callback)
    {
        const std::vector<CCallbackBase*>& callbacks = Layer().Callbacks;
        return std::find(callbacks.begin(), callbacks.end(), callback) != callbacks.end();
    }

    void Dispatch(const SSteamCallbackMessage& message)
    {
        // A handler may unregister receivers (the integration can be deleted from inside one), so
        // walk a snapshot and skip whoever left meanwhile.
        const std::vector<CCallbackBase*> snapshot = Layer().Callbacks;
        for (CCallbackBase* callback : snapshot)
        {
            if (callback->GetCallbackId() != message.CallbackId || !IsStillRegistered(callback))
                continue;
            // The receiver's size is sizeof its record type, and CCallback::Run copies exactly
            // that many bytes.
            if (callback->GetRecordSize() != message.Record.size())
                continue; // not a record of that type: never read past its end
            callback->Run(message.Record.data());
        }
    }
}

bool SteamAPI_Init()
{
    SSteamLayer& layer = Layer();
    if (layer.Backend == nullptr)
        return false;
    // A failed start leaves the flag false, so a later call can try again.
    layer.Running = layer.Backend->Init();
    return layer.Running;
}

void SteamAPI_RunCallbacks()
{
    ISteamBackend* backend = RunningBackend();
    if (backend == nullptr)
        return;
    // Collected before dispatch: handlers run after the backend has returned, so they may call
    // back into it.
    std::vector<SSteamCallbackMessage> ready;
    backend->RunCallbacks(ready);
    for (const SSteamCallbackMessage& message : ready)
        Dispatch(message);
}

void SteamAPI_Shutdown()
{
    ISteamBackend* backend = RunningBackend();
    if (backend == nullptr)
        return;
    backend->Shutdown();
    // Backend and receivers stay in place, so SteamAPI_Init can start the same backend again.
    Layer().Running = false;
}

void SteamAPI_RegisterCallback(CCallbackBase* callback, int callbackId)
{
    // The registered flag keeps each receiver in the list at most once; a second registration
    // would run its handler twice per record.
    if (callback == nullptr || callback->IsRegistered() || callback->GetCallbackId() != callbackId)
        return;
    SSteamLayer& layer = Layer();
    layer.Callbacks.push_back(callback);
    callback->SetRegistered(true);
    if (layer.Backend != nullptr)
        layer.Backend->OnRegisterCallback(callbackId);
}

void SteamAPI_UnregisterCallback(CCallbackBase* callback)
{
    if (callback == nullptr || !callback->IsRegistered())
        return;
    SSteamLayer& layer = Layer();
    layer.Callbacks.erase(std::remove(layer.Callbacks.begin(), layer.Callbacks.end(), callback),
                          layer.Callbacks.end());
    callback->SetRegistered(false);
    if (layer.Backend != nullptr)
        layer.Backend->OnUnregisterCallback(callback->GetCallbackId());
}

ISteamUser* SteamUser()
{
    ISteamBackend* backend = RunningBackend();
    return backend != nullptr ? backend->GetUser() : nullptr;
}

ISteamUtils* SteamUtils()
{
    ISteamBackend* backend = RunningBackend();
    return backend != nullptr ? backend->GetUtils() : nullptr;
}

ISteamUserStats* SteamUserStats()
{
    ISteamBackend* backend = RunningBackend();
    return backend != nullptr ? backend->GetUserStats() : nullptr;
}

void SteamAPI_InstallBackend(ISteamBackend* backend)
{
    // Receivers already in the list stay, but the new backend is not told about them.
    SSteamLayer& layer = Layer();
    layer.Backend = backend;
    layer.Running = false;
}
