#include <functional>
#include <string>
#include <vector>

#include "GUI/MainScene.h"
#include "GUI/Widgets/ExplorationWidget.h"
#include "GUI/Widgets/ExplorationWidgetSingle.h"
#include "GUI/Widgets/QuestPopupWidget.h"
#include "GUI/Widgets/TextBubbleWidget.h"
#include "GameFlow/FlowGame.h"
#include "SaveData/SaveDataManager.h"

// Travel, the outcome of a visit, the counts of explored and failed visits, the save on moving
// on and the return to exploration.

namespace {


CTravelToSlotEvent* TravelToSlot(int slot, bool enter)
{
    auto* event = new CTravelToSlotEvent();
    event->Slot = slot;
    event->Enter = enter;
    return event;
}

} // namespace

using ExplorationFlowTest = GameFlowTest;

TEST_F(ExplorationFlowTest, TravelToAPlaceRunsTheNextLocationStepBeforeTheBarrier)
{
    // Hot springs, a place without a story scene (the inn's scene moves the hero to the inn location).
    PlaceAt("StoneRing");
    Player().SetNextLocation(_manager.GetPlacesManager()->Get("HotSprings"), 0);
    Handle(TravelToSlot(0, false));

    EXPECT_EQ(Player().GetCurrentLocation(), _manager.GetPlacesManager()->Get("HotSprings"));
    const std::vector<SQueued> queued = Queued();
    ASSERT_GE(queued.size(), 2u);
    // Both follow-ups are deferred; the later one lands in front of the earlier barrier.
    EXPECT_EQ(queued[queued.size() - 2].type, EEvent::CNextLocationEvent);
    EXPECT_TRUE(queued[queued.size() - 2].deferred);
    EXPECT_EQ(queued.back().type, EEvent::CEmptyEvent);
    EXPECT_TRUE(queued.back().deferred);
}

TEST_F(ExplorationFlowTest, TravelToALocationEntersItAndQueuesItsOutcomeInFrontOfTheBarrier)
{
    PlaceAt("Inn");
    Player().SetNextLocation(_manager.GetLocationsManager()->Get("StoneRing"), 1);
    Handle(TravelToSlot(1, true));

    EXPECT_EQ(Player().GetCurrentLocation(), _manager.GetLocationsManager()->Get("StoneRing"));
    const std::vector<SQueued> queued = Queued();
    ASSERT_GE(queued.size(), 3u);
    EXPECT_EQ(queued.front().type, EEvent::CEnterLocationEvent);
    EXPECT_FALSE(queued.front().deferred);
    EXPECT_EQ(queued[1].type, EEvent::CResolveCurrentLocationOutcomeEvent);
    EXPECT_EQ(queued.back().type, EEvent::CEmptyEvent);
    EXPECT_TRUE(queued.back().deferred);
}

TEST_F(ExplorationFlowTest, TravelToANameMovesOnlyToALocation)
{
    PlaceAt("Inn");
    auto* nowhere = new CTravelToEvent();
    nowhere->LocationName = "NoSuchLocation";
    Handle(nowhere);
    EXPECT_EQ(Player().GetCurrentLocation(), _manager.GetPlacesManager()->Get("Inn"));
    EXPECT_EQ(QueuedTypes(), std::vector<EEvent>{EEvent::CEmptyEvent});
    ClearQueues();

    auto* travel = new CTravelToEvent();
    travel->LocationName = "StoneRing";
    Handle(travel);
    EXPECT_EQ(Player().GetCurrentLocation(), _manager.GetLocationsManager()->Get("StoneRing"));
    const std::vector<SQueued> queued = Queued();
    ASSERT_FALSE(queued.empty());
    EXPECT_EQ(queued.back().type, EEvent::CEmptyEvent);
    EXPECT_TRUE(queued.back().deferred);
}

