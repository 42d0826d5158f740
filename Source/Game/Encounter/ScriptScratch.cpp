#include "Game/Encounter/ScriptScratch.h"

#include <lua.hpp>

#include "Scripting/LuaVM.h"

namespace
{
// Given the root names, takes the tables and answers the function that puts them back. Globals
// other than the roots (classes, other objects) are shared by everything and are not the fight's:
// they are left alone, also when a field reaches them. Raw access throughout, so no metamethod
// of a table runs.
const char* const TakeTables = R"(
local roots = ...
local shared = { }
for _, v in next, _G do
    if type(v) == 'table' then shared[v] = true end
end
local copies = { }
local function take(t)
    if copies[t] then return end
    local copy = { }
    copies[t] = copy
    for k, v in next, t do
        copy[k] = v
        if type(v) == 'table' and not shared[v] then take(v) end
    end
end
for _, name in ipairs(roots) do
    local t = rawget(_G, name)
    if type(t) == 'table' then take(t) end
end
return function()
    for t, copy in next, copies do
        for k in next, t do
            if rawget(copy, k) == nil then rawset(t, k, nil) end
        end
        for k, v in next, copy do rawset(t, k, v) end
    end
end
)";
} // namespace

CScriptScratch::CScriptScratch(CLuaVM* vm, std::initializer_list<const char*> roots) : _restore(LUA_NOREF)
{
    lua_State* state = vm ? vm->GetState() : nullptr;
    if (!state)
        return;
    if (luaL_loadstring(state, TakeTables) != LUA_OK)
    {
        vm->PrintError();
        return;
    }
    lua_createtable(state, static_cast<int>(roots.size()), 0);
    int index = 1;
    for (const char* root : roots)
    {
        lua_pushstring(state, root);
        lua_rawseti(state, -2, index++);
    }
    if (lua_pcall(state, 1, 1, 0) != LUA_OK)
    {
        vm->PrintError();
        return;
    }
    _vm = vm;
    _restore = luaL_ref(state, LUA_REGISTRYINDEX);
}

CScriptScratch::~CScriptScratch()
{
    lua_State* state = _vm ? _vm->GetState() : nullptr;
    if (!state || _restore == LUA_NOREF)
        return;
    lua_rawgeti(state, LUA_REGISTRYINDEX, _restore);
    luaL_unref(state, LUA_REGISTRYINDEX, _restore);
    if (lua_pcall(state, 0, 0, 0) != LUA_OK)
        _vm->PrintError();
}
