/*
 * Wraps a skill preview in a scope that saves the fight on construction and puts it back on
 * destruction. The constructor copies counters, stats and draws in C++, then calls the Lua chunk's
 * open function, which copies the root tables and swaps the metatable of the scripts' globals so
 * that later accesses are noticed. The destructor calls the matching close function and then
 * restores the C++ side. PushStep supplies both functions from a pair kept in the Lua registry.
 */
#include "Game/Encounter/FightPreview.h"

#include <lua.hpp>

#include "Game/Actor.h"
#include "Scripting/LuaVM.h"

namespace
{
// Given the real globals and the scripts' view of them, answers the functions that open and close
// the transaction. Raw access throughout, so no metamethod of a script's table runs.
const char* const Transaction = R"(
local G, P = ...
local next, rawget, rawset, type, setmetatable, getmetatable = next, rawget, rawset, type, setmetatable, getmetatable
local plain = getmetatable(P)
local copies, globals
local function take(t)
    if copies[t] or t == G or t == P then return end
    local copy = { }
    copies[t] = copy
    for k, v in next, t do
        copy[k] = v
        if type(v) == 'table' then take(v) end
    end
end
local watching = {
    __index = function(_, k)
        if k == '_G' then return P end
        local v = rawget(G, k)
        if type(v) == 'table' then take(v) end
        return v
    end,
    __newindex = function(_, k, v)
        if globals[k] == nil then globals[k] = { rawget(G, k) } end
        rawset(G, k, v)
    end,
}
local function open(roots)
    copies, globals = { }, { }
    for _, name in next, roots do
        local t = rawget(G, name)
        if type(t) == 'table' then take(t) end
    end
    setmetatable(P, watching)
end
local function close()
    setmetatable(P, plain)
    for k, old in next, globals do rawset(G, k, old[1]) end
    for t, copy in next, copies do
        for k in next, t do
            if rawget(copy, k) == nil then rawset(t, k, nil) end
        end
        for k, v in next, copy do rawset(t, k, v) end
    end
    copies, globals = nil, nil
end
return open, close
)";
const char* const StepsKey = "Galdmere.FightPreview";
} // namespace

// Pushes the transaction's function of that index (1 opens, 2 closes), compiling the chunk the
// first time the state asks for it; false when there is none.
bool CFightPreview::PushStep(CLuaVM* vm, int step)
{
    lua_State* state = vm ? vm->GetState() : nullptr;
    if (!state)
        return false;
    // Open and close share their saved copies as upvalues, so both must come from the same run of
    // the chunk; caching the pair ensures that.
    if (lua_getfield(state, LUA_REGISTRYINDEX, StepsKey) != LUA_TTABLE)
    {
        lua_pop(state, 1);
        if (luaL_loadstring(state, Transaction) != LUA_OK)
        {
            vm->PrintError();
            return false;
        }
        lua_pushglobaltable(state);
        lua_getfield(state, LUA_REGISTRYINDEX, CLuaVM::ScriptGlobalsKey);
        if (lua_pcall(state, 2, 2, 0) != LUA_OK)
        {
            vm->PrintError();
            return false;
        }
        // The stack holds open, close and the new table. The insert moves the table below both,
        // then close is popped into slot 2 and open into slot 1.
        lua_createtable(state, 2, 0);
        lua_insert(state, -3);
        lua_rawseti(state, -3, 2);
        lua_rawseti(state, -2, 1);
        lua_pushvalue(state, -1);
        lua_setfield(state, LUA_REGISTRYINDEX, StepsKey);
    }
    lua_rawgeti(state, -1, step);
    // Drops the pair from under the function, leaving only the function for the caller to add
    // arguments to and call.
    lua_remove(state, -2);
    return true;
}

CFightPreview::CScope::CScope(CFightPreview& preview, CLuaVM* vm, std::initializer_list<const char*> roots,
                              std::initializer_list<CActor*> fighters, std::initializer_list<int32_t*> counters,
                              CFightDraws& draws)
    : _preview(preview), _draws(draws), _drawsBefore(draws), _tables(false)
{
    // The C++ state is saved before any Lua step, so the destructor can restore it even if the
    // constructor returns early below. Counter pointers must not be null, whereas null fighters
    // are skipped.
    for (int32_t* counter : counters)
        _counters.emplace_back(counter, *counter);
    for (CActor* fighter : fighters)
        if (fighter)
            _stats.emplace_back(fighter, fighter->SaveStats());
    // Cleared without regard to nesting when a scope ends, so a preview object supports one scope
    // at a time.
    _preview._open = true;
    if (!PushStep(vm, 1))
        return;
    lua_State* state = vm->GetState();
    lua_createtable(state, static_cast<int>(roots.size()), 0);
    int index = 1;
    for (const char* root : roots)
    {
        lua_pushstring(state, root);
        lua_rawseti(state, -2, index++);
    }
    // Stays false unless open succeeded, and _vm is set only in that case, so the destructor tests
    // this flag before using _vm.
    _tables = lua_pcall(state, 1, 0, 0) == LUA_OK;
    if (!_tables)
        vm->PrintError();
    else
        _vm = vm;
}

CFightPreview::CScope::~CScope()
{
    // A failing close is only reported; the restores below still run.
    if (_tables && PushStep(_vm, 2) && lua_pcall(_vm->GetState(), 0, 0, 0) != LUA_OK)
        _vm->PrintError();
    _draws = _drawsBefore;
    for (auto& fighter : _stats)
        fighter.first->RestoreStats(fighter.second);
    // A counter that was 1 and was raised to 2 by the preview goes back to 1.
    for (auto& counter : _counters)
        *counter.first = counter.second;
    // Comes last, so Refuses() still answers true while the close step and RestoreStats run.
    _preview._open = false;
}