TEST_F(ExplorationFlowTest, ALastOutcomeCountsTheLocationExploredUnlessDefeatedOrForced)
{
    struct SCase
    {
        bool defeated;
        bool forced;
        bool explored;
    };
    // One fight for every visit, whatever the location's own table holds.
    CLuaVM& vm = _game.vm;
    ASSERT_TRUE(vm.LoadText("FlowStoneRingOutcome = StoneRing.Outcome StoneRing.Outcome = 'EN_Skeleton'"));
    for (const SCase& c : {SCase{false, false, true}, SCase{true, false, false}, SCase{false, true, false}})
    {
        SCOPED_TRACE(testing::Message() << "defeated " << c.defeated << " forced " << c.forced);
        ClearQueues();
        PlaceAt("StoneRing");
        Player().SetCurrentRing(1);
        Player().SetDefeated(c.defeated);
        Player().SetTravelForced(c.forced);
        const int explored = Player().GetRing1LocationsExplored();

        ::testing::internal::CaptureStdout();
        Handle(new CResolveCurrentLocationOutcomeEvent());
        EXPECT_NE(::testing::internal::GetCapturedStdout().find("Resolving outcome: EN_Skeleton...\n"),
                  std::string::npos);

        std::vector<EEvent> expected{EEvent::CShowTextBubbleEvent, EEvent::CStartEncounterEvent};
        if (!c.explored)
            expected.push_back(EEvent::CFailLocationEvent);
        expected.push_back(EEvent::CNextLocationEvent);
        EXPECT_EQ(QueuedTypes(), expected);
        // The ring's count follows every finished visit; the statistics only explored ones.
        EXPECT_EQ(Player().GetRing1LocationsExplored(), explored + 1);
        EXPECT_EQ(Player().GetLastOutcome(), "EN_Skeleton");
    }
    Player().SetDefeated(false);
    Player().SetTravelForced(false);
    vm.LoadText("StoneRing.Outcome = FlowStoneRingOutcome");
}

TEST_F(ExplorationFlowTest, AResolveWithoutACurrentLocationDoesNothing)
{
    PlaceAt("Inn");
    Handle(new CResolveCurrentLocationOutcomeEvent());
    EXPECT_TRUE(QueuedTypes().empty());
}

TEST_F(ExplorationFlowTest, TheLocationCounterRisesOnEnteringAndNeverFallsBelowZero)
{
    CPlot* plot = _manager.GetPlot();
    plot->ResetLocationCounter();
    Player().SetCanRollLocations(true);
    Player().SetDefeated(true);
    Handle(new CEnterLocationEvent());
    EXPECT_EQ(plot->GetLocationCounter(), 1);
    EXPECT_FALSE(Player().Defeated());

    Player().SetCanRollLocations(false);
    Handle(new CEnterLocationEvent());
    EXPECT_EQ(plot->GetLocationCounter(), 1);
    Player().SetCanRollLocations(true);

    Handle(new CFailLocationEvent());
    Handle(new CFailLocationEvent());
    EXPECT_EQ(plot->GetLocationCounter(), 0);
}

TEST_F(ExplorationFlowTest, MovingOnSavesProgressAtRestClearsTheForcedMarkAndReturnsToExploration)
{
    _game.RemoveSave("Progress");
    PlaceAt("StoneRing");
    Player().SetTravelForced(true);
    Handle(new CNextLocationEvent());

    // The save waits for the destinations the return offers: a resume shows those.
    EXPECT_TRUE(_manager.IsProgressSaveDue());
    EXPECT_FALSE(_game.SaveExists("Progress"));
    EXPECT_FALSE(Player().IsTravelForced());
    const std::vector<SQueued> queued = Queued();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].type, EEvent::CReturnToExplorationEvent);
    EXPECT_TRUE(queued[0].deferred);
}

