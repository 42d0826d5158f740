/*
 * Puts the plot at a chapter and step, calls one of its combat hooks and compares the effects with
 * what is expected. Those effects include events, which land in a game queue or an encounter
 * queue; DrainGame and DrainEncounter empty these into lists of strings. Draining does not carry
 * the events out, so an expected AdvancePlotStep leaves GetStep as it was, and a step that has
 * moved was moved by the hook itself. The parameterized suites hold tables of wins, losses and
 * defeats, while the single tests cover replays, exhaustion, combat lessons and the layout of
 * prompts against the scene's widgets.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "Base/Director.h"
#include "Events/EncounterEvents.h"
#include "Events/GameEvents.h"
#include "GUI/MainScene.h"
#include "GUI/Widgets/CombatSkillButton.h"
#include "GUI/Widgets/EncounterWidget.h"
#include "GUI/Widgets/StatsWidget.h"
#include "GUI/Widgets/TextBubbleArrow.h"
#include "StoryHooks/StoryGame.h"
#include "Utils/Utils.h"

namespace
{

using Events = std::vector<std::string>;

class FightsTest : public StoryHooksTest
{
protected:
    // A fight of the story at that chapter and step: one that offers a replay on a loss, or not,
    // and with the special outcome or without.
    void Fight(int chapter, int step, bool restartOnLoss, bool specialOutcome)
    {
        // The position comes first, so the start of the fight and the outcome flag are applied at
        // the chapter and step under test.
        At(chapter, step);
        // The start is what makes a loss offer the replay: at 5/29 the loss table expects
        // ShowRestartPopup with it and the gate's own events without it.
        if (restartOnLoss)
            _plot.OnStoryFightStarted();
        // Written even when false, so the flag does not depend on what ran before.
        _plot.SetSpecialOutcome(specialOutcome);
    }

    // Looks for the save itself, so a test can tell a save that is merely due from one that has
    // been written.
    bool ProgressSaved() const { return _game.SaveExists("Progress"); }
    // Needed before the hook is called: a Progress save already there would make ProgressSaved
    // true whatever the hook does.
    void ForgetProgress() const { _game.RemoveSave("Progress"); }
};

// One row of the win table. The fields up to enemy set the fight up; the last three say what
// OnCombatWon must leave behind.
struct SWonCase
{
    const char* what;
    int chapter;
    int step;
    bool restartOnLoss;
    bool specialOutcome;
    // Part of the choice, not just a label: at 5/3 with the special outcome FeyHuntsman moves the
    // step to 4, while Wraith leaves it at 3.
    const char* enemy;
    // The step straight after the hook, before any queued event takes effect. Rows with
    // restartOnLoss go up by one (3/20 gives 21); without it the step stays, except for the fey
    // hunter, whose defeat moves 3 to 4 and 6 to 7.
    int stepAfter;
    // A win uses the special outcome up even when no row matches, as at 2/5. It stays set only for
    // the Wraith at 5/3, where the enemy beaten is not the hunter the flag was waiting for.
    bool specialAfter;
    Events events;
};

class CombatWonTest : public FightsTest, public ::testing::WithParamInterface<SWonCase>
{
};

TEST_P(CombatWonTest, FinishesTheStepAndQueuesTheNextScene)
{
    const SWonCase& c = GetParam();
    SCOPED_TRACE(c.what);
    Fight(c.chapter, c.step, c.restartOnLoss, c.specialOutcome);
    _plot.OnCombatWon(c.enemy);
    // Holds whether or not a story fight was started, so the offer of a replay does not carry over
    // to the next fight.
    EXPECT_FALSE(_plot.IsStoryFightUnderWay());
    EXPECT_EQ(_plot.GetSpecialOutcome(), c.specialAfter);
    EXPECT_EQ(_plot.GetStep(), c.stepAfter);
    // The whole list is compared, so the order counts and one extra event fails the row; an empty
    // list demands that nothing is queued.
    EXPECT_EQ(DrainGame(), c.events);
}

// Several rows differ in one condition only. AngryDead at 2/4 queues nothing without the special
// outcome and the cairns dialogue with it; at 1/9 Gryphon gives nothing and TheLadyOfTheWelkin the
// ending. At 3/9 the hook moves the step to 10 and queues one more advance ahead of the next
// fight, which fits the replay test, where BanditLookoutEnemy belongs to 3/11.
INSTANTIATE_TEST_SUITE_P(
    Rows, CombatWonTest,
    ::testing::Values(
        SWonCase{"story fight at a step without a row", 3, 20, true, false, "Brigand1Enemy", 21, false, {}},
        SWonCase{"chapter 2 without the special outcome", 2, 4, false, false, "AngryDead", 4, false, {}},
        SWonCase{"chapter 2 special outcome without a row", 2, 5, false, true, "AngryDead", 5, false, {}},
        SWonCase{"cairns cleared", 2, 4, false, true, "AngryDead", 4, false,
                 With({"Dialog C206CairnsCleared"}, MoveOn)},
        SWonCase{
            "chest of the sepulcher", 2, 12, false, true, "SkeletalBrute", 12, false,
            With({"Items BronzeChoker AncientCoin PlainRing", "Bubble PLOT_CHAPTER_2_CHEST", "Dialog C216MeetCasparos",
                  "Completed QuestCasparos1", "Completed QuestExplore", "Received QuestCasparos2",
                  "Received QuestFindSafety", "Block InnLocation", "RemoveExtra BlightedSepulcher 1"},
                 MoveOn)},
        SWonCase{"the brawl of chapter 1",
                 1,
                 1,
                 false,
                 false,
                 "Brigand1Enemy",
                 1,
                 false,
                 {"Bubble PLOT_CHAPTER_1_BRAWL_WON", "Completed QuestBrawl", "ShowBlackout", "FadeOutMusic",
                  "Caption PLOT_CAPTION_NEXT_DAY", "HideCaption", "Dialog C102MeetEstie", "Received QuestHazelhedge",
                  "AdvancePlotStep", "NextLocation"}},
        SWonCase{"goddess spared: nothing", 1, 9, false, false, "Gryphon", 9, false, {}},
        SWonCase{"goddess beaten: the alternate ending",
                 1,
                 9,
                 false,
                 false,
                 "TheLadyOfTheWelkin",
                 9,
                 false,
                 {"Completed QuestGoddess", "Bubble PLOT_ALTERNATE_ENDING", "PlayCredits", "SetChapter 8",
                  "NextLocation", "Bubble GAME_FINISHED_MESSAGE", "Progress AchievementEndingAlternate",
                  "UnlockLocationMusic", "LockLoopingMusic"}},
        SWonCase{"bandit lookout after the queued advance",
                 3,
                 9,
                 true,
                 false,
                 "Brigand2Enemy",
                 10,
                 false,
                 {"AdvancePlotStep", "Dialog C310BBandits", "SpecialExploration BanditStronghold",
                  "Dialog C311BanditLookout", "Fight BanditLookoutEnemy restart"}},
        SWonCase{"fey hunter not an elf", 5, 3, false, true, "Wraith", 3, true, {}},
        SWonCase{"fey hunter", 5, 3, false, true, "FeyHuntsman", 4, false, {"ResetLocations", "NextLocation"}},
        SWonCase{"fifth fey hunter", 5, 6, false, true, "FeyHuntsman", 7, false,
                 With({"Completed QuestFeySpirits", "Dialog C503FeyKilled", "AdvancePlotStep",
                       "Received QuestImmortalWarrior1", "Received QuestMountainPass"},
                      MoveOn)},
        SWonCase{"sanctuary gate needs the special outcome", 5, 29, false, false, "DarkOne", 29, false, {}},
        SWonCase{"casparos taunts",
                 6,
                 16,
                 true,
                 true,
                 "GreaterDarkOne",
                 17,
                 false,
                 {"Dialog C614CasparosTaunt", "Fight WickedSpirit restart"}},
        SWonCase{"impossible odds",
                 5,
                 33,
                 true,
                 false,
                 "CultistOfCasparos",
                 34,
                 false,
                 {"Dialog C531CasparosChat", "MultiFight" +
                                                 []
                                                 {
                                                     // Builds the 99 names of the event, three enemies in
                                                     // each of 33 waves. Each wave begins with a space,
                                                     // so the text joins straight on to "MultiFight".
                                                     std::string host;
                                                     for (int wave = 0; wave < 33; ++wave)
                                                         host += " UnholyLurker OtherworldlyMenace CultistOfCasparos";
                                                     // No " restart" follows the last name, unlike the
                                                     // other fights that wins queue in this table. Losing
                                                     // at the step reached here, 5/34, has its own row
                                                     // among the defeats, "the endless host", which
                                                     // carries the story on.
                                                     return host;
                                                 }()}},
        SWonCase{"after an ending", 8, 0, true, false, "Wraith", 1, false, {}}),
    [](const ::testing::TestParamInfo<SWonCase>& info) { return "Case" + std::to_string(info.index); });

TEST_F(FightsTest, StoryFightWinIsASavePointTakenOnceItsSceneIsOver)
{
    ForgetProgress();
    Fight(3, 20, true, false);
    _plot.OnCombatWon("Brigand1Enemy");
    EXPECT_TRUE(_manager.IsProgressSaveDue());
    // The hook marks the save as due and leaves the writing for later. Written inside the hook, it
    // would be taken before the events a win queues had been carried out.
    EXPECT_FALSE(ProgressSaved());
}

TEST_F(FightsTest, FrogKingGivesTwoLootsAndThePiratesFromStepSeven)
{
    // Both steps move on by two inside the hook, 6 to 8 and 7 to 9, but only the win at 7 adds the
    // pirates.
    for (int step : {6, 7})
    {
        SCOPED_TRACE(step);
        Fight(4, step, false, true);
        _plot.OnCombatWon("FrogKing");
        EXPECT_EQ(_plot.GetStep(), step + 2);
        const Events events = DrainGame();
        // The pirates' extra comes ahead of the rest, so the events shared by both steps are
        // counted from the end of the list below.
        const bool pirates = !events.empty() && events.front() == "AddExtra RiverPirateHideout 2";
        EXPECT_EQ(pirates, step == 7);
        // Must stop the test on a mismatch: with fewer than five events, size() - 5 would wrap
        // round to a huge unsigned index.
        ASSERT_EQ(events.size(), pirates ? 6u : 5u);
        EXPECT_EQ(events[events.size() - 5], "Bubble PLOT_CHAPTER_4_FROG_KING_KILLED");
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test. Which items follow is left open.
        EXPECT_EQ(events[events.size() - 3].rfind("Items ", 0), 0u);
        EXPECT_EQ(events[events.size() - 2].rfind("Items ", 0), 0u);
        EXPECT_EQ(events.back(), "NextLocation");
    }
}

TEST_F(FightsTest, FrogKingLootHoldsThreeEntries)
{
    for (bool rich : {true, false})
    {
        const std::vector<CItem*> loot = _plot.GetFrogKingLoot(rich);
        ASSERT_EQ(loot.size(), 3u);
        for (CItem* item : loot)
        {
            // A null entry is accepted: the number of entries is fixed at three, but not that each
            // of them holds an item.
            if (item != nullptr)
            {
                // Works both ways: rich loot may hold no valuable, and the other loot may hold
                // nothing else. The name is printed to show which item broke the rule.
                EXPECT_EQ(item->GetType() == ITEM_TYPE_VALUABLE, !rich) << item->GetName();
            }
        }
    }
}

TEST_F(FightsTest, TutorialMeetingFixesTheDestinationsAndReturnsAtOnce)
{
    Fight(0, 2, false, false);
    _plot.OnCombatWon("FeebleWraith");
    EXPECT_EQ(DrainGame(), (Events{"AdvancePlotStep", "Dialog P01MeetVavizovu", "ReturnToExploration"}));
    // The roll flag and the two destinations are set by the hook itself, so they hold although the
    // queued events were drained and not carried out.
    EXPECT_FALSE(_player.GetCanRollLocations());
    EXPECT_EQ(_player.GetNextLocations()[0]->GetName(), "TutorialStoneRing");
    EXPECT_EQ(_player.GetNextLocations()[1]->GetName(), "TutorialFabledBattlefield");
    // Switched back on by hand, because the win turned it off and the player would otherwise be
    // left unable to roll.
    _player.SetCanRollLocations(true);
}

TEST_F(FightsTest, CampNightsAndTheirReplaysDrawAWraith)
{
    Fight(5, 15, true, false);
    _plot.OnCombatWon("Wraith");
    Events events = DrainGame();
    ASSERT_FALSE(events.empty());
    // Only the kind of event and its restart mark are checked, so any enemy may stand between
    // them.
    EXPECT_EQ(events.back().rfind("Fight ", 0), 0u);
    EXPECT_NE(events.back().find(" restart"), std::string::npos);

    // The replay queues the fight and nothing else, again with the restart mark.
    _plot.OnReplayCombat();
    events = DrainGame();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_NE(events.back().find(" restart"), std::string::npos);
}

// One row of the loss table. It has no step to expect, since the test does not look at the step
// after a loss.
struct SLostCase
{
    const char* what;
    int chapter;
    int step;
    bool restartOnLoss;
    bool specialOutcome;
    // True only when a replay is offered: that loss is not final, so the special outcome stays set
    // for the next try. The other rows end with it cleared, even where nothing is queued.
    bool specialAfter;
    Events events;
};

class CombatLostTest : public FightsTest, public ::testing::WithParamInterface<SLostCase>
{
};

TEST_P(CombatLostTest, DecidesWhatTheLossMeans)
{
    const SLostCase& c = GetParam();
    SCOPED_TRACE(c.what);
    Fight(c.chapter, c.step, c.restartOnLoss, c.specialOutcome);
    // The enemy is the same in every row, so the differences in the results come from the chapter,
    // the step and the two flags alone.
    _plot.OnCombatLost("Wraith");
    EXPECT_FALSE(_plot.IsStoryFightUnderWay());
    EXPECT_EQ(_plot.GetSpecialOutcome(), c.specialAfter);
    EXPECT_EQ(DrainGame(), c.events);
}

// The three rows at 5/29 show the order of the decisions. A started story fight wins over the
// special outcome and gives only the popup; the special outcome alone gives the gate's events;
// with neither set the loss queues nothing. For the fey hunter the step matters too: 5/4 moves on
// to the next location, while 5/7 is past the hunt and queues nothing.
INSTANTIATE_TEST_SUITE_P(
    Rows, CombatLostTest,
    ::testing::Values(
        SLostCase{"story fight with both flags", 5, 29, true, true, true, {"ShowRestartPopup"}},
        SLostCase{"ordinary fight", 5, 29, false, false, false, {}},
        SLostCase{"special outcome without a row", 1, 4, false, true, false, {}},
        SLostCase{"special outcome at the fey's end", 5, 7, false, true, false, {}},
        SLostCase{"fey hunter escapes", 5, 4, false, true, false, {"NextLocation"}},
        SLostCase{"sanctuary gate", 5, 29, false, true, false, {"FadeOutMusic", "UnlockLocationMusic", "NextLocation"}},
        SLostCase{"casparos taunt", 6, 17, false, true, false, {"UnlockLocationMusic", "NextLocation"}}),
    [](const ::testing::TestParamInfo<SLostCase>& info) { return "Case" + std::to_string(info.index); });

TEST_F(FightsTest, TutorialDefeatIsTaughtOnce)
{
    Fight(0, 7, false, true);
    _plot.OnCombatLost("SpecterOfTheWastes");
    EXPECT_EQ(DrainGame(), (Events{"Bubble TUTORIAL_DEFEAT", "Skill Doom 3", "Skill Furor 3", "AdvancePlotStep",
                                   "ShowBottomPanel", "TutorialSkills"}));
    // This saved mark is what silences the second loss. The drained AdvancePlotStep was not
    // carried out, so the step is still 7 and could not make the difference.
    EXPECT_EQ(Saved("TaughtDefeat"), "true");

    // Lost again at the same step: the flag goes, the lesson does not come back.
    _plot.SetSpecialOutcome(true);
    _plot.OnCombatLost("SpecterOfTheWastes");
    EXPECT_FALSE(_plot.GetSpecialOutcome());
    EXPECT_EQ(DrainGame(), Events{});
}

TEST_F(FightsTest, ReplayStartsTheStepsFightAgainWithTheRestartFlag)
{
    struct SCase
    {
        int chapter;
        int step;
        Events events;
    };
    // The fight is found from the chapter and step alone, with no fight started beforehand. At
    // 5/33 it is a single wave of three enemies, not the 99 that winning there queues. The last
    // two rows have no fight to replay and must queue nothing, 0/7 although a tutorial fight can
    // be lost there.
    const SCase cases[] = {
        {1, 0, {"Fight BarPatron restart"}},
        {3, 9, {"MultiFight Brigand1Enemy Brigand2Enemy restart"}},
        {3, 11, {"Fight BanditLookoutEnemy restart"}},
        {5, 33, {"MultiFight UnholyLurker OtherworldlyMenace CultistOfCasparos restart"}},
        {7, 6, {"Fight RavenousSpecter restart"}},
        {0, 7, {}},
        {8, 0, {}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.chapter) + "/" + std::to_string(c.step));
        At(c.chapter, c.step);
        _plot.OnReplayCombat();
        EXPECT_EQ(DrainGame(), c.events);
    }
}

// Each try of a story fight starts as tired as its first: the siege gives no rest between tries,
// and with every lost try's exhaustion kept the hero grew weaker at each one.
TEST_F(FightsTest, AReplayStartsAsTiredAsTheFirstTry)
{
    // Adds the given number of stacks to each of the three kinds of exhaustion, one push at a
    // time, so pushAll(2) on a rested hero gives 2, 2, 2.
    auto pushAll = [this](int stacks) {
        for (int i = 0; i < stacks; ++i)
            for (const char* exhaustion : {"FortitudeExhaustion", "DefenseExhaustion", "WillpowerExhaustion"})
                _player.PushEffect(exhaustion, 1);
    };
    At(5, 33);
    pushAll(2);
    // Taken with two stacks of each kind, the state in which the first try starts and to which
    // each replay must return.
    const int fortitude = _player.GetFortitude();
    _plot.OnStoryFightStarted();
    pushAll(3);
    // Proves that the stacks, now five of each kind, do lower fortitude. Without this the
    // comparison after the replay could pass with nothing having been restored.
    ASSERT_LT(_player.GetFortitude(), fortitude);
    for (int tryNumber = 2; tryNumber <= 3; ++tryNumber)
    {
        SCOPED_TRACE("try " + std::to_string(tryNumber));
        _plot.OnReplayCombat();
        // Try 2 comes down from 5 stacks to 2. The push at the end of the loop makes it 3, and try
        // 3 comes down to 2 again. Had the start after the replay been taken as a new first try,
        // the stacks would creep up from there.
        EXPECT_EQ(_player.GetExhaustionStacks(), (std::array<int, 3>{2, 2, 2}));
        EXPECT_EQ(_player.GetFortitude(), fortitude);
        // The replay's own start is no new first try: its tiredness goes with it at the next replay.
        _plot.OnStoryFightStarted();
        pushAll(1);
    }
    EXPECT_EQ(DrainGame().size(), 2u) << "each replay queues the fight";
    // The next story fight takes its own first try's tiredness.
    _plot.OnStoryFightStarted();
    // The start just before this had no replay ahead of it, so it counts as a new fight and notes
    // the 3 stacks left by the loop. The replay therefore keeps 3, 3, 3; a return to 2 would mean
    // the old fight's tiredness was still in use.
    _plot.OnReplayCombat();
    EXPECT_EQ(_player.GetExhaustionStacks(), (std::array<int, 3>{3, 3, 3}));
    // Leaves neither a queued fight nor exhaustion behind.
    DrainGame();
    _player.RemoveExhaustion();
}

// The siege falls back to the Inn, where the hero rests before its last fights: they come in a
// row and are replayed without a rest, and a hero who came to the sanctuary worn out by the road
// could not win them.
TEST_F(FightsTest, TheSiegeFallsBackToTheInnWhereTheHeroRests)
{
    Fight(5, 31, true, false);
    // Six stacks of each kind make the hero plainly worn out, so the zeros below can come only
    // from the rest.
    for (int stack = 0; stack < 6; ++stack)
        for (const char* exhaustion : {"FortitudeExhaustion", "DefenseExhaustion", "WillpowerExhaustion"})
            _player.PushEffect(exhaustion, 1);
    _plot.OnCombatWon("CultistOfCasparos");
    EXPECT_EQ(_plot.GetStep(), 32);
    // The rest is given inside the hook, before the queued change of location has been carried
    // out.
    EXPECT_EQ(_player.GetExhaustionStacks(), (std::array<int, 3>{0, 0, 0}));
    const Events events = DrainGame();
    // Only the presence of the move to the Inn is checked; the rest of the list and its order are
    // left open.
    EXPECT_NE(std::find(events.begin(), events.end(), "ChangeLocation InnLocation"), events.end());
}

// A hook as a plain function: GCC's undefined-behaviour checks misread calls through member
// pointers held in a table.
template <bool (CPlot::*Hook)(const std::string&)>
bool CallDefeatHook(CPlot& plot, const std::string& enemy)
{
    return (plot.*Hook)(enemy);
}

// One row for either defeat hook, with a separate expected list for each of the two queues.
struct SDefeatCase
{
    const char* what;
    // A CallDefeatHook instance. OnEnemyDefeated and OnPlayerDefeated share a signature, so one
    // table serves both.
    bool (*hook)(CPlot&, const std::string&);
    int chapter;
    int step;
    const char* enemy;
    // The hook's answer is true where the story takes over the finish. It does not simply mean
    // that something was queued: the gryphon row locks the music in the encounter and still
    // answers false.
    bool result;
    Events encounter;
    Events game;
};

class DefeatedTest : public FightsTest, public ::testing::WithParamInterface<SDefeatCase>
{
};

TEST_P(DefeatedTest, TakesOverOnlyTheStorysFinishes)
{
    const SDefeatCase& c = GetParam();
    SCOPED_TRACE(c.what);
    At(c.chapter, c.step);
    EXPECT_EQ(c.hook(_plot, c.enemy), c.result);
    EXPECT_EQ(DrainEncounter(), c.encounter);
    EXPECT_EQ(DrainGame(), c.game);
}

// A takeover depends on the hook, the step and the enemy together: at 1/9 a defeat by
// TheLadyOfTheWelkin starts chapter 2, while one by Gryphon changes nothing. BanditLeaderEnemy and
// CasparosEnemy get a kill button and no FinishEncounter yet. Where the fight does end at once,
// the encounter list closes with FinishEncounter and the scenes that follow go to the game queue.
INSTANTIATE_TEST_SUITE_P(
    Rows, DefeatedTest,
    ::testing::Values(
        SDefeatCase{"gryphon", &CallDefeatHook<&CPlot::OnEnemyDefeated>, 1, 5, "Gryphon", false, {"EncounterLockLoopingMusic"}, {}},
        SDefeatCase{"bandit leader waits for the kill",
                    &CallDefeatHook<&CPlot::OnEnemyDefeated>,
                    3,
                    12,
                    "BanditLeaderEnemy",
                    true,
                    {"EncounterKillButton"},
                    {}},
        SDefeatCase{"casparos",
                    &CallDefeatHook<&CPlot::OnEnemyDefeated>,
                    6,
                    22,
                    "CasparosEnemy",
                    true,
                    {"EncounterLockLoopingMusic", "EncounterKillButton"},
                    {}},
        SDefeatCase{"frog king at another step", &CallDefeatHook<&CPlot::OnEnemyDefeated>, 4, 8, "FrogKing", false, {}, {}},
        SDefeatCase{"lich finale",
                    &CallDefeatHook<&CPlot::OnEnemyDefeated>,
                    0,
                    10,
                    "TutorialLich",
                    true,
                    {"Swap Vavizovu VavizovuNodeInverted", "Speak TUTORIAL_LICH_VICTORY",
                     "SkillAnim EnemyDarkblastSkillAnim", "ShowSkillAnim", "Swap PlayerCharacter PlayerTutorialNode",
                     "HideEnemy", "FinishEncounter won at once"},
                    With({"Dialog P03VavizovuDies", "SpecialExploration TreasureTrove", "Bubble PLOT_TREASURE_TROVE",
                          "Found Aeternus modal", "Received QuestReachSafety", "Bubble TUTORIAL_ACHIEVEMENTS_1",
                          "ShowBottomPanel", "UnlockAchievements", "HighlightWidget", "ArrowBubble TUTORIAL_ACHIEVEMENTS_2"},
                         MoveOn)},
        SDefeatCase{"goddess wins: chapter 2",
                    &CallDefeatHook<&CPlot::OnPlayerDefeated>,
                    1,
                    9,
                    "TheLadyOfTheWelkin",
                    true,
                    {"HidePlayer", "EncounterFadeOutMusic", "EncounterBubble PLOT_CHAPTER_1_FINALE",
                     "HideEncounterDarkScreen", "FinishEncounter lost at once"},
                    {"AdvancePlotChapter", "StartChapter 2"}},
        SDefeatCase{"another enemy at the goddess's step", &CallDefeatHook<&CPlot::OnPlayerDefeated>, 1, 9, "Gryphon", false, {}, {}},
        SDefeatCase{"the endless host",
                    &CallDefeatHook<&CPlot::OnPlayerDefeated>,
                    5,
                    34,
                    "OtherworldlyMenace",
                    true,
                    {"HidePlayer", "EncounterBubble PLOT_CHAPTER_5_DEFEAT_1", "EncounterBubble PLOT_CHAPTER_5_DEFEAT_2",
                     "FinishEncounter lost at once"},
                    {"ClearMusicOverride", "FadeOutMusic", "LockLocationMusic", "ShowBlackout",
                     "Caption PLOT_CAPTION_SOME_DAYS", "HideCaption", "ChangeLocation InnLocation", "HideBlackout",
                     "Dialog C532WakingUp", "Received QuestDescend", "AdvancePlotStep", "ResetLocations",
                     "RemoveExtra CultSanctuary 2", "NextLocation"}}),
    [](const ::testing::TestParamInfo<SDefeatCase>& info) { return "Case" + std::to_string(info.index); });

// The combat tutorial.

TEST_F(FightsTest, OneTimeCombatLessonsAreGivenOnceInAnyChapter)
{
    // A position well past the tutorial, to show that these lessons hang on their saved marks and
    // not on the chapter.
    At(3, 4);
    // The second round repeats every call and must add nothing. In the first, Slash and the
    // encounter started with false teach nothing either, so twelve calls leave six bubbles.
    for (int time = 0; time < 2; ++time)
    {
        _plot.OnCombatSkillFizzled("Slash");
        _plot.OnCombatSkillSlotLocked(1);
        _plot.OnCombatSkillUsed("Slash");
        _plot.OnCombatSkillUsed("Furor");
        _plot.OnEncounterStart("Wraith", false);
        _plot.OnEncounterStart("Wraith", true);
    }
    EXPECT_EQ(DrainEncounter(),
              (Events{"EncounterBubble TUTORIAL_FIZZLE", "EncounterBubble TUTORIAL_STUPOR",
                      "EncounterBubble TUTORIAL_FUROR_1", "EncounterBubble TUTORIAL_FUROR_2",
                      "EncounterBubble TUTORIAL_FORMIDABLE_1", "EncounterArrowBubble TUTORIAL_FORMIDABLE_2"}));
    for (const char* lesson : {"TaughtFizzle", "TaughtStupor", "TaughtFuror", "TaughtFormidable"})
        EXPECT_EQ(Saved(lesson), "true") << lesson;
    EXPECT_EQ(DrainGame(), Events{});
}

TEST_F(FightsTest, FirstFightPromptsUntilTheyAreAnswered)
{
    At(0, 0);
    _plot.OnPlayerTurnStart();
    const Events first = DrainEncounter();
    ASSERT_EQ(first, Events{"EncounterArrowBubble TUTORIAL_SKILLS_1"});
    _plot.OnPlayerTurnStart();
    // Draining the prompt does not count as an answer; the next turn queues it anew.
    EXPECT_EQ(DrainEncounter().size(), 1u) << "the prompt comes back every turn";

    // Pressing a skill button is the answer that stops the turn prompt, even before a skill has
    // been used.
    _plot.OnCombatSkillButton(0);
    _plot.OnPlayerTurnStart();
    EXPECT_EQ(DrainEncounter(), Events{});

    // One use brings two lessons: the Furor one, which any chapter can give, and the first half of
    // the stats lesson, which belongs to this fight.
    _plot.OnCombatSkillUsed("Furor");
    EXPECT_EQ(DrainEncounter(), (Events{"EncounterBubble TUTORIAL_FUROR_1", "EncounterBubble TUTORIAL_FUROR_2",
                                        "EncounterBubble TUTORIAL_STATS_1", "EncounterArrowBubble TUTORIAL_STATS_2"}));
    // The stats lesson has been started, so another skill of the player adds nothing. The first
    // enemy skill closes it with its third bubble and the second enemy skill is silent.
    _plot.OnCombatSkillUsed("Slash");
    _plot.OnEnemySkillUsed();
    _plot.OnEnemySkillUsed();
    EXPECT_EQ(DrainEncounter(), Events{"EncounterBubble TUTORIAL_STATS_3"});
}

TEST_F(FightsTest, SkillPromptIsNotClosedByATouch)
{
    At(0, 0);
    _plot.OnPlayerTurnStart();
    CEventSystemBase* queue = EncounterQueue();
    CEventBase* head = queue->Peek();
    ASSERT_NE(head, nullptr);
    // The type has to be certain before the static_cast below, which checks nothing itself.
    ASSERT_EQ(head->GetCurrentType(), CEncounterBubbleArrowEvent::_type);
    auto* prompt = static_cast<CEncounterBubbleArrowEvent*>(head);
    EXPECT_FALSE(prompt->Modal);
    EXPECT_EQ(prompt->SecondArrow, ARROW_NONE);
}

TEST_F(FightsTest, PromptsBelongToTheFirstFightOnly)
{
    // One step after the first fight the same hooks stay silent: no turn prompt and no stats
    // lesson.
    At(0, 1);
    _plot.OnPlayerTurnStart();
    _plot.OnCombatSkillUsed("Slash");
    _plot.OnEnemySkillUsed();
    EXPECT_EQ(DrainEncounter(), Events{});
}

} // namespace

TEST_F(FightsTest, StatsPromptStandsWholeInsideTheWindowAndPointsAtTheStats)
{
    At(0, 0);
    // Answers the skills prompt first, so the skill used next leads on to the stats lesson.
    _plot.OnCombatSkillButton(0);
    _plot.OnCombatSkillUsed("Slash");
    CEventSystemBase* queue = EncounterQueue();
    // The stats lesson opens with a plain bubble, which is dropped to reach the arrow bubble
    // behind it. The null test ends the loop if no arrow bubble was queued, and the assertion
    // after it then fails.
    while (queue->GetHead() != nullptr && queue->GetHead()->GetCurrentType() != CEncounterBubbleArrowEvent::_type)
        queue->Dequeue();
    ASSERT_NE(queue->GetHead(), nullptr);
    const auto* prompt = static_cast<const CEncounterBubbleArrowEvent*>(queue->GetHead());
    const cocos2d::Size window = cocos2d::Director::getInstance()->getVisibleSize();
    // Measured from the prompt's own text and line width, so the checks follow a change of
    // wording. Position is taken as the bubble's centre, hence half the size on either side.
    const cocos2d::Size bubble = GetDynamicBubbleSize(prompt->Text, prompt->LineWidth);
    EXPECT_GE(prompt->Position.x - 0.5f * bubble.width, 0.0f);
    EXPECT_LE(prompt->Position.x + 0.5f * bubble.width, window.width);
    EXPECT_GE(prompt->Position.y - 0.5f * bubble.height, 0.0f);
    EXPECT_LE(prompt->Position.y + 0.5f * bubble.height, window.height);
    // The arrow stands on the side of the bubble that faces the stats.
    const cocos2d::Vec2 stats = _game.scene->GetEnemyStatsWidget()->GetRootNode()->getPosition();
    EXPECT_EQ(prompt->FirstArrowTarget, stats);
    // The y axis points upwards in cocos2d, so stats with a greater y lie above the bubble and
    // need the upper arrow.
    EXPECT_EQ(prompt->FirstArrow, stats.y > prompt->Position.y ? ARROW_ABOVE : ARROW_BELOW);
}

namespace
{
// Where a node's child of that name lies, in the space of the node's position (its parent's).
cocos2d::Rect BoxOf(cocos2d::Node* root, const char* child)
{
    // Looks among the root's children first and then one level deeper, stopping at the first
    // match. If the name is not found, the box keeps no size, which the caller must check for.
    cocos2d::Node* part = root->getChildByName(child);
    if (part == nullptr)
        for (cocos2d::Node* node : root->getChildren())
            if ((part = node->getChildByName(child)) != nullptr)
                break;
    cocos2d::Rect box = part != nullptr ? part->getBoundingBox() : cocos2d::Rect();
    // A bounding box is given in the space of the node's parent, so the root's position is added
    // to move it out of the root's own space.
    box.origin += root->getPosition();
    return box;
}
} // namespace

TEST_F(FightsTest, SkillsPromptStandsOverTheButtonsPointingDownAndCoversNeitherThemNorTheStats)
{
    At(0, 0);
    _plot.OnPlayerTurnStart();
    CEventSystemBase* queue = EncounterQueue();
    ASSERT_NE(queue->GetHead(), nullptr);
    ASSERT_EQ(queue->GetHead()->GetCurrentType(), CEncounterBubbleArrowEvent::_type);
    const auto* prompt = static_cast<const CEncounterBubbleArrowEvent*>(queue->GetHead());
    const cocos2d::Size window = cocos2d::Director::getInstance()->getVisibleSize();
    const cocos2d::Size size = GetDynamicBubbleSize(prompt->Text, prompt->LineWidth);
    // A Rect starts at its lower left corner while Position is the centre: a bubble of 40 by 20
    // centred on (100, 50) starts at (80, 40).
    const cocos2d::Rect bubble(prompt->Position.x - 0.5f * size.width, prompt->Position.y - 0.5f * size.height,
                               size.width, size.height);
    EXPECT_GE(bubble.getMinX(), 0.0f);
    EXPECT_LE(bubble.getMaxX(), window.width);
    EXPECT_GE(bubble.getMinY(), 0.0f);
    EXPECT_LE(bubble.getMaxY(), window.height);

    CEncounterWidget* encounter = _game.scene->GetEncounterWidget();
    // The names serve the failure messages. The order matters as well, because the last check
    // takes entry 1 as the middle skill button.
    std::vector<std::pair<std::string, cocos2d::Rect>> covered;
    for (int index = 0; index < 3; ++index)
        covered.emplace_back("skill button " + std::to_string(index),
                             BoxOf(encounter->GetCombatSkillButton(index)->GetRootNode(), "Panel"));
    covered.emplace_back("the player's stats", BoxOf(_game.scene->GetPlayerStatsWidget()->GetRootNode(), "Panel"));
    covered.emplace_back("the enemy's stats", BoxOf(_game.scene->GetEnemyStatsWidget()->GetRootNode(), "Panel"));
    for (const auto& [what, box] : covered)
    {
        // A panel that was not found comes back with no area and could slip through the overlap
        // check below, so it has to fail here.
        ASSERT_GT(box.size.width * box.size.height, 0.0f) << what << " has no size";
        EXPECT_FALSE(bubble.intersectsRect(box)) << "the prompt covers " << what;
    }
    // It points down at the middle of the row, from above it.
    EXPECT_EQ(prompt->FirstArrow, ARROW_BELOW);
    // Button 1 is the middle one of the three, so its x stands for the middle of the row.
    EXPECT_FLOAT_EQ(prompt->FirstArrowTarget.x, encounter->GetCombatSkillButton(1)->GetRootNode()->getPosition().x);
    // Not overlapping would also allow a place beside or below the buttons; this demands that the
    // bubble's lower edge is above the middle button's top.
    EXPECT_GT(bubble.getMinY(), covered[1].second.getMaxY());
}
