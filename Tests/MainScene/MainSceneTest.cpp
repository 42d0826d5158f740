/*
 * Checks how the main scene ties its screens together: which come up at the start, which give way
 * to others, which event queue a screen holds, and where touches, wheel turns and button presses
 * go. A test typically starts or hides one screen, lets frames run with Settle or step, and then
 * reads visibility, locks or textures. Whether frames run before a check matters, since some tests
 * look at a widget halfway through its animation on purpose. Mouse inversion and the file search
 * paths live outside the scene, so the tests that change them put them back.
 */
#include <gtest/gtest.h>

#include "GUI/GUIEventDispatcher.h"
#include "GUI/ScrollingScreen.h"
#include "GUI/Widgets/AchievementPopupWidget.h"
#include "GUI/Widgets/AchievementsWidget.h"
#include "GUI/Widgets/AmaDeviceWidget.h"
#include "GUI/Widgets/BlackoutWidget.h"
#include "GUI/Widgets/BottomPanelWidget.h"
#include "GUI/Widgets/ButtonWidget.h"
#include "GUI/Widgets/CaptionWidget.h"
#include "GUI/Widgets/ChapterWidget.h"
#include "GUI/Widgets/CharacterSlot.h"
#include "GUI/Widgets/CreditsWidget.h"
#include "GUI/Widgets/CrucibleWidget.h"
#include "GUI/Widgets/CurrencyInputWidget.h"
#include "GUI/Widgets/DarkScreenWidget.h"
#include "GUI/Widgets/DeathPopupWidget.h"
#include "GUI/Widgets/DialogueWidget.h"
#include "GUI/Widgets/EncounterWidget.h"
#include "GUI/Widgets/EquipmentWidget.h"
#include "GUI/Widgets/ExplorationWidget.h"
#include "GUI/Widgets/ExplorationWidgetSingle.h"
#include "GUI/Widgets/ItemInfoWidget.h"
#include "GUI/Widgets/LogFrameWidget.h"
#include "GUI/Widgets/MainMenuWidget.h"
#include "GUI/Widgets/Merchant/MerchantWidget.h"
#include "GUI/Widgets/OptionsWidget.h"
#include "GUI/Widgets/Outcome/ItemOutcomeResultWidget.h"
#include "GUI/Widgets/Outcome/MultipleItemsOutcomeWidget.h"
#include "GUI/Widgets/Outcome/MultiplePlacesOutcomeWidget.h"
#include "GUI/Widgets/Outcome/PlaceOutcomeResultWidget.h"
#include "GUI/Widgets/Outcome/SkillOutcomeResultWidget.h"
#include "GUI/Widgets/QuestPopupWidget.h"
#include "GUI/Widgets/QuestionWidget.h"
#include "GUI/Widgets/RestartReplayWidget.h"
#include "GUI/Widgets/SkillAnimSlot.h"
#include "GUI/Widgets/SkillsWidget.h"
#include "GUI/Widgets/StatAdjustmentWidget.h"
#include "GUI/Widgets/StatsChangeWidget.h"
#include "GUI/Widgets/StatsWidget.h"
#include "GUI/Widgets/StoryWidget.h"
#include "GUI/Widgets/TextBubbleArrow.h"
#include "GUI/Widgets/TextBubbleWidget.h"
#include "GUI/Widgets/TextPopupWidget.h"
#include "GUI/Widgets/ValuablesWidget.h"
#include "Input/EventMouse.h"
#include "Input/Touch.h"
#include "Support/MainSceneFixture.h"
#include "Renderer/GLProgramState.h"
#include "Renderer/Image.h"
#include "Renderer/TextureCache.h"
#include "Settings/ApplicationConfig.h"
#include "Shaders/ShaderSystem.h"
#include "UI/ImageView.h"

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using MainSceneTest = MainSceneFixture;

// A wheel-driven screen that notes the directions it was sent.
class CScrollProbe : public IScrollingScreen
{
public:
    // The active flag is fixed here, so a probe stays a listening or a silent screen for its whole
    // life.
    explicit CScrollProbe(bool active) : _active(active) {}
    bool IsActive() override { return _active; }
    // Appends instead of overwriting, so that a wheel event delivered twice shows up as two
    // entries.
    void OnMouseScrolled(EScrollDirection direction) override { directions.push_back(direction); }

    std::vector<EScrollDirection> directions;

private:
    bool _active;
};

