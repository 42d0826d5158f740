// The game with its art in a real window, played by the play-through bot from the main menu through
// the tutorial and the first chapter, in English and in Polish: the first time each screen stands
// shown (the main menu, a fight, a dialogue, the exploration screen, the equipment screen, the
// popups of what was found, the chapter's title, ...) the program's own screenshot of it is kept in
// the test's folder ("WindowScreensTest", "WindowScreensTestPolish") as "<screen>.png", to be
// looked at. Each one is checked to be a full picture of the window with more in it than a few flat
// faces, and the screen inspector looks at every screen of the road with its pictures.
#include "Support/WindowFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "GUI/MainScene.h"
#include "GUI/Widgets/AchievementPopupWidget.h"
#include "GUI/Widgets/CaptionWidget.h"
#include "GUI/Widgets/ChapterWidget.h"
#include "GUI/Widgets/EncounterKillWidget.h"
#include "GUI/Widgets/ExplorationWidgetSingle.h"
#include "GUI/Widgets/Outcome/ItemOutcomeResultWidget.h"
#include "GUI/Widgets/Outcome/MultipleItemsOutcomeWidget.h"
#include "GUI/Widgets/Outcome/MultiplePlacesOutcomeWidget.h"
#include "GUI/Widgets/Outcome/PlaceOutcomeResultWidget.h"
#include "GUI/Widgets/Outcome/SkillOutcomeResultWidget.h"
#include "GUI/Widgets/QuestPopupWidget.h"
#include "GUI/Widgets/QuestionWidget.h"
#include "GUI/Widgets/StoryWidget.h"
#include "GUI/Widgets/AmaDeviceWidget.h"
#include "GUI/Widgets/CrucibleDeviceSlot.h"
#include "GUI/Widgets/CrucibleDeviceWidget.h"
#include "GUI/Widgets/CrucibleWidget.h"
#include "GUI/Widgets/CurrencyWidget.h"
#include "GUI/Widgets/BottomPanelWidget.h"
#include "GUI/Widgets/CombatSkillButton.h"
#include "GUI/Widgets/DialogueWidget.h"
#include "GUI/Widgets/EncounterWidget.h"
#include "GUI/Widgets/EquipmentWidget.h"
#include "GUI/Widgets/ItemInfoWidget.h"
#include "GUI/Widgets/ExplorationWidget.h"
#include "GUI/Widgets/MainMenuWidget.h"
#include "GUI/Widgets/Merchant/MerchantWidget.h"
#include "GUI/Widgets/SkillsWidget.h"
#include "GUI/Widgets/TextBubbleWidget.h"
#include "GUI/Widgets/TextPopupWidget.h"
#include "GUI/Widgets/ValuablesWidget.h"
#include "Events/GameEvents.h"
#include "Game/GameManager.h"
#include "Game/Item.h"
#include "Localization/LocalizationSystem.h"
#include "Shaders/ShaderSystem.h"
#include "Support/GameHarness.h"
#include "Support/PlayBot.h"
#include "Utils/Utils.h"

using namespace cocos2d;

