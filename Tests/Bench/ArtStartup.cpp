// The real start-up with the art, in a real window: the time from the launch to the first drawn
// frame of the main menu, and the memory the process holds at the menu and after a minute of
// play (the opening and the first fight). The pictures are the ones built beside this program;
// textures load as screens first need them, so the menu's figure stays small. Needs a display (CI
// runs it under xvfb-run); the game is booted once per process, so each figure is one run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>

#include "Bench/DisplayMain.h"
#include "GUI/MainScene.h"
#include "GUI/Widgets/MainMenuWidget.h"
#include "GUI/Widgets/TextBubbleWidget.h"
#include "GUI/Widgets/TextPopupWidget.h"
#include "Renderer/GLHeaders.h"
#include "Support/GameHarness.h"
#include "cocos2d.h"

using namespace cocos2d;

namespace
{

// A field of /proc/self/status in megabytes ("VmRSS", "VmHWM").
double StatusMegabytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
    {
        if (line.compare(0, field.size() + 1, field + ":") == 0)
            return std::atof(line.c_str() + field.size() + 1) / 1024.0;
    }
    return 0.0;
}

void BM_StartupToDrawnMenuWithArt(benchmark::State& state)
{
    for (auto _ : state)
    {
        if (CGameHarness::HasBooted())
        {
            state.SkipWithError("a game was booted in this process already");
            return;
        }
        CGameHarness harness({"Galdmere", "--nosound"}, true);
        harness.UseProgramResources(FileUtils::getExecutableDirectory());
        const auto start = std::chrono::steady_clock::now();
        if (!harness.Launch())
        {
            state.SkipWithError("the start-up failed");
            return;
        }
        CMainMenuWidget* menu = harness.GetMainScene() ? harness.GetMainScene()->GetMainMenuWidget() : nullptr;
        int frames = 0;
        // The menu counts as drawn on the first frame after its show has begun.
        while (frames < 600 && (menu == nullptr || !menu->IsVisible()))
        {
            harness.Step(1);
            ++frames;
        }
        harness.Step(1);
        glFinish();
        const auto drawn = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(drawn - start).count());
        harness.Step(60);
        state.counters["menuRSS_MB"] = StatusMegabytes("VmRSS");

        // A minute of play: Play, then the opening's texts tapped away into the first fight.
        harness.Click("PlayButton");
        for (int second = 0; second < 60; ++second)
        {
            harness.Step(60);
            CMainScene* scene = harness.GetMainScene();
            for (CWidget* popup : {static_cast<CWidget*>(scene->GetTextPopupWidget()),
                                   static_cast<CWidget*>(scene->GetTextBubbleWidget())})
            {
                if (popup != nullptr && popup->GetState() == CWidget::STATE_SHOWN)
                    harness.Tap(popup);
            }
        }
        state.counters["playRSS_MB"] = StatusMegabytes("VmRSS");
        state.counters["peakRSS_MB"] = StatusMegabytes("VmHWM");
        harness.Shutdown();
    }
}

BENCHMARK(BM_StartupToDrawnMenuWithArt)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksOnDisplay(argc, argv, "BenchArtStartup");
}
