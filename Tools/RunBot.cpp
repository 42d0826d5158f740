// The play-through bot as a command: plays the real program headlessly from the main menu to the
// asked ending, printing the road as it goes and a summary at the end.
// Usage: GaldmereBot [--ending ordinary|alternate] [--seed N] [--until CHAPTER.STEP] [--frames N] [--polish] [--no-inspect] [--echo]
// Exits 0 only when the asked ending (or the asked step) was reached.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "Support/PlayBot.h"

namespace {

int Usage(const char* program)
{
    std::fprintf(stderr, "usage: %s [--ending ordinary|alternate] [--seed N] [--until CHAPTER.STEP] [--frames N] [--polish] [--no-inspect] [--echo]\n",
                 program);
    return 2;
}

bool ParseNumber(const std::string& text, long long low, long long high, long long& value)
{
    if (text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    value = std::stoll(text);
    return value >= low && value <= high;
}

} // namespace

int main(int argc, char** argv)
{
    SBotOptions options;
    options.printRoad = true;
    for (int i = 1; i < argc; ++i)
    {
        const std::string argument = argv[i];
        const bool hasValue = i + 1 < argc;
        if (argument == "--ending" && hasValue)
        {
            options.ending = argv[++i];
            if (options.ending != "ordinary" && options.ending != "alternate")
                return Usage(argv[0]);
        }
        else if (argument == "--seed" && hasValue)
        {
            long long seed = 0;
            if (!ParseNumber(argv[++i], 0, 4294967295LL, seed))
                return Usage(argv[0]);
            options.seed = static_cast<unsigned int>(seed);
        }
        else if (argument == "--until" && hasValue)
        {
            const std::string value = argv[++i];
            const size_t dot = value.find('.');
            long long chapter = 0;
            long long step = 0;
            if (dot == std::string::npos || !ParseNumber(value.substr(0, dot), 0, 8, chapter) ||
                !ParseNumber(value.substr(dot + 1), 0, 999, step))
                return Usage(argv[0]);
            options.untilChapter = static_cast<int>(chapter);
            options.untilStep = static_cast<int>(step);
        }
        else if (argument == "--frames" && hasValue)
        {
            long long frames = 0;
            if (!ParseNumber(argv[++i], 1, 9999999999LL, frames))
                return Usage(argv[0]);
            options.frameLimit = frames;
        }
        else if (argument == "--polish")
        {
            options.settings = "Language = \"POL\"";
        }
        else if (argument == "--no-inspect")
        {
            options.inspectScreens = false;
        }
        else if (argument == "--echo")
        {
            options.echoGame = true;
        }
        else
        {
            return Usage(argv[0]);
        }
    }

    SBotResult result;
    {
        // The bot holds the program's output while it lives; the summary follows it.
        CPlayBot bot(options);
        bot.Boot();
        result = bot.Play();
    }
    std::printf("%s", result.Summary().c_str());
    std::fflush(stdout);
    return result.Succeeded(options.ending) ? 0 : 1;
}
