#pragma once

// The entry of a benchmark that needs a display: without one it says so in one line and skips,
// so that the benchmark run goes on where there is no X server (CI runs it under xvfb-run).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

inline int RunBenchmarksOnDisplay(int argc, char** argv, const char* name)
{
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || display[0] == '\0')
    {
        std::printf("%s: no display (DISPLAY is unset); skipped. Run it under "
                    "xvfb-run -a -s \"-screen 0 1920x1080x24\".\n",
                    name);
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
