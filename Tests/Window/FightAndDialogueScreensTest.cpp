// The fights and dialogues of the tutorial and the first steps of chapter 1 in a real window with
// the art, played by the bot in English and in Polish, shot at the moments a player reads them: a
// dialogue's lines once each stands, a formidable foe's stats, each skill's
// prompt, the floating numbers of a turn, a long combat log and the victory. The shots are kept in
// the test's folder ("<language>/<moment>.png") to be looked at; what each moment showed is checked
// where the nodes can tell it.
#include "Support/WindowFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GUI/MainScene.h"
#include "GUI/Widgets/DialogueWidget.h"
#include "GUI/Widgets/EncounterResultAnim.h"
#include "GUI/Widgets/EncounterWidget.h"
#include "GUI/Widgets/FormidableWidget.h"
#include "GUI/Widgets/SkillPromptWidget.h"
#include "GUI/Widgets/SpeechPromptWidget.h"
#include "GUI/Widgets/StatNumberWidget.h"
#include "GUI/Widgets/StatsChangeWidget.h"
#include "GUI/Widgets/StatsWidget.h"
#include "GUI/Widgets/VictoryAnim.h"
#include "UI/ListView.h"
#include "UI/Text.h"
#include "Game/GameManager.h"
#include "Game/Plot/Plot.h"
#include "Support/GameHarness.h"
#include "Support/PlayBot.h"
#include "Utils/Utils.h"

using namespace cocos2d;

