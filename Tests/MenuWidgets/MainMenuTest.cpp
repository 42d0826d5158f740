/*
 * Drives the main menu through show, press and hide and checks what play, options and exit do
 * along the way. A menu bound alone has its story hooks replaced by a recorder, so a press on play
 * is judged by the recorded calls; a second fixture builds the game's scene to test the menu
 * together with the options screen. Show takes one lock on the game queue and hiding gives it
 * back, so the count noted with a story call tells which came first. Showing and hiding are
 * animated, so tests step frames before checking a settled state.
 */
#include "GUI/Widgets/MainMenuWidget.h"
#include "GUI/Widgets/OptionsWidget.h"
#include "GUI/Widgets/TextButtonWidget.h"
#include "MenuWidgetsFixture.h"

#include "UI/Text.h"

#include <string>
#include <vector>

namespace {

// The menu with its story hooks recorded, each with the game queue's lock count at the call, so
// that a test sees whether the new game started before the menu's hide released the queues.
class CRecordingMenu : public CMainMenuWidget
{
public:
    std::vector<std::string> calls;

protected:
    // Neither hook calls its base version, so a press on play leaves a record and runs no story.
    void PlotInitializeTutorial() override { Note("InitializeTutorial"); }
    void PlotStartChapter(int chapter) override { Note("StartChapter " + std::to_string(chapter)); }

private:
    void Note(const std::string& call)
    {
        // Read inside the hook itself: after the press the count is already 0, and the order of
        // start and release could no longer be told.
        const int locks = CEventSystem<CGameEventSystem>::GetInstance()->GetLockCount();
        calls.push_back(call + " (game queue locks " + std::to_string(locks) + ")");
    }
};

// The count of 1 is the menu's own hold, taken by Show. A 0 here would mean that the hide had
// released the queue before the story was started.
const std::vector<std::string> kNewGame = {
    "InitializeTutorial (game queue locks 1)",
    "StartChapter 0 (game queue locks 1)",
};

class MainMenuTest : public MenuWidgetsFixture
{
protected:
    void SetUp() override
    {
        // The base goes first because it creates the scene that InitMainScene is given.
        MenuWidgetsFixture::SetUp();
        Bind(_menu, CMainMenuWidget::LAYOUT_FILE);
        _menu.InitMainScene(_mainScene);
    }

    // Shows the menu and lets its show animation end.
    void ShowMenu()
    {
        _menu.Show();
        step(kAnimFrames);
    }

    void Press(CTextButtonWidget* button) { ClickOn(button->GetPanel()); }

    std::string PlayLabel() const { return _menu.GetPlayButton()->GetText()->getString(); }

