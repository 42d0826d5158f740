// Start-up cost of the script side: creating the VM and loading all 1046 scripts through the
// managers, as the game does once at start-up. Prints wall time per load, the peak and final
// memory of the Lua state, and the process's peak resident size.

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdio>
#include <memory>

#include "Scripting/ScriptPrecompiler.h"
#include "Support/ScriptWorld.h"

namespace
{
// Wraps the state's allocator to follow its memory use; Lua reports every size change here.
struct SLuaMemory
{
    lua_Alloc original = nullptr;
    void* originalData = nullptr;
    size_t current = 0;
    size_t peak = 0;

    static void* Allocate(void* data, void* block, size_t oldSize, size_t newSize)
    {
        SLuaMemory* memory = static_cast<SLuaMemory*>(data);
        // For a new block oldSize is a type tag, not a size.
        const size_t freed = block ? oldSize : 0;
        void* result = memory->original(memory->originalData, block, oldSize, newSize);
        if (result || newSize == 0)
        {
            memory->current = memory->current - freed + newSize;
            memory->peak = std::max(memory->peak, memory->current);
        }
        return result;
    }
};

long PeakResidentKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// With state.range(0) set, the scripts are compiled ahead (as the start-up does beside opening
// the window) and only their loading from the compiled forms is timed.
void BM_LoadAllScripts(benchmark::State& state)
{
    size_t luaPeak = 0;
    size_t luaFinal = 0;
    for (auto _ : state)
    {
        if (state.range(0) != 0)
        {
            state.PauseTiming();
            CScriptPrecompiler::Start(CScriptPrecompiler::AllRegistries());
            CScriptPrecompiler::Find(nullptr);
            state.ResumeTiming();
        }
        auto world = std::make_unique<CScriptWorld>();
        // The allocator is swapped right after the state exists, so the state's own start-up
        // is counted from Lua's figure at that moment.
        world->vm.Init();
        SLuaMemory memory;
        lua_State* luaState = world->vm.GetState();
        memory.original = lua_getallocf(luaState, &memory.originalData);
        memory.current = static_cast<size_t>(lua_gc(luaState, LUA_GCCOUNT, 0)) * 1024 +
                         static_cast<size_t>(lua_gc(luaState, LUA_GCCOUNTB, 0));
        memory.peak = memory.current;
        lua_setallocf(luaState, &SLuaMemory::Allocate, &memory);

        world->Load();

        luaPeak = memory.peak;
        luaFinal = memory.current;
        state.PauseTiming();
        world.reset();
        CScriptPrecompiler::Release();
        state.ResumeTiming();
    }
    state.counters["lua_peak_KiB"] = static_cast<double>(luaPeak) / 1024.0;
    state.counters["lua_final_KiB"] = static_cast<double>(luaFinal) / 1024.0;
    state.counters["process_peak_RSS_KiB"] = static_cast<double>(PeakResidentKiB());
}
BENCHMARK(BM_LoadAllScripts)->ArgName("compiledAhead")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