// A popup or a lesson in front of the destinations is under way: the save waits until it has
// gone, and is then taken once.
TEST_F(ExplorationFlowTest, TheProgressIsSavedOnceNothingStandsInFrontOfTheDestinations)
{
    CMainScene* scene = _game.scene;
    // The booted game's manager is not on the scheduler: its frames are played here.
    const auto play = [this](int frames) {
        for (int frame = 0; frame < frames; ++frame)
        {
            _manager.Update(1.0f / 60.0f);
            _game.Step(1);
        }
    };
    const struct
    {
        const char* what;
        std::function<void()> show;
        CWidget* widget;
    } inFront[] = {
        {"nothing", [] {}, nullptr},
        {"a lesson",
         [scene] {
             scene->GetTextBubbleWidget()->Show("A lesson", cocos2d::Vec2(400.0f, 300.0f), true, ARROW_NONE,
                                                 cocos2d::Vec2(), ARROW_NONE, cocos2d::Vec2(), 600.0f);
         },
         scene->GetTextBubbleWidget()},
        {"a quest popup", [scene] { scene->GetQuestPopupWidget()->Show("QuestBrawl_TITLE", "QuestBrawl_DESCRIPTION", true); },
         scene->GetQuestPopupWidget()},
    };
    for (const auto& front : inFront)
    {
        SCOPED_TRACE(front.what);
        _game.RemoveSave("Progress");
        PlaceAt("StoneRing");
        Handle(new CNextLocationEvent());
        front.show();
        play(60);
        ASSERT_TRUE(scene->GetExplorationWidget()->IsVisible());
        EXPECT_EQ(_game.SaveExists("Progress"), front.widget == nullptr);
        if (front.widget == nullptr)
            continue;
        front.widget->Hide();
        play(60);
        EXPECT_TRUE(_game.SaveExists("Progress"));
        EXPECT_FALSE(_manager.IsProgressSaveDue());
    }
}

TEST_F(ExplorationFlowTest, TheReturnToExplorationOffersFreshDestinationsUnlessRollingIsBlocked)
{
    CExplorationWidget* exploration = _game.scene->GetExplorationWidget();
    ASSERT_NE(exploration, nullptr);
    PlaceAt("StoneRing");
    Player().SetCurrentRing(1);
    Player().SetNextLocation(nullptr, 0);
    Player().SetNextLocation(nullptr, 1);
    Handle(new CUnblockLocationRollEvent());
    Handle(new CReturnToExplorationEvent());
    _game.Step(30);

    ASSERT_EQ(Player().GetNextLocations().size(), 2u);
    EXPECT_NE(Player().GetNextLocations()[0], nullptr);
    EXPECT_NE(Player().GetNextLocations()[1], nullptr);
    EXPECT_TRUE(exploration->IsVisible());
    EXPECT_EQ(exploration->GetLogTextKey(), "EXPLORATION_SUCCESS");
    EXPECT_EQ(exploration->GetLogTextParameterKey(), "StoneRing");

    const std::vector<CPlace*> offered = Player().GetNextLocations();
    Handle(new CBlockLocationRollEvent());
    Handle(new CReturnToExplorationEvent());
    EXPECT_EQ(Player().GetNextLocations(), offered);
    Handle(new CUnblockLocationRollEvent());
}

