// The menu screens as a player meets them after the tutorial, in a real window with the game's art, in
// English and in Polish: the bot plays the tutorial through, then each screen is opened the way its
// button opens it and shot into the test's folder as "<language>-<screen>.png", to be looked at. What a
// shot shows that the tests of the widgets cannot see is checked on the scene: every text whole inside
// its panel, nothing outside the window, the lists answering the wheel.
#include "Support/WindowFixture.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "Audio/AudioSystem.h"
#include "GUI/MainScene.h"
#include "GUI/Widgets/AchievementListWidget.h"
#include "GUI/Widgets/AchievementsWidget.h"
#include "GUI/Widgets/BottomPanelWidget.h"
#include "GUI/Widgets/ButtonWidget.h"
#include "GUI/Widgets/DropdownWidget.h"
#include "GUI/Widgets/MainMenuWidget.h"
#include "GUI/Widgets/OptionsWidget.h"
#include "GUI/Widgets/SkillsWidget.h"
#include "GUI/Widgets/TextBubbleArrow.h"
#include "GUI/Widgets/TextBubbleWidget.h"
#include "GUI/Widgets/ItemInfoWidget.h"
#include "GUI/Widgets/Outcome/SkillOutcomeResultWidget.h"
#include "GUI/Widgets/TextButtonWidget.h"
#include "GUI/Widgets/ValuablesWidget.h"
#include "Game/Player/Player.h"
#include "Game/GameManager.h"
#include "Support/GameHarness.h"
#include "Support/PlayBot.h"
#include "Support/ScreenInspector.h"
#include "UI/ListView.h"
#include "Utils/Utils.h"

using namespace cocos2d;

namespace
{

namespace fs = std::filesystem;

// Has the bot play the tutorial in a child process for each language, then opens the menu screens
// one after another, shoots them and checks the scene's nodes. While the bot plays, a frame hook
// lets CBubbleWatch shoot and measure the tutorial's bubbles. A test failure raised in the child
// would not reach the parent, so both the watch and the menu steps write their findings to one
// report stream, which MenuInChild turns into failures once the child has ended. The steps build
// on each other: a screen is opened, given frames to settle, shot, and put away before the next
// group begins.
void ShootMenu(const fs::path& folder, const std::string& name)
{
    SaveScreenshot();
    WindowTest::KeepNewestScreenshot(folder / (name + ".png"));
}

// Runs the body in a child process (a game boots once per process); the child's failures come back as
// lines of the report file, each a failure of this test.
void MenuInChild(const fs::path& report, const std::function<void(std::ofstream&)>& body)
{
    // Output still buffered here would be copied into the child by the fork and printed twice.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        {
            // The inner block closes the report before _exit, which runs no destructors; otherwise
            // the last lines, "done" among them, could stay in the buffer and be lost.
            std::ofstream out(report);
            body(out);
            // Written whenever the body returns, also when it gave up early after noting a
            // failure. It says that the child got to its end, not that all went well.
            out << "done\n";
        }
        // _exit does not flush the C streams either, so the child's printed output is pushed out
        // by hand.
        std::fflush(nullptr);
        ::_exit(0);
    }
    // The raw value from waitpid, printed undecoded below: on Linux an exit code of 1 reads as
    // 256, a child killed by signal 11 as 11 or, with a core dump, 139.
    int status = 0;
    ::waitpid(child, &status, 0);
    // Read only after the child has ended, so the report can no longer grow.
    std::ifstream in(report);
    std::string line;
    bool done = false;
    while (std::getline(in, line))
    {
        if (line == "done")
            done = true;
        else
            ADD_FAILURE() << line;
    }
    // Catches a crash or an abort in the child, which may leave no line of its own in the report.
    EXPECT_TRUE(done) << "the child stopped early (status " << status << ")";
}

// Each tutorial bubble, once it stands grown to its full size, is shot as "<language>-bubble-<n>.png";
// its face must lie whole inside the window and clear of the points its arrows aim at.
class CBubbleWatch
{
public:
    // Harness and stream are borrowed and must outlive the watch; the prefix already carries the
    // language and its dash, as in "ENG-".
    CBubbleWatch(CGameHarness* harness, fs::path folder, std::string prefix, std::ofstream* failures)
        : _harness(harness), _folder(std::move(folder)), _prefix(std::move(prefix)), _failures(failures)
    {
    }

