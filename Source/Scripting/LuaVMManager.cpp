/*
 * Holds pairs of Lua state and VM in one shared instance; Register is the checked way in, while
 * Push adds a pair without looking for a duplicate.
 */
#include "Scripting/LuaVMManager.h"

#include "Scripting/LuaVM.h"

CLuaVMManager* CLuaVMManager::_instance = nullptr;

CLuaVMManager* CLuaVMManager::GetInstance()
{
    // Never deleted: natives may still look VMs up while static objects are torn down.
    if (!_instance)
        _instance = new CLuaVMManager();
    return _instance;
}

void CLuaVMManager::Register(CLuaVM* vm)
{
    if (vm && !Get(vm->GetState()))
        Push(vm);
}

void CLuaVMManager::Push(CLuaVM* vm)
{
    for (auto& entry : _entries)
    {
        // After A, B and C, removing B and adding D puts D second, and the vector stays at three.
        if (!entry.first && !entry.second)
        {
            entry = {vm->GetState(), vm};
            return;
        }
    }
    _entries.emplace_back(vm->GetState(), vm);
}

// Matches by state, so vm must be non-null and still hold the state it was registered with.
void CLuaVMManager::Unregister(CLuaVM* vm)
{
    for (auto& entry : _entries)
    {
        if (entry.first && entry.first == vm->GetState())
        {
            entry = {nullptr, nullptr};
            return;
        }
    }
}

CLuaVM* CLuaVMManager::Get(lua_State* state) const
{
    if (!state)
        return nullptr;
    for (const auto& entry : _entries)
    {
        if (entry.first == state)
            return entry.second;
    }
    return nullptr;
}
