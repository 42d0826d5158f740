// The chapters' checkpoints as a player meets them: the ordinary road is played to its ending while
// every save the game writes is checked as start-up checks it and each chapter's checkpoint
// ("LastChapter") is kept, and the alternate road's saves are checked the same way; then each checkpoint of chapters 1 to 7, alone in the folder as when
// "Progress" is lost, is resumed from the main menu and played by the bot to the chapter's next step.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "AlternateSeeds.h"
#include "Game/GameManager.h"
#include "SaveData/SaveDataManager.h"
#include "Support/PlayBot.h"
#include "Support/Sanitized.h"

namespace
{

namespace fs = std::filesystem;

fs::path CheckpointFolder()
{
    return fs::current_path() / "CheckpointRoadsTest";
}

// The chapter a save's story stands at, -1 when it holds none.
int ChapterOf(const CSaveData& tree)
{
    const ISaveDataElement* plot = tree.FindElement("Plot");
    if (plot == nullptr || plot->GetType() != SAVE_DATA_TYPE_CHUNK)
        return -1;
    const CSaveData* chunk = static_cast<const CSaveDataElement<CSaveData*>*>(plot)->GetValue();
    const ISaveDataElement* chapter = chunk != nullptr ? chunk->FindElement("Chapter") : nullptr;
    if (chapter == nullptr || chapter->GetType() != SAVE_DATA_TYPE_INT)
        return -1;
    return static_cast<const CSaveDataElement<int>*>(chapter)->GetValue();
}

// Watches the two saves of the writable folder frame by frame: each new "Progress" and
// "LastChapter" is checked, each "LastChapter" kept under the chapter it opens.
struct SSaveWatch
{
    std::map<std::string, fs::file_time_type> seen;
    std::string faults;
    int checked = 0;
    // Whether each chapter's checkpoint is kept for the resumes.
    bool keep = true;

    void Look(CGameManager* manager, const std::string& writable)
    {
        for (const char* name : {"Progress", "LastChapter"})
        {
            const fs::path path = writable + name + ".sav";
            std::error_code error;
            const fs::file_time_type time = fs::last_write_time(path, error);
            if (error || seen[name] == time)
                continue;
            seen[name] = time;
            CSaveData tree;
            std::string fault;
            if (!CSaveDataManager::GetInstance()->Read(name, tree, &fault) && fault.empty())
                continue;
            if (fault.empty())
                fault = manager->FindSaveFault(tree);
            ++checked;
            if (!fault.empty())
                faults += std::string(name) + " at chapter " + std::to_string(ChapterOf(tree)) + ": " + fault + "\n";
            if (keep && std::string(name) == "LastChapter")
                fs::copy_file(path, CheckpointFolder() / ("Chapter" + std::to_string(ChapterOf(tree)) + ".sav"),
                              fs::copy_options::overwrite_existing, error);
        }
    }
};

// One test: the road is long, and each test runs in a process of its own.
TEST(CheckpointRoads, EverySaveOfTheRoadIsTakenAndEachChapterResumesFromItsCheckpoint)
{
#ifdef GALDMERE_SANITIZED
    GTEST_SKIP() << "a whole road is too slow under the sanitizers";
#endif
    fs::remove_all(CheckpointFolder());
    fs::create_directories(CheckpointFolder());
    // Every save of a road, checked as start-up checks it; the faults found are written down as
    // they come, since a stalled road ends its child process.
    const auto playWatched = [](SBotOptions options, bool keep, const std::string& faultsFile) {
        int checked = 0;
        const SBotResult road = CPlayBot::PlayInChild(options, [keep, faultsFile](CPlayBot& bot) {
            auto watch = std::make_shared<SSaveWatch>();
            watch->keep = keep;
            CGameHarness* harness = &bot.GetHarness();
            bot.SetFrameHook([watch, harness, faultsFile]() {
                const std::size_t before = watch->faults.size();
                const int checkedBefore = watch->checked;
                watch->Look(harness->GetGameManager(), harness->GetWritableFolder());
                if (watch->faults.size() != before)
                    std::ofstream(CheckpointFolder() / faultsFile, std::ios::trunc) << watch->faults;
                if (watch->checked != checkedBefore)
                    std::ofstream(CheckpointFolder() / (faultsFile + ".count"), std::ios::trunc) << watch->checked;
            });
        });
        std::ifstream count(CheckpointFolder() / (faultsFile + ".count"));
        count >> checked;
        std::ifstream faults(CheckpointFolder() / faultsFile);
        const std::string text((std::istreambuf_iterator<char>(faults)), std::istreambuf_iterator<char>());
        std::printf("The %s road wrote %d saves; %s\n", options.ending.c_str(), checked,
                    text.empty() ? "start-up takes every one" : "start-up would refuse some");
        return std::make_pair(road, text);
    };
    const auto ordinary = playWatched(SBotOptions(), true, "faults.txt");
    ASSERT_TRUE(ordinary.first.Succeeded("ordinary")) << ordinary.first.Summary();
    EXPECT_EQ(ordinary.second, "") << "saves of the ordinary road that start-up would refuse";
    // The alternate road's first seed, on which the hero beats the Lady: its chapters' saves too.
    SBotOptions alternateOptions;
    alternateOptions.ending = "alternate";
    alternateOptions.seed = ALTERNATE_SEEDS[0];
    const auto alternate = playWatched(alternateOptions, false, "alternate-faults.txt");
    EXPECT_TRUE(alternate.first.Succeeded("alternate")) << alternate.first.Summary();
    EXPECT_EQ(alternate.second, "") << "saves of the alternate road that start-up would refuse";

    for (int chapter = 1; chapter <= 7; ++chapter)
    {
        const fs::path checkpoint = CheckpointFolder() / ("Chapter" + std::to_string(chapter) + ".sav");
        ASSERT_TRUE(fs::exists(checkpoint)) << "the road wrote no checkpoint of chapter " << chapter;
        SBotOptions options;
        options.untilChapter = chapter;
        options.untilStep = 1;
        const SBotResult result = CPlayBot::PlayInChild(options, [checkpoint](CPlayBot& bot) {
            // As a start with only the checkpoint there: the game starts again over it.
            CGameHarness& harness = bot.GetHarness();
            fs::copy_file(checkpoint, harness.GetWritableFolder() + "LastChapter.sav",
                          fs::copy_options::overwrite_existing);
            harness.GetGameManager()->Start();
        });
        EXPECT_TRUE(result.Succeeded("")) << "chapter " << chapter << ": " << result.Summary();
        std::printf("Chapter %d from its checkpoint to step 1: %s in %lld frames\n", chapter,
                    result.Succeeded("") ? "done" : "stopped", static_cast<long long>(result.frames));
    }
}

} // namespace
