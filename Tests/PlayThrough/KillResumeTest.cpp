// Every moment a player may quit: the bot plays the ordinary road, and at moments spread over it
// (a scene, a fight, a lesson or a popup under way, in turn) the game's writable folder is kept as
// it stands, as a crash or a closed window would leave it: no exit save is written. Each kept
// folder is then started as a new game, resumed from the main menu like a player would and played
// on: every resume must reach the ending with the quests the unbroken road completed, and the
// screen inspector must find nothing on the way. At the first rest after the resume the screen must
// show what the unbroken road showed when that save was written (the hero's pools and the effects
// he carries, the header, the backdrop, the hero's figure, the bottom bar's buttons, the places offered), and no notice may be told that did
// not happen: each quest's completion is told once on a road, the part before the kill counted. The
// moments are split between the two languages, so that each resumed road is played once.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "GUI/MainScene.h"
#include "GUI/Widgets/BottomPanelWidget.h"
#include "GUI/Widgets/CharacterSlot.h"
#include "GUI/Widgets/ExplorationLogWidget.h"
#include "GUI/Widgets/ExplorationWidget.h"
#include "GUI/Widgets/AchievementPopupWidget.h"
#include "GUI/Widgets/DialogueWidget.h"
#include "GUI/Widgets/MainMenuWidget.h"
#include "GUI/Widgets/QuestPopupWidget.h"
#include "GUI/Widgets/TextBubbleWidget.h"
#include "GUI/Widgets/Outcome/ItemOutcomeResultWidget.h"
#include "GUI/Widgets/Outcome/PlaceOutcomeResultWidget.h"
#include "GUI/Widgets/Outcome/SkillOutcomeResultWidget.h"
#include "GUI/Widgets/TextPopupWidget.h"
#include "Game/EffectInstance.h"
#include "Game/Encounter/Encounter.h"
#include "Game/GameManager.h"
#include "Game/Player/Player.h"
#include "Game/Plot/Plot.h"
#include "Localization/LocalizationSystem.h"
#include "Support/PlayBot.h"
#include "Support/Sanitized.h"

namespace
{

namespace fs = std::filesystem;

// What is under way at a moment to quit, by what the screen shows.
struct SMoment
{
    const char* kind;
    std::function<bool(CGameHarness&)> underWay;
};

bool Visible(CWidget* widget)
{
    return widget != nullptr && widget->IsVisible();
}

const std::vector<SMoment>& Moments()
{
    static const std::vector<SMoment> moments = {
        {"scene", [](CGameHarness& game) { return Visible(game.GetMainScene()->GetDialogueWidget()); }},
        {"fight", [](CGameHarness& game) { return game.GetGameManager()->GetEncounter()->IsActive(); }},
        {"lesson", [](CGameHarness& game) { return Visible(game.GetMainScene()->GetTextBubbleWidget()); }},
        {"popup",
         [](CGameHarness& game) {
             CMainScene* scene = game.GetMainScene();
             return Visible(scene->GetQuestPopupWidget()) || Visible(scene->GetAchievementPopupWidget()) ||
                    Visible(scene->GetTextPopupWidget()) || Visible(scene->GetItemOutcomeResultWidget()) ||
                    Visible(scene->GetPlaceOutcomeResultWidget()) || Visible(scene->GetSkillOutcomeResultWidget());
         }},
    };
    return moments;
}

// What the screen shows at rest that a resume must bring back, one line each, with the effects the
// hero carries into his next fight; the first line is where the story stands, which tells a resume
// that replayed a chapter's opening.
std::string ShownAtRest(CGameHarness& game)
{
    CGameManager* manager = game.GetGameManager();
    CMainScene* scene = game.GetMainScene();
    CPlayer* player = manager->GetPlayer();
    std::ostringstream shown;
    shown << "at " << manager->GetPlot()->GetChapter() << "." << manager->GetPlot()->GetStep() << "\n";
    shown << "pools " << player->GetFortitude() << "/" << player->GetDefense() << "/" << player->GetWillpower()
          << "\n";
    CExplorationWidget* exploration = scene->GetExplorationWidget();
    const cocos2d::ui::Text* header = exploration && exploration->GetHeader() ? exploration->GetHeader()->GetText()
                                                                              : nullptr;
    shown << "header " << (header ? header->getString() : std::string()) << "\n";
    shown << "backdrop " << scene->GetBackgroundName() << "\n";
    shown << "figure " << (scene->GetPlayerSlot() ? scene->GetPlayerSlot()->GetCharacterNode() : std::string())
          << "\n";
    shown << "buttons";
    const char* const names[] = {"Gear", "Skills", "Deeds", "Bag"};
    CBottomPanelWidget* panel = scene->GetBottomPanelWidget();
    for (int button = 0; panel && button < CBottomPanelWidget::RIGHT_BUTTON_COUNT; ++button)
    {
        cocos2d::Node* container = panel->GetContainer(static_cast<CBottomPanelWidget::ERightButton>(button));
        if (container && container->isVisible())
            shown << " " << names[button];
    }
    std::set<std::string> effects;
    for (CEffectInstance* effect : player->GetEffects())
        if (effect != nullptr)
            effects.insert(effect->GetName() + "x" + std::to_string(effect->GetStacks()));
    shown << "\neffects";
    for (const std::string& effect : effects)
        shown << " " << effect;
    shown << "\nplaces";
    for (CPlace* place : player->GetNextLocations())
        shown << " " << (place ? place->GetName() : std::string("-"));
    shown << "\n";
    return shown.str();
}

// The completions a road has told, by the quest's shown name, in order; each popup once however
// many frames it stands.
struct SToldCompletions
{
    std::vector<std::string> told;
    bool standing = false;