    // Meant to be called once a frame. It counts the frames a bubble has stood and does its work
    // on a single one of them, so a bubble that stays up is shot and measured once.
    void OnFrame()
    {
        CMainScene* scene = _harness->GetMainScene();
        if (scene == nullptr)
            return;
        CTextBubbleWidget* bubble = scene->GetTextBubbleWidget();
        const Node* container = bubble->GetChildByName("Container");
        // A bubble that is still growing has another scale and does not count as up.
        const bool up = bubble->GetState() == CWidget::STATE_SHOWN && container != nullptr &&
                        container->getScale() == 1.0f && bubble->GetLabel() != nullptr;
        _frames = up ? _frames + 1 : 0;
        // The third frame in a row is the one that counts; later ones go past 3 and return here.
        // The count begins again only after a frame without a standing bubble, and a bubble that
        // comes back with the same text is passed over. The label is read only at a count of 3,
        // when the test above has found it to exist.
        if (_frames != 3 || bubble->GetLabel()->getString() == _last)
            return;
        _last = bubble->GetLabel()->getString();
        const std::string name = _prefix + "bubble-" + std::to_string(++_count);
        ShootMenu(_folder, name);
        ui::Widget* face = bubble->GetBackground();
        const Size size = face->getContentSize();
        // Corners in world coordinates, so the scale and position of the parents are included and
        // can be compared with the screen and the arrow targets.
        const Vec2 low = face->convertToWorldSpace(Vec2::ZERO);
        const Vec2 high = face->convertToWorldSpace(Vec2(size.width, size.height));
        // Keeps the text and the left, right, bottom and top edges beside the shot, for comparing
        // numbers with the picture.
        std::ofstream(_folder / (name + ".txt")) << _last << "\n" << low.x << " " << high.x << " " << low.y << " "
                                                << high.y << "\n";
        const std::string where = name + " (\"" + _last + "\")";
        // The limits are the 1920 x 1080 design area; a face that ends exactly on its edge passes.
        if (low.x < 0.0f || low.y < 0.0f || high.x > 1920.0f || high.y > 1080.0f)
            *_failures << where << ": the bubble lies outside the window: " << low.x << " " << high.x << " "
                       << low.y << " " << high.y << "\n";
        for (int arrow = 0; arrow < 2; ++arrow)
        {
            // The target counts only where the arrow has a kind. The comparisons are strict, so
            // with a face from x 400 to 800 a target at 800 is clear of it and one at 799 is
            // reported if its y is inside as well.
            const Vec2 target = bubble->GetArrowTarget(arrow);
            if (bubble->GetArrowKind(arrow) != ARROW_NONE && target.x > low.x && target.x < high.x &&
                target.y > low.y && target.y < high.y)
                *_failures << where << ": the bubble covers what its arrow points at (" << target.x << ", "
                           << target.y << ")\n";
        }
    }

private:
    CGameHarness* _harness;
    fs::path _folder;
    std::string _prefix;
    std::ofstream* _failures;
    // Frames in a row that the present bubble has stood at full size; 0 while none does.
    int _frames = 0;
    int _count = 0;
    // Text of the bubble shot last, kept so that its return is not shot again.
    std::string _last;
};

} // namespace

