// What playing costs in a real window (run it under Xvfb): (a) the CPU time of the whole process
// per second while each screen stands still with nobody touching it, with frames drawn only when
// something changed, with the window's part copy and without it, each changed frame drawn the
// game's own way and, beside it, whole (PLAYCOST_DRAWING=all adds the other ways the director
// knows); each screen is named still (nothing drawn) or ambient (only ambient motion drawn) and
// its figures are set against the goal of its kind; (b) the resident memory and its peak
// after each step of the story while the play-through bot plays the window at full speed (frames
// not waited out) along a fixed stretch of the ordinary road, and the same road headless. Prints
// the figures beside their goals; asserts nothing.
//
// The screens are those the bot meets in the tutorial (the menu, a fight on the player's turn, a
// dialogue line, exploration, equipment, skills, the merchant), then the crucible, the
// achievements and the options, opened as the game opens them. Each is measured once it has come to
// rest, for 2 idle seconds per way of drawing with the window's part copy and as long without it
// (the path of other drivers and of Windows), and the stretch of road ends at the third step of
// chapter 1, so that the whole benchmark stays near four minutes. PLAYCOST_PART=a or =b runs only
// that part; PLAYCOST_PART=c, left out otherwise, takes 30 pictures a second for 3 s of each screen
// at rest on both paths, in English and in Polish, reports the pictures that change where nothing
// moves and pixels that blink, and writes a few of them (into PLAYCOST_SHOTS) to be looked at.

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Bench/WindowMeasure.h"
#include "Renderer/GLHeaders.h"

#include <GLFW/glfw3.h>

#include "Events/GameEvents.h"
#include "GUI/MainScene.h"
#include "GUI/Widgets/AchievementPopupWidget.h"
#include "GUI/Widgets/AchievementListWidget.h"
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

const double kIdleSeconds = 2.0;

struct SScreen
{
    const char* name;
    std::function<CWidget*(CMainScene*)> widget;
    // What the screen must show before it counts as standing (the fight: the player's turn).
    std::function<bool(CGameManager*)> ready = [](CGameManager*) { return true; };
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
     PlayersTurn},
    {"dialogue line", [](CMainScene* scene) -> CWidget* { return scene->GetDialogueWidget(); }},
    {"exploration, tutorial", [](CMainScene* scene) -> CWidget* { return scene->GetExplorationWidget(); },
     ChoosingWhereToGo},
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
    // Its list, turned by the wheel once the screen is measured at rest; null for none.
    std::function<ui::ListView*(CMainScene*)> list = nullptr;
};

