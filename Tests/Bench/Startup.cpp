// The real game in a real window (run it under Xvfb): how long the start-up takes to the window's
// first picture, to the first drawn main menu and to the menu at rest (the first frames the director had nothing to draw),
// the resident memory on that menu and after the first fight, and the CPU the game takes over ten
// idle seconds on the menu, with frames drawn only when something changed and, for comparison,
// with every frame drawn. Prints the figures beside their goals; asserts nothing.

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>

#include <GLFW/glfw3.h>

#include "Bench/WindowMeasure.h"
#include "Game/Encounter/Encounter.h"
#include "Game/GameManager.h"
#include "Support/GameHarness.h"
#include "Support/PlayBot.h"
#include "cocos2d.h"

using namespace cocos2d;
using namespace BenchWindow;

namespace
{

// Seconds since this process was started, from the kernel's start time (so that loading the
// program and its libraries counts too).
double SinceProcessStart()
{
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The fields after the command name, which is in parentheses and may hold spaces.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    for (int index = 3; index <= 22 && fields >> field; ++index)
    {
    }
    const double started = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9 - started;
}

// The resident memory of a game after its first fight: a game of its own, with the art, played by
// the play-through bot in a real window. It forks, so it runs before this process boots its game;
// -1 when the fight did not end.
double MemoryAfterTheFirstFight()
{
    const std::string file = "/tmp/galdmere-bench-fight-" + std::to_string(getpid());
    SBotOptions options;
    options.programFolder = FileUtils::getExecutableDirectory();
    // The tutorial's second fight begins at this step: the first has ended by then.
    options.untilChapter = 0;
    options.untilStep = 1;
    CPlayBot::PlayInChild(options, [file](CPlayBot& bot) {
        CEncounter* encounter = bot.GetHarness().GetGameManager()->GetEncounter();
        bot.SetFrameHook([encounter, file, fighting = false, written = false]() mutable {
            if (encounter->IsActive())
                fighting = true;
            else if (fighting && !written)
            {
                std::ofstream(file) << ResidentMegabytes();
                written = true;
            }
        });
    });
    double megabytes = -1.0;
    std::ifstream(file) >> megabytes;
    std::remove(file.c_str());
    return megabytes;
}

// Keeps a client of the display server alive for as long as this process runs. Xvfb resets
// itself when its last client leaves, and a client that connects meanwhile waits for the reset
// (a third of a second or more): without this, the fight's game leaving just before the start-up
// below would put that wait into the start-up's figure, which a desktop's display never shows.
void HoldTheDisplay()
{
    int channel[2];
    if (::pipe(channel) != 0)
        return;
    std::fflush(nullptr);
    const pid_t holder = ::fork();
    if (holder == 0)
    {
        ::close(channel[1]);
        if (glfwInit() == GLFW_TRUE)
        {
            char byte = 0;
            // Returns when this process's end of the pipe closes, at its exit at the latest.
            while (::read(channel[0], &byte, 1) > 0)
            {
            }
        }
        std::_Exit(0);
    }
    ::close(channel[0]);
    if (holder < 0)
        ::close(channel[1]);
}

void Print(const char* what, double value, const char* unit, const char* goal)
{
    std::printf("  %-46s %9.3f %-3s %s\n", what, value, unit, goal);
}

} // namespace

int main()
{
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || display[0] == '\0')
    {
        std::printf("BenchStartup needs a display; run it under xvfb-run -a -s \"-screen 0 1920x1080x24\"\n");
        return 0;
    }
    const double processToStartUp = SinceProcessStart();
    HoldTheDisplay();
    const double fightMemory = MemoryAfterTheFirstFight();
    const Clock::time_point startUp = Clock::now();
    const double cpuAtStartUp = CpuSeconds();
    const double mainThreadAtStartUp = ThreadCpuSeconds();
    CGameHarness harness({"Galdmere", "--nosound"}, true);
    std::ofstream(harness.GetWritableFolder() + "config.sav") << "FullScreen = false,\nWindowWidth = 1920,\nWindowHeight = 1080";
    if (!harness.Launch(1))
    {
        std::printf("BenchStartup: the start-up failed\n");
        return 1;
    }
    const double launched = Seconds(Clock::now() - startUp);
    const auto* window = dynamic_cast<GLViewImpl*>(Director::getInstance()->getOpenGLView());
    const double firstPicture = window != nullptr && window->getFirstShownTime().time_since_epoch().count() != 0
                                    ? Seconds(window->getFirstShownTime() - startUp)
                                    : -1.0;

    Director* director = Director::getInstance();
    const unsigned int drawnAtLaunch = director->getDrawnFrames();
    double firstDrawn = -1.0;
    double settled = -1.0;
    int still = 0;
    unsigned int drawnBefore = drawnAtLaunch;
    Clock::time_point quietSince;
    const bool rested = RunUntil(30.0, [&] {
        const double now = Seconds(Clock::now() - startUp);
        if (firstDrawn < 0.0 && director->getDrawnFrames() > drawnAtLaunch)
            firstDrawn = now;
        const bool drawn = director->getDrawnFrames() != drawnBefore;
        drawnBefore = director->getDrawnFrames();
        if (firstDrawn < 0.0 || drawn)
        {
            still = 0;
            return false;
        }
        if (still++ == 0)
            quietSince = Clock::now();
        // At rest: ten frames in a row with nothing to draw (the loop sleeping between them); it came
        // to rest at the first of them.
        if (still == 10)
            settled = Seconds(quietSince - startUp);
        return still == 10;
    });
    const double menuMemory = ResidentMegabytes();
    const double startUpCpu = CpuSeconds() - cpuAtStartUp;
    const double startUpMainThread = ThreadCpuSeconds() - mainThreadAtStartUp;

    const SIdle idle = MeasureIdle(10.0);
    director->setDrawOnlyWhenChanged(false);
    // Drawing every frame costs the same each second: a short stretch tells it.
    const SIdle everyFrame = MeasureIdle(3.0);
    director->setDrawOnlyWhenChanged(true);


    std::printf("Start-up, memory and idle cost of the game in a 1920 x 1080 window (no sound)\n");
    Print("process start to the start-up's beginning", processToStartUp, "s", "");
    Print("start-up to the window's first picture", firstPicture, "s", "(the menu's backdrop while the game loads)");
    Print("start-up (launch) itself", launched, "s", "");
    Print("start-up to the first drawn main menu", firstDrawn, "s", "");
    Print("start-up to the menu at rest", settled, "s", rested ? "(goal: under 0.5 s)" : "(never came to rest)");
    Print("process start to the menu at rest", processToStartUp + settled, "s", "");
    // On a shared machine the wall times grow with the others' load; the CPU time much less so.
    Print("CPU time to the menu at rest, whole process", startUpCpu, "s", "(the GL driver's threads too; goal: under 0.6 s)");
    Print("  of it on the main thread", startUpMainThread, "s", "");
    Print("resident memory on the menu", menuMemory, "MB", "(goal: under 150 MB)");
    Print("resident memory after the first fight", fightMemory, "MB",
          fightMemory >= 0.0 ? "(a game of its own, with the art)" : "(the fight did not end)");
    Print("CPU over 10 idle seconds on the menu", idle.cpuShare * 100.0, "%", "of a core (goal: under 1 %)");
    std::printf("  %-46s %9u\n", "  frames drawn meanwhile", idle.drawn);
    Print("the same with every frame drawn (3 s)", everyFrame.cpuShare * 100.0, "%", "of a core");
    std::printf("  %-46s %9u\n", "  frames drawn meanwhile", everyFrame.drawn);
    harness.Shutdown();
    return 0;
}