// Every screen of the scene, through its getters.
std::vector<CWidget*> BuiltWidgets(CMainScene* scene)
{
    // The position in this list is the number printed when a check fails, counted from 0: "screen
    // 7" is the bottom panel. A getter's null is passed on as it is, so the caller has to test
    // each entry before using it.
    return {scene->GetMainMenuWidget(),          scene->GetEncounterWidget(),          scene->GetExplorationWidget(),
            scene->GetExplorationSingleWidget(), scene->GetPlayerStatsWidget(),        scene->GetEnemyStatsWidget(),
            scene->GetRestartReplayWidget(),     scene->GetBottomPanelWidget(),        scene->GetEquipmentWidget(),
            scene->GetValuablesWidget(),         scene->GetSkillsWidget(),             scene->GetStatAdjustmentWidget(),
            scene->GetDialogueWidget(),          scene->GetCurrencyInputWidget(),      scene->GetTextPopupWidget(),
            scene->GetTextBubbleWidget(),        scene->GetFirstArrowWidget(),         scene->GetSecondArrowWidget(),
            scene->GetMerchantWidget(),          scene->GetLogFrameWidget(),           scene->GetBlackoutWidget(),
            scene->GetCaptionWidget(),           scene->GetChapterWidget(),            scene->GetStoryWidget(),
            scene->GetDarkScreenWidget(),        scene->GetCrucibleWidget(),           scene->GetAmalgamationWidget(),
            scene->GetItemInfoWidget(),          scene->GetQuestionWidget(),           scene->GetOptionsWidget(),
            scene->GetCreditsWidget(),           scene->GetAchievementsWidget(),       scene->GetAchievementPopupWidget(),
            scene->GetQuestPopupWidget(),        scene->GetItemOutcomeResultWidget(),  scene->GetPlaceOutcomeResultWidget(),
            scene->GetSkillOutcomeResultWidget(), scene->GetMultiplePlacesWidget(),    scene->GetMultipleItemsWidget(),
            scene->GetDeathPopupWidget(),        scene->GetSkillAnimSlot(),            scene->GetPlayerSlot(),
            scene->GetEnemySlot(),               scene->GetPlayerStatsChangeWidget(),  scene->GetEnemyStatsChangeWidget()};
}

TEST_F(MainSceneTest, CreateSceneBindsTheBuiltWidgetsAndShowsThePlayersSide)
{
    CMainScene* scene = CMainScene::createScene();
    ASSERT_NE(scene, nullptr);
    // The parent keeps the new scene alive while frames are stepped; removeFromParent at the end
    // of the test undoes this.
    _scene->addChild(scene);
    const std::vector<CWidget*> widgets = BuiltWidgets(scene);
    for (size_t i = 0; i < widgets.size(); ++i)
    {
        // An ASSERT and not an EXPECT, because the next line calls through the pointer.
        ASSERT_NE(widgets[i], nullptr) << "screen " << i;
        EXPECT_TRUE(widgets[i]->IsInitalized()) << "screen " << i;
    }
    step(1);

    EXPECT_EQ(scene->GetRootNode()->getName(), "MainScene");
    ASSERT_NE(scene->GetBottomPanelWidget(), nullptr);
    ASSERT_NE(scene->GetPlayerSlot(), nullptr);
    ASSERT_NE(scene->GetPlayerStatsWidget(), nullptr);
    EXPECT_TRUE(scene->GetBottomPanelWidget()->IsVisible());
    EXPECT_TRUE(scene->GetPlayerSlot()->IsVisible());
    EXPECT_TRUE(scene->GetPlayerStatsWidget()->IsVisible());
    EXPECT_EQ(scene->GetPlayerSlot()->GetCharacterNode(), "PlayerNode");
    // The stats displays and number columns face their sides.
    EXPECT_EQ(scene->GetPlayerStatsWidget()->GetOrientation(), WIDGET_ORIENTATION_LEFT);
    EXPECT_EQ(scene->GetEnemyStatsWidget()->GetOrientation(), WIDGET_ORIENTATION_RIGHT);
    EXPECT_EQ(scene->GetPlayerStatsChangeWidget()->GetOrientation(), WIDGET_ORIENTATION_LEFT);
    EXPECT_EQ(scene->GetEnemyStatsChangeWidget()->GetOrientation(), WIDGET_ORIENTATION_RIGHT);
    // The bubble uses the scene's two arrows.
    EXPECT_EQ(scene->GetTextBubbleWidget()->GetFirstArrow(), scene->GetFirstArrowWidget());
    EXPECT_EQ(scene->GetTextBubbleWidget()->GetSecondArrow(), scene->GetSecondArrowWidget());
    // Everything else waits hidden for its moment.
    EXPECT_FALSE(scene->GetEnemySlot()->IsVisible());
    EXPECT_FALSE(scene->GetMerchantWidget()->IsVisible());
    // The exploration screen is an exception to the hidden ones: it is already up one frame after
    // creation.
    EXPECT_TRUE(scene->GetExplorationWidget()->IsVisible());
    const std::vector<CDraggableItemScreenWidget*> dragScreens = {
        scene->GetMerchantWidget(), scene->GetCrucibleWidget(), scene->GetAmalgamationWidget()};
    // Compared as whole vectors, so the order counts as well: merchant, crucible, amalgamation.
    EXPECT_EQ(scene->GetDraggableItemScreens(), dragScreens);
    EXPECT_NE(scene->GetGUIEventDispatcher(), nullptr);
    EXPECT_FALSE(scene->IsRightPanelLocked());
    EXPECT_FALSE(scene->IsUIBlocked());
    // The blocking node is there from the start and only hidden; blocking later switches its
    // visibility.
    EXPECT_FALSE(scene->GetChildByName("UIBlock")->isVisible());

    // Sixty frames give the opening animations time to run before everything is told to hide, and
    // sixty more do the same for the hiding.
    step(60);
    scene->HideAllInterface();
    step(60);
    EXPECT_FALSE(scene->GetPlayerSlot()->IsVisible());
    EXPECT_FALSE(scene->GetPlayerStatsWidget()->IsVisible());
    EXPECT_TRUE(scene->IsPanelsHidden());
    scene->removeFromParent();
}