TEST_F(ExplorationFlowTest, TheExplorationHeaderFollowsThePlace)
{
    struct SCase
    {
        const char* place;
        bool defeated;
        const char* key;
        const char* text;
        // What the visit came to; the inns speak of a rest only after theirs.
        const char* lastOutcome = "";
    };
    const SCase cases[] = {
        {nullptr, false, "EXPLORATION_START", "<EXPLORATION_START>"},
        {"Inn", false, "EXPLORATION_INN", "<EXPLORATION_INN>", "PL_Inn"},
        {"InnLocation", false, "EXPLORATION_INN", "<EXPLORATION_INN>", "PL_Inn"},
        {"MerrowInn", false, "EXPLORATION_INN", "<EXPLORATION_INN>", "PL_MerrowInn"},
        // A brawl at the inn after the rest, and the story putting the hero at the inn without one.
        {"InnLocation", false, "EXPLORATION_SUCCESS", "<EXPLORATION_SUCCESS>", "EN_BarPatron"},
        {"InnLocation", true, "EXPLORATION_FAILURE", "<EXPLORATION_FAILURE>", "EN_BarPatron"},
        {"Inn", false, "EXPLORATION_SUCCESS", "<EXPLORATION_SUCCESS>", "IT_Dagger"},
        // The inn among a town's places: the header speaks of the town.
        {"Hazelhedge", false, "EXPLORATION_SUCCESS", "<EXPLORATION_SUCCESS>", "PL_Inn"},
        {"GreatCatIdol", true, "EXPLORATION_CAT_IDOL", "<EXPLORATION_CAT_IDOL>"},
        {"WeaponsVendor", false, "EXPLORATION_MERCHANT", "<EXPLORATION_MERCHANT>"},
        {"StoneRing", true, "EXPLORATION_FAILURE", "<EXPLORATION_FAILURE>"},
        {"StoneRing", false, "EXPLORATION_SUCCESS", "<EXPLORATION_SUCCESS>"},
    };
    CExplorationWidget* exploration = _game.scene->GetExplorationWidget();
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(std::string(c.key) + " at " + (c.place ? c.place : "nowhere") + " after " + c.lastOutcome);
        Player().SetDefeated(c.defeated);
        Player().SetLastOutcome(c.lastOutcome);
        CPlace* place = nullptr;
        if (c.place)
        {
            PlaceAt(c.place);
            place = Player().GetCurrentLocation();
            ASSERT_NE(place, nullptr);
        }
        EXPECT_EQ(_manager.GetExplorationLogMessage(place), c.text);
        EXPECT_EQ(exploration->GetLogTextKey(), c.key);
    }
    Player().SetDefeated(false);
}

TEST_F(ExplorationFlowTest, HidingTheExplorationScreenHoldsTheQueueOnlyWhileItIsShown)
{
    CExplorationWidget* exploration = _game.scene->GetExplorationWidget();
    exploration->ForceHide();
    Handle(new CHideExplorationWidgetEvent());
    EXPECT_EQ(GameQueue()->GetLockCount(), 0);

    exploration->Show();
    _game.Step(30);
    ASSERT_TRUE(exploration->IsVisible());
    Handle(new CHideExplorationWidgetEvent());
    EXPECT_EQ(GameQueue()->GetLockCount(), 1);
    _game.Step(60);
    EXPECT_FALSE(exploration->IsVisible());
    EXPECT_EQ(GameQueue()->GetLockCount(), 0);
}

TEST_F(ExplorationFlowTest, APressDuringTheShowHidesTheScreenAndFreesTheQueue)
{
    // A location pressed one frame into the show: the screen still goes, and the queue with it.
    CExplorationWidget* exploration = _game.scene->GetExplorationWidget();
    exploration->ForceHide();
    exploration->Show();
    _game.Step(1);
    ASSERT_EQ(exploration->GetState(), CWidget::STATE_SHOWING);
    Handle(new CHideExplorationWidgetEvent());
    _game.Step(60);
    EXPECT_FALSE(exploration->IsVisible());
    EXPECT_EQ(GameQueue()->GetLockCount(), 0);

    // One pressed while it is already hiding takes no lock that its end would not release.
    exploration->Show();
    _game.Step(30);
    exploration->Hide();
    ASSERT_EQ(exploration->GetState(), CWidget::STATE_HIDING);
    Handle(new CHideExplorationWidgetEvent());
    _game.Step(60);
    EXPECT_FALSE(exploration->IsVisible());
    EXPECT_EQ(GameQueue()->GetLockCount(), 0);
}

TEST_F(ExplorationFlowTest, AFightFromOutsideHidesExplorationAndLocksTheRightPanel)
{
    _game.scene->UnlockRightPanel();
    auto* start = new CStartEncounterEvent();
    start->EnemyName = "Skeleton";
    start->RestartOnLoss = true;
    Handle(start);
    EXPECT_TRUE(_manager.GetEncounter()->IsActive());
    EXPECT_TRUE(_manager.GetPlot()->IsStoryFightUnderWay());
    EXPECT_TRUE(_game.scene->IsRightPanelLocked());
    // The try ends as a loss, whose popup goes with the queue.
    _manager.GetPlot()->OnCombatLost("Skeleton");
    ClearQueues();
}

