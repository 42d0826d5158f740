/*
 * Compiles script texts to Lua bytecode on one worker thread and hands the results out by text
 * pointer. Start launches the worker, which alone fills the map; Find and Release join it before
 * they touch the map, so no lock is needed. After Release the map is empty and Start may run
 * again.
 */
#include "Scripting/ScriptPrecompiler.h"

#include <lua.hpp>

#include <thread>
#include <unordered_map>

namespace
{

using CompiledScripts = std::unordered_map<const char*, std::string>;

struct SPrecompiler
{
    std::thread worker;
    CompiledScripts compiled;

    void Wait()
    {
        // Joining a thread never started or already joined would throw, so this test lets Wait be
        // called repeatedly.
        if (worker.joinable())
            worker.join();
    }

    // A start-up that ends before the loads (no window) still lets the worker finish first.
    ~SPrecompiler() { Wait(); }
};

SPrecompiler& Precompiler()
{
    static SPrecompiler precompiler;
    return precompiler;
}

int AppendChunk(lua_State*, const void* bytes, size_t size, void* chunk)
{
    static_cast<std::string*>(chunk)->append(static_cast<const char*>(bytes), size);
    // Zero tells lua_dump to carry on; it may deliver one chunk in several pieces.
    return 0;
}

CompiledScripts Compile(const std::vector<const LuaData::ScriptRegistry*>& registries)
{
    CompiledScripts compiled;
    lua_State* state = luaL_newstate();
    if (state == nullptr)
        return compiled;
    for (const LuaData::ScriptRegistry* registry : registries)
    {
        for (const auto& entry : *registry)
        {
            // The chunk name is the text itself, as the main thread's load of the text names it.
            if (luaL_loadstring(state, entry.second) == LUA_OK)
            {
                std::string chunk;
                if (lua_dump(state, AppendChunk, &chunk, 0) == 0)
                    compiled.emplace(entry.second, std::move(chunk));
            }
            // Drops whatever the load left, function or error message, so the stack does not grow
            // from script to script.
            lua_settop(state, 0);
        }
    }
    lua_close(state);
    return compiled;
}

} // namespace

void CScriptPrecompiler::Start(const std::vector<const LuaData::ScriptRegistry*>& registries)
{
    SPrecompiler& precompiler = Precompiler();
    // The order matters: while the worker is joinable it may be writing the map, and the short
    // circuit keeps empty() from reading it.
    if (precompiler.worker.joinable() || !precompiler.compiled.empty())
        return;
    // The vector is copied because the caller's may be gone before the worker ends; the registries
    // it points to must outlive the worker.
    precompiler.worker = std::thread([registries, &precompiler] { precompiler.compiled = Compile(registries); });
}

std::vector<const LuaData::ScriptRegistry*> CScriptPrecompiler::AllRegistries()
{
    using namespace LuaData;
    return {&_baseClasses, &_locations,    &_places,       &_enemies, &_items,          &_combatSkills, &_effects,
            &_dialogues,   &_characters,   &_achievements, &_quests,  &_scriptedEvents, &_merchants};
}

const std::string* CScriptPrecompiler::Find(const char* text)
{
    SPrecompiler& precompiler = Precompiler();
    precompiler.Wait();
    const auto found = precompiler.compiled.find(text);
    return found != precompiler.compiled.end() ? &found->second : nullptr;
}

void CScriptPrecompiler::Release()
{
    SPrecompiler& precompiler = Precompiler();
    precompiler.Wait();
    // Swapping with a temporary frees the buckets too, which clear() need not do. Pointers
    // obtained from Find dangle from here on.
    CompiledScripts().swap(precompiler.compiled);
}