TEST_F(MainSceneTest, MerchantScreenTakesThePlayersSideAndResetGivesItBack)
{
    CWidget* merchant = _main->GetMerchantWidget();
    // The player's side has to be fully in first, or its absence later would not prove that the
    // merchant sent it away.
    Settle();
    // The game flow locks the right bar before it opens the merchant.
    _main->LockRightPanel();
    merchant->Show();
    Settle();
    EXPECT_TRUE(Hidden(_main->GetPlayerSlot()));
    EXPECT_TRUE(Hidden(_main->GetPlayerStatsWidget()));
    EXPECT_TRUE(_main->GetBottomPanelWidget()->IsRightPanelFaded());

    // Nothing here hides the merchant or unlocks the bar by hand. Reset alone has to undo both the
    // lock taken above and everything that followed from the merchant's Show.
    _main->Reset();
    Settle();
    EXPECT_FALSE(merchant->IsVisible());
    EXPECT_TRUE(Shown(_main->GetPlayerSlot()));
    EXPECT_TRUE(Shown(_main->GetPlayerStatsWidget()));
    EXPECT_FALSE(_main->GetBottomPanelWidget()->IsRightPanelFaded());
    EXPECT_FALSE(_main->IsRightPanelLocked());
    EXPECT_FALSE(_main->IsMenuOpen());
}

TEST_F(MainSceneTest, TradingScreenHidesThePlayersSideOnlyOutsideADialogue)
{
    CWidget* slot = _main->GetPlayerSlot();
    CWidget* stats = _main->GetPlayerStatsWidget();
    Settle();
    ASSERT_TRUE(Shown(slot));
    ASSERT_TRUE(Shown(stats));

    // Outside a dialogue one call takes away both the slot and the stats, and ShowStats brings
    // both back.
    _main->HideStats();
    Settle();
    EXPECT_TRUE(Hidden(slot));
    EXPECT_TRUE(Hidden(stats));
    _main->ShowStats();
    Settle();
    EXPECT_TRUE(Shown(slot));
    EXPECT_TRUE(Shown(stats));

    // During a dialogue both stay as they are, either way. The dialogue itself takes the stats
    // away when it comes on; they are brought back to see that trading leaves them.
    ShowDialogue();
    EXPECT_TRUE(Hidden(stats));
    stats->Show();
    Settle();
    // Both are fully shown at this point, so a HideStats that ignored the dialogue would be
    // noticed.
    _main->HideStats();
    Settle();
    EXPECT_TRUE(Shown(slot));
    EXPECT_TRUE(Shown(stats));
    // The stats are put away by hand so that ShowStats has something it could wrongly bring back;
    // with the stats already up, the check below could not tell the difference.
    stats->Hide();
    Settle();
    _main->ShowStats();
    Settle();
    EXPECT_TRUE(Hidden(stats));
}

