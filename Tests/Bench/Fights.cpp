// Whole fights played headlessly: the real encounter, queues, Lua scripts, main scene and combat
// screen on the null backend, with a seeded random deck, one to three enemies and random legal
// skill choices. Prints fights per second and how many fights did not end.

#include <benchmark/benchmark.h>

#include "Bench/BenchStage.h"
#include "Support/EncounterWorld.h"

namespace
{

void BM_RandomFights(benchmark::State& state)
{
    SBenchStage stage;
    CEncounterWorld world;
    unsigned int seed = 1;
    int unfinished = 0;
    for (auto _ : state)
    {
        if (!world.PlayRandomFight(seed++))
            ++unfinished;
    }
    state.counters["fights/s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                    benchmark::Counter::kIsRate);
    state.counters["unfinished"] = unfinished;
}
} // namespace

BENCHMARK(BM_RandomFights)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
