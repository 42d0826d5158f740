// What playing costs in a real window (run it under Xvfb): (a) the CPU time of the whole process
// per second while each screen stands still with nobody touching it, with frames drawn only when
// something changed (with the window's part copy and without it) and, beside it, with every frame
// drawn; (b) the resident memory and its peak
// after each step of the story while the play-through bot plays the window at full speed (frames
// not waited out) along a fixed stretch of the ordinary road, and the same road headless. Prints
// the figures beside their goals; asserts nothing.
//
// The screens are those the bot meets in the tutorial (the menu, a fight on the player's turn, a
// dialogue line, exploration, equipment, skills, the merchant), then the crucible, the
// achievements and the options, opened as the game opens them. Each is measured once it has come to
// rest, for 2.5 idle seconds with the window's part copy, as long without it (the path of other
// drivers and of Windows) and 1 with every frame drawn, and the stretch of road ends at the third
// step of chapter 1, so that the whole benchmark stays near three minutes. PLAYCOST_PART=a or =b
// runs only that part.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Bench/WindowMeasure.h"
#include "Events/GameEvents.h"
#include "GUI/MainScene.h"
#include "GUI/Widgets/AchievementPopupWidget.h"
#include "GUI/Widgets/AchievementsWidget.h"
#include "GUI/Widgets/CombatSkillButton.h"
#include "GUI/Widgets/CrucibleWidget.h"
#include "GUI/Widgets/DialogueWidget.h"
#include "GUI/Widgets/EncounterWidget.h"
#include "GUI/Widgets/EquipmentWidget.h"
#include "GUI/Widgets/ExplorationWidget.h"
#include "GUI/Widgets/LocationButton.h"
#include "GUI/Widgets/MainMenuWidget.h"
#include "GUI/Widgets/Merchant/MerchantWidget.h"
#include "GUI/Widgets/OptionsWidget.h"
#include "GUI/Widgets/SkillsWidget.h"
#include "Game/Encounter/Encounter.h"
#include "Game/GameManager.h"
#include "Game/Plot/Plot.h"
#include "Support/GameHarness.h"
#include "Support/PlayBot.h"
#include "cocos2d.h"

using namespace cocos2d;
using namespace BenchWindow;

