// Whole fights played headlessly: the real encounter, queues, Lua scripts, main scene and combat
// screen on the null backend, with a seeded random deck, one to three enemies and random legal
// skill choices. Prints fights per second and how many fights did not end.

#include <benchmark/benchmark.h>

#include "Encounter/EncounterWorld.h"
#include "cocos2d.h"

namespace
{
// The running scene on the windowless view, with the game's layouts, that the fights play on.
struct SStage
{
    SStage()
    {
        cocos2d::NullGLView* view = cocos2d::NullGLView::create("Bench", cocos2d::Size(1920.0f, 1080.0f));
        view->setDesignResolutionSize(1920.0f, 1080.0f, ResolutionPolicy::SHOW_ALL);
        cocos2d::Director::getInstance()->setOpenGLView(view);
        cocos2d::Director::getInstance()->runWithScene(cocos2d::Scene::create());
        cocos2d::FileUtils::getInstance()->setSearchPaths({GALDMERE_LAYOUTS_DIR});
    }
    ~SStage()
    {
        cocos2d::Director::getInstance()->end();
        cocos2d::Director::getInstance()->mainLoop(0.0f);
    }
};

void BM_RandomFights(benchmark::State& state)
{
    SStage stage;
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