namespace
{

namespace fs = std::filesystem;

void Shoot(const fs::path& file)
{
    SaveScreenshot();
    WindowTest::KeepNewestScreenshot(file);
}

// Frames after a dialogue's line came up before it is shot: its show is over and the line before
// it has had its time to go (the bot reads no faster than that).
const int kLineFrames = 14;

// What the hook keeps between frames.
struct SMoments
{
    std::map<std::string, int> frames;
    std::map<std::string, bool> shot;
    int dialogueLines = 0;
    int lastPrompt = -1;
    int lineFrames = 0;
};

// What a moment showed that a player should not see, one line each in the folder's
// "findings.txt" (the run is a child process; the test reads the file afterwards).
void Note(const fs::path& folder, const std::string& line)
{
    std::ofstream(folder / "findings.txt", std::ios::app) << line << "\n";
}

// Counts the frames a moment has stood and shoots it once it has stood for the given number.
bool StoodFor(SMoments& moments, const std::string& name, bool standing, int frames)
{
    int& stood = moments.frames[name];
    stood = standing ? stood + 1 : 0;
    if (moments.shot[name] || stood < frames)
        return false;
    moments.shot[name] = true;
    return true;
}

bool AnyNumberUp(CStatsChangeWidget* column)
{
    for (int i = 0; i < 3; ++i)
        if (column != nullptr && column->GetNumber(i) != nullptr && column->GetNumber(i)->IsInUse())
            return true;
    return false;
}

void ShootTheMoments(const std::string& settings, const fs::path& folder)
{
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::ofstream(folder / "findings.txt").flush();
    SBotOptions options;
    options.programFolder = fs::path(GALDMERE_PROGRAM).parent_path().string();
    options.settings = settings;
    options.untilChapter = 1;
    options.untilStep = 3;
    const SBotResult result = CPlayBot::PlayInChild(options, [folder](CPlayBot& bot) {
        Director::getInstance()->setDrawingFrames(false);
        auto moments = std::make_shared<SMoments>();
        CGameHarness* harness = &bot.GetHarness();
        bot.SetFrameHook([harness, moments, folder]() {
            CMainScene* scene = harness->GetMainScene();
            CGameManager* game = harness->GetGameManager();
            if (scene == nullptr || game == nullptr)
                return;
            const std::string where = "c" + std::to_string(game->GetPlot()->GetChapter()) + "s" +
                                      std::to_string(game->GetPlot()->GetStep());
            // Each line of a dialogue, once it stands.
            CDialogueWidget* dialogue = scene->GetDialogueWidget();
            if (dialogue->GetState() == CWidget::STATE_SHOWN)
            {
                if (dialogue->GetCurrentPrompt() != moments->lastPrompt)
                {
                    moments->lastPrompt = dialogue->GetCurrentPrompt();
                    moments->lineFrames = 0;
                    ++moments->dialogueLines;
                }
                if (++moments->lineFrames == kLineFrames)
                {
                    const std::string name = "dialogue-" + where + "-" + std::to_string(moments->dialogueLines);
                    Shoot(folder / (name + ".png"));
                    int drawn = 0;
                    for (int i = 0; i < 4; ++i)
                    {
                        Node* root = dialogue->GetSpeechPrompt(i)->GetRootNode()->getChildByName("Root");
                        drawn += dialogue->GetSpeechPrompt(i)->IsVisible() && root != nullptr && root->isVisible() &&
                                         root->getOpacity() > 0
                                     ? 1
                                     : 0;
                    }
                    if (drawn > 1)
                        Note(folder, name + ": " + std::to_string(drawn) + " lines drawn at once");
                }
            }
            else
                moments->lastPrompt = -1;

            CEncounterWidget* fight = scene->GetEncounterWidget();
            if (fight->GetState() != CWidget::STATE_SHOWN)
                return;
            CStatsWidget* enemyStats = scene->GetEnemyStatsWidget();
            const bool formidable = enemyStats->GetFrontPanel() != nullptr &&
                                    enemyStats->GetFrontPanel()->GetState() == CWidget::STATE_SHOWN;
            if (StoodFor(*moments, "formidable", formidable, 30))
            {
                Shoot(folder / ("formidable-" + where + ".png"));
                auto* mark = dynamic_cast<ui::Text*>(enemyStats->GetFrontPanel()->GetRootNode()->getChildByName("Mark"));
                if (mark == nullptr || mark->getString().empty() || !mark->isVisible())
                    Note(folder, "formidable-" + where + ": the mark shows no word");
            }
            CSkillPromptWidget* prompt = fight->GetSkillPrompt();
            const std::string skill = prompt->GetNameLabel() != nullptr ? prompt->GetNameLabel()->getString() : "";
            if (StoodFor(*moments, "prompt-" + skill, prompt->GetState() == CWidget::STATE_SHOWN, 3))
                Shoot(folder / ("prompt-" + std::to_string(moments->shot.size()) + ".png"));
            const bool numbers = AnyNumberUp(scene->GetPlayerStatsChangeWidget()) ||
                                 AnyNumberUp(scene->GetEnemyStatsChangeWidget());
            if (StoodFor(*moments, "numbers-" + where, numbers, 22))
                Shoot(folder / ("numbers-" + where + ".png"));
            const bool longLog = fight->GetLogList() != nullptr && fight->GetLogList()->getItems().size() >= 4;
            if (StoodFor(*moments, "log", longLog, 3))
                Shoot(folder / "log.png");
            if (StoodFor(*moments, "victory-" + where, fight->GetVictoryAnim()->GetState() == CWidget::STATE_SHOWING, 20))
            {
                Shoot(folder / ("victory-" + where + ".png"));
                // The log keeps the whole fight and scrolls back over it: each entry's text stands
                // whole in its line, and the newest, on top, whole in the box.
                ui::ListView* log = fight->GetLogList();
                for (ui::Widget* item : log->getItems())
                {
                    auto* line = dynamic_cast<ui::Text*>(item);
                    if (line != nullptr && line->getStringNumLines() * line->getLabel()->getLineHeight() >
                                               item->getContentSize().height)
                        Note(folder, "victory-" + where + ": a log entry's text is taller than its line");
                }
                if (!log->getItems().empty() && log->getItem(0)->getContentSize().height > log->getContentSize().height)
                    Note(folder, "victory-" + where + ": the newest log entry runs past its box");
            }
        });
    });
    EXPECT_TRUE(result.Succeeded("ordinary")) << result.Summary();
    std::ifstream findings(folder / "findings.txt");
    std::string found((std::istreambuf_iterator<char>(findings)), std::istreambuf_iterator<char>());
    EXPECT_EQ(found, "") << folder;
    EXPECT_TRUE(fs::exists(folder / "formidable-c0s7.png")) << "the tutorial's formidable foe was not met";
    EXPECT_TRUE(fs::exists(folder / "victory-c0s0.png")) << "the first fight's victory was not shot";
}

} // namespace

TEST(WindowFightAndDialogue, TheFightsAndDialoguesAreShotInBothLanguages)
{
    GALDMERE_SKIP_WITHOUT_DISPLAY();
#if !defined(GALDMERE_PROGRAM)
    GTEST_SKIP() << "built without the program's path";
#else
    const fs::path folder = fs::current_path() / "WindowFightAndDialogueTest";
    ShootTheMoments("", folder / "english");
    ShootTheMoments("Language = \"POL\"", folder / "polish");
#endif
}