namespace
{

const double kIdleSeconds = 2.5;
const double kEveryFrameSeconds = 1.0;
// The screens' own goals: a still one, and one with ambient motion (mist, glows, particles).
const char* const kStillGoal = "(goal: under 1 %)";
const char* const kAmbientGoal = "(goal: under 5 %)";

struct SScreen
{
    const char* name;
    std::function<CWidget*(CMainScene*)> widget;
    // What the screen must show before it counts as standing (the fight: the player's turn).
    std::function<bool(CGameManager*)> ready = [](CGameManager*) { return true; };
    const char* goal = kStillGoal;
};

bool PlayersTurn(CGameManager* manager)
{
    CEncounterWidget* fight = manager->GetGuiMainScene()->GetEncounterWidget();
    const CCombatSkillButton* button = fight->GetCombatSkillButton(0);
    return manager->GetEncounter()->IsActive() && manager->GetEncounter()->IsPlayerTurn() &&
           !fight->AreCombatSkillsLocked() && button != nullptr && !button->GetAssignedIcon().empty() &&
           !button->IsDisplacing();
}

// No change of location picture under way (the new picture fades in over the old one).
bool BackgroundSettled(CGameManager* manager)
{
    CMainScene* scene = manager->GetGuiMainScene();
    const cocos2d::ui::ImageView* background = scene->GetBackgroundImage();
    const auto* next = dynamic_cast<const cocos2d::ui::ImageView*>(scene->GetChildByName("NextBackground"));
    return background == nullptr || next == nullptr || background->getTextureFile() == next->getTextureFile();
}

// The tutorial's exploration step as the player meets it: the place settled, its bubble up and both
// location buttons glowing.
bool ChoosingWhereToGo(CGameManager* manager)
{
    const CExplorationWidget* exploration = manager->GetGuiMainScene()->GetExplorationWidget();
    return BackgroundSettled(manager) && exploration->GetAButton() != nullptr && exploration->GetAButton()->IsGlowing() &&
           exploration->GetBButton() != nullptr && exploration->GetBButton()->IsGlowing();
}

// The screens the bot's tutorial shows, in the order it meets them.
const SScreen kMetScreens[] = {
    {"main menu", [](CMainScene* scene) -> CWidget* { return scene->GetMainMenuWidget(); }},
    {"fight, the player's turn", [](CMainScene* scene) -> CWidget* { return scene->GetEncounterWidget(); },
     PlayersTurn, kAmbientGoal},
    {"dialogue line", [](CMainScene* scene) -> CWidget* { return scene->GetDialogueWidget(); }},
    {"exploration, tutorial", [](CMainScene* scene) -> CWidget* { return scene->GetExplorationWidget(); },
     ChoosingWhereToGo, kAmbientGoal},
    {"equipment", [](CMainScene* scene) -> CWidget* { return scene->GetEquipmentWidget(); }},
    {"skills", [](CMainScene* scene) -> CWidget* { return scene->GetSkillsWidget(); }},
    {"merchant", [](CMainScene* scene) -> CWidget* { return scene->GetMerchantWidget(); }},
};

// The screens no road of the tutorial opens: shown as their game events or buttons show them.
struct SOpenedScreen
{
    const char* name;
    std::function<CWidget*(CMainScene*)> widget;
    std::function<void(CGameManager*)> open;
};

const SOpenedScreen kOpenedScreens[] = {
    {"crucible", [](CMainScene* scene) -> CWidget* { return scene->GetCrucibleWidget(); },
     [](CGameManager* manager) {
         const CShowCrucibleEvent show;
         manager->DispatchEvent(&show);
     }},
    {"achievements", [](CMainScene* scene) -> CWidget* { return scene->GetAchievementsWidget(); },
     [](CGameManager* manager) { manager->GetGuiMainScene()->GetAchievementsWidget()->Show(); }},
    {"options", [](CMainScene* scene) -> CWidget* { return scene->GetOptionsWidget(); },
     [](CGameManager* manager) { manager->GetGuiMainScene()->GetOptionsWidget()->Show(); }},
};

// Frames a screen stands shown before it is measured.
const int kSettleFrames = 2;

// Runs frames until the screen is at rest: for half a second nothing but ambient motion was drawn
// (what the screen opened with, a change of place and its fade have ended). False when it never
// came to rest within the time.
bool Settle()
{
    Director* director = Director::getInstance();
    // In time, not frames: a loop at rest sleeps between them.
    const double kStillSeconds = 0.5;
    auto changes = [director] { return director->getDrawnFrames() - director->getAmbientDrawnFrames(); };
    unsigned int last = changes();
    Clock::time_point lastChange = Clock::now();
    return RunUntil(4.0, [&] {
        const unsigned int now = changes();
        if (now != last)
            lastChange = Clock::now();
        last = now;
        return Seconds(Clock::now() - lastChange) >= kStillSeconds;
    });
}

// The window's part copy hidden or not (frames drawn into the window's kept picture, copied to
// the back buffer whole and swapped, as on drivers without one); false where the window has none to hide.
bool HidePartCopy(bool hidden)
{
    auto* view = dynamic_cast<GLViewImpl*>(Director::getInstance()->getOpenGLView());
    if (view == nullptr || !view->hasPartCopy())
        return false;
    view->setPartCopyHidden(hidden);
    return true;
}

// The screen at rest, measured on both paths: a line for the report.
std::string MeasureScreen(const std::string& name, const char* goal)
{
    Director* director = Director::getInstance();
    director->setDrawingFrames(true);
    const bool settled = Settle();
    const SIdle idle = MeasureIdle(kIdleSeconds);
    SIdle whole;
    const bool bothPaths = HidePartCopy(true);
    if (bothPaths)
    {
        // The frame that the switch forces is not the screen's own.
        RunFrame();
        whole = MeasureIdle(kIdleSeconds);
        HidePartCopy(false);
    }
    director->setDrawOnlyWhenChanged(false);
    const SIdle every = MeasureIdle(kEveryFrameSeconds);
    director->setDrawOnlyWhenChanged(true);
    // The bot plays on without the window's frames: they would show nobody anything.
    director->setDrawingFrames(false);
    char line[640];
    char wholeColumn[128] = "   (the window has no part copy)";
    if (bothPaths)
        std::snprintf(wholeColumn, sizeof wholeColumn, " %6.1f %% (%3u of %4u drawn)", whole.cpuShare * 100.0, whole.drawn,
                      whole.frames);
    std::snprintf(line, sizeof line,
                  "  %-26s %6.1f %% of a core %-19s %4u of %4u frames drawn (%u in parts, %5.2f windows);"
                  " no part copy:%s; every frame drawn: %6.1f %% (%u frames)%s\n",
                  name.c_str(), idle.cpuShare * 100.0, goal, idle.drawn, idle.frames, idle.drawnInParts,
                  idle.windowsDrawn, wholeColumn, every.cpuShare * 100.0, every.frames, settled ? "" : " (never at rest)");
    return line;
}

// (a): the bot plays the tutorial in the window; each screen is measured the first time it stands.
void MeasureScreens(const std::string& programFolder)
{
    const std::string file = "/tmp/galdmere-bench-screens-" + std::to_string(getpid());
    SBotOptions options;
    options.programFolder = programFolder;
    options.untilChapter = 1;
    options.untilStep = 0;
    const SBotResult result = CPlayBot::PlayInChild(options, [file](CPlayBot& bot) {
        Director::getInstance()->setDrawingFrames(false);
        CGameHarness* harness = &bot.GetHarness();
        auto standing = std::make_shared<std::vector<int>>(std::size(kMetScreens), 0);
        auto openedDone = std::make_shared<bool>(false);
        bot.SetFrameHook([harness, standing, openedDone, file]() {
            CGameManager* manager = harness->GetGameManager();
            CMainScene* scene = harness->GetMainScene();
            // Between a press and its release the bot is in the middle of a tap.
            if (scene == nullptr || harness->IsPressed())
                return;
            std::ofstream out(file, std::ios::app);
            for (size_t i = 0; i < std::size(kMetScreens); ++i)
            {
                int& frames = (*standing)[i];
                if (frames < 0)
                    continue;
                CWidget* widget = kMetScreens[i].widget(scene);
                const bool uncovered =
                    i == 0 || (scene->GetMainMenuWidget()->GetState() == CWidget::STATE_HIDDEN &&
                               scene->GetAchievementPopupWidget()->GetState() == CWidget::STATE_HIDDEN);
                frames = uncovered && widget != nullptr && widget->GetState() == CWidget::STATE_SHOWN &&
                                 kMetScreens[i].ready(manager)
                             ? frames + 1
                             : 0;
                if (frames < kSettleFrames)
                    continue;
                frames = -1;
                out << MeasureScreen(kMetScreens[i].name, kMetScreens[i].goal);
            }
            // Where the tutorial ends (the first place of chapter 1, no screen open yet, only the
            // bottom bar's ambient motion): the screens no road opens.
            if (*openedDone || manager->GetPlot()->GetChapter() < 1)
                return;
            *openedDone = true;
            out << MeasureScreen("chapter 1, nothing open", kAmbientGoal);
            for (const SOpenedScreen& screen : kOpenedScreens)
            {
                CWidget* widget = screen.widget(scene);
                screen.open(manager);
                RunUntil(3.0, [widget] { return widget->GetState() == CWidget::STATE_SHOWN; });
                out << MeasureScreen(widget->GetState() == CWidget::STATE_SHOWN ? screen.name
                                                                                : std::string(screen.name) + " (not shown)",
                                     kStillGoal);
                widget->Hide();
                RunUntil(3.0, [widget] { return widget->GetState() == CWidget::STATE_HIDDEN; });
            }
        });
    });
    std::printf("(a) CPU of the whole process per second of wall time, each screen still for %.1f s with the window's "
                "part copy and as long without it (changes drawn into the window's kept picture, copied whole and "
                "swapped, as on drivers without one; every frame drawn: %.0f s); 1920 x 1080 window, no sound\n",
                kIdleSeconds, kEveryFrameSeconds);
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line))
        std::printf("%s\n", line.c_str());
    std::remove(file.c_str());
    if (!result.Succeeded("ordinary"))
        std::printf("  the tutorial's road did not end: %s\n", result.cause.c_str());
}

