// The screens of chapters 2 to 7 in a real window with the art, in English and in Polish, as a
// player meets them: each chapter is resumed from its checkpoint save and played by the bot for its
// first steps, each new screen (another widget shown, another line of a dialogue) shot once it
// stands, into "<language>/c<chapter>-<n>.png" of the test's folder, beside "screens.txt", which
// names what each shot shows. The bot's screen inspector looks at every one of those screens:
// any fault fails the chapter.
//
// The checkpoints are those the checkpoint roads test keeps ("CheckpointRoadsTest/Chapter<N>.sav"),
// which the test command runs first; where they are missing or older than the program, the
// ordinary road is played here, without a window, to write them.
#include "Support/WindowFixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "GUI/MainScene.h"
#include "GUI/Widgets/DialogueWidget.h"
#include "GUI/Widgets/MainMenuWidget.h"
#include "GUI/Widgets/SpeechPromptWidget.h"
#include "Game/GameManager.h"
#include "Game/Plot/Plot.h"
#include "Support/GameHarness.h"
#include "Support/GameSnapshot.h"
#include "Support/PlayBot.h"
#include "Utils/Utils.h"

using namespace cocos2d;

namespace
{

namespace fs = std::filesystem;

fs::path ChapterCheckpoint(int chapter)
{
    return fs::current_path() / "CheckpointRoadsTest" / ("Chapter" + std::to_string(chapter) + ".sav");
}

// Every chapter's checkpoint, newer than the program that is played.
bool CheckpointsReady(const fs::path& program)
{
    std::error_code error;
    const fs::file_time_type built = fs::last_write_time(program, error);
    for (int chapter = 2; chapter <= 7; ++chapter)
    {
        const fs::file_time_type written = fs::last_write_time(ChapterCheckpoint(chapter), error);
        if (error || written < built)
            return false;
    }
    return true;
}

// The ordinary road, without a window, keeping each checkpoint the game writes under its chapter.
void WriteCheckpoints()
{
    std::printf("the chapters' checkpoints are missing or older than the program: the road is played to write them\n");
    fs::create_directories(ChapterCheckpoint(0).parent_path());
    const SBotResult road = CPlayBot::PlayInChild(SBotOptions(), [](CPlayBot& bot) {
        CGameHarness* harness = &bot.GetHarness();
        auto seen = std::make_shared<fs::file_time_type>();
        bot.SetFrameHook([harness, seen]() {
            const fs::path save = harness->GetWritableFolder() + "LastChapter.sav";
            std::error_code error;
            const fs::file_time_type time = fs::last_write_time(save, error);
            if (error || time == *seen || harness->GetGameManager() == nullptr)
                return;
            *seen = time;
            // Written as the chapter opens: the story stands at its first step.
            fs::copy_file(save, ChapterCheckpoint(harness->GetGameManager()->GetPlot()->GetChapter()),
                          fs::copy_options::overwrite_existing, error);
        });
    });
    ASSERT_TRUE(road.Succeeded("ordinary")) << road.Summary();
}

// Frames a screen stands unchanged before it is shot, so that what it opened with has settled (the
// bot clicks a popup away a few frames after its show).
const int kChapterSettleFrames = 3;
// The step of each chapter (2 to 7) the play goes to: past its opening, its first dialogues and
// a fight; in chapters 3 and 7 the second step lies a long road further.
const int kChapterUntilStep[] = {2, 1, 2, 2, 2, 1};

// What the hook keeps between frames.
struct SChapterShots
{
    std::string key;
    int stood = 0;
    bool shot = false;
    int count = 0;
};

// What the player sees: the widgets shown, and the dialogue's line.
std::string ChapterScreenKey(CMainScene* scene)
{
    std::string key;
    for (const auto& [name, widget] : ListTopLevelWidgets(scene))
    {
        if (widget->IsVisible())
            key += name + (widget->GetState() == CWidget::STATE_SHOWN ? " " : "~ ");
    }
    if (CDialogueWidget* dialogue = scene->GetDialogueWidget(); dialogue != nullptr && dialogue->IsVisible())
    {
        // The line's balloon fades in on its own: a shot before it stands shows the line half drawn.
        const CSpeechPromptWidget* prompt = dialogue->GetSpeechPrompt(dialogue->GetCurrentPrompt());
        const bool stands = prompt == nullptr || prompt->GetState() == CWidget::STATE_SHOWN;
        key += "| line " + std::to_string(dialogue->GetCurrentPrompt()) + (stands ? "" : "~");
    }
    return key;
}

void ShootChapter(int chapter, const std::string& settings, const fs::path& folder)
{
    SBotOptions options;
    options.programFolder = fs::path(GALDMERE_PROGRAM).parent_path().string();
    options.settings = settings;
    options.untilChapter = chapter;
    options.untilStep = kChapterUntilStep[chapter - 2];
    const fs::path checkpoint = ChapterCheckpoint(chapter);
    const SBotResult result = CPlayBot::PlayInChild(options, [checkpoint, chapter, folder](CPlayBot& bot) {
        // The screenshots draw the scene themselves; the window's own frames would show nobody anything.
        Director::getInstance()->setDrawingFrames(false);
        CGameHarness* harness = &bot.GetHarness();
        // As a start with only the checkpoint there: the game starts again over it.
        fs::copy_file(checkpoint, harness->GetWritableFolder() + "LastChapter.sav", fs::copy_options::overwrite_existing);
        harness->GetGameManager()->Start();
        auto shots = std::make_shared<SChapterShots>();
        bot.SetFrameHook([harness, shots, chapter, folder]() {
            CMainScene* scene = harness->GetMainScene();
            if (scene == nullptr || scene->GetMainMenuWidget()->IsVisible())
                return;
            const std::string key = ChapterScreenKey(scene);
            if (key != shots->key)
            {
                shots->key = key;
                shots->stood = 0;
                shots->shot = false;
            }
            // Only a screen that stands, none of its widgets still coming or going.
            if (shots->shot || key.find('~') != std::string::npos || ++shots->stood < kChapterSettleFrames)
                return;
            shots->shot = true;
            const std::string name = "c" + std::to_string(chapter) + "-" + std::to_string(++shots->count);
            SaveScreenshot();
            WindowTest::KeepNewestScreenshot(folder / (name + ".png"));
            std::ofstream(folder / "screens.txt", std::ios::app)
                << name << " at " << harness->GetGameManager()->GetPlot()->GetChapter() << "."
                << harness->GetGameManager()->GetPlot()->GetStep() << ": " << key << "\n";
        });
    });
    EXPECT_TRUE(result.Succeeded("")) << "chapter " << chapter << ": " << result.Summary();
    std::string faults;
    for (const std::string& finding : result.findings)
        faults += "  " + finding + "\n";
    std::printf("chapter %d: %lld screens looked at, %zu faults, %lld frames\n", chapter, result.screensInspected,
                result.findings.size(), static_cast<long long>(result.frames));
    EXPECT_TRUE(faults.empty()) << "chapter " << chapter << " shows screens with faults:\n" << faults;
}

void ShootEachChapter(const std::string& settings, const fs::path& folder)
{
#if !defined(GALDMERE_PROGRAM)
    GTEST_SKIP() << "built without the program's path";
#else
    if (!CheckpointsReady(GALDMERE_PROGRAM))
        WriteCheckpoints();
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (int chapter = 2; chapter <= 7; ++chapter)
    {
        SCOPED_TRACE("chapter " + std::to_string(chapter));
        ASSERT_TRUE(fs::exists(ChapterCheckpoint(chapter))) << "no checkpoint of chapter " << chapter;
        ShootChapter(chapter, settings, folder);
        EXPECT_TRUE(fs::exists(folder / ("c" + std::to_string(chapter) + "-1.png")))
            << "nothing of chapter " << chapter << " was shot";
    }
#endif
}

} // namespace

TEST(WindowChapterScreens, EachChaptersScreensAreShotInEnglish)
{
    GALDMERE_SKIP_WITHOUT_DISPLAY();
    ShootEachChapter(std::string(), fs::current_path() / "WindowChapterScreensTest" / "english");
}

TEST(WindowChapterScreens, EachChaptersScreensAreShotInPolish)
{
    GALDMERE_SKIP_WITHOUT_DISPLAY();
    ShootEachChapter("Language = \"POL\"", fs::current_path() / "WindowChapterScreensTest" / "polish");
}