namespace
{

namespace fs = std::filesystem;

struct SScreen
{
    const char* name;
    std::function<CWidget*(CMainScene*)> widget;
    // Whether what the screen shows has arrived (a fight's skills come in after the screen opens).
    std::function<bool(CMainScene*)> ready = [](CMainScene*) { return true; };
    // Shot without the story's bubble over it: the trade's lesson puts one over the merchant's
    // tables for as long as the merchant stands open.
    bool unprompted = false;
};

// The screen of every tutorial bubble's row.
CWidget* TheTextBubble(CMainScene* scene)
{
    return scene->GetTextBubbleWidget();
}

// The tutorial's bubble with a text, grown to its full size.
template <const char* Key>
bool BubbleUp(CMainScene* scene)
{
    const cocos2d::Label* label = scene->GetTextBubbleWidget()->GetLabel();
    const cocos2d::Node* container = scene->GetTextBubbleWidget()->GetChildByName("Container");
    return label != nullptr && label->getString() == CLocalizationSystem::GetInstance()->Get(Key) &&
           container != nullptr && container->getScale() == 1.0f;
}

// The bubble at the enemy's stats, which stands against the right edge of the window, and the one
// over the skill buttons.
constexpr char kStatsPrompt[] = "TUTORIAL_STATS_2";
constexpr char kSkillsPrompt[] = "TUTORIAL_SKILLS_1";
// The tutorial's bubbles that stand near controls: under the location buttons (0.3), at the first
// entry of the equipment list and over the X button (0.5), over the skills button and the combat
// slots (0.8).
constexpr char kLocationPrompt[] = "TUTORIAL_LOCATION_2";
constexpr char kEquipmentListPrompt[] = "TUTORIAL_EQUIPMENT_4";
constexpr char kEquipmentClosePrompt[] = "TUTORIAL_EQUIPMENT_5";
constexpr char kSkillsButtonPrompt[] = "TUTORIAL_SKILLS_5";
constexpr char kSkillSlotsPrompt[] = "TUTORIAL_SKILLS_6";
// The lessons of the Deeds button (0.10) and of the trade's tables (0.13).
constexpr char kDeedsPrompt[] = "TUTORIAL_ACHIEVEMENTS_2";
constexpr char kTradePrompt[] = "TUTORIAL_TRADE_2";

// Halfway through a change from one location's picture to another's, while the old one blurs away,
// with no popup or dialogue dimming it (a location's opening text often comes up with the change).
// The first change of a game comes from no picture at all, which shows no blur.
bool BackgroundChanging(CMainScene* scene)
{
    const cocos2d::ui::ImageView* background = scene->GetBackgroundImage();
    const auto* next = dynamic_cast<const cocos2d::ui::ImageView*>(scene->GetChildByName("NextBackground"));
    if (background == nullptr || next == nullptr || background->getTextureFile().empty() ||
        background->getTextureFile() == next->getTextureFile())
        return false;
    const bool uncovered = scene->GetTextPopupWidget()->GetState() == CWidget::STATE_HIDDEN &&
                           scene->GetDialogueWidget()->GetState() == CWidget::STATE_HIDDEN;
    return uncovered && background->getGLProgram() == CShaderSystem::GetRadialBlur() && next->getOpacity() > 40 &&
           next->getOpacity() < 140;
}

bool SkillsIn(CMainScene* scene)
{
    const CCombatSkillButton* button = scene->GetEncounterWidget()->GetCombatSkillButton(0);
    return button != nullptr && !button->GetAssignedIcon().empty() && !button->IsDisplacing();
}

const SScreen kScreens[] = {
    {"main-menu", [](CMainScene* scene) -> CWidget* { return scene->GetMainMenuWidget(); }},
    {"text-popup", [](CMainScene* scene) -> CWidget* { return scene->GetTextPopupWidget(); }},
    {"fight", [](CMainScene* scene) -> CWidget* { return scene->GetEncounterWidget(); }, SkillsIn},
    {"dialogue", [](CMainScene* scene) -> CWidget* { return scene->GetDialogueWidget(); }},
    {"exploration", [](CMainScene* scene) -> CWidget* { return scene->GetExplorationWidget(); }},
    {"equipment", [](CMainScene* scene) -> CWidget* { return scene->GetEquipmentWidget(); }},
    {"valuables", [](CMainScene* scene) -> CWidget* { return scene->GetValuablesWidget(); }},
    {"skills", [](CMainScene* scene) -> CWidget* { return scene->GetSkillsWidget(); }},
    {"merchant", [](CMainScene* scene) -> CWidget* { return scene->GetMerchantWidget(); },
     [](CMainScene*) { return true; }, true},
    // After a trade, with the line that says what changed hands.
    {"merchant-traded", [](CMainScene* scene) -> CWidget* { return scene->GetMerchantWidget(); },
     [](CMainScene* scene) {
         const cocos2d::ui::Text* note = scene->GetMerchantWidget()->GetTradeNote();
         return note != nullptr && note->isVisible();
     },
     true},
    {"background-change", [](CMainScene* scene) -> CWidget* { return scene->GetBottomPanelWidget(); },
     BackgroundChanging},
    {"stats-bubble", TheTextBubble,
     BubbleUp<kStatsPrompt>},
    {"skills-bubble", TheTextBubble,
     BubbleUp<kSkillsPrompt>},
    {"location-bubble", TheTextBubble,
     BubbleUp<kLocationPrompt>},
    {"equipment-list-bubble", TheTextBubble,
     BubbleUp<kEquipmentListPrompt>},
    {"equipment-close-bubble", TheTextBubble,
     BubbleUp<kEquipmentClosePrompt>},
    {"skills-button-bubble", TheTextBubble,
     BubbleUp<kSkillsButtonPrompt>},
    {"skill-slots-bubble", TheTextBubble,
     BubbleUp<kSkillSlotsPrompt>},
    {"deeds-bubble", TheTextBubble, BubbleUp<kDeedsPrompt>},
    {"trade-bubble", TheTextBubble, BubbleUp<kTradePrompt>},
    // The screens of the first chapter, kept when the road met them.
    {"quest-popup", [](CMainScene* scene) -> CWidget* { return scene->GetQuestPopupWidget(); }},
    {"achievement-popup", [](CMainScene* scene) -> CWidget* { return scene->GetAchievementPopupWidget(); }},
    {"item-found", [](CMainScene* scene) -> CWidget* { return scene->GetItemOutcomeResultWidget(); }},
    {"items-found", [](CMainScene* scene) -> CWidget* { return scene->GetMultipleItemsWidget(); }},
    {"places-found", [](CMainScene* scene) -> CWidget* { return scene->GetMultiplePlacesWidget(); }},
    {"place-found", [](CMainScene* scene) -> CWidget* { return scene->GetPlaceOutcomeResultWidget(); }},
    {"skill-learnt", [](CMainScene* scene) -> CWidget* { return scene->GetSkillOutcomeResultWidget(); }},
    {"chapter", [](CMainScene* scene) -> CWidget* { return scene->GetChapterWidget(); }},
    {"caption", [](CMainScene* scene) -> CWidget* { return scene->GetCaptionWidget(); }},
    {"story", [](CMainScene* scene) -> CWidget* { return scene->GetStoryWidget(); }},
    {"question", [](CMainScene* scene) -> CWidget* { return scene->GetQuestionWidget(); }},
    {"kill", [](CMainScene* scene) -> CWidget* { return scene->GetEncounterWidget()->GetKillWidget(); }},
    {"single-place", [](CMainScene* scene) -> CWidget* { return scene->GetExplorationSingleWidget(); }},
};

// Where a bubble's face lies on the screen, written beside its screenshot as "left right bottom top".
void WriteBounds(const fs::path& file, CTextBubbleWidget* bubble)
{
    cocos2d::ui::Widget* face = bubble->GetBackground();
    if (face == nullptr)
        return;
    const cocos2d::Size size = face->getContentSize();
    const cocos2d::Vec2 low = face->convertToWorldSpace(cocos2d::Vec2::ZERO);
    const cocos2d::Vec2 high = face->convertToWorldSpace(cocos2d::Vec2(size.width, size.height));
    std::ofstream(file) << low.x << " " << high.x << " " << low.y << " " << high.y << "\n";
}

// Frames a screen stands shown before it is shot, so that what it opened with has settled.
const int kSettleFrames = 2;

// The program's screenshot of this moment, kept in the folder as the name with ".png".
void ShootScreen(const fs::path& folder, const std::string& name)
{
    SaveScreenshot();
    WindowTest::KeepNewestScreenshot(folder / (name + ".png"));
}

// A screenshot of the whole window with pictures in it (the build made them from the art's
// package), not a handful of flat faces.
void ExpectPictured(const fs::path& file)
{
    Image image;
    ASSERT_TRUE(image.initWithImageFile(file.string())) << file << " was not shot";
    std::printf("screenshot %s\n", file.c_str());
    EXPECT_EQ(image.getWidth(), 1920) << file;
    EXPECT_EQ(image.getHeight(), 1080) << file;
    if (!fs::exists("/usr/share/games/wesnoth/1.16/data/core/images"))
        return;
    std::set<unsigned int> colours;
    for (int y = 0; y < image.getHeight(); y += 7)
        for (int x = 0; x < image.getWidth(); x += 7)
        {
            unsigned char rgba[4] = {0, 0, 0, 0};
            image.getPixel(x, y, rgba);
            colours.insert((rgba[0] << 16) | (rgba[1] << 8) | rgba[2]);
        }
    EXPECT_GT(colours.size(), 64u) << file << " shows next to nothing";
}

// The picture a filled item slot shows: its item node's "Icon".
std::string SlotPicture(CItemSlot* slot)
{
    cocos2d::Node* node = slot->GetItemNode();
    const auto* icon = node != nullptr ? dynamic_cast<const cocos2d::ui::ImageView*>(node->getChildByName("Icon")) : nullptr;
    return icon != nullptr ? icon->getTextureFile() : std::string();
}

// What the screen inspector found on the road's screens with their pictures: nothing.
void ExpectNoScreenFaults(const SBotResult& result)
{
    std::string faults;
    for (const std::string& finding : result.findings)
        faults += "  " + finding + "\n";
    std::printf("screen faults: %zu on %lld screens\n", result.findings.size(), result.screensInspected);
    EXPECT_TRUE(faults.empty()) << "screens with faults:\n" << faults;
}


// Plays into the second chapter, shooting each screen the first time it stands shown, in the
// language of the settings, into the folder.
void ShootEachScreen(const fs::path& folder, const std::string& settings)
{
#if !defined(GALDMERE_PROGRAM)
    GTEST_SKIP() << "built without the program's path";
#else
    const fs::path programFolder = fs::path(GALDMERE_PROGRAM).parent_path();
    fs::remove_all(folder);
    fs::create_directories(folder);

    SBotOptions options;
    options.programFolder = programFolder.string();
    options.settings = settings;
    // Through the whole tutorial (its fights, dialogues, equipment and skills screens, exploration
    // and the trade at its end) and the first chapter's finds, places and fights.
    options.untilChapter = 2;
    options.untilStep = 0;
    const SBotResult result = CPlayBot::PlayInChild(options, [&folder](CPlayBot& bot) {
        // The screenshots draw the scene themselves: the window's own frames, most of the cost of
        // a software renderer, would show nobody anything.
        Director::getInstance()->setDrawingFrames(false);
        auto shown = std::make_shared<std::vector<int>>(std::size(kScreens), 0);
        CGameHarness* harness = &bot.GetHarness();
        bot.SetFrameHook([harness, shown, folder]() {
            CMainScene* scene = harness->GetMainScene();
            if (scene == nullptr)
                return;
            for (size_t i = 0; i < std::size(kScreens); ++i)
            {
                CWidget* widget = kScreens[i].widget(scene);
                int& frames = (*shown)[i];
                if (frames < 0)
                    continue;
                // The menu stands over everything while it is up; the screens below wait for it to go,
                // and for an achievement's popup to leave the screen it came up over.
                const bool uncovered =
                    i == 0 || widget == scene->GetAchievementPopupWidget() ||
                    (scene->GetMainMenuWidget()->GetState() == CWidget::STATE_HIDDEN &&
                     scene->GetAchievementPopupWidget()->GetState() == CWidget::STATE_HIDDEN);
                frames = uncovered && widget != nullptr && widget->GetState() == CWidget::STATE_SHOWN &&
                                 kScreens[i].ready(scene)
                             ? frames + 1
                             : 0;
                if (frames < kSettleFrames)
                    continue;
                frames = -1;
                // Left out of this one drawing only; the game goes on with the bubble as it was.
                cocos2d::Node* bubble = scene->GetTextBubbleWidget()->GetRootNode();
                const bool bubbleShown = bubble != nullptr && bubble->isVisible();
                if (kScreens[i].unprompted && bubbleShown)
                    bubble->setVisible(false);
                ShootScreen(folder, kScreens[i].name);
                if (kScreens[i].unprompted && bubbleShown)
                    bubble->setVisible(true);
                if (widget == scene->GetTextBubbleWidget())
                    WriteBounds(folder / (std::string(kScreens[i].name) + ".txt"), scene->GetTextBubbleWidget());
            }
        });
    });
    EXPECT_TRUE(result.Succeeded("ordinary")) << result.Summary();
    ExpectNoScreenFaults(result);

    // The screens every road through the tutorial shows; the others are kept when they came up.
    // Every lesson of the tutorial is shot, standing whole inside the window.
    for (const char* name : {"stats-bubble", "skills-bubble", "location-bubble", "equipment-list-bubble",
                             "equipment-close-bubble", "skills-button-bubble", "skill-slots-bubble", "deeds-bubble",
                             "trade-bubble"})
    {
        std::ifstream bounds(folder / (std::string(name) + ".txt"));
        float left = -1, right = -1, bottom = -1, top = -1;
        ASSERT_TRUE(bounds >> left >> right >> bottom >> top) << name << " was not shot";
        EXPECT_GE(left, 0.0f) << name;
        EXPECT_LE(right, 1920.0f) << name;
        EXPECT_GE(bottom, 0.0f) << name;
        EXPECT_LE(top, 1080.0f) << name;
    }

    for (const char* name : {"main-menu", "text-popup", "fight", "dialogue", "exploration", "equipment", "skills",
                             "merchant", "background-change", "stats-bubble", "skills-bubble"})
        ExpectPictured(folder / (std::string(name) + ".png"));
    for (const SScreen& screen : kScreens)
    {
        if (fs::exists(folder / (std::string(screen.name) + ".png")))
            std::printf("shot %s\n", screen.name);
    }
#endif
}

} // namespace

