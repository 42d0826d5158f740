/*
 * Checks what OnNextLocation returns and queues for a given chapter, step, location counter and
 * permission to roll. True means the story has taken over; false sends the player back to
 * exploration, even if events were queued on the way. Most of the checks look at a single call
 * through TakeEvents, while one test lets Pump carry the queued events out, to show that the story
 * moves on and then comes to rest.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "Utils/Utils.h"
#include "StoryWorld.h"

namespace Story
{
namespace
{
using Events = std::vector<std::string>;

class TravelProgression : public ::testing::Test
{
protected:
    CStoryWorld story;
    CPlot& plot = story.plot;
    CPlayer& player = story.player;
};

// One row: the state before the call, then the expected return value and queue.
struct SCase
{
    int chapter;
    int step;
    int counter;
    bool canRoll;
    bool result;
    Events events;
};

TEST_F(TravelProgression, EachStepWaitsForItsCountOfLocations)
{
    // Shared by the row that reaches the count: in chapter 1, step 2 the tenth location triggers
    // it, while the ninth leaves the queue empty.
    const Events storyDialogue = {"ShowDialog C103WhereNow", "AdvancePlotStep", "ResetLocations", "NextLocation"};
    const SCase cases[] = {
        {1, 2, 9, true, false, {}},
        {1, 2, 10, true, true, storyDialogue},
        {1, 3, 0, true, false, {}},
        // Completed on the seventh location exactly, and the travel flow goes on.
        {3, 0, 7, true, false, {"QuestCompleted QuestExploreForCoin"}},
        {3, 0, 8, true, false, {}},
        {3, 3, 0, false, false, {"UnblockLocationRoll"}},
        {3, 3, 0, true, false, {}},
        {3, 3, 7, false, true,
         {AtCentre("PLOT_STRANGER"), "ShowDialog C304OlumTheStranger", "AdvancePlotStep", "ResetLocations",
          "AddExtraLocation WitchsDen 2", "NextLocation"}},
        {4, 1, 3, true, true, {"ShowDialog C402ABoat", "QuestReceived QuestBoat", "AdvancePlotStep", "ResetLocations",
                               "NextLocation"}},
        {6, 21, 3, true, true,
         {"ShowSpecialExploration VillageRamparts", "ShowDialog C619Ramparts", "ShowBlackout", "HideBlackout",
          "StartEncounter DarkOne keep 0 restart 1"}},
        // Adds the last location and still goes back to exploration at the same step.
        {7, 8, 3, true, false, {"AddExtraLocation EyeOfTheWorld 3"}},
        {7, 8, 2, true, false, {}},
        {5, 19, 20, true, false, {}},
        {8, 0, 50, true, false, {}},
        {-1, 0, 50, true, false, {}},
    };
    for (const SCase& test : cases)
    {
        // All rows use the same world, so each sets the full state anew.
        story.Place(test.chapter, test.step, test.counter);
        // Place does not cover this permission. It decides rows such as 3/3 with counter 0, where
        // false queues an unblock and true queues nothing.
        player.SetCanRollLocations(test.canRoll);
        EXPECT_EQ(plot.OnNextLocation(), test.result) << test.chapter << "/" << test.step << " at " << test.counter;
        EXPECT_EQ(TakeEvents(), test.events) << test.chapter << "/" << test.step << " at " << test.counter;
        // The hook changes the state only through the events it queues.
        EXPECT_EQ(plot.GetStep(), test.step);
        EXPECT_EQ(plot.GetLocationCounter(), test.counter);
    }
}

TEST_F(TravelProgression, ABeatMovesTheStoryOnAndItsReEntryReturnsToExploration)
{
    story.Place(1, 2, 10);
    std::vector<std::string> handled;
    // Stands for handling the first CNextLocationEvent; from here on Pump does the same for the
    // queued one.
    NextLocation(plot, handled);
    // AdvancePlotStep takes step 2 to 3 and ResetLocations takes the counter from 10 to 0. The
    // queued NextLocation then finds 1/3 with nothing counted, so the plot declines and the marker
    // closes the list.
    const Events flow = story.Pump();
    EXPECT_EQ(flow, (Events{"ShowDialog C103WhereNow", "AdvancePlotStep", "ResetLocations", "NextLocation",
                            "(return to exploration)"}));
    EXPECT_EQ(plot.GetStep(), 3);
    EXPECT_EQ(plot.GetLocationCounter(), 0);
    EXPECT_EQ(Element(story.Chunk(), "Step"), "int 3");
}

TEST_F(TravelProgression, TheTutorialLeavesTheWastesByTwoFixedDestinations)
{
    story.Place(0, 11, 4);
    // Starts as true so that the check below shows the hook withdrawing it.
    player.SetCanRollLocations(true);
    EXPECT_FALSE(plot.OnNextLocation());
    EXPECT_EQ(TakeEvents(), (Events{"AdvancePlotStep", "ShowSpecialExploration CursedMountainPass",
                                    AtCentre("TUTORIAL_LEAVE_WASTES_1")}));
    EXPECT_FALSE(player.GetCanRollLocations());
    const std::vector<CPlace*>& next = player.GetNextLocations();
    // Fatal checks, because the entries are indexed and dereferenced right after.
    ASSERT_GE(next.size(), 2u);
    ASSERT_NE(next[0], nullptr);
    ASSERT_NE(next[1], nullptr);
    EXPECT_EQ(next[0]->GetName(), "IceMeltStreams");
    EXPECT_EQ(next[1]->GetName(), "SnowCoveredFoothills");
}

TEST_F(TravelProgression, AStoryFightEndsTheBeatWithoutAnotherNextLocation)
{
    story.Place(0, 10, 3);
    EXPECT_TRUE(plot.OnNextLocation());
    // The list ends with the fight and holds no NextLocation, yet the hook returns true, so
    // exploration does not resume behind the encounter.
    EXPECT_EQ(TakeEvents(), (Events{"ShowDialog P02BeforeTheLich", "ForceLocation AncientLair",
                                    "StartEncounter TutorialLich keep 0 restart 0"}));
}
} // namespace
} // namespace Story
