// Every moment a player may quit: the bot plays the ordinary road, and at moments spread over it
// (a scene, a fight, a lesson or a popup under way, in turn) the game's writable folder is kept as
// it stands, as a crash or a closed window would leave it: no exit save is written. Each kept
// folder is then started as a new game, resumed from the main menu like a player would and played
// on: every resume must reach the ending with the quests the unbroken road completed, and the
// screen inspector must find nothing on the way. The moments are split between the two languages,
// so that each resumed road is played once.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "GUI/MainScene.h"
#include "GUI/Widgets/AchievementPopupWidget.h"
#include "GUI/Widgets/DialogueWidget.h"
#include "GUI/Widgets/QuestPopupWidget.h"
#include "GUI/Widgets/TextBubbleWidget.h"
#include "GUI/Widgets/Outcome/ItemOutcomeResultWidget.h"
#include "GUI/Widgets/Outcome/PlaceOutcomeResultWidget.h"
#include "GUI/Widgets/Outcome/SkillOutcomeResultWidget.h"
#include "GUI/Widgets/TextPopupWidget.h"
#include "Game/Encounter/Encounter.h"
#include "Game/GameManager.h"
#include "Game/Plot/Plot.h"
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
            const SMoment& wanted = Moments()[static_cast<size_t>(watch->kills) % Moments().size()];
            if (watch->steps < watch->next || !wanted.underWay(*game))
                return;
            const fs::path folder = kept / ("kill-" + std::to_string(watch->kills));
            fs::create_directories(folder);
            for (const fs::directory_entry& entry : fs::directory_iterator(game->GetWritableFolder()))
                if (entry.is_regular_file())
                    fs::copy_file(entry.path(), folder / entry.path().filename(), fs::copy_options::overwrite_existing);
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

    std::string failed;
    int failures = 0;
    for (size_t kill = 0; kill < moments.size(); ++kill)
    {
        SBotOptions resume = options;
        resume.resumeFolder = (kept / ("kill-" + std::to_string(kill))).string();
        const SBotResult result = CPlayBot::PlayInChild(resume);
        std::string fault;
        if (!result.Succeeded("ordinary"))
            fault = result.Summary();
        else if (!result.findings.empty())
            fault = result.Summary();
        else if (Quests(result.questsCompleted) != Quests(road.questsCompleted))
            fault = "quests completed:" + Quests(result.questsCompleted) + "\n  the unbroken road:" +
                    Quests(road.questsCompleted) + "\n";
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