    // True when a completion is told on this frame.
    bool Watch(CGameHarness& game)
    {
        CQuestPopupWidget* popup = game.GetMainScene()->GetQuestPopupWidget();
        const bool shown = Visible(popup) && popup->GetHeader() &&
                           popup->GetHeader()->getString() == CLocalizationSystem::GetInstance()->Get("QUEST_COMPLETE");
        const bool fresh = shown && !standing && popup->GetName();
        if (fresh)
            told.push_back(popup->GetName()->getString());
        standing = shown;
        return fresh;
    }
};

// Whether the game wrote its progress since the last call: the save is taken at rest, so what the
// screen shows then is what the save holds.
bool ProgressWritten(CGameHarness& game, fs::file_time_type& last)
{
    std::error_code error;
    const fs::file_time_type written = fs::last_write_time(fs::path(game.GetWritableFolder()) / "Progress.sav", error);
    if (error || written == last)
        return false;
    last = written;
    return true;
}

std::string TextOf(const fs::path& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The lines of a told list that are there twice, or are in `before` too.
std::string ToldTwice(const std::vector<std::string>& told, const std::vector<std::string>& before)
{
    std::set<std::string> seen(before.begin(), before.end());
    std::string twice;
    for (const std::string& name : told)
        if (!seen.insert(name).second)
            twice += " \"" + name + "\"";
    return twice;
}

std::vector<std::string> SplitAt(const std::string& text, const std::string& separator)
{
    std::vector<std::string> parts;
    for (size_t start = 0; start < text.size();)
    {
        size_t end = text.find(separator, start);
        if (end == std::string::npos)
            end = text.size();
        if (end > start)
            parts.push_back(text.substr(start, end - start) + "\n");
        start = end + separator.size();
    }
    return parts;
}

std::vector<std::string> LinesOf(const std::string& path)
{
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::string WithoutLines(const std::string& shown, const std::string& prefix)
{
    std::string kept;
    for (const std::string& line : SplitAt(shown, "\n"))
        if (line.rfind(prefix, 0) != 0)
            kept += line;
    return kept;
}

// What the first rest after resuming the kept folder showed against the unbroken road's rest at
// the save it resumed; empty when they agree. A resume that played a chapter's opening again (its
// start stood further than the progress) rests first where the road rested after that opening,
// with places drawn afresh.
std::string CompareFirstRest(const std::string& killed, const std::vector<std::string>& rests)
{
    const std::string resumed = TextOf(killed + ".resumed-rest.txt");
    const std::string saved = TextOf(killed + ".rest.txt");
    if (resumed.empty())
        return "the resume never came to rest\n";
    const std::string at = resumed.substr(0, resumed.find('\n'));
    if (!saved.empty() && saved.rfind(at + "\n", 0) == 0)
        return resumed == saved ? std::string() : "at the first rest the resume showed\n" + resumed +
                                                      "where the unbroken road showed\n" + saved;
    auto from = std::find(rests.begin(), rests.end(), saved);
    for (auto rest = from == rests.end() ? rests.begin() : from + 1; rest != rests.end(); ++rest)
        if (rest->rfind(at + "\n", 0) == 0)
            return WithoutLines(resumed, "places") == WithoutLines(*rest, "places")
                       ? std::string()
                       : "at the first rest the resume showed\n" + resumed + "where the unbroken road showed\n" + *rest;
    return "the resume first rested " + at + ", where the unbroken road did not rest after its save\n" + resumed;
}

// The story's steps between two kills: the road has some 150, so each language's road is broken
// about a dozen times, each chapter at least once.
const int KILL_SPACING = 12;

// The story completes this quest only at the seventh place of chapter 3's first step, which a road
// that sells its valuables sooner never reaches: whether it is done is the road's luck, not the
// resume's.
const std::set<std::string> QUESTS_OF_LUCK = {"QuestExploreForCoin"};

std::string Quests(const std::vector<std::string>& quests)
{
    std::string text;
    for (const std::string& quest : quests)
        if (QUESTS_OF_LUCK.count(quest) == 0)
            text += " " + quest;
    return text;
}

class KillResumeRoadsTest : public ::testing::TestWithParam<bool>
{
};

TEST_P(KillResumeRoadsTest, EveryResumeReachesTheEndingWithTheSameQuests)
{
#ifdef GALDMERE_SANITIZED
    GTEST_SKIP() << "whole roads are too slow under the sanitizers";
#endif
    const bool polish = GetParam();
    const fs::path kept = fs::current_path() / "KillResumeTest" / (polish ? "pl" : "en");
    fs::remove_all(kept);
    fs::create_directories(kept);
    SBotOptions options;
    options.frameLimit = 1500000;
    if (polish)
        options.settings = "Language = \"POL\"";

    // The unbroken road, kept at each moment; what each kill stood in is written down as it is
    // taken, since the road's child process keeps nothing else.
    const fs::path list = kept / "moments.txt";
    const SBotResult road = CPlayBot::PlayInChild(options, [&kept, &list, polish](CPlayBot& bot) {
        CGameHarness* game = &bot.GetHarness();
        struct SWatch
        {
            long long frame = 0;
            int kills = 0;
            int chapter = -1;
            int step = -1;
            int steps = 0;
            int next = 0;
            fs::file_time_type written;
            std::string savedRest;
            std::vector<std::string> toldAtSave;
            SToldCompletions told;
        };
        auto watch = std::make_shared<SWatch>();
        // The Polish road's moments fall between the English ones.
        watch->next = polish ? KILL_SPACING / 2 : 1;
        bot.SetFrameHook([game, watch, kept, list]() {
            ++watch->frame;
            CPlot* plot = game->GetGameManager()->GetPlot();
            if (plot->GetChapter() != watch->chapter || plot->GetStep() != watch->step)
            {
                watch->chapter = plot->GetChapter();
                watch->step = plot->GetStep();
                ++watch->steps;
            }
            if (watch->told.Watch(*game))
                std::ofstream(list.parent_path() / "told.txt", std::ios::app) << watch->told.told.back() << "\n";
            if (game->GetGameManager()->IsAtRest() && ProgressWritten(*game, watch->written))
            {
                watch->savedRest = ShownAtRest(*game);
                watch->toldAtSave = watch->told.told;
                std::ofstream(list.parent_path() / "rests.txt", std::ios::app) << watch->savedRest << "\n";
            }
            const SMoment& wanted = Moments()[static_cast<size_t>(watch->kills) % Moments().size()];
            if (watch->steps < watch->next || !wanted.underWay(*game))
                return;
            const fs::path folder = kept / ("kill-" + std::to_string(watch->kills));
            fs::create_directories(folder);
            for (const fs::directory_entry& entry : fs::directory_iterator(game->GetWritableFolder()))
                if (entry.is_regular_file())
                    fs::copy_file(entry.path(), folder / entry.path().filename(), fs::copy_options::overwrite_existing);
            std::ofstream(folder.string() + ".rest.txt") << watch->savedRest;
            std::ofstream toldFile(folder.string() + ".told.txt");
            for (const std::string& name : watch->toldAtSave)
                toldFile << name << "\n";
            std::ofstream(list, std::ios::app) << folder.filename().string() << " frame " << watch->frame << " at "
                                               << watch->chapter << "." << watch->step << " mid-" << wanted.kind
                                               << "\n";
            ++watch->kills;
            watch->next = watch->steps + KILL_SPACING;
        });
    });
    ASSERT_TRUE(road.Succeeded("ordinary")) << road.Summary();
    ASSERT_TRUE(road.findings.empty()) << road.Summary();

    std::vector<std::string> moments;
    std::ifstream in(list);
    for (std::string line; std::getline(in, line);)
        moments.push_back(line);
    // Each kind of moment, more than once.
    ASSERT_GE(moments.size(), 2 * Moments().size()) << "the road was broken at too few moments";

    const std::vector<std::string> rests = SplitAt(TextOf(kept / "rests.txt"), "\n\n");
    const std::vector<std::string> toldOnRoad = LinesOf((kept / "told.txt").string());
    EXPECT_EQ(ToldTwice(toldOnRoad, {}), "") << "completions the unbroken road told twice";

    std::string failed;
    int failures = 0;
    for (size_t kill = 0; kill < moments.size(); ++kill)
    {
        SBotOptions resume = options;
        resume.resumeFolder = (kept / ("kill-" + std::to_string(kill))).string();
        const std::string killed = resume.resumeFolder;
        const SBotResult result = CPlayBot::PlayInChild(resume, [killed](CPlayBot& bot) {
            CGameHarness* game = &bot.GetHarness();
            struct SWatch
            {
                bool menuSeen = false;
                bool restSeen = false;
                SToldCompletions told;
            };
            auto watch = std::make_shared<SWatch>();
            bot.SetFrameHook([game, watch, killed]() {
                if (watch->told.Watch(*game))
                    std::ofstream(killed + ".resumed-told.txt", std::ios::app) << watch->told.told.back() << "\n";
                watch->menuSeen = watch->menuSeen || Visible(game->GetMainScene()->GetMainMenuWidget());
                if (watch->menuSeen && !watch->restSeen && game->GetGameManager()->IsAtRest())
                {
                    watch->restSeen = true;
                    std::ofstream(killed + ".resumed-rest.txt") << ShownAtRest(*game);
                }
            });
        });
        std::string fault;
        const std::string shown = CompareFirstRest(killed, rests);
        const std::string twice = ToldTwice(LinesOf(killed + ".resumed-told.txt"), LinesOf(killed + ".told.txt"));
        if (!result.Succeeded("ordinary"))
            fault = result.Summary();
        else if (!result.findings.empty())
            fault = result.Summary();
        else if (Quests(result.questsCompleted) != Quests(road.questsCompleted))
            fault = "quests completed:" + Quests(result.questsCompleted) + "\n  the unbroken road:" +
                    Quests(road.questsCompleted) + "\n";
        else if (!shown.empty())
            fault = shown;
        else if (!twice.empty())
            fault = "completions told again after the resume:" + twice + "\n";
        std::printf("%s: %s (quests completed: %zu of %d)\n", moments[kill].c_str(),
                    fault.empty() ? "resumed to the ending" : "FAILED", result.questsCompleted.size(),
                    result.questsTotal);
        std::fflush(stdout);
        if (!fault.empty())
        {
            ++failures;
            failed += moments[kill] + ":\n" + fault + "\n";
        }
    }
    std::printf("%d of %zu moments failed to resume\n", failures, moments.size());
    EXPECT_EQ(failed, "");
}

INSTANTIATE_TEST_SUITE_P(Languages, KillResumeRoadsTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Polish" : "English"; });

} // namespace