// (b): resident memory after each story step of the stretch, played in the window or headless.
void MeasureRoad(const std::string& programFolder, const char* how)
{
    const std::string file = "/tmp/galdmere-bench-road-" + std::to_string(getpid());
    SBotOptions options;
    options.programFolder = programFolder;
    // The tutorial and the start of chapter 1: fights, dialogues, a trade and travel.
    options.untilChapter = 1;
    options.untilStep = 3;
    const SBotResult result = CPlayBot::PlayInChild(options, [file](CPlayBot& bot) {
        CGameHarness* harness = &bot.GetHarness();
        bot.SetFrameHook([harness, file, chapter = -1, step = -1]() mutable {
            CPlot* plot = harness->GetGameManager()->GetPlot();
            if (plot->GetChapter() == chapter && plot->GetStep() == step)
                return;
            chapter = plot->GetChapter();
            step = plot->GetStep();
            char line[160];
            std::snprintf(line, sizeof line, "%d %d %lu %.1f %.1f %zu %u\n", chapter, step,
                          static_cast<unsigned long>(Director::getInstance()->getTotalFrames()),
                          ResidentMegabytes(), StatusMegabytes("VmHWM"),
                          Director::getInstance()->getTextureCache()->getTextureCount(), Texture2D::getLiveCount());
            std::ofstream(file, std::ios::app) << line;
        });
    });
    const double fps = result.seconds > 0.0 ? static_cast<double>(result.frames) / result.seconds : 0.0;
    std::printf("(b) the ordinary road to chapter 1 step 3, %s: %lld frames in %.1f s, %.0f frames per second\n", how,
                result.frames, result.seconds, fps);
    std::ifstream in(file);
    int chapter = 0;
    int step = 0;
    unsigned long frame = 0;
    double resident = 0.0;
    double peak = 0.0;
    double afterTutorial = -1.0;
    double last = 0.0;
    size_t textures = 0;
    unsigned int live = 0;
    while (in >> chapter >> step >> frame >> resident >> peak >> textures >> live)
    {
        std::printf("    chapter %d step %2d at frame %6lu: resident %6.1f MB, peak %6.1f MB, %4zu pictures cached, "
                    "%5u textures alive\n",
                    chapter, step, frame, resident, peak, textures, live);
        if (chapter == 1 && afterTutorial < 0.0)
            afterTutorial = resident;
        last = resident;
    }
    std::remove(file.c_str());
    if (afterTutorial > 0.0)
        std::printf("  resident at the end %.1f MB: %+.1f %% of its %.1f MB after the tutorial (goal: at most +15 %%, "
                    "under 250 MB)\n",
                    last, (last / afterTutorial - 1.0) * 100.0, afterTutorial);
    if (!result.Succeeded("ordinary"))
        std::printf("  the road did not reach its end: %s\n", result.cause.c_str());
}

} // namespace

int main()
{
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || display[0] == '\0')
    {
        std::printf("BenchPlayCost needs a display; run it under xvfb-run -a -s \"-screen 0 1920x1080x24\"\n");
        return 0;
    }
    const Clock::time_point start = Clock::now();
    const std::string programFolder = FileUtils::getExecutableDirectory();
    const char* part = std::getenv("PLAYCOST_PART");
    if (part == nullptr || std::string(part) == "a")
        MeasureScreens(programFolder);
    if (part == nullptr || std::string(part) == "b")
    {
        MeasureRoad(programFolder, "in the window at full speed");
        MeasureRoad("", "headless");
    }
    std::printf("BenchPlayCost ran %.0f s\n", Seconds(Clock::now() - start));
    return 0;
}
