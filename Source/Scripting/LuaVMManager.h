#pragma once

#include <lua.hpp>

#include <utility>
#include <vector>

class CLuaVM;

// Maps a Lua state back to its VM: every native starts here. A handful of entries at most, so a
// plain scan; an unregistered VM leaves an empty slot that the next registration reuses.
class CLuaVMManager
{
public:
    static CLuaVMManager* GetInstance();

    void Register(CLuaVM* vm);
    void Push(CLuaVM* vm);
    void Unregister(CLuaVM* vm);
    CLuaVM* Get(lua_State* state) const;

    size_t GetEntryCount() const { return _entries.size(); }

private:
    CLuaVMManager() = default;

    static CLuaVMManager* _instance;
    std::vector<std::pair<lua_State*, CLuaVM*>> _entries;
};