TEST_F(ExplorationFlowTest, AForcedLocationShowsTheSingleDestination)
{
    auto* forced = new CForceLocationEvent();
    forced->LocationName = "StoneRing";
    Handle(forced);
    _game.Step(30);
    CExplorationWidgetSingle* single = _game.scene->GetExplorationSingleWidget();
    EXPECT_EQ(single->GetLocation(), _manager.GetLocationsManager()->Get("StoneRing"));
    EXPECT_TRUE(single->IsVisible());
    single->ForceHide();
}

TEST_F(ExplorationFlowTest, TheSpecialViewHoldsTheQueueUntilItsButton)
{
    PlaceAt("StoneRing");
    auto* special = new CShowSpecialExplorationEvent();
    special->PlaceName = "Inn";
    Handle(special);
    EXPECT_EQ(GameQueue()->GetLockCount(), 1);
    EXPECT_EQ(_game.scene->GetExplorationWidget()->GetSpecialPlace(), _manager.GetPlacesManager()->Get("Inn"));
}

TEST_F(ExplorationFlowTest, AForcedTravelIsMarked)
{
    auto* forced = new CForceTravelEvent();
    forced->LocationName = "FloweringFen";
    Handle(forced);
    EXPECT_TRUE(Player().IsTravelForced());
    EXPECT_EQ(Player().GetCurrentLocation(), _manager.GetLocationsManager()->Get("FloweringFen"));
    Player().SetTravelForced(false);
}

TEST_F(ExplorationFlowTest, AVisitThatDriftsOnLeavesItsMoveOnToTheVisitItDriftsInto)
{
    // The river takes the hero on from the shallows: the visit he drifts into is under way when the
    // first visit's move on comes up, and only that second visit's brings the exploration screen back.
    CLuaVM& vm = _game.vm;
    ASSERT_TRUE(vm.LoadText("FlowShallowsOutcome = SunlitShallows.Outcome "
                            "SunlitShallows.Outcome = { { chance = 100, values = 'NE_Drift' } }"));
    _game.RemoveSave("Progress");
    auto* travel = new CTravelToEvent();
    travel->LocationName = "SunlitShallows";
    Handle(travel);
    ClearQueues();
    Handle(new CResolveCurrentLocationOutcomeEvent());
    const auto* queuedDrift = FindQueued<CForceTravelEvent>();
    const auto* queuedMoveOn = FindQueued<CNextLocationEvent>();
    ASSERT_NE(queuedDrift, nullptr);
    ASSERT_NE(queuedMoveOn, nullptr);
    const std::string firstDrift = queuedDrift->LocationName;
    const int shallows = queuedMoveOn->Visit;
    ClearQueues();
    auto moveOnFromShallows = [this, shallows]() {
        auto* moveOn = new CNextLocationEvent();
        moveOn->Visit = shallows;
        Handle(moveOn);
    };
    auto drift = [this](const std::string& to) {
        auto* travel = new CForceTravelEvent();
        travel->LocationName = to;
        Handle(travel);
        ClearQueues();
    };

    drift(firstDrift);
    moveOnFromShallows();
    EXPECT_TRUE(_manager.IsProgressSaveDue());
    EXPECT_TRUE(QueuedTypes().empty());
    EXPECT_TRUE(Player().IsTravelForced()) << "the visit drifted into is a forced one";
    Handle(new CNextLocationEvent());
    EXPECT_EQ(QueuedTypes(), std::vector<EEvent>{EEvent::CReturnToExplorationEvent});
    EXPECT_FALSE(Player().IsTravelForced());
    ClearQueues();

    // A scripted event (the merrow's voice) lets the visit's move on come up before the drift's
    // travel: it only saves then too, and the travel still hands the visit over.
    auto* again = new CTravelToEvent();
    again->LocationName = "SunlitShallows";
    Handle(again);
    ClearQueues();
    Handle(new CResolveCurrentLocationOutcomeEvent());
    ASSERT_NE(FindQueued<CForceTravelEvent>(), nullptr);
    const std::string secondDrift = FindQueued<CForceTravelEvent>()->LocationName;
    auto* early = new CNextLocationEvent();
    early->Visit = FindQueued<CNextLocationEvent>()->Visit;
    ClearQueues();
    Handle(early);
    EXPECT_TRUE(QueuedTypes().empty());
    drift(secondDrift);
    Handle(new CNextLocationEvent());
    EXPECT_EQ(QueuedTypes(), std::vector<EEvent>{EEvent::CReturnToExplorationEvent});

    ClearQueues();
    vm.LoadText("SunlitShallows.Outcome = FlowShallowsOutcome");
}