TEST_F(MainSceneTest, StatsStillComingInWhenADialogueTradesAreCutShort)
{
    CWidget* stats = _main->GetPlayerStatsWidget();
    ShowDialogue();
    // ForceHide gives Show a hidden widget to start from. No frame runs between Show and
    // HideStats, so the stats are still in STATE_SHOWING when the trade asks for them to go.
    stats->ForceHide();
    stats->Show();
    ASSERT_EQ(stats->GetState(), CWidget::STATE_SHOWING);
    _main->HideStats();
    // Checked without a Settle: the stats must be gone as soon as HideStats returns. This is the
    // counterpart of the test above, where stats that had finished coming in were left alone
    // during a dialogue.
    EXPECT_TRUE(Hidden(stats));
}

TEST_F(MainSceneTest, DialogueShowHidesStatsEvenHalfwayThroughTheirShow)
{
    CWidget* stats = _main->GetPlayerStatsWidget();
    stats->ForceHide();
    stats->Show();
    ASSERT_EQ(stats->GetState(), CWidget::STATE_SHOWING);
    // Unlike the cut above, this hide is only judged after a Settle, so it may take its time. What
    // counts is that a show in progress does not win over it.
    _main->HidePlayerStats();
    Settle();
    EXPECT_TRUE(Hidden(stats));
}

TEST_F(MainSceneTest, StoryScreenHoldsTheDialogueQueueDuringADialogueElseTheGameQueue)
{
    CStoryWidget* story = _main->GetStoryWidget();
    Settle();
    // The round without a dialogue has to come first, because the dialogue opened in the second
    // round is not closed again.
    for (bool inDialogue : {false, true})
    {
        SCOPED_TRACE(inDialogue ? "in a dialogue" : "outside a dialogue");
        if (inDialogue)
            ShowDialogue();
        CEventSystemBase* held = inDialogue ? DialogueQueue() : GameQueue();
        CEventSystemBase* free = inDialogue ? GameQueue() : DialogueQueue();
        // Taken before the story opens and compared as a difference, since the other queue may
        // already hold locks of its own, for instance from the dialogue.
        const int freeLocks = Locks(free);
        story->Show("A tale.");
        EXPECT_EQ(Locks(held), 1);
        EXPECT_EQ(Locks(free), freeLocks);
        // After twenty frames the story may or may not have finished coming in. It is hidden by
        // hand only from STATE_SHOWN; in any other state it is left to run on by itself.
        step(20);
        if (story->GetState() == CWidget::STATE_SHOWN)
            story->Hide();
        // Long enough for the story to go away on either path. The lock must go with it, or the
        // held queue would stay shut after the story.
        step(200);
        EXPECT_TRUE(Hidden(story));
        EXPECT_EQ(Locks(held), 0);
    }
}

TEST_F(MainSceneTest, UIBlockShowsTheBlockingNodeAndFollowsTheGUIEvents)
{
    cocos2d::Node* block = _main->GetChildByName("UIBlock");
    // Guards the isVisible calls below, which go straight through this pointer.
    ASSERT_NE(block, nullptr);
    _main->SetUIBlock(true);
    EXPECT_TRUE(_main->IsUIBlocked());
    EXPECT_TRUE(block->isVisible());
    _main->SetUIBlock(false);
    EXPECT_FALSE(_main->IsUIBlocked());
    EXPECT_FALSE(block->isVisible());

    // The same switch, reached through the queue this time: the event has no effect until the
    // dispatcher's Update handles it, so each event gets an Update of its own before the flag is
    // read.
    GUIQueue()->Enqueue(new CBlockInterfaceEvent());
    _main->GetGUIEventDispatcher()->Update(kFrame);
    EXPECT_TRUE(_main->IsUIBlocked());
    GUIQueue()->Enqueue(new CUnblockInterfaceEvent());
    _main->GetGUIEventDispatcher()->Update(kFrame);
    EXPECT_FALSE(_main->IsUIBlocked());
}

