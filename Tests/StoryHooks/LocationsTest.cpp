/*
 * Checks what the plot does when the player enters a location: whether it takes the visit over,
 * which events it queues and whether it uses a random draw. The table test sets chapter, step,
 * counter and ring, seeds std::srand for a known draw, calls OnEnterLocation and compares the
 * answer and the drained events. Two further tests cover an item the player already holds and
 * destinations that are fixed at once. Events are drained without being carried out, so the plot's
 * step must stay where it was.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StoryHooks/StoryGame.h"

namespace
{

using Events = std::vector<std::string>;

// One row of the entering table: the position in the story, the place and the draw, then the
// expected answer and events.
struct SEnterCase
{
    const char* what;
    int chapter;
    int step;
    // At 5/1 a count of 2 refuses the fey hunter before any draw, while 3 lets the draw decide. At
    // 5/6 the hunt goes on even with 0.
    int counter;
    int ring;
    const char* location;
    int draw; // the next draw modulo 100, or -1 for a row that must not draw
    // True when the story takes the visit over. False still allows events: the cursed pass queues
    // its dialogue and leaves the location's own entering to follow.
    bool result;
    Events events;
};

class EnterLocationTest : public StoryHooksTest, public ::testing::WithParamInterface<SEnterCase>
{
};

TEST_P(EnterLocationTest, QueuesTheRowAndAnswers)
{
    const SEnterCase& c = GetParam();
    SCOPED_TRACE(c.what);
    At(c.chapter, c.step, c.counter);
    _player.SetCurrentRing(c.ring);
    // Rows that must not draw are seeded for 0, a draw that passes the chance in the third
    // wraith's row, so a chance tested too early is not hidden by a failing draw.
    const unsigned int seed = SeedForDraw(c.draw < 0 ? 0 : c.draw);
    // Seeded after the set-up and right before the hook, so that the hook's first draw is the
    // chosen one.
    std::srand(seed);

    EXPECT_EQ(_plot.OnEnterLocation(c.location), c.result);
    if (c.draw < 0)
    {
        // Reached only by rows with draw -1. It guards the order of the conditions: step, counter,
        // ring and place have to be tested before the dice are touched.
        EXPECT_TRUE(NothingDrawnSince(seed)) << "a failed earlier test must not draw";
    }
    EXPECT_EQ(DrainGame(), c.events);
    EXPECT_EQ(_plot.GetStep(), c.step) << "the step changes only through the queued events";
}

// The common end of the fey hunter rows. The first meeting puts a dialogue and a step advance in
// front of it; later ones queue it alone.
const Events FeyFight = {"SpecialOutcome on", "Bubble POPUP_TEXT_LOCATION_MONSTER", "Fight FeyHuntsman"};

// Draws 59 and 60 at 5/1 mark the edge of the chance: 59 still brings the hunter and 60 does not,
// so 60 draws in 100 succeed. Other neighbouring rows change one condition, such as ring 2, where
// the wraiths do not come and nothing is drawn.
INSTANTIATE_TEST_SUITE_P(
    Rows, EnterLocationTest,
    ::testing::Values(
        SEnterCase{"not a location", 5, 9, 0, 2, "Inn", -1, false, {}},
        SEnterCase{"tutorial step without a row", 0, 5, 0, 1, "StoneRing", -1, false, {}},
        SEnterCase{"chapter without rows", 2, 4, 9, 1, "Cairns", -1, false, {}},
        SEnterCase{"tutorial monster",
                   0,
                   7,
                   0,
                   1,
                   "StoneRing",
                   -1,
                   true,
                   {"SpecialOutcome on", "Bubble POPUP_TEXT_LOCATION_MONSTER", "Fight SpecterOfTheWastes"}},
        SEnterCase{"fey hunter: too few locations, no draw", 5, 1, 2, 2, "StoneRing", -1, false, {}},
        SEnterCase{"fey hunter: draw 59", 5, 1, 3, 2, "StoneRing", 59, true,
                   With({"Dialog C502FeyHuntsman", "AdvancePlotStep"}, FeyFight)},
        SEnterCase{"fey hunter: draw 60", 5, 1, 3, 2, "StoneRing", 60, false, {}},
        SEnterCase{"fey hunt goes on without a counter", 5, 6, 0, 2, "StoneRing", 10, true, FeyFight},
        SEnterCase{"cursed pass: dialogue, then the location's own entering",
                   5,
                   9,
                   0,
                   2,
                   "CursedMountainPass",
                   -1,
                   false,
                   {"Dialog C505CursedPass"}},
        SEnterCase{"cursed pass row elsewhere", 5, 9, 0, 2, "StoneRing", -1, false, {}},
        SEnterCase{"wraiths need ring 3, no draw", 5, 12, 5, 2, "StoneRing", -1, false, {}},
        SEnterCase{"wraiths at ring 3", 5, 13, 0, 3, "StoneRing", 49, true,
                   With({"Dialog C509Wraiths2", "Fight EngorgedWraith"}, MoveOn)},
        SEnterCase{"third wraith ends with the warrior's seat",
                   5,
                   14,
                   0,
                   3,
                   "StoneRing",
                   0,
                   true,
                   {"Dialog C510Wraiths3", "Fight EngorgedWraith", "AdvancePlotStep",
                    "ForceLocation SeatImmortalWarrior", "Completed QuestImmortalWarrior2",
                    "Dialog C511SeatOfTheWarrior", "MultiFight Wraith LesserWraith FeebleWraith restart"}},
        SEnterCase{"eye of the world needs the shrine", 5, 11, 0, 3, "HolyGrove", -1, false, {}},
        SEnterCase{"mandrake root given once",
                   6,
                   12,
                   0,
                   2,
                   "FeyMounds",
                   -1,
                   true,
                   {"Found MandrakeRoot modal", "NextLocation"}},
        SEnterCase{"dreamcatcher at the cairns",
                   6,
                   16,
                   0,
                   2,
                   "Cairns",
                   -1,
                   true,
                   {"Found AboriginalDreamcatcher modal", "NextLocation"}},
        SEnterCase{"chapter 7 opens the rolls and lets the location run",
                   7,
                   0,
                   0,
                   2,
                   "SnowCoveredFoothills",
                   -1,
                   false,
                   {"UnblockLocationRoll"}},
        SEnterCase{"Vrasuga",
                   7,
                   8,
                   0,
                   3,
                   "EyeOfTheWorld",
                   -1,
                   true,
                   {"FadeOutMusic", "LockLocationMusic", "Bubble PLOT_CHAPTER_7_EYE_OF_THE_WORLD", "ShowBlackout",
                    "Caption PLOT_CAPTION_TIME_SOME", "HideCaption", "HideBlackout", "Dialog E06VrasugaBattle",
                    "Fight VrasugaEnemy restart"}},
        SEnterCase{"after an ending", 8, 0, 9, 3, "EyeOfTheWorld", -1, false, {}}),
    [](const ::testing::TestParamInfo<SEnterCase>& info) { return "Row" + std::to_string(info.index); });

TEST_F(StoryHooksTest, MandrakeRootHeldLeavesTheLocationItsOutcome)
{
    At(6, 12);
    // The same visit without the root is a table row that hands it out. Holding it must make the
    // plot step back, with no answer and no events.
    _player.AddItem(std::string("MandrakeRoot"));
    // Drops whatever the set-up may have queued, so the list checked below belongs to the visit
    // alone.
    ClearQueues();
    EXPECT_FALSE(_plot.OnEnterLocation("FeyMounds"));
    EXPECT_EQ(DrainGame(), Events{});
    // Takes the item back, so the player is not left holding it.
    _player.RemoveItem(std::string("MandrakeRoot"));
}

TEST_F(StoryHooksTest, TutorialValuablesFixTheNextDestinationsAtOnce)
{
    At(0, 6);
    EXPECT_TRUE(_plot.OnEnterLocation("TutorialStoneRing"));
    // What the place shows comes first, not the popup's own header ahead of it.
    EXPECT_EQ(DrainGame(), (Events{"Bubble LOCATION_TUTORIAL_STONE_RING_ITEM", "Found RubyRing", "Bubble TUTORIAL_VALUABLES_1",
                                   "Bubble TUTORIAL_VALUABLES_2", "ShowBottomPanel", "UnlockValuables",
                                   "AdvancePlotStep", "NextLocation"}));
    // The queue was drained and not carried out, so these destinations must come from the hook
    // itself, ahead of the queued NextLocation.
    ASSERT_NE(_player.GetNextLocations()[0], nullptr);
    EXPECT_EQ(_player.GetNextLocations()[0]->GetName(), "TutorialPetrifiedWoods");
    EXPECT_EQ(_player.GetNextLocations()[1]->GetName(), "TutorialHauntedMine");
}

} // namespace