TEST_F(ExplorationFlowTest, AStoryThatMovesOnInTheMiddleOfASequenceEndsTheSequence)
{
    // Two fights in a row; the story may answer the first by moving on (a fey hunter's fall), and
    // the second, queued behind it, would then come up over the exploration screen.
    CLuaVM& vm = _game.vm;
    ASSERT_TRUE(vm.LoadText("FlowStoneRingOutcome = StoneRing.Outcome "
                            "StoneRing.Outcome = { { chance = 100, sequence = { 'EN_Skeleton', 'EN_Wyrmling' } } }"));
    PlaceAt("StoneRing");
    auto resolve = [this](int visit) {
        auto* event = new CResolveCurrentLocationOutcomeEvent();
        event->Visit = visit;
        ::testing::internal::CaptureStdout();
        Handle(event);
        return ::testing::internal::GetCapturedStdout();
    };
    auto nextPart = []() {
        const auto* next = FindQueued<CResolveCurrentLocationOutcomeEvent>();
        return next != nullptr ? next->Visit : -2;
    };

    ClearQueues();
    EXPECT_NE(resolve(-1).find("Resolving outcome: EN_Skeleton...\n"), std::string::npos);
    int visit = nextPart();
    ASSERT_GE(visit, 0) << "the sequence's next part is queued for this visit";
    ClearQueues();
    EXPECT_NE(resolve(visit).find("Resolving outcome: EN_Wyrmling...\n"), std::string::npos);
    visit = nextPart();
    ClearQueues();
    resolve(visit);
    ASSERT_NE(FindQueued<CNextLocationEvent>(), nullptr) << "the sequence has ended";

    ClearQueues();
    resolve(-1);
    visit = nextPart();
    ClearQueues();
    Handle(new CNextLocationEvent());
    ClearQueues();
    EXPECT_EQ(resolve(visit).find("Resolving outcome:"), std::string::npos);
    EXPECT_TRUE(QueuedTypes().empty());
    // The next visit starts the table afresh.
    EXPECT_NE(resolve(-1).find("Resolving outcome: EN_Skeleton...\n"), std::string::npos);

    ClearQueues();
    vm.LoadText("StoneRing.Outcome = FlowStoneRingOutcome");
}

// The story may come to a quest's completion again (a step's count met twice, a scene played again
// on resuming): the player is told of it once.
TEST_F(ExplorationFlowTest, AQuestIsToldCompletedOnce)
{
    CQuestPopupWidget* popup = _game.scene->GetQuestPopupWidget();
    CQuest* quest = _manager.GetQuestsManager()->Get("QuestBrawl");
    ASSERT_NE(quest, nullptr);
    quest->SetCompleted(false);
    for (const bool told : {true, false})
    {
        Player().CompleteQuest("QuestBrawl");
        EXPECT_EQ(popup->IsVisible(), told) << (told ? "the first completion" : "the second");
        EXPECT_TRUE(quest->GetCompleted());
        popup->ForceHide();
    }
}