TEST_F(MainSceneTest, BackgroundTransitionBlursTheOldPictureUntilTheAnimationEnds)
{
    cocos2d::ui::ImageView* background = _main->GetBackgroundImage();
    auto* next = dynamic_cast<cocos2d::ui::ImageView*>(_main->GetChildByName("NextBackground"));
    ASSERT_NE(background, nullptr);
    ASSERT_NE(next, nullptr);

    _main->BeginBackgroundTransition("Forest.png");
    // The caller gives a bare file name and the scene puts the folder in front: "Forest.png"
    // becomes "Locations/Backgrounds/Forest.png". The new picture waits on the second node while
    // the first one is blurred.
    EXPECT_EQ(next->getTextureFile(), "Locations/Backgrounds/Forest.png");
    EXPECT_EQ(background->getGLProgram(), CShaderSystem::GetRadialBlur());
    // What draws the picture draws it blurred.
    EXPECT_EQ(background->getVirtualRenderer()->getGLProgram(), CShaderSystem::GetRadialBlur());
    step(5);
    cocos2d::GLProgramState* state = background->getGLProgramState();
    ASSERT_NE(state, nullptr);
    // The blur's clock adds up frame times, so five steps give 5 * kFrame; the tolerance takes up
    // float rounding.
    EXPECT_NEAR(state->getUniformFloat("u_time", -1.0f), 5 * kFrame, 1e-4);

    // A newer location restarts the blur from the beginning, with the newer picture.
    _main->BeginBackgroundTransition("Swamp.png");
    step(2);
    // Two frames after the restart the clock reads 2 * kFrame. Had the second call gone on from
    // the first, it would read 7 * kFrame. The state pointer fetched before the restart is still
    // the one in use.
    EXPECT_NEAR(state->getUniformFloat("u_time", -1.0f), 2 * kFrame, 1e-4);
    // The main node has not taken over a new picture yet; that happens only when the animation
    // ends.
    EXPECT_EQ(background->getTextureFile(), std::string());

    step(80);
    // Swamp, not Forest: the transition that was overtaken leaves no trace in the end result.
    EXPECT_EQ(background->getTextureFile(), "Locations/Backgrounds/Swamp.png");
    EXPECT_TRUE(background->isVisible());
    // The default shader has to return to both the widget and its renderer, just as the blur was
    // set on both; otherwise the new picture would go on being drawn blurred.
    EXPECT_EQ(background->getGLProgram(), CShaderSystem::GetDefault());
    EXPECT_EQ(background->getVirtualRenderer()->getGLProgram(), CShaderSystem::GetDefault());
    // The per-frame update has stopped: the blur's clock stands still.
    const float ended = state->getUniformFloat("u_time", -1.0f);
    // A running update would add 3 * kFrame here, which is why the values are compared exactly and
    // without a tolerance.
    step(3);
    EXPECT_EQ(state->getUniformFloat("u_time", -1.0f), ended);
}

TEST_F(MainSceneTest, AfterABackgroundTransitionTheOldPictureIsLetGo)
{
    // The blur draws the old picture during the change; once the new one stands, nothing keeps
    // the old one, and the cache lets it go.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("galdmere-bg-" + std::to_string(getpid()));
    // Real files are needed, since the texture cache is what is being tested. The process id in
    // the folder's name keeps runs going on at the same time out of each other's files.
    std::filesystem::create_directories(folder / "Locations" / "Backgrounds");
    const unsigned char pixels[16] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    cocos2d::Image image;
    // The width and height have to agree with the array: 2 x 2 pixels at four bytes each make its
    // sixteen bytes.
    ASSERT_TRUE(image.initWithRawData(pixels, 2, 2));
    for (const char* name : {"Old.png", "New.png"})
        ASSERT_TRUE(image.saveToFile((folder / "Locations" / "Backgrounds" / name).string(), false));
    // The second argument puts the folder at the front of the search paths, so its pictures are
    // found first. The clean-up at the end relies on that position.
    cocos2d::FileUtils::getInstance()->addSearchPath(folder.string() + "/", true);
    cocos2d::TextureCache* cache = cocos2d::Director::getInstance()->getTextureCache();

    _main->SetBackgroundImage("Old.png");
    // Shows that the old picture was in the cache under this key; without it, the null expected at
    // the end would prove nothing.
    ASSERT_NE(cache->getTextureForKey("Locations/Backgrounds/Old.png"), nullptr);
    _main->BeginBackgroundTransition("New.png");
    step(80);
    EXPECT_EQ(_main->GetBackgroundImage()->getTextureFile(), "Locations/Backgrounds/New.png");
    EXPECT_EQ(cache->getTextureForKey("Locations/Backgrounds/Old.png"), nullptr);
    EXPECT_NE(cache->getTextureForKey("Locations/Backgrounds/New.png"), nullptr);

    std::vector<std::string> paths = cocos2d::FileUtils::getInstance()->getSearchPaths();
    // The first entry is the folder added above. It is taken out before the folder is deleted, so
    // later lookups do not search a place that is gone.
    paths.erase(paths.begin());
    cocos2d::FileUtils::getInstance()->setSearchPaths(paths);
    std::filesystem::remove_all(folder);
}