TEST(WindowScreens, EachScreenOfTheGameWithItsArtIsShotIntoTheTestsFolder)
{
    GALDMERE_SKIP_WITHOUT_DISPLAY();
    ShootEachScreen(fs::current_path() / "WindowScreensTest", std::string());
}

TEST(WindowScreens, EachScreenInPolishIsShotIntoTheTestsFolder)
{
    GALDMERE_SKIP_WITHOUT_DISPLAY();
    ShootEachScreen(fs::current_path() / "WindowScreensTestPolish", "Language = \"POL\"");
}


// The two crafting screens, which no road through the tutorial opens, come up as the game opens
// them (by the handlers of their game events) with the player's items in their list and in their slots, and are
// shot as "crucible.png" and "amalgamation.png". Each slot shows its own item's picture. Then the
// valuables screen and the item info popup are shot with money in them ("valuables.png",
// "item-info.png").
TEST(WindowScreens, TheCraftingAndMoneyScreensAreShotIntoTheTestsFolder)
{
    GALDMERE_SKIP_WITHOUT_DISPLAY();
#if !defined(GALDMERE_PROGRAM)
    GTEST_SKIP() << "built without the program's path";
#else
    if (CGameHarness::HasBooted())
        GTEST_SKIP() << "a game was booted in this process already; run this test on its own";
    const fs::path folder = fs::current_path() / "WindowCraftingScreensTest";
    fs::remove_all(folder);
    fs::create_directories(folder);

    CGameHarness harness({"Galdmere", "--nosound"}, true);
    harness.UseProgramResources(fs::path(GALDMERE_PROGRAM).parent_path().string());
    ASSERT_TRUE(harness.Launch(3));
    Director::getInstance()->setDrawingFrames(false);
    harness.Step(120);
    CMainScene* scene = harness.GetMainScene();
    ASSERT_NE(scene, nullptr);
    scene->GetMainMenuWidget()->Hide();
    harness.Step(60);
    CPlayer* player = harness.GetGameManager()->GetPlayer();
    const std::vector<std::string> items = {"Longsword", "HealingPotion", "SilverRing", "Sulfur", "Chainmail",
                                            "ElderStave", "AncientCoin"};
    for (const std::string& name : items)
        ASSERT_NE(player->AddItem(name), 0) << name;
    auto item = [&harness](const std::string& name) { return harness.GetGameManager()->GetItemsManager()->Get(name); };

    CCrucibleWidget* crucible = scene->GetCrucibleWidget();
    const CShowCrucibleEvent showCrucible;
    harness.GetGameManager()->DispatchEvent(&showCrucible);
    harness.Step(90);
    ASSERT_EQ(crucible->GetState(), CWidget::STATE_SHOWN);
    const std::vector<std::string> burnt = {"Longsword", "SilverRing", "Chainmail"};
    for (unsigned int i = 0; i < burnt.size(); ++i)
        crucible->GetDeviceWidget()->SetItem(i, item(burnt[i]), crucible->GetCrucible());
    harness.Step(40);
    for (unsigned int i = 0; i < burnt.size(); ++i)
        EXPECT_EQ(SlotPicture(crucible->GetDeviceWidget()->GetSlot(i)), "Items/Gfx/" + burnt[i] + ".png");
    ShootScreen(folder, "crucible");
    crucible->Hide();
    harness.Step(90);

    CAmaDeviceWidget* amalgamation = scene->GetAmalgamationWidget();
    const CShowAmalgamationEvent showAmalgamation;
    harness.GetGameManager()->DispatchEvent(&showAmalgamation);
    harness.Step(90);
    ASSERT_EQ(amalgamation->GetState(), CWidget::STATE_SHOWN);
    const std::vector<std::string> joined = {"ElderStave", "AncientCoin"};
    for (unsigned int i = 0; i < joined.size(); ++i)
        amalgamation->SetItem(i, item(joined[i]));
    harness.Step(40);
    for (unsigned int i = 0; i < joined.size(); ++i)
        EXPECT_EQ(SlotPicture(amalgamation->GetSlot(i)), "Items/Gfx/" + joined[i] + ".png");
    ShootScreen(folder, "amalgamation");
    amalgamation->Hide();
    harness.Step(90);

    // The money displays the tutorial shows only empty: the valuables screen with the player's coins
    // and valuables, and the item info popup with a price in all three coins. The amalgamation's
    // lesson stands until a tap closes it; it is left out of these two drawings.
    cocos2d::Node* bubble = scene->GetTextBubbleWidget()->GetRootNode();
    if (bubble != nullptr)
        bubble->setVisible(false);
    player->SetCurrency(123456);
    CValuablesWidget* valuables = scene->GetValuablesWidget();
    valuables->Show();
    harness.Step(60);
    ASSERT_EQ(valuables->GetState(), CWidget::STATE_SHOWN);
    EXPECT_EQ(valuables->GetCurrencyWidget()->GetValue(), 123456);
    ShootScreen(folder, "valuables");
    valuables->Hide();
    harness.Step(60);
    CItemInfoWidget* info = scene->GetItemInfoWidget();
    info->SetItem(item("Longsword"), 10203);
    info->Show();
    harness.Step(60);
    ASSERT_EQ(info->GetState(), CWidget::STATE_SHOWN);
    ShootScreen(folder, "item-info");
    harness.Shutdown();

    for (const char* name : {"crucible", "amalgamation", "valuables", "item-info"})
        ExpectPictured(folder / (std::string(name) + ".png"));
#endif
}
