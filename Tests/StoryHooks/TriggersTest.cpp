/*
 * Runs the plot's trigger methods directly, without the scripts that normally call them, and
 * compares the events they leave in the game queue. The table-driven test places the story at a
 * chapter, step and counter, seeds the random generator, calls one trigger and compares the whole
 * drained queue. The single tests below it cover what a table row cannot hold: the player's
 * location, a return value, items held, and long or open-ended queues. Draining also empties the
 * queue, so a test can set the story anew and check a second scene by itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Game/Locations/Place.h"
#include "StoryHooks/StoryGame.h"

namespace
{

using Events = std::vector<std::string>;

// A hook as a plain function: GCC's undefined-behaviour checks misread calls through member
// pointers held in a table.
template <void (CPlot::*Hook)()>
void Call(CPlot& plot)
{
    (plot.*Hook)();
}

// The scenes that location and place scripts start, by the operation's script name.
struct STriggerCase
{
    // Printed through SCOPED_TRACE when a check fails. The generated test names carry only the
    // row's index, so this text is what identifies the case.
    const char* what;
    // A plain function pointer, filled with an instance of Call for the hook under test. A hook
    // with another signature, such as the etched oak's, which returns a bool, does not fit and
    // needs a test of its own.
    void (*trigger)(CPlot&);
    int chapter;
    int step;
    // Matters only to some triggers: at chapter 3, step 8 the mountains resolve their ordinary
    // outcome with 2 and start the shepherd's scene with 3.
    int counter;
    int draw; // the next draw modulo 100, or -1 for a case that must not draw
    // The complete queue in order, not just its start. An empty list therefore states that the
    // trigger queues nothing at all.
    Events events;
};

class TriggerTest : public StoryHooksTest, public ::testing::WithParamInterface<STriggerCase>
{
};

TEST_P(TriggerTest, QueuesTheScene)
{
    // The story is placed first, the generator seeded next, and the trigger called directly after
    // that, so a draw made while placing the story cannot shift the number the trigger sees.
    const STriggerCase& c = GetParam();
    SCOPED_TRACE(c.what);
    At(c.chapter, c.step, c.counter);
    // A case that must not draw still needs a known seed to compare with afterwards, so -1 is
    // replaced by 0, which is a possible result of a draw modulo 100 while -1 is not.
    const unsigned int seed = SeedForDraw(c.draw < 0 ? 0 : c.draw);
    std::srand(seed);

    c.trigger(_plot);
    // Checked before the queue is drained, so that only draws made by the trigger itself count.
    // Rows with a draw of 0 or more skip this check because their trigger is expected to use the
    // generator.
    if (c.draw < 0)
    {
        EXPECT_TRUE(NothingDrawnSince(seed));
    }
    EXPECT_EQ(DrainGame(), c.events);
}

// Several rows sit in pairs on either side of a limit. The frog king resolves the ordinary outcome
// at counter 4 without drawing; at counter 5 a draw of 74 starts the fight and a draw of 75 does
// not. Keep both rows of a pair when a limit changes. The name generator at the end uses the index
// because the descriptions contain spaces and commas, which GoogleTest does not accept in test
// names; inserting a row renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    Scenes, TriggerTest,
    ::testing::Values(
        STriggerCase{"cairns in any chapter",
                     &Call<&CPlot::TriggerCairnsEvent>,
                     7,
                     30,
                     0,
                     -1,
                     {"CrossFade TyrfoltsTheme.ogg", "Dialog C205Cairns", "SpecialOutcome on", "Fight AngryDead"}},
        STriggerCase{"merrow inn by the step alone",
                     &Call<&CPlot::TriggerMerrowInnEvent>,
                     2,
                     11,
                     0,
                     -1,
                     {"Dialog C410MessengerPigeon", "AdvancePlotStep", "Merchant MerchantStableBoy"}},
        STriggerCase{"merrow inn, pirate", &Call<&CPlot::TriggerMerrowInnEvent>, 6, 8, 0, -1, {"Merchant YoungPirate"}},
        STriggerCase{"inn in chapter 1 only moves the player", &Call<&CPlot::TriggerInnEvent>, 1, 0, 0, -1, {}},
        STriggerCase{
            "inn, chapter 3", &Call<&CPlot::TriggerInnEvent>, 3, 14, 0, -1,
            With({"Dialog C314BascaruTheWhitesmith", "AddExtra PrehistoricCrypt 1", "AddExtra PrehistoricCrypt 2"},
                 MoveOn)},
        STriggerCase{"lorn",
                     &Call<&CPlot::TriggerLornEvent>,
                     3,
                     5,
                     0,
                     -1,
                     {"Dialog C306Lorn", "AdvancePlotStep", "Ring 4", "ResetLocations", "NextLocation"}},
        STriggerCase{"frog king: too few locations, no draw",
                     &Call<&CPlot::CheckFrogKingEncounter>,
                     4,
                     6,
                     4,
                     -1,
                     {"ResolveCurrentLocationOutcome"}},
        STriggerCase{"frog king: draw 74",
                     &Call<&CPlot::CheckFrogKingEncounter>,
                     4,
                     6,
                     5,
                     74,
                     {"Bubble PLOT_CHAPTER_4_FROG_KING", "SpecialOutcome on", "Fight FrogKing"}},
        STriggerCase{
            "frog king: draw 75", &Call<&CPlot::CheckFrogKingEncounter>, 4, 7, 5, 75, {"ResolveCurrentLocationOutcome"}},
        STriggerCase{"mountains, step 6 needs no counter",
                     &Call<&CPlot::TriggerMountainsEvent>,
                     3,
                     6,
                     0,
                     -1,
                     {"Bubble PLOT_CHAPTER_3_MOUNTAINS", "AdvancePlotStep", "NextLocation"}},
        STriggerCase{
            "mountains, spirit: draw 14", &Call<&CPlot::TriggerMountainsEvent>, 3, 7, 5, 14,
            With({"Bubble PLOT_CHAPTER_3_SPIRIT", "Dialog C307LampSpirit", "Completed QuestLampCarrier"}, MoveOn)},
        STriggerCase{"mountains, shepherd too early",
                     &Call<&CPlot::TriggerMountainsEvent>,
                     3,
                     8,
                     2,
                     -1,
                     {"ResolveCurrentLocationOutcome"}},
        STriggerCase{"mountains, shepherd",
                     &Call<&CPlot::TriggerMountainsEvent>,
                     3,
                     8,
                     3,
                     -1,
                     {"Dialog C308ShepherdsStory", "ChangeLocation VillageOfLorn", "RemoveExtra VillageOfLorn 2",
                      "AddExtra SanctuaryPath 2", "AdvancePlotStep", "Ring 2", "ResetLocations", "NextLocation"}},
        STriggerCase{"sepulcher without a row", &Call<&CPlot::TriggerSepulcherEvent>, 3, 12, 0, -1, {}},
        STriggerCase{"witch's den, second sorcerer",
                     &Call<&CPlot::TriggerWitchDenEvent>,
                     6,
                     16,
                     0,
                     -1,
                     {"Bubble PLOT_CHAPTER_6_COMPONENTS_2", "Merchant MerchantMarbanc2"}},
        STriggerCase{"pirate hideout by the step alone", &Call<&CPlot::TriggerPirateHideoutEvent>, 1, 9, 0, -1,
                     With({"Dialog C408FrogKingsHead", "Completed QuestBoat", "Received QuestPigeon",
                           "RemoveExtra RiverPirateHideout 2", "Block InnLocation"},
                          MoveOn)},
        STriggerCase{"sanctuary path",
                     &Call<&CPlot::TriggerSanctuaryPathEvent>,
                     3,
                     8,
                     0,
                     -1,
                     {"LockLocationMusic", "CrossFade LocationQuirky.ogg", "Dialog C309SanctuaryRoad",
                      "SpecialExploration CultSanctuary", "Bubble PLOT_CHAPTER_3_ARMED_MEN", "Dialog C310ABandits",
                      "MultiFight Brigand1Enemy Brigand2Enemy restart"}},
        STriggerCase{"highlake ends chapter 4",
                     &Call<&CPlot::TriggerHighlakeEvent>,
                     4,
                     32,
                     0,
                     -1,
                     {"FadeOutMusic", "LockLocationMusic", "Dialog C433HighLake", "Completed QuestHighlake",
                      "RemoveExtra HighLake 2", "AdvancePlotChapter", "StartChapter 5"}}),
    [](const ::testing::TestParamInfo<STriggerCase>& info) { return "Case" + std::to_string(info.index); });

// The inn triggers also move the player, which the event queue does not show. The table row for
// chapter 1 expects an empty queue, so this test is what proves the move.
TEST_F(StoryHooksTest, InnScenesPlayAtTheInn)
{
    At(1, 0);
    // Start somewhere other than the inn, or the check below would hold even if the trigger moved
    // nobody.
    _player.SetCurrentLocation(std::string("StoneRing"));
    _plot.TriggerInnEvent();
    // Stops the test on a null location, since the next line dereferences it.
    ASSERT_NE(_player.GetCurrentLocation(), nullptr);
    EXPECT_EQ(_player.GetCurrentLocation()->GetName(), "InnLocation");
    // Send the player away again; otherwise the second check would pass on the position left by
    // the first trigger.
    _player.SetCurrentLocation(std::string("StoneRing"));
    _plot.TriggerMerrowInnEvent();
    EXPECT_EQ(_player.GetCurrentLocation()->GetName(), "InnLocation");
}

// The return value has to agree with the queue: false goes with an empty queue at 4.27, true with
// a queued scene at 6.2.
TEST_F(StoryHooksTest, EtchedOakAnswersWhetherItPlayedAScene)
{
    At(4, 27);
    EXPECT_FALSE(_plot.TriggerEtchedOakEvent());
    EXPECT_EQ(DrainGame(), Events{});
    At(6, 2);
    EXPECT_TRUE(_plot.TriggerEtchedOakEvent());
    // The extra parentheses keep the commas inside the braces from being read as separate macro
    // arguments.
    EXPECT_EQ(DrainGame(), (Events{"Dialog C602SphinxEtchings", "ResetLocations", "AdvancePlotStep", "NextLocation"}));
}

TEST_F(StoryHooksTest, TalonpointBlocksAndTheVaultReopensPartOfTheRiver)
{
    // The queue is too long to spell out, so its size is fixed and a few positions are sampled.
    // Entries 6 to 19 span fourteen places, of which the first and the last are checked.
    At(4, 20);
    _plot.TriggerTalonpointEvent();
    Events talonpoint = DrainGame();
    // An assertion rather than an expectation, because the lines below index up to 21 and must not
    // run on a shorter queue.
    ASSERT_EQ(talonpoint.size(), 22u);
    EXPECT_EQ(talonpoint[6], "Block SunlitShallows");
    EXPECT_EQ(talonpoint[19], "Block EnchantedMeadow");
    EXPECT_EQ(talonpoint[21], "NextLocation");

    // The story is not placed again here, so the vault starts from the state Talonpoint's event
    // has left.
    _plot.TriggerVaultEvent();
    Events vault = DrainGame();
    ASSERT_EQ(vault.size(), 18u);
    // These five must stay out of the reopened places, so no Unblock event may name them. The
    // std::string is needed because two character pointers cannot be joined with a plus.
    for (const char* blocked : {"DeadForest", "HiddenGrotto", "MarshlandRuins", "SubterraneanShrine", "AncientLair"})
        EXPECT_EQ(std::count(vault.begin(), vault.end(), std::string("Unblock ") + blocked), 0) << blocked;
    EXPECT_EQ(vault[13], "Block InnLocation");
}

// The six places call the check at every visit, so the story alone says when the exorcism waits:
// its item once, at the rite's step, and the place's ordinary outcome at any other.
TEST_F(StoryHooksTest, QuestItemsAreHandedOutOnceAndOnlyWhileTheRiteWaits)
{
    // One visit: where the story stands, where the player is, what the player already holds, and
    // the full queue expected.
    struct SCase
    {
        int chapter;
        int step;
        const char* place;
        // An item put in the inventory before the check, or null for none. The FeyMounds row with
        // FeySpearheads differs from the first row only in this, and gets the ordinary outcome
        // instead of a second item.
        const char* held;
        Events events;
    };
    const Events outcome{"ResolveCurrentLocationOutcome"};
    const SCase cases[] = {
        {4, 29, "FeyMounds", nullptr, {"Found FeySpearheads modal", "NextLocation"}},
        {4, 29, "SacredHill", nullptr, {"Found ConsecratedSpringWater modal", "NextLocation"}},
        {4, 29, "MarshlandRuins", nullptr, {"Found TabletOfPaganLore modal", "NextLocation"}},
        {4, 29, "FeyMounds", "FeySpearheads", outcome},
        {4, 28, "FeyMounds", nullptr, outcome},
        {4, 30, "HolyGrove", nullptr, outcome},
        {6, 29, "AboriginalCrypt", nullptr, outcome},
        // A location without an item of its own has its ordinary outcome; a plain place nothing.
        {4, 29, "StoneRing", nullptr, outcome},
        {4, 29, "Inn", nullptr, {}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.chapter) + "." + std::to_string(c.step) + " at " + c.place);
        // CheckQuestItems takes no arguments, so story position, location and inventory must all
        // be in place before it is called.
        At(c.chapter, c.step);
        _player.SetCurrentLocation(std::string(c.place));
        if (c.held != nullptr)
            _player.AddItem(std::string(c.held));
        // Drops anything the preparation may have queued, so the comparison sees only what
        // CheckQuestItems adds.
        ClearQueues();
        _plot.CheckQuestItems();
        EXPECT_EQ(DrainGame(), c.events);
        // Take the item back, so the rows that follow do not start with it in the inventory.
        if (c.held != nullptr)
            _player.RemoveItem(std::string(c.held));
    }
}

TEST_F(StoryHooksTest, HilltopVillageQueuesTheChoiceOfPlacesBetweenItsBeats)
{
    At(3, 1);
    _player.SetCurrentLocation(std::string("HilltopVillage"));
    _plot.TriggerHilltopVillageEvent();
    // Whatever choice the location offers is queued by the game manager right behind the bubble.
    const Events events = DrainGame();
    // Makes sure that the two events checked at the front and the two at the back are four
    // different ones. It also keeps size() - 2, an unsigned subtraction, from wrapping around on a
    // short queue.
    ASSERT_GE(events.size(), 4u);
    EXPECT_EQ(events[0], "Dialog C302HilltopVillage");
    EXPECT_EQ(events[1], "Bubble POPUP_TEXT_PLACES_WOODLAND_FORT");
    // Counted from the back because the number of events in the middle is left open. With one
    // event between the bubble and the step, the size is 5 and this is entry 3.
    EXPECT_EQ(events[events.size() - 2], "AdvancePlotStep");
    EXPECT_EQ(events.back(), "NextLocation");
}

} // namespace