const SOpenedScreen kOpenedScreens[] = {
    {"crucible", [](CMainScene* scene) -> CWidget* { return scene->GetCrucibleWidget(); },
     [](CGameManager* manager) {
         const CShowCrucibleEvent show;
         manager->DispatchEvent(&show);
     }},
    {"achievements", [](CMainScene* scene) -> CWidget* { return scene->GetAchievementsWidget(); },
     [](CGameManager* manager) { manager->GetGuiMainScene()->GetAchievementsWidget()->Show(); },
     [](CMainScene* scene) { return scene->GetAchievementsWidget()->GetListWidget()->GetListView(); }},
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

// The ways a changed frame may be drawn, measured side by side: the first is the game's own.
struct SDrawing
{
    const char* name;
    Director::PartDrawing how;
};
const SDrawing kAllDrawings[] = {
    {"in parts", Director::PartDrawing::PARTS},
    {"one box", Director::PartDrawing::ONE_BOX},
    {"one box, visited", Director::PartDrawing::ONE_BOX_VISITED},
    {"whole", Director::PartDrawing::WHOLE},
};

// PLAYCOST_DRAWING=all measures every way; by default the game's own and whole frames.
std::vector<SDrawing> Drawings()
{
    const char* which = std::getenv("PLAYCOST_DRAWING");
    if (which != nullptr && std::string(which) == "all")
        return std::vector<SDrawing>(std::begin(kAllDrawings), std::end(kAllDrawings));
    return {kAllDrawings[0], kAllDrawings[std::size(kAllDrawings) - 1]};
}

// One path's figures for each way of drawing: the idle figures, and of the frames drawn, those
// for ambient motion alone with what each cost, and those for a change marked (a screen at rest
// should have none); the looks at ambient motion that found it showing.
struct SWay
{
    SIdle idle;
    unsigned int ambient = 0;
    double ambientSeconds = 0.0;
    unsigned int seen = 0;
};

struct SPath
{
    std::vector<SWay> ways;
    unsigned int seen = 0;
    unsigned int marked = 0;
};

SPath MeasurePath(const std::vector<SDrawing>& drawings)
{
    Director* director = Director::getInstance();
    SPath path;
    for (const SDrawing& drawing : drawings)
    {
        director->setPartDrawing(drawing.how);
        // The frame that the switch forces is not the screen's own.
        RunFrame();
        const unsigned int ambientBefore = director->getAmbientDrawnFrames();
        const double secondsBefore = director->getAmbientDrawnSeconds();
        const unsigned int seenBefore = director->getAmbientSeenLooks();
        SWay way;
        way.idle = MeasureIdle(kIdleSeconds);
        way.ambient = director->getAmbientDrawnFrames() - ambientBefore;
        way.ambientSeconds = director->getAmbientDrawnSeconds() - secondsBefore;
        way.seen = director->getAmbientSeenLooks() - seenBefore;
        path.seen += way.seen;
        path.marked += way.idle.drawn - way.ambient;
        path.ways.push_back(way);
    }
    director->setPartDrawing(Director::PartDrawing::PARTS);
    return path;
}

std::string PathLine(const char* path, const SPath& figures, const std::vector<SDrawing>& drawings)
{
    std::string line = std::string("      ") + path + ":";
    for (size_t i = 0; i < drawings.size(); ++i)
    {
        const SWay& way = figures.ways[i];
        char column[200];
        std::snprintf(column, sizeof column, "%s %s %5.1f %% (%2u of %4u drawn, %5.2f windows, %5.1f ms each)",
                      i == 0 ? "" : ";", drawings[i].name, way.idle.cpuShare * 100.0, way.idle.drawn, way.idle.frames,
                      way.idle.windowsDrawn, way.ambient > 0 ? way.ambientSeconds * 1000.0 / way.ambient : 0.0);
        line += column;
    }
    return line + "\n";
}

// The screen at rest, measured on both paths and each way of drawing: lines for the report. The
// screen is ambient when ambient motion showed on it (drawn or waiting to be), still otherwise, and
// its goal is its kind's; a change drawn while nobody touches anything is named.
std::string MeasureScreen(const std::string& name)
{
    Director* director = Director::getInstance();
    director->setDrawingFrames(true);
    const bool settled = Settle();
    const std::vector<SDrawing> drawings = Drawings();
    const SPath partCopy = MeasurePath(drawings);
    SPath noPartCopy;
    const bool bothPaths = HidePartCopy(true);
    if (bothPaths)
    {
        noPartCopy = MeasurePath(drawings);
        HidePartCopy(false);
    }
    // The bot plays on without the window's frames: they would show nobody anything.
    director->setDrawingFrames(false);
    const bool ambient = partCopy.seen + noPartCopy.seen > 0;
    const bool marked = partCopy.marked + noPartCopy.marked > 0;
    const double goal = ambient || marked ? 5.0 : 1.0;
    const double own = partCopy.ways[0].idle.cpuShare * 100.0;
    const double ownWithout = bothPaths ? noPartCopy.ways[0].idle.cpuShare * 100.0 : 0.0;
    char head[320];
    std::snprintf(head, sizeof head, "  %-26s %s: %5.1f %% with the part copy, %5.1f %% without (goal: under %.0f %%)%s%s%s\n",
                  name.c_str(), marked ? "changing" : ambient ? "ambient" : "still", own, ownWithout, goal,
                  own < goal && ownWithout < goal ? "" : " MISSED",
                  marked ? " (frames drawn for a change marked while nobody touched anything)" : "",
                  settled ? "" : " (never at rest)");
    std::string lines = head + PathLine("part copy   ", partCopy, drawings);
    lines += bothPaths ? PathLine("no part copy", noPartCopy, drawings) : "      (the window has no part copy)\n";
    return lines;
}

// What a wheel step over the list costs, on both paths: the CPU of the whole process from the
// step until the list stands again, less what the screen's ambient motion costs meanwhile.
std::string MeasureWheel(ui::ListView* list)
{
    const int kSteps = 12;
    Director* director = Director::getInstance();
    director->setDrawingFrames(true);
    GLView* view = director->getOpenGLView();
    const Vec2 middle = list->convertToWorldSpace(Vec2(list->getContentSize().width / 2.0f, list->getContentSize().height / 2.0f));
    const float frameY = director->getWinSize().height - middle.y;
    std::string lines;
    for (const bool hidden : {false, true})
    {
        if (hidden && !HidePartCopy(true))
            break;
        Settle();
        const double ambientShare = MeasureIdle(1.0).cpuShare;
        double cpu = 0.0;
        double wall = 0.0;
        int moved = 0;
        for (int step = 0; step < kSteps; ++step)
        {
            const float before = list->getInnerContainerPosition().y;
            const Clock::time_point start = Clock::now();
            const double cpuBefore = CpuSeconds();
            // Down the list for the first half, back up for the rest.
            view->handleMouseScroll(middle.x, frameY, 0.0f, step < kSteps / 2 ? 1.0f : -1.0f);
            // Until the list has stood for a fifth of a second.
            float last = before;
            Clock::time_point lastMove = Clock::now();
            RunUntil(3.0, [&] {
                const float now = list->getInnerContainerPosition().y;
                if (now != last)
                    lastMove = Clock::now();
                last = now;
                return Seconds(Clock::now() - lastMove) >= 0.2;
            });
            wall += Seconds(Clock::now() - start);
            cpu += CpuSeconds() - cpuBefore - ambientShare * Seconds(Clock::now() - start);
            moved += list->getInnerContainerPosition().y != before ? 1 : 0;
        }
        char line[200];
        std::snprintf(line, sizeof line,
                      "      wheel over its list of %zu: %6.1f ms of CPU a step %s (%d of %d steps moved it, each for %.2f s; goal: under 40 ms)\n",
                      list->getItems().size(), cpu * 1000.0 / kSteps, hidden ? "without the part copy" : "with the part copy   ",
                      moved, kSteps, wall / kSteps - 0.2);
        lines += line;
    }
    HidePartCopy(false);
    director->setDrawingFrames(false);
    return lines;
}

// The bot plays the tutorial in the window; each screen is handed to `atRest` (which gives back
// lines for the report) the first time it stands; the lines, in order.
std::vector<std::string> WalkScreens(const std::string& programFolder, const std::string& settings,
                                     std::string (*atRest)(const std::string&), std::string& failure)
{
    const std::string file = "/tmp/galdmere-bench-screens-" + std::to_string(getpid());
    SBotOptions options;
    options.programFolder = programFolder;
    options.settings = settings;
    options.untilChapter = 1;
    options.untilStep = 0;
    const SBotResult result = CPlayBot::PlayInChild(options, [file, atRest](CPlayBot& bot) {
        Director::getInstance()->setDrawingFrames(false);
        CGameHarness* harness = &bot.GetHarness();
        auto standing = std::make_shared<std::vector<int>>(std::size(kMetScreens), 0);
        auto openedDone = std::make_shared<bool>(false);
        bot.SetFrameHook([harness, standing, openedDone, file, atRest]() {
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
                out << atRest(kMetScreens[i].name);
            }
            // Where the tutorial ends (the first place of chapter 1, no screen open yet, only the
            // bottom bar's ambient motion): the screens no road opens.
            if (*openedDone || manager->GetPlot()->GetChapter() < 1)
                return;
            *openedDone = true;
            out << atRest("chapter 1, nothing open");
            for (const SOpenedScreen& screen : kOpenedScreens)
            {
                CWidget* widget = screen.widget(scene);
                screen.open(manager);
                RunUntil(3.0, [widget] { return widget->GetState() == CWidget::STATE_SHOWN; });
                out << atRest(widget->GetState() == CWidget::STATE_SHOWN ? screen.name
                                                                          : std::string(screen.name) + " (not shown)");
                if (atRest == MeasureScreen && screen.list != nullptr && widget->GetState() == CWidget::STATE_SHOWN)
                    out << MeasureWheel(screen.list(scene));
                widget->Hide();
                RunUntil(3.0, [widget] { return widget->GetState() == CWidget::STATE_HIDDEN; });
            }
        });
    });
    std::vector<std::string> lines;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line))
        lines.push_back(line);
    std::remove(file.c_str());
    if (!result.Succeeded("ordinary"))
        failure = result.cause;
    return lines;
}

