// The game with its art in a real window, started with Polish named in its settings file: the main
// menu and an achievement popup are shot into the test's folder ("main-menu.png",
// "achievement-popup.png") to be looked at, and their labels are checked to hold the Polish texts of
// the table. The popup comes the way the story brings one, by a progress event for an achievement.
#include "Support/WindowFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "Events/EventSystem.h"
#include "Events/GameEvents.h"
#include "GUI/MainScene.h"
#include "GUI/Widgets/AchievementPopupWidget.h"
#include "GUI/Widgets/MainMenuWidget.h"
#include "Localization/LocalizationSystem.h"
#include "Support/GameHarness.h"
#include "Support/PlayBot.h"
#include "Utils/Utils.h"

using namespace cocos2d;

namespace
{

namespace fs = std::filesystem;

// The strings of every text label below a node, joined by "|".
std::string Texts(Node* node)
{
    std::string texts;
    if (auto* text = dynamic_cast<ui::Text*>(node))
        texts += text->getString() + "|";
    if (auto* label = dynamic_cast<Label*>(node))
        texts += label->getString() + "|";
    for (Node* child : node->getChildren())
        texts += Texts(child);
    return texts;
}

// What the hook saw, kept for the checks after the run.
struct SSeen
{
    int menuFrames = 0;
    int popupFrames = 0;
    bool menuShot = false;
    bool popupShot = false;
    bool progressQueued = false;
    std::string menuTexts;
    std::string popupTexts;
    std::string play;
    std::string completion;
    std::string description;
};

void Shoot(const fs::path& folder, const char* name)
{
    SaveScreenshot();
    WindowTest::KeepNewestScreenshot(folder / name);
}

} // namespace

TEST(WindowPolish, TheMainMenuAndAnAchievementPopupShowThePolishTexts)
{
    GALDMERE_SKIP_WITHOUT_DISPLAY();
#if !defined(GALDMERE_PROGRAM)
    GTEST_SKIP() << "built without the program's path";
#else
    const fs::path folder = fs::current_path() / "WindowPolishTest";
    fs::remove_all(folder);
    fs::create_directories(folder);

    SBotOptions options;
    options.programFolder = fs::path(GALDMERE_PROGRAM).parent_path().string();
    options.settings = "Language = \"POL\"";
    // Into the tutorial's first steps: the menu, the opening and the first fight.
    options.untilChapter = 0;
    options.untilStep = 3;
    // The run happens in a child process; what it saw comes back through a file.
    const fs::path report = folder / "seen.txt";
    const SBotResult result = CPlayBot::PlayInChild(options, [&](CPlayBot& bot) {
        auto seen = std::make_shared<SSeen>();
        CGameHarness* harness = &bot.GetHarness();
        CLocalizationSystem* texts = CLocalizationSystem::GetInstance();
        seen->play = texts->Get("LABEL_MAIN_MENU_PLAY");
        seen->completion = texts->Get("ACHIEVEMENT_COMPLETION");
        seen->description = texts->Get("ACH_QUESTS_1_DESC");
        bot.SetFrameHook([harness, seen, folder, report]() {
            CMainScene* scene = harness->GetMainScene();
            if (scene == nullptr)
                return;
            CWidget* menu = scene->GetMainMenuWidget();
            CWidget* popup = scene->GetAchievementPopupWidget();
            seen->menuFrames = menu->GetState() == CWidget::STATE_SHOWN ? seen->menuFrames + 1 : 0;
            if (!seen->menuShot && seen->menuFrames >= 2)
            {
                seen->menuShot = true;
                seen->menuTexts = Texts(menu->GetRootNode());
                Shoot(folder, "main-menu.png");
            }
            // Once play has begun, the first achievement of the quests' chain is advanced as the story
            // does it, and its popup comes up.
            if (seen->menuShot && !seen->progressQueued && menu->GetState() == CWidget::STATE_HIDDEN)
            {
                seen->progressQueued = true;
                auto* event = new CProgressAchievementEvent();
                event->AchievementName = "AchievementQuests1";
                CEventSystem<CGameEventSystem>::GetInstance()->Enqueue(event);
            }
            seen->popupFrames = popup->GetState() == CWidget::STATE_SHOWN ? seen->popupFrames + 1 : 0;
            if (!seen->popupShot && seen->popupFrames >= 2)
            {
                seen->popupShot = true;
                seen->popupTexts = Texts(popup->GetRootNode());
                Shoot(folder, "achievement-popup.png");
                std::ofstream out(report, std::ios::binary);
                out << seen->play << "\n"
                    << seen->completion << "\n"
                    << seen->description << "\n"
                    << seen->menuTexts << "\n"
                    << seen->popupTexts << "\n";
            }
        });
    });
    EXPECT_TRUE(result.Succeeded("ordinary")) << result.Summary();

    std::ifstream in(report, std::ios::binary);
    std::string play, completion, description, menuTexts, popupTexts;
    std::getline(in, play);
    std::getline(in, completion);
    std::getline(in, description);
    std::getline(in, menuTexts);
    std::getline(in, popupTexts);
    ASSERT_FALSE(popupTexts.empty()) << "the popup never stood shown";
    // The Polish texts of the table, not the English ones.
    EXPECT_EQ(play, "Graj");
    EXPECT_EQ(completion, "Osiągnięcie zdobyte!");
    EXPECT_EQ(description, "Ukończ zadanie.");
    EXPECT_NE(menuTexts.find(play + "|"), std::string::npos) << menuTexts;
    EXPECT_NE(popupTexts.find(completion + "|"), std::string::npos) << popupTexts;
    EXPECT_NE(popupTexts.find(description + "|"), std::string::npos) << popupTexts;
    for (const char* name : {"main-menu.png", "achievement-popup.png"})
    {
        Image image;
        ASSERT_TRUE(image.initWithImageFile((folder / name).string())) << name << " was not shot";
        std::printf("screenshot %s\n", (folder / name).c_str());
        EXPECT_EQ(image.getWidth(), 1920) << name;
    }
#endif
}