TEST_F(MainSceneTest, FadingTheRightBarWhileTheBarsAreHiddenOnlyRecordsIt)
{
    CBottomPanelWidget* panel = _main->GetBottomPanelWidget();
    // The bars are put away before the fade is asked for, so there is nothing on screen to
    // animate.
    panel->ForceHidePanels();
    Settle();
    ASSERT_TRUE(_main->IsPanelsHidden());
    _main->FadeRightPanel();
    EXPECT_TRUE(panel->IsRightPanelFaded());
    // Faded but not fading: the wish is stored and no animation is started for it. Unfading clears
    // the record in the same way, without any frame being run in between.
    EXPECT_FALSE(panel->IsRightPanelFading());
    _main->UnfadeRightPanel();
    EXPECT_FALSE(panel->IsRightPanelFaded());
}

TEST_F(MainSceneTest, CombatScreenBringsTheNumberColumnsAndFadesTheRightBar)
{
    Settle();
    // Calls the scene's hook directly and does not open the combat screen, so the changes checked
    // here are the scene's own part of the work.
    _main->OnShowEncounterWidget();
    Settle();
    EXPECT_TRUE(_main->GetPlayerStatsChangeWidget()->IsVisible());
    EXPECT_TRUE(_main->GetEnemyStatsChangeWidget()->IsVisible());
    EXPECT_TRUE(_main->GetBottomPanelWidget()->IsRightPanelFaded());
    // The closing hook has to reverse all three changes: both number columns go and the right bar
    // comes back.
    _main->OnHideEncounterWidget();
    Settle();
    EXPECT_FALSE(_main->GetPlayerStatsChangeWidget()->IsVisible());
    EXPECT_FALSE(_main->GetEnemyStatsChangeWidget()->IsVisible());
    EXPECT_FALSE(_main->GetBottomPanelWidget()->IsRightPanelFaded());
}

TEST_F(MainSceneTest, TheSoundAndMusicButtonsShowWhetherTheyAreOnByTheirIcons)
{
    Settle();
    CBottomPanelWidget* panel = _main->GetBottomPanelWidget();
    struct SToggle
    {
        CButtonWidget* button;
        // A pointer to a member function for the press and a plain function pointer for the
        // setting let one loop serve both buttons.
        void (CMainScene::*touch)();
        bool (*muted)();
        const char* on;
        const char* off;
    };
    const SToggle toggles[] = {
        {panel->GetSoundButton(), &CMainScene::OnSoundButtonTouched, &CApplicationConfig::IsSoundMuted,
         "Gfx/Icons/sound.png", "Gfx/Icons/sound_disabled.png"},
        {panel->GetMusicButton(), &CMainScene::OnMusicButtonTouched, &CApplicationConfig::IsMusicMuted,
         "Gfx/Icons/music.png", "Gfx/Icons/music_disabled.png"},
    };
    for (const SToggle& toggle : toggles)
    {
        auto* icon = dynamic_cast<cocos2d::ui::ImageView*>(toggle.button->GetIcon());
        ASSERT_NE(icon, nullptr) << toggle.on;
        // The icon is compared with the setting as it stands after each press, so the starting
        // value need not be known. Two presses of a toggle cover both icons and end on the setting
        // they began with.
        for (int press = 0; press < 2; ++press)
        {
            (_main->*toggle.touch)();
            EXPECT_EQ(icon->getTextureFile(), toggle.muted() ? toggle.off : toggle.on);
        }
    }
}

