// A whole headless play-through by the play-through bot: the real start-up, content, queues and
// screens on the windowless view, played from the main menu as a player would. Prints the frames
// per second of the run and the wall time (and frame) at which each chapter was reached; where the
// road stops before its ending, the figures are those of the road so far. One road is played, to
// the start of chapter 3 (the test command's roads test plays all of them as far as they go);
// other endings on asking, and the whole road with "whole".
// Usage: BenchPlayThrough [SEED] [whole] [ENDING...]

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Support/PlayBot.h"

namespace
{

const char* OutcomeName(SBotResult::EOutcome outcome)
{
    switch (outcome)
    {
    case SBotResult::ENDING_REACHED:
        return "ending reached";
    case SBotResult::UNTIL_REACHED:
        return "step reached";
    case SBotResult::STALLED:
        return "stalled";
    case SBotResult::OUT_OF_FRAMES:
        return "out of frames";
    case SBotResult::BOOT_FAILED:
        return "boot failed";
    case SBotResult::CRASHED:
        return "crashed";
    }
    return "?";
}

} // namespace

int main(int argc, char** argv)
{
    const unsigned int seed = argc > 1 ? static_cast<unsigned int>(std::strtoul(argv[1], nullptr, 10)) : 1u;
    std::vector<std::string> endings(argv + std::min(argc, 2), argv + argc);
    const bool whole = !endings.empty() && endings.front() == "whole";
    if (whole)
        endings.erase(endings.begin());
    if (endings.empty())
        endings.push_back("ordinary");
    for (const std::string& ending : endings)
    {
        SBotOptions options;
        options.ending = ending;
        options.seed = seed;
        if (!whole)
        {
            options.untilChapter = 3;
            options.untilStep = 0;
        }
        const SBotResult result = CPlayBot::PlayInChild(options);
        const double fps = result.seconds > 0.0 ? static_cast<double>(result.frames) / result.seconds : 0.0;
        std::printf("%-9s road, seed %u: %s at chapter %d step %d; %lld frames in %.3f s wall time: %.0f frames per "
                    "second (%.1f times real time)\n",
                    ending.c_str(), seed, OutcomeName(result.outcome), result.chapter, result.step, result.frames,
                    result.seconds, fps, fps / 60.0);
        for (const SBotResult::SChapterTime& time : result.chapterTimes)
        {
            std::printf("    chapter %d reached at %8.3f s wall time, frame %lld (%.1f s of game time)\n", time.chapter,
                        time.seconds, time.frame, static_cast<double>(time.frame) / 60.0);
        }
        if (result.outcome != SBotResult::ENDING_REACHED && result.outcome != SBotResult::UNTIL_REACHED)
            std::printf("    stops: %s\n", result.cause.c_str());
    }
    return 0;
}
