/*
 * Checks the hooks through which exploration reports to the plot: a location button pressed, the
 * location screen presented, a place entered and a ring transition completed. A test fixes chapter
 * and step, calls one hook, then compares its answer and the texts from DrainGame. For the button
 * and ring hooks true means the story takes the moment over, and false lets the normal flow go on.
 * DrainGame also empties the queue, so several checks can follow each other in one test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Events/GameEvents.h"
#include "GUI/MainScene.h"
#include "GUI/Widgets/ExplorationWidget.h"
#include "GUI/Widgets/LocationButton.h"
#include "GUI/Widgets/TextBubbleArrow.h"
#include "StoryHooks/StoryGame.h"
#include "Utils/Utils.h"

namespace
{

using Events = std::vector<std::string>;

TEST_F(StoryHooksTest, FirstLocationPressAnswersThePromptOnce)
{
    At(0, 3);
    CPlace* destination = _manager.GetLocationsManager()->Get("TutorialStoneRing");
    // The answer is false although the step moves from 3 to 4: the press counts as the reply to
    // the prompt and the journey still goes ahead. The step changes directly, with no event
    // queued.
    EXPECT_FALSE(_plot.OnLocationButtonClicked(destination));
    EXPECT_EQ(_plot.GetStep(), 4) << "the arrival must be the next step's";
    EXPECT_EQ(DrainGame(), Events{});

    // Answered: neither a press nor the screen brings anything back.
    _plot.SetStep(3);
    // Even with the step back at 3 the press no longer advances it, so the reply must be
    // remembered apart from the step.
    EXPECT_FALSE(_plot.OnLocationButtonClicked(destination));
    EXPECT_EQ(_plot.GetStep(), 3);
    _plot.OnLocationScreenPresented();
    EXPECT_EQ(DrainGame(), Events{});
}

TEST_F(StoryHooksTest, LocationPromptPointsAtBothButtonsUntilAnswered)
{
    At(0, 3);
    // Presenting the screen is not an answer, so the second round must bring the same prompt
    // again.
    for (int presented = 0; presented < 2; ++presented)
    {
        _plot.OnLocationScreenPresented();
        // Points at the event still in the queue, so it is used up before DrainGame at the end of
        // the round.
        const CShowArrowBubbleEvent* prompt = GameHead<CShowArrowBubbleEvent>();
        ASSERT_NE(prompt, nullptr);
        EXPECT_EQ(prompt->Text, "<TUTORIAL_LOCATION_2>");
        EXPECT_EQ(prompt->FirstArrow, ARROW_ABOVE);
        EXPECT_EQ(prompt->SecondArrow, ARROW_ABOVE);
        EXPECT_FALSE(prompt->Modal) << "only a button press may close it";
        // Whole under both buttons, so that the places' names show.
        const cocos2d::Size size = GetDynamicBubbleSize(prompt->Text, prompt->LineWidth);
        for (CLocationButton* button : {_game.scene->GetExplorationWidget()->GetAButton(),
                                        _game.scene->GetExplorationWidget()->GetBButton()})
        {
            cocos2d::Node* panel = button->GetRootNode()->getChildByName("Panel");
            ASSERT_NE(panel, nullptr);
            // Positions are bubble centres and y grows upwards. A bubble of height 80 centred at
            // 100 has its top at 140, so the panel's lower edge has to be at 140 or higher.
            EXPECT_LE(prompt->Position.y + 0.5f * size.height, panel->convertToWorldSpace(cocos2d::Vec2::ZERO).y);
        }
        // The lower edge must stay on the screen too: in the same example it lies at 60.
        EXPECT_GE(prompt->Position.y - 0.5f * size.height, 0.0f);
        // Proves that the prompt came alone and clears the queue for the next round.
        EXPECT_EQ(DrainGame().size(), 1u);
    }
}

// One press: where the story stands, which destination is pressed, and the answer and events
// expected. The what text appears in the failure trace.
struct SButtonCase
{
    const char* what;
    int chapter;
    int step;
    const char* destination;
    bool result;
    Events events;
};

class LocationButtonTest : public StoryHooksTest, public ::testing::WithParamInterface<SButtonCase>
{
};

// A row with result false also expects an empty queue, so a press that the story leaves alone has
// no side effects there.
TEST_P(LocationButtonTest, TakesOverOnlyItsScenes)
{
    const SButtonCase& c = GetParam();
    SCOPED_TRACE(c.what);
    At(c.chapter, c.step);
    EXPECT_EQ(_plot.OnLocationButtonClicked(_manager.GetLocationsManager()->Get(c.destination)), c.result);
    EXPECT_EQ(DrainGame(), c.events);
}

// The two rows at 6/13 differ in destination alone: HallOfVows plays the scene, DeadForest just
// travels. At 3/2 the scene plays even for DeadForest. Test names may hold only letters, digits
// and underscores, so the rows are named by index, Case0 to Case4, and not by their description.
INSTANTIATE_TEST_SUITE_P(
    Rows, LocationButtonTest,
    ::testing::Values(SButtonCase{"tribute, whatever the destination",
                                  3,
                                  2,
                                  "DeadForest",
                                  true,
                                  {"Dialog C303TributeForTheWitch", "Found TributeForTheWitch modal",
                                   "Received QuestTribute", "RemoveExtra HilltopVillage 1",
                                   "RemoveExtra HilltopVillage 2", "AdvancePlotStep", "ResetLocations",
                                   "BlockLocationRoll", "NextLocation"}},
                      SButtonCase{"hall of vows",
                                  6,
                                  13,
                                  "HallOfVows",
                                  true,
                                  {"Dialog C610HallOfVows", "AdvancePlotStep", "SpecialExploration HallOfVows",
                                   "Dialog C611SphinxOfPledges", "Completed QuestPledges", "RemoveExtra HallOfVows 2",
                                   "ResetLocations", "AdvancePlotStep", "NextLocation"}},
                      SButtonCase{"the other button of the hall's step travels", 6, 13, "DeadForest", false, {}},
                      SButtonCase{"cabal hideaway",
                                  6,
                                  17,
                                  "CabalHideaway",
                                  true,
                                  {"Dialog C613CabalHideaway", "SpecialExploration CabalHideaway", "SpecialOutcome on",
                                   "Fight GreaterDarkOne"}},
                      SButtonCase{"no row", 2, 3, "DeadForest", false, {}}),
    [](const ::testing::TestParamInfo<SButtonCase>& info) { return "Case" + std::to_string(info.index); });

TEST_F(StoryHooksTest, PlaceLessonsAreGivenOncePerGame)
{
    At(2, 0);
    // The first visit queues the lesson and records it in the save. The second visit finds it
    // given and stays silent.
    _plot.OnPlaceEnter("Smithy");
    EXPECT_EQ(DrainGame(), Events{"Bubble TUTORIAL_SMITHY"});
    EXPECT_EQ(Saved("TaughtSmithy"), "true");
    _plot.OnPlaceEnter("Smithy");
    // Entering the inn in this state queues no lesson either.
    _plot.OnPlaceEnter("Inn");
    EXPECT_EQ(DrainGame(), Events{});

    // Each lesson has its own record: having had the smithy's does not hold back the healer's.
    _plot.OnPlaceEnter("HealersHut");
    EXPECT_EQ(DrainGame(), Events{"Bubble TUTORIAL_HEALER"});
}

TEST_F(StoryHooksTest, RingTransitionsMoveTheStoryOnOnlyAtTheirRing)
{
    struct SCase
    {
        int chapter;
        int step;
        int ring;
        bool result;
    };
    // The same chapter can wait for different rings: 5/9 needs ring 3, while 5/24 needs ring 2 and
    // ignores 3. At 6/9 the arrival on ring 3 means nothing to the story.
    const SCase cases[] = {{5, 9, 3, true},  {5, 9, 2, false}, {5, 24, 3, false},
                           {5, 24, 2, true}, {7, 1, 3, true},  {6, 9, 3, false}};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.chapter) + "/" + std::to_string(c.step) + " ring " + std::to_string(c.ring));
        At(c.chapter, c.step);
        EXPECT_EQ(_plot.OnRingTransitionCompleted(c.ring), c.result);
        const Events events = DrainGame();
        // A declined transition must leave the queue empty, and an accepted one must not.
        EXPECT_EQ(events.empty(), !c.result);
        if (c.result)
        {
            // Ending with this event makes the game ask the plot again, now from the state the
            // earlier events have set.
            EXPECT_EQ(events.back(), "NextLocation");
        }
        // Back up in chapter 7 the way down closes: the story's last places are on this ring.
        const bool closes = std::find(events.begin(), events.end(), "Block CursedMountainPass") != events.end();
        // Of these rows just 7/1 on ring 3 meets both conditions; the accepted ones in chapter 5
        // must leave the pass open.
        EXPECT_EQ(closes, c.chapter == 7 && c.result);
    }
}

} // namespace