TEST(WindowMenuScreens, TheMenuScreensAfterTheTutorialAreShotInEnglishAndPolish)
{
    GALDMERE_SKIP_WITHOUT_DISPLAY();
#if !defined(GALDMERE_PROGRAM)
    GTEST_SKIP() << "built without the program's path";
#else
    const fs::path folder = fs::current_path() / "WindowMenuScreensTest";
    // Old shots go first, so what lies in the folder afterwards comes from this run.
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const std::string language : {"ENG", "POL"})
    {
        MenuInChild(folder / (language + ".txt"), [&](std::ofstream& failures) {
            SBotOptions options;
            options.programFolder = fs::path(GALDMERE_PROGRAM).parent_path().string();
            options.settings = "Language = \"" + language + "\"";
            // The tutorial is chapter 0, so the bot stops at the first step of chapter 1.
            options.untilChapter = 1;
            options.untilStep = 0;
            CPlayBot bot(options);
            if (!bot.Boot())
            {
                failures << language << ": the game did not boot\n";
                return;
            }
            Director::getInstance()->setDrawingFrames(false);
            CBubbleWatch watch(&bot.GetHarness(), folder, language + "-", &failures);
            bot.SetFrameHook([&watch]() { watch.OnFrame(); });
            const SBotResult result = bot.Play();
            // The hook refers to the local watch and is for the tutorial only; the bubble that
            // this test shows further down must not be numbered among the tutorial's.
            bot.SetFrameHook(nullptr);
            // Without the finished tutorial the menus would not be in the state the checks below
            // expect, so the run ends here with the bot's own summary.
            if (!result.Succeeded("ordinary"))
            {
                failures << language << ": " << result.Summary() << "\n";
                return;
            }
            CGameHarness& harness = bot.GetHarness();
            CMainScene* scene = harness.GetMainScene();
            harness.Step(120);
            const std::string prefix = language + "-";

            // Shows a widget, gives it 60 frames to come up and shoots it. It leaves the widget
            // open; closing it is up to the steps that follow.
            auto open = [&](CWidget* widget, const std::string& name) {
                widget->Show();
                harness.Step(60);
                ShootMenu(folder, prefix + name);
            };
            CValuablesWidget* valuables = scene->GetValuablesWidget();
            // Added before the screen opens, so there is a valuable at index 0 to press below. It
            // is not an item to use, so that list stays empty and has to show its label.
            bot.GetHarness().GetGameManager()->GetPlayer()->AddItem("RubyRing");
            open(valuables, "valuables");
            if (valuables->GetEmptyListLabel() == nullptr || !valuables->GetEmptyListLabel()->isVisible())
                failures << prefix << "the empty list of items to use says nothing\n";
            valuables->OnTouchValuable(0);
            harness.Step(60);
            if (scene->GetItemInfoWidget()->GetState() != CWidget::STATE_SHOWN)
                failures << prefix << "pressing a valuable does not show what it is\n";
            ShootMenu(folder, prefix + "valuable-info");
            // The info box lies over the valuables, so it is put away before the menu beneath it
            // is closed.
            scene->GetItemInfoWidget()->Hide();
            harness.Step(60);
            scene->CloseMenu();
            harness.Step(60);
            CSkillsWidget* skills = scene->GetSkillsWidget();
            open(skills, "skills-combat");
            skills->SetSkillMode(SKILL_TYPE_PASSIVE);
            harness.Step(30);
            ShootMenu(folder, prefix + "skills-passive");
            if (skills->GetEmptyListLabel() == nullptr || !skills->GetEmptyListLabel()->isVisible())
                failures << prefix << "the empty passive list says nothing\n";
            skills->SetSkillMode(SKILL_TYPE_FREE);
            harness.Step(30);
            ShootMenu(folder, prefix + "skills-free");
            // Back to the combat tab before hiding, so that the widget is not left on the last tab
            // shot.
            skills->SetSkillMode(SKILL_TYPE_COMBAT);
            skills->ForceHide();
            harness.Step(30);
            CAchievementsWidget* achievements = scene->GetAchievementsWidget();
            open(achievements, "achievements");
            ui::ListView* list = dynamic_cast<ui::ListView*>(achievements->GetListWidget()->GetChildByName("ListView"));
            // If the list is not found, both positions read 0, and the comparison below reports
            // that the wheel moved nothing.
            const float before = list != nullptr ? list->getInnerContainerPosition().y : 0.0f;
            // A wheel notch the way the window sends it, towards the player.
            EventMouse wheel(EventMouse::MouseEventType::MOUSE_SCROLL);
            wheel.setCursorPosition(500.0f, 500.0f);
            wheel.setScrollData(0.0f, 1.0f);
            Director::getInstance()->getEventDispatcher()->dispatchEvent(&wheel);
            harness.Step(150);
            const float after = list != nullptr ? list->getInnerContainerPosition().y : 0.0f;
            // When the list moved, an empty string is written, which adds no line to the report
            // and so no failure.
            failures << (after != before ? "" : prefix + "the wheel did not move the achievements\n");
            ShootMenu(folder, prefix + "achievements-scrolled");
            achievements->OnQuestsFilter();
            harness.Step(30);
            ShootMenu(folder, prefix + "quests");
            scene->CloseMenu();
            harness.Step(60);

            // The skill popup for several copies of the skill with the longest name in both languages.
            CSkillOutcomeResultWidget* learned = scene->GetSkillOutcomeResultWidget();
            // Shown directly with a count of 3, since the bot's play is not bound to hand out
            // several copies of this skill.
            learned->Show("AlchemicalCloud.png", "AlchemicalCloud", 3, true);
            harness.Step(60);
            ShootMenu(folder, prefix + "skill-copies");
            learned->Hide();
            harness.Step(60);

            // A tutorial bubble of the game stays under the menu while the menu stands over the game.
            CTextBubbleWidget* bubble = scene->GetTextBubbleWidget();
            // Left standing on purpose while the menu opens: the checks want it out of sight under
            // the menu and back again once the menu has gone, without another call to show it.
            bubble->Show("A bubble of the game below", Vec2(960.0f, 540.0f), false, ARROW_NONE, Vec2::ZERO,
                         ARROW_NONE, Vec2::ZERO, 900.0f);
            harness.Step(60);
            CMainMenuWidget* menu = scene->GetMainMenuWidget();
            open(menu, "main-menu");
            if (bubble->GetRootNode()->isVisible())
                failures << prefix << "the game's bubble is drawn over the main menu\n";
            // The button under the pointer is marked, the others not.
            ui::Widget* playPanel = menu->GetPlayButton()->GetPanel();
            // The middle of the button's panel, turned into world coordinates for the mouse event.
            const Vec2 overPlay = playPanel->convertToWorldSpace(
                Vec2(0.5f * playPanel->getContentSize().width, 0.5f * playPanel->getContentSize().height));
            EventMouse move(EventMouse::MouseEventType::MOUSE_MOVE);
            move.setCursorPosition(overPlay.x, overPlay.y);
            Director::getInstance()->getEventDispatcher()->dispatchEvent(&move);
            harness.Step(10);
            // The second half matters as much as the first: marking each button would satisfy the
            // check on the play button alone.
            if (!CMainMenuWidget::IsPointedAt(menu->GetPlayButton()) || CMainMenuWidget::IsPointedAt(menu->GetExitButton()))
                failures << prefix << "the button under the pointer is not the one marked\n";
            ShootMenu(folder, prefix + "main-menu-pointed");
            COptionsWidget* optionsScreen = scene->GetOptionsWidget();
            open(optionsScreen, "options-general");
            optionsScreen->GetWindowSizeWidget()->OpenList();
            harness.Step(30);
            {
                // The open list and its background stand inside the screen's panel.
                const Node* fill = optionsScreen->GetChildByName("Fill");
                const Node* back = optionsScreen->GetWindowSizeWidget()->GetChildByName("ListBackground");
                // Both lower edges are taken in world coordinates, because the list and the panel
                // have different parents and their own positions cannot be compared.
                const float panelBottom = fill->convertToWorldSpace(Vec2::ZERO).y;
                const float listBottom = back->convertToWorldSpace(Vec2::ZERO).y;
                if (listBottom < panelBottom)
                    failures << prefix << "the open window-size list runs below its panel (" << listBottom << " < "
                             << panelBottom << ")\n";
            }
            ShootMenu(folder, prefix + "options-list");
            optionsScreen->GetWindowSizeWidget()->CloseList();
            harness.Step(30);
            optionsScreen->SetCurrentScreen(COptionsWidget::OPTION_SCREEN_AUDIO);
            harness.Step(30);
            ShootMenu(folder, prefix + "options-audio");
            // Where no sound output could be opened, the audio tab says so, whole and clear of its
            // controls.
            CAudioSystem::SetNoOutput(true);
            // The tab is already open; it is selected again so that the screen is set up with the
            // changed flag.
            optionsScreen->SetCurrentScreen(COptionsWidget::OPTION_SCREEN_AUDIO);
            harness.Step(30);
            if (!optionsScreen->GetNoOutputLabel()->isVisible())
                failures << prefix << "the audio tab does not say that there is no sound output\n";
            CScreenInspector inspector;
            inspector.HoldBack(KINDS_THE_ROADS_STILL_SHOW);
            // Each finding becomes a line of its own in the report and so a separate failure in
            // the parent.
            for (const SScreenFinding& finding : inspector.InspectScene(scene))
                failures << prefix << "the audio tab without a sound output: " << finding.Line() << "\n";
            ShootMenu(folder, prefix + "options-audio-no-output");
            CAudioSystem::SetNoOutput(false);
            // The flag and the tab are both put back before the screen closes, so the remaining
            // steps run as they would without this check.
            optionsScreen->SetCurrentScreen(COptionsWidget::OPTION_SCREEN_GENERAL);
            harness.Step(30);
            optionsScreen->Hide();
            harness.Step(30);
            // The options go first and the menu second; only then is the game uncovered and its
            // bubble due back.
            menu->Hide();
            harness.Step(60);
            if (!bubble->GetRootNode()->isVisible())
                failures << prefix << "the game's bubble did not come back with the game\n";
            bubble->Hide();
            harness.Step(60);
            // Still inside the body, so a crash while shutting down also leaves the report without
            // its "done".
            harness.Shutdown();
        });
    }
#endif
}
