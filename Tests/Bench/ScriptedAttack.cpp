// Cost of one scripted attack: C++ calls a skill's Lua action, which calls the actor's damage
// methods; each of those runs the dealer's and the taker's effect hooks in Lua, with their
// records, and pushes the result onto the target's pool. The argument is the number of effects
// attached to each fighter (half change the amount, half hand it back). Prints time per attack
// and the effect hooks that one attack runs.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Game/Actor.h"
#include "Game/Encounter/EncounterLog.h"
#include "Support/ScriptWorld.h"

namespace
{
const int MaxEffects = 6;

// Effect0 to Effect5: the even ones add 1 to the damage their owner deals and take 1 off the
// damage it takes, the odd ones keep the base script's pass-through hooks.
const LuaData::ScriptRegistry& BenchEffects()
{
    static const LuaData::ScriptRegistry effects = [] {
        LuaData::ScriptRegistry registry;
        static std::string texts[MaxEffects];
        for (int index = 0; index < MaxEffects; ++index)
        {
            const std::string name = "Effect" + std::to_string(index);
            texts[index] = name + " = Effect:New({ }) ";
            if (index % 2 == 0)
                texts[index] += "function " + name + ":OnDealFortitudeDamage(damage) return damage + 1 end "
                                "function " + name + ":OnDealWillpowerDamage(damage) return damage + 1 end "
                                "function " + name + ":OnTakeFortitudeDamage(damage) return damage - 1 end "
                                "function " + name + ":OnTakeWillpowerDamage(damage) return damage - 1 end";
            registry.emplace(name, texts[index].c_str());
        }
        return registry;
    }();
    return effects;
}

const LuaData::ScriptRegistry& BenchActors()
{
    static const LuaData::ScriptRegistry actors = {
        {"Hero", "Hero = Actor:New({ Fortitude = 1000, Defense = 1000, Willpower = 1000, FortitudeDamage = 2, "
                 "Effects = { } })"},
        {"Foe", "Foe = Actor:New({ Fortitude = 1000, Defense = 1000, Willpower = 1000, Effects = { } })"},
        // The skill's action as the content writes one: two damage calls and a read.
        {"Attack", "function Attack() Hero:DealFortitudeDamage(3) Hero:DealWillpowerRandomDamage(1, 4) "
                   "return Foe:GetFortitude() end"},
    };
    return actors;
}

struct SBenchWorld
{
    explicit SBenchWorld(int effectsPerFighter)
    {
        SScriptRegistries registries = SScriptRegistries::BaseOnly();
        registries.effects = &BenchEffects();
        world = std::make_unique<CScriptWorld>(registries);
        world->Load();
        for (CActor* actor : {&hero, &foe})
        {
            actor->Init(actor == &hero ? "Hero" : "Foe", &world->vm);
            actor->InitResourcesTable(&BenchActors());
            actor->LoadFromResourcesTable();
            actor->SetEncounterLog(&log);
            actor->InitEffectsManager(&world->effectsManager);
        }
        world->vm.LoadText(BenchActors().at("Attack"));
        hero.SetOpponent(&foe);
        foe.SetOpponent(&hero);
        for (int index = 0; index < effectsPerFighter; ++index)
        {
            hero.PushEffect("Effect" + std::to_string(index), 1);
            foe.PushEffect("Effect" + std::to_string(MaxEffects - 1 - index), 1);
        }
        log.TurnStart("Hero");
    }

    // The log and the stat stacks grow with every attack, and each addition walks them; a turn
    // holds a few attacks, so the benchmark starts a fresh one as often.
    void StartOver()
    {
        log.Clear();
        log.TurnStart("Hero");
        hero.ClearStats();
        foe.ClearStats();
    }

    std::unique_ptr<CScriptWorld> world;
    CEncounterLog log;
    CActor hero;
    CActor foe;
};

void BM_ScriptedAttack(benchmark::State& state)
{
    const int effects = static_cast<int>(state.range(0));
    SBenchWorld bench(effects);
    CLuaVM& vm = bench.world->vm;
    int attacks = 0;
    for (auto _ : state)
    {
        vm.GetGlobal("Attack");
        vm.Call(0, 1);
        int fortitude = 0;
        vm.GetValue(fortitude, -1);
        vm.Pop(1);
        benchmark::DoNotOptimize(fortitude);
        if (++attacks % 4 == 0)
        {
            state.PauseTiming();
            bench.StartOver();
            state.ResumeTiming();
        }
    }
    // Two damage calls, each walking the dealer's and the taker's slots once.
    state.counters["effect hooks per attack"] = 2.0 * 2.0 * effects;
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ScriptedAttack)->Arg(0)->Arg(3)->Arg(6);
} // namespace

BENCHMARK_MAIN();