    CRecordingMenu _menu;
};

TEST_F(MainMenuTest, PlayStartsANewGameOnlyWhenThereIsNothingToGoBackTo)
{
    // The first three flags are the state before the show; the label and newGame are what is
    // expected of it. A new game needs no loaded progress and either a restart or no game under
    // way.
    struct SCase
    {
        bool inGame, restart, progressLoaded;
        const char* label;
        bool newGame;
    };
    // All eight combinations. The label ignores the restart mark: in game with a restart and
    // nothing loaded, it still reads resume although the press starts a new game, because this
    // test does not call SetPlay to change it.
    const SCase cases[] = {
        {false, false, false, "LABEL_MAIN_MENU_PLAY", true},
        {false, true, false, "LABEL_MAIN_MENU_PLAY", true},
        {false, false, true, "LABEL_MAIN_MENU_RESUME", false},
        {false, true, true, "LABEL_MAIN_MENU_RESUME", false},
        {true, false, false, "LABEL_MAIN_MENU_RESUME", false},
        {true, false, true, "LABEL_MAIN_MENU_RESUME", false},
        {true, true, false, "LABEL_MAIN_MENU_RESUME", true},
        {true, true, true, "LABEL_MAIN_MENU_RESUME", false},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "in game " << c.inGame << ", restart " << c.restart << ", loaded "
                                        << c.progressLoaded);
        CRecordingMenu& menu = Make<CRecordingMenu>();
        Bind(menu, CMainMenuWidget::LAYOUT_FILE);
        menu.InitMainScene(_mainScene);
        menu._inGame = c.inGame;
        if (c.restart)
            menu.SetRestart();
        // Set after SetRestart, so that the row's value stands at the show whatever SetRestart
        // does to the mark.
        menu.SetProgressLoaded(c.progressLoaded);

        menu.Show();
        step(kAnimFrames);
        EXPECT_EQ(menu.GetPlayButton()->GetText()->getString(), Text(c.label));
        EXPECT_EQ(menu.GetOptionsButton()->GetText()->getString(), Text("LABEL_MAIN_MENU_OPTIONS"));
        EXPECT_EQ(menu.GetExitButton()->GetText()->getString(), Text("LABEL_MAIN_MENU_EXIT"));

        ClickOn(menu.GetPlayButton()->GetPanel());
        EXPECT_EQ(menu.calls, c.newGame ? kNewGame : std::vector<std::string>{});
        // Starting a new game uses the restart mark up. With loaded progress the press only
        // resumes, so a restart asked for earlier is still set.
        EXPECT_EQ(menu.IsRestart(), c.restart && !c.newGame);
        EXPECT_EQ(Locks(GameQueue()), 0);
        step(kAnimFrames);
        EXPECT_EQ(menu.GetState(), CWidget::STATE_HIDDEN);
        // Takes the layout off the stage so that the next row's click cannot land on it. The menu
        // object itself stays in the fixture's list until TearDown deletes it.
        menu.GetRootNode()->removeFromParent();
    }
}

TEST_F(MainMenuTest, HoldsTheQueuesFromShowToHideAndBlocksTheInterfaceWhileAnimating)
{
    _menu.Show();
    EXPECT_EQ(_menu.GetState(), CWidget::STATE_SHOWING);
    EXPECT_EQ(Locks(GameQueue()), 1);
    EXPECT_EQ(Locks(EncounterQueue()), 1);
    EXPECT_TRUE(_mainScene->IsUIBlocked());
    step(kAnimFrames);
    EXPECT_EQ(_menu.GetState(), CWidget::STATE_SHOWN);
    EXPECT_FALSE(_mainScene->IsUIBlocked());
    EXPECT_EQ(Locks(GameQueue()), 1);

    // A second Show on the shown menu changes nothing and leaves the interface usable.
    _menu.Show();
    // A block set by this Show would have no animation to end it, and the interface would stay
    // dead.
    EXPECT_FALSE(_mainScene->IsUIBlocked());
    EXPECT_EQ(Locks(GameQueue()), 1);

    // Called directly because ClickOn also steps frames, which would run into the hide animation
    // before its start can be checked.
    _menu.OnPlay();
    EXPECT_TRUE(_menu.IsHiding());
    EXPECT_TRUE(_mainScene->IsUIBlocked());
    // The queues are released as the hide begins, while the interface stays blocked until the
    // animation has ended.
    EXPECT_EQ(Locks(GameQueue()), 0);
    EXPECT_EQ(Locks(EncounterQueue()), 0);
    step(kAnimFrames);
    EXPECT_FALSE(_menu.IsHiding());
    EXPECT_FALSE(_mainScene->IsUIBlocked());
    EXPECT_EQ(_menu.GetState(), CWidget::STATE_HIDDEN);
    EXPECT_EQ(_menu.calls, kNewGame);
}

TEST_F(MainMenuTest, PlayTwiceStartsOneGame)
{
    ShowMenu();
    _menu.OnPlay();
    // The second call must come during the hide, or the test would prove nothing about a repeated
    // press.
    ASSERT_TRUE(_menu.IsHiding());
    _menu.OnPlay();
    EXPECT_EQ(_menu.calls, kNewGame);
}