// (a): each screen at rest, measured.
void MeasureScreens(const std::string& programFolder)
{
    std::string failure;
    const std::vector<std::string> lines = WalkScreens(programFolder, std::string(), MeasureScreen, failure);
    std::printf("(a) CPU of the whole process per second of wall time, each screen at rest for %.1f s per way of "
                "drawing a changed frame, with the window's part copy and without it (changes drawn into the "
                "window's kept picture, copied whole and swapped, as on drivers without one and on Windows); "
                "1920 x 1080 window, no sound\n",
                kIdleSeconds);
    for (const std::string& line : lines)
        std::printf("%s\n", line.c_str());
    if (!failure.empty())
        std::printf("  the tutorial's road did not end: %s\n", failure.c_str());
}

// (c): pictures of each screen at rest, as the window shows them.
const double kShotSeconds = 3.0;
const double kShotInterval = 1.0 / 30.0;
// A pixel that changes by more than this many levels between two pictures in a row jumps; one that
// jumps and comes back within a few pictures blinks.
const int kJumpLevels = 48;
const int kBlinkPictures = 4;

std::string ShotsFolder()
{
    const char* folder = std::getenv("PLAYCOST_SHOTS");
    return folder != nullptr ? std::string(folder) : "/tmp/galdmere-shots-" + std::to_string(getpid());
}