TEST_F(MainSceneTest, HomeButtonBringsTheMenuBackDuringPlay)
{
    CMainMenuWidget* menu = _main->GetMainMenuWidget();
    Settle();
    // The menu has to be away before the press, or its visibility afterwards would say nothing
    // about the button.
    ASSERT_FALSE(menu->IsVisible());
    _main->OnHomeButtonTouched();
    EXPECT_TRUE(menu->IsVisible());
    // Opened from the home button, the menu must also know that a game is under way.
    EXPECT_TRUE(menu->_inGame);
}

TEST_F(MainSceneTest, TouchesReachEveryDragScreenVisibleOrNot)
{
    CDragProbeScreen* shown = AddDragProbe();
    CDragProbeScreen* hidden = AddDragProbe();
    hidden->visible = false;
    cocos2d::Touch touch;
    // Both points name the same spot, with the height measured from opposite edges of a 1080 high
    // window: 50 + 1030 = 1080. The screens are told the first one.
    touch.setTouchInfo(0, cocos2d::Vec2(100.0f, 50.0f), cocos2d::Vec2(100.0f, 1030.0f));
    EXPECT_TRUE(_main->OnTouchBegan(&touch, nullptr));
    touch.setTouchInfo(0, cocos2d::Vec2(120.0f, 60.0f), cocos2d::Vec2(120.0f, 1020.0f));
    _main->OnTouchMoved(&touch, nullptr);
    touch.setTouchInfo(0, cocos2d::Vec2(130.0f, 70.0f), cocos2d::Vec2(130.0f, 1010.0f));
    _main->OnTouchEnded(&touch, nullptr);
    // A cancel keeps the last known position.
    touch.setTouchInfo(0, cocos2d::Vec2(999.0f, 999.0f), cocos2d::Vec2(999.0f, 81.0f));
    _main->OnTouchCancelled(&touch, nullptr);
    // The beginning of a touch reaches the screens as a move, so there are two moves before the
    // end. The cancel reports 130,70 from the end of the touch and not the 999,999 it came with.
    const std::vector<std::string> expected = {"moved 100,50", "moved 120,60", "ended 130,70", "cancelled 130,70"};
    EXPECT_EQ(shown->touches, expected);
    EXPECT_EQ(hidden->touches, expected);
    EXPECT_EQ(_main->GetTouchPosition(), cocos2d::Vec2(130.0f, 70.0f));
}

TEST_F(MainSceneTest, WheelReachesEveryActiveScreenInTheChosenDirection)
{
    struct SCase
    {
        // Only the sign matters, and zero goes with the negative values: 0.0 gives SCROLL_UP when
        // not inverted. Inversion swaps the two directions.
        float scrollY;
        bool inverted;
        EScrollDirection expected;
    };
    // Positive is the wheel turned towards the player.
    const SCase cases[] = {
        {1.0f, false, SCROLL_DOWN}, {-1.0f, false, SCROLL_UP}, {0.0f, false, SCROLL_UP},
        {1.0f, true, SCROLL_UP},    {-1.0f, true, SCROLL_DOWN},
    };
    CScrollProbe first(true);
    CScrollProbe hidden(false);
    CScrollProbe second(true);
    // A reference to the scene's own list, so the assignment below replaces its contents and the
    // wheel reaches the three probes only.
    std::vector<IScrollingScreen*>& screens = _main->GetScrollingScreens();
    screens = {&first, &hidden, &second};
    // The setting is shared with everything that runs afterwards, so it is kept here and put back
    // after the loop.
    const bool inversion = CApplicationConfig::IsMouseInverted();
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "scroll " << c.scrollY << (c.inverted ? " inverted" : ""));
        // Only the active probes are emptied between rows. The hidden one keeps whatever it
        // receives, so a single check after the loop covers all five rows.
        first.directions.clear();
        second.directions.clear();
        CApplicationConfig::SetMouseInverted(c.inverted);
        cocos2d::EventMouse wheel(cocos2d::EventMouse::MouseEventType::MOUSE_SCROLL);
        wheel.setScrollData(0.0f, c.scrollY);
        _main->OnMouseScrolled(&wheel);
        EXPECT_EQ(first.directions, std::vector<EScrollDirection>{c.expected});
        EXPECT_EQ(second.directions, std::vector<EScrollDirection>{c.expected});
    }
    EXPECT_TRUE(hidden.directions.empty());
    CApplicationConfig::SetMouseInverted(inversion);
    // The list points at probes that live on this function's stack and must not outlast them.
    screens.clear();
}

} // namespace