TEST_F(MainMenuTest, HomeButtonVisitResumesUntilAResetIsConfirmed)
{
    // Home button during play: resume only hides the menu.
    _menu._inGame = true;
    ShowMenu();
    EXPECT_EQ(PlayLabel(), Text("LABEL_MAIN_MENU_RESUME"));
    Press(_menu.GetPlayButton());
    EXPECT_TRUE(_menu.calls.empty());
    step(kAnimFrames);

    // Next visit: a reset is confirmed from the options screen while the menu is shown.
    ShowMenu();
    _menu.SetRestart();
    // SetPlay changes the label of the menu already on screen; no new Show comes between this and
    // the check.
    _menu.SetPlay();
    EXPECT_EQ(PlayLabel(), Text("LABEL_MAIN_MENU_PLAY"));
    Press(_menu.GetPlayButton());
    EXPECT_EQ(_menu.calls, kNewGame);
    // If the mark outlived the new game, the next visit's resume would start another one.
    EXPECT_FALSE(_menu.IsRestart());
    step(kAnimFrames);

    // The in-game mark stays: the next visit reads resume and starts nothing.
    _menu.calls.clear();
    ShowMenu();
    EXPECT_EQ(PlayLabel(), Text("LABEL_MAIN_MENU_RESUME"));
    Press(_menu.GetPlayButton());
    EXPECT_TRUE(_menu.calls.empty());
}

TEST_F(MainMenuTest, ResetOnTheStartUpMenuAfterALoadTurnsPlayIntoANewGame)
{
    _menu.SetProgressLoaded(true);
    ShowMenu();
    EXPECT_EQ(PlayLabel(), Text("LABEL_MAIN_MENU_RESUME"));
    _menu.SetRestart();
    _menu.SetPlay();
    EXPECT_FALSE(_menu.IsProgressLoaded());
    EXPECT_EQ(PlayLabel(), Text("LABEL_MAIN_MENU_PLAY"));
    Press(_menu.GetPlayButton());
    EXPECT_EQ(_menu.calls, kNewGame);
}

// The game's scene: its own menu over its own options screen.
class MainMenuSceneTest : public MenuWidgetsFixture
{
protected:
    void SetUp() override
    {
        MenuWidgetsFixture::SetUp();
        // The settings are loaded before the scene builds its screens.
        StartWithConfig(nullptr);
        InitScene();
        _menu = _mainScene->GetMainMenuWidget();
        _options = _mainScene->GetOptionsWidget();
        ASSERT_NE(_menu, nullptr);
        ASSERT_NE(_options, nullptr);
        _menu->Show();
        step(kAnimFrames);
    }

    // Both belong to the scene, which frees them in TearDown.
    CMainMenuWidget* _menu = nullptr;
    COptionsWidget* _options = nullptr;
};

TEST_F(MainMenuSceneTest, OptionsOpensTheOptionsScreenOnlyWhenItIsHidden)
{
    ClickOn(_menu->GetOptionsButton()->GetPanel());
    EXPECT_EQ(_options->GetState(), CWidget::STATE_SHOWN);
    EXPECT_EQ(_menu->GetState(), CWidget::STATE_SHOWN);  // the menu stays under the options
    EXPECT_FALSE(_options->GetInvertCheckbox()->isSelected());

    // Open already: a second press must not show it again (which would read the settings anew).
    CApplicationConfig::SetMouseInverted(true);
    ClickOn(_menu->GetOptionsButton()->GetPanel());
    EXPECT_FALSE(_options->GetInvertCheckbox()->isSelected());
}

TEST_F(MainMenuSceneTest, OptionsAndExitDoNothingWhileTheMenuHides)
{
    _menu->OnPlay();
    ASSERT_TRUE(_menu->IsHiding());
    EXPECT_TRUE(_mainScene->IsUIBlocked());
    _menu->OnOptions();
    _menu->OnExit();
    // One frame gives a wrongly accepted press time to show its effect while the hide is still
    // fresh.
    step(1);
    EXPECT_EQ(_options->GetState(), CWidget::STATE_HIDDEN);
    EXPECT_FALSE(_director->isEnded());
    step(kAnimFrames);
    EXPECT_FALSE(_mainScene->IsUIBlocked());
}

TEST_F(MainMenuTest, ExitEndsTheDirectorLoop)
{
    ShowMenu();
    Press(_menu.GetExitButton());
    step(1);
    EXPECT_TRUE(_director->isEnded());
    EXPECT_TRUE(_menu.calls.empty());
}

} // namespace