std::string g_language = "en";

// What the window shows: the frame last swapped in. Mesa's X11 swap copies the back buffer and
// keeps it, so the back buffer holds that frame until the next one is shown.
std::vector<Color4B> ReadShown(int& wide, int& high)
{
    auto* view = dynamic_cast<GLViewImpl*>(Director::getInstance()->getOpenGLView());
    wide = 0;
    high = 0;
    if (view == nullptr)
        return {};
    glfwGetFramebufferSize(view->getWindow(), &wide, &high);
    std::vector<Color4B> pixels(static_cast<size_t>(wide) * static_cast<size_t>(high));
    glFinish();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, wide, high, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

void WriteShot(const std::vector<Color4B>& pixels, int wide, int high, const std::string& path)
{
    // Rows from the top, as images keep them.
    std::vector<Color4B> rows(pixels.size());
    for (int y = 0; y < high; ++y)
        std::copy(pixels.begin() + static_cast<std::ptrdiff_t>(y) * wide,
                  pixels.begin() + static_cast<std::ptrdiff_t>(y + 1) * wide,
                  rows.begin() + static_cast<std::ptrdiff_t>(high - 1 - y) * wide);
    Image image;
    if (image.initWithRawData(reinterpret_cast<const unsigned char*>(rows.data()), wide, high))
        image.saveToFile(path, true);
}

int Difference(const Color4B& a, const Color4B& b)
{
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// One path: pictures at 30 a second for 3 s; the pictures that changed, where, by how much at
// most, and the pixels that blink (jump and come back), with a few pictures written to look at.
std::string ShootPath(const std::string& screen, const char* path)
{
    std::string base = ShotsFolder() + "/" + g_language + "-";
    for (char c : screen + "-" + path)
        base += std::isalnum(static_cast<unsigned char>(c)) ? c : '-';
    Director* director = Director::getInstance();
    const unsigned int ambientBefore = director->getAmbientDrawnFrames();
    const unsigned int drawnBefore = director->getDrawnFrames();
    std::vector<std::vector<Color4B>> recent;
    int wide = 0;
    int high = 0;
    int shots = 0;
    int changed = 0;
    int largestJump = 0;
    long long blinking = 0;
    Rect changedArea;
    int written = 0;
    const Clock::time_point start = Clock::now();
    Clock::time_point next = start;
    int frames = 0;
    unsigned int drawnAtLastShot = director->getDrawnFrames();
    while (Seconds(Clock::now() - start) < kShotSeconds)
    {
        RunFrame();
        ++frames;
        // At rest the loop sleeps between frames, and the window keeps its picture meanwhile: a
        // picture is read at most 30 times a second, and after every frame drawn.
        if (Clock::now() < next && director->getDrawnFrames() == drawnAtLastShot)
            continue;
        drawnAtLastShot = director->getDrawnFrames();
        next = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kShotInterval));
        std::vector<Color4B> shot = ReadShown(wide, high);
        ++shots;
        if (recent.empty())
            WriteShot(shot, wide, high, base + "-first.png");
        else
        {
            const std::vector<Color4B>& last = recent.back();
            int left = wide, right = -1, bottom = high, top = -1;
            int jump = 0;
            for (int y = 0; y < high; ++y)
                for (int x = 0; x < wide; ++x)
                {
                    const size_t at = static_cast<size_t>(y) * wide + x;
                    const int difference = Difference(shot[at], last[at]);
                    if (difference <= 2)
                        continue;
                    left = std::min(left, x);
                    right = std::max(right, x);
                    bottom = std::min(bottom, y);
                    top = std::max(top, y);
                    jump = std::max(jump, difference);
                    // Back to what it was a few pictures ago, after a jump since.
                    if (difference > kJumpLevels)
                        for (size_t k = 0; k + 1 < recent.size(); ++k)
                            if (Difference(shot[at], recent[k][at]) <= 2)
                            {
                                ++blinking;
                                break;
                            }
                }
            if (right >= 0)
            {
                ++changed;
                largestJump = std::max(largestJump, jump);
                const Rect area(static_cast<float>(left), static_cast<float>(bottom), static_cast<float>(right - left + 1),
                                static_cast<float>(top - bottom + 1));
                changedArea = changedArea.size.width > 0.0f ? changedArea.unionWithRect(area) : area;
                if (written < 3)
                    WriteShot(shot, wide, high, base + "-changed-" + std::to_string(++written) + ".png");
            }
        }
        recent.push_back(std::move(shot));
        if (recent.size() > static_cast<size_t>(kBlinkPictures))
            recent.erase(recent.begin());
    }
    const unsigned int ambient = director->getAmbientDrawnFrames() - ambientBefore;
    const unsigned int marked = director->getDrawnFrames() - drawnBefore - ambient;
    char line[400];
    std::snprintf(line, sizeof line,
                  "      %s: %d frames run, %d pictures read, %d changed (%u frames drawn for ambient motion, %u for a "
                  "change marked)%s; largest jump %d levels; %lld blinking pixels%s\n",
                  path, frames, shots, changed, ambient, marked,
                  changed > 0 ? (" in x " + std::to_string(static_cast<int>(changedArea.getMinX())) + " to " +
                                 std::to_string(static_cast<int>(changedArea.getMaxX())) + ", y " +
                                 std::to_string(static_cast<int>(changedArea.getMinY())) + " to " +
                                 std::to_string(static_cast<int>(changedArea.getMaxY())))
                                    .c_str()
                              : "",
                  largestJump, blinking,
                  (changed > 0 && ambient == 0) || blinking > 0 ? "  <- changes where nothing moves" : "");
    return line;
}

std::string ShootScreen(const std::string& name)
{
    Director* director = Director::getInstance();
    director->setDrawingFrames(true);
    Settle();
    std::string lines = "  " + name + "\n" + ShootPath(name, "part copy");
    if (HidePartCopy(true))
    {
        RunFrame();
        lines += ShootPath(name, "no part copy");
        HidePartCopy(false);
    }
    director->setDrawingFrames(false);
    return lines;
}

void ShootScreens(const std::string& programFolder)
{
    const std::string folder = ShotsFolder();
    std::filesystem::create_directories(folder);
    std::printf("(c) pictures of each screen at rest as the window shows them, %.0f a second for %.0f s on each path; "
                "a few written to %s\n",
                1.0 / kShotInterval, kShotSeconds, folder.c_str());
    for (const char* language : {"en", "pl"})
    {
        g_language = language;
        std::string failure;
        const std::vector<std::string> lines = WalkScreens(
            programFolder, g_language == "pl" ? "Language = \"POL\"" : std::string(), ShootScreen, failure);
        std::printf(" %s:\n", g_language == "pl" ? "Polish" : "English");
        for (const std::string& line : lines)
            std::printf("%s\n", line.c_str());
        if (!failure.empty())
            std::printf("  the tutorial's road did not end: %s\n", failure.c_str());
    }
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
    if (part != nullptr && std::string(part) == "c")
        ShootScreens(programFolder);
    if (part == nullptr || std::string(part) == "b")
    {
        MeasureRoad(programFolder, "in the window at full speed");
        MeasureRoad("", "headless");
    }
    std::printf("BenchPlayCost ran %.0f s\n", Seconds(Clock::now() - start));
    return 0;
}
