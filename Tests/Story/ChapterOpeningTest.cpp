/*
 * Checks what starting a chapter does at once to the plot and the player, and which events it
 * queues for later. A test puts the story at some earlier point with Place, calls StartChapter, in
 * two tests after InitializeTutorial or InitializeMainGame, and then reads the state. TakeEvents
 * returns the queued events as text and empties the queue, so a call made between two actions
 * separates their events. The queued events are compared as names and never played here, which is
 * why a listed step or location change does not show in the state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "Base/Director.h"
#include "Utils/Utils.h"

#include "StoryWorld.h"

namespace Story
{
namespace
{
using Events = std::vector<std::string>;

class ChapterOpening : public ::testing::Test
{
protected:
    // Texts of the bubbles at the default screen position, which is the visible area's centre.
    std::string Centre() const
    {
        // The position is read at run time, so the expected text follows the screen size in use. A
        // centre of 640,360 gives " at 640,360 touch 1", the tail of a recorded bubble event.
        const cocos2d::Vec2 centre = GetDefaultScreenPosition();
        std::ostringstream text;
        text << " at " << centre.x << "," << centre.y << " touch 1";
        return text.str();
    }

    // Must stay declared before the two references below, because members are initialised in
    // declaration order and both bind to parts of it.
    CStoryWorld story;
    CPlot& plot = story.plot;
    CPlayer& player = story.player;
};

// One chapter with the complete list its opening must queue. The lists are compared whole, so a
// missing, extra or swapped event fails.
struct SOpening
{
    int chapter;
    Events events;
};

// Without a loaded text table every localised key reads as itself in angle brackets.
TEST_F(ChapterOpening, EachChapterQueuesItsOpeningInOrder)
{
    const std::string centre = Centre();
    // Openings that queue AdvancePlotStep leave step 0 once their events play. Those of chapters
    // 1, 3 and 7 do not queue it, so the step alone cannot tell whether they are over.
    const SOpening openings[] = {
        {1,
         {"ClearMusicOverride", "LockLocationMusic", "PlayMusic InnThemeShort.ogg loop 1", "ShowBlackout",
          "ShowChapterScreen <PLOT_CHAPTER_1_TITLE> <PLOT_CHAPTER_1_SUBTITLE>", "HideChapterScreen",
          "ShowCaption <PLOT_CHAPTER_1_CAPTION_YEARS>", "HideCaption", "ChangeCharacter PlayerNode",
          "ShowDialog C101Brawl", "QuestReceived QuestBrawl", "StartEncounter BarPatron keep 0 restart 1"}},
        {2,
         {"LockLocationMusic", "ShowBlackout", "ShowChapterScreen <PLOT_CHAPTER_2_TITLE> <PLOT_CHAPTER_2_SUBTITLE>",
          "HideChapterScreen", "ChangeLocation FloweringFen", "HideBlackout", "QuestCompleted QuestGoddess",
          "QuestReceived QuestTyrfolt", "QuestReceived QuestEstie", "ShowDialog C201MeetTyrfolt",
          "QuestCompleted QuestTyrfolt", "ItemFound Longsword modal 1", "QuestReceived QuestExplore", "AdvancePlotStep",
          "NextLocation"}},
        {3,
         {"ShowBlackout", "CrossFadeMusic InnThemeShort.ogg loop 0", "UnlockLocationMusic",
          "ShowChapterScreen <PLOT_CHAPTER_3_TITLE> <PLOT_CHAPTER_3_SUBTITLE>", "HideChapterScreen", "HideBlackout",
          "QuestReceived QuestValuables", "QuestReceived QuestExploreForCoin", "NextLocation"}},
        {4,
         {"ShowBlackout", "FadeOutMusic", "ShowChapterScreen <PLOT_CHAPTER_4_TITLE> <PLOT_CHAPTER_4_SUBTITLE>",
          "HideChapterScreen", "ShowCaption <PLOT_CAPTION_NEXT_DAY>", "HideCaption", "ChangeLocation InnLocation",
          "UnlockLocationMusic", "ShowDialog C401PlanOfAction", "AdvancePlotStep", "NextLocation"}},
        {5,
         {"ShowBlackout", "FadeOutMusic", "ShowChapterScreen <PLOT_CHAPTER_5_TITLE> <PLOT_CHAPTER_5_SUBTITLE>",
          "HideChapterScreen", "ShowCaption <PLOT_CHAPTER_5_CAPTION_NAMELESS>", "HideCaption",
          "ChangeLocation EerieTownship", "ShowDialog C501Dinner", "QuestReceived QuestFeySpirits", "AdvancePlotStep",
          "NextLocation"}},
        {6,
         {"ShowBlackout", "LockLoopingMusic", "FadeOutMusic",
          "ShowChapterScreen <PLOT_CHAPTER_6_TITLE> <PLOT_CHAPTER_6_SUBTITLE>", "HideChapterScreen",
          "ShowTextBubble <PLOT_CHAPTER_6_ROAD_1>" + centre, "HideBlackout", "QuestCompleted QuestDescend",
          "PlayMusic TyrfoltsTheme.ogg loop 0", "UnlockLocationMusic", "QuestReceived QuestOpenTeachings",
          "QuestReceived QuestPledges", "QuestReceived QuestHumility", "ResetLocations", "AdvancePlotStep",
          "NextLocation"}},
        {7,
         {"ShowBlackout", "PlayMusic InnThemeShort.ogg loop 0", "UnlockLocationMusic",
          "ShowChapterScreen <PLOT_CHAPTER_7_TITLE> <PLOT_CHAPTER_7_SUBTITLE>", "HideChapterScreen",
          "BlockLocationRoll", "NextLocation", "HideBlackout", "QuestReceived QuestLeaveSanctuary",
          "QuestReceived QuestWastes"}},
    };
    for (const SOpening& opening : openings)
    {
        // Starts from the previous chapter at step 3, so the step 0 expected below can only come
        // from StartChapter. For chapter 1 this is chapter 0, step 3.
        story.Place(opening.chapter - 1, 3, 2);
        plot.StartChapter(opening.chapter);
        EXPECT_EQ(plot.GetChapter(), opening.chapter);
        // Holds even for openings that list AdvancePlotStep, since that event is still waiting in
        // the queue.
        EXPECT_EQ(plot.GetStep(), 0);
        // Taking the events also clears them, so the next chapter's list starts empty although all
        // rows share one story.
        EXPECT_EQ(TakeEvents(), opening.events) << "chapter " << opening.chapter;
    }
}

TEST_F(ChapterOpening, ANewGameGetsTheTutorialStateAndKitAndItsOpening)
{
    // Added twice, so that the amount of 0 expected later proves every copy was dropped and not
    // just one.
    player.GetAvailableCombatSkills().Add("MimicShot");
    player.GetAvailableCombatSkills().Add("MimicShot");
    player.AddItem("BatteredSword");
    // Chapter, step, counter and the fight flag all get values a new game must not keep; otherwise
    // the checks for 0 and false would pass without any reset.
    story.Place(5, 7, 2);
    plot.OnStoryFightStarted();

    plot.InitializeTutorial();
    plot.StartChapter(0);

    EXPECT_EQ(plot.GetChapter(), 0);
    EXPECT_EQ(plot.GetStep(), 0);
    EXPECT_EQ(plot.GetLocationCounter(), 0);
    EXPECT_FALSE(plot.IsStoryFightUnderWay());
    EXPECT_TRUE(plot.GetTutorialActive());
    // The saved element is checked next to the value in memory, because a load reads the chunk and
    // the two must agree.
    EXPECT_EQ(Element(story.Chunk(), "TutorialActive"), "bool 1");
    EXPECT_EQ(Element(story.Chunk(), "Chapter"), "int 0");

    CCombatSkillContainer& learned = player.GetAvailableCombatSkills();
    // Size counts different skills, not copies: two of ManaBlast and one of SteadyBlow make 2, not
    // 3.
    EXPECT_EQ(learned.Size(), 2u);
    EXPECT_EQ(learned.GetAmount("ManaBlast"), 2u);
    EXPECT_EQ(learned.GetAmount("SteadyBlow"), 1u);
    EXPECT_EQ(learned.GetAmount("MimicShot"), 0u);
    EXPECT_EQ(Element(learned.GetDataChunk(), "MimicShot"), "<none>") << "a removed skill takes its element along";
    // The slots are filled independently of the learned amounts: MimicShot takes slots 3 and 4
    // while its learned amount is 0, and SteadyBlow fills two slots with one learned.
    const char* const slots[] = {"SteadyBlow", "SteadyBlow", "ManaBlast", "MimicShot", "MimicShot"};
    for (unsigned int slot = 0; slot < 5; ++slot)
    {
        ASSERT_NE(player.GetCombatSkills()[slot], nullptr) << slot;
        EXPECT_EQ(player.GetCombatSkills()[slot]->GetName(), slots[slot]) << slot;
    }
    EXPECT_EQ(player.GetCombatSkills()[5], nullptr);

    EXPECT_FALSE(player.HasItem("BatteredSword"));
    ASSERT_NE(player.GetGarbItem(), nullptr);
    EXPECT_EQ(player.GetGarbItem()->GetName(), "OldBrigandine");
    ASSERT_NE(player.GetCurrentLocation(), nullptr);
    EXPECT_EQ(player.GetCurrentLocation()->GetName(), "TutorialRuinedKeep");
    EXPECT_EQ(player.GetCurrentRing(), 0);
    EXPECT_EQ(player.GetLocationsTier(), 1);

    // The bubble sits at 70% of the width and 30% of the height, so a visible area of 1000 by 500
    // gives "at 700,150".
    const cocos2d::Size visible = cocos2d::Director::getInstance()->getVisibleSize();
    std::ostringstream enemyBubble;
    enemyBubble << "ShowTextBubble <TUTORIAL_ENEMY> at " << 0.7f * visible.width << "," << 0.3f * visible.height
                << " touch 1";
    EXPECT_EQ(TakeEvents(), (Events{"HideInterface", "ShowMultiTextPopup TUTORIAL_INTRODUCTION_1 then TUTORIAL_INTRODUCTION_2",
                                    "ShowFirstEnemy", enemyBubble.str(),
                                    "StartEncounter FeebleWraith keep 1 restart 0"}));
}

TEST_F(ChapterOpening, TheEndOfTheTutorialGivesTheStoryKitAndOpensChapterOneOnce)
{
    // Supplies the learned skills whose survival is checked further down.
    plot.InitializeTutorial();
    player.AddItem("RubyRing");
    // InitializeMainGame must leave this tutorial step by itself: chapter 1, step 0 is expected
    // before StartChapter is called.
    story.Place(0, 13, 2);

    plot.InitializeMainGame();
    EXPECT_EQ(plot.GetChapter(), 1);
    EXPECT_EQ(plot.GetStep(), 0);
    EXPECT_FALSE(player.HasItem("RubyRing"));
    EXPECT_TRUE(player.HasItem("BundleOfFurs"));
    ASSERT_NE(player.GetWeaponItem(), nullptr);
    EXPECT_EQ(player.GetWeaponItem()->GetName(), "BatteredSword");
    ASSERT_NE(player.GetGarbItem(), nullptr);
    EXPECT_EQ(player.GetGarbItem()->GetName(), "OldBrigandine");
    EXPECT_EQ(player.GetCurrentRing(), 1);
    EXPECT_TRUE(player.GetCanRollLocations());
    ASSERT_NE(player.GetCurrentLocation(), nullptr);
    EXPECT_EQ(player.GetCurrentLocation()->GetName(), "InnLocation");
    // The learned skills stay as the tutorial left them.
    EXPECT_EQ(player.GetAvailableCombatSkills().GetAmount("ManaBlast"), 2u);
    // Drops whatever InitializeMainGame queued, so the list taken below holds only what
    // StartChapter(1) adds.
    TakeEvents();

    plot.StartChapter(1);
    EXPECT_EQ(plot.GetStep(), 0);
    const Events events = TakeEvents();
    // Calling front() on an empty vector is undefined, so the test stops here if nothing was
    // queued.
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), "ClearMusicOverride");
    EXPECT_EQ(std::count(events.begin(), events.end(), "ShowDialog C101Brawl"), 1);
}

TEST_F(ChapterOpening, HeldStoryItemsDecideWhatTheSecondAndFourthOpeningsChange)
{
    struct SCase
    {
        int chapter;
        std::vector<std::string> heldBefore;
        std::vector<std::string> held;
        std::vector<std::string> notHeld;
    };
    // Chapter 2 must end without Aeternus whether or not it was held. Chapter 4 must end with both
    // items, adding only what is lacking. The row that already holds BewitchedCrow has to stay
    // last, because the count after the loop reads the inventory it leaves.
    const SCase cases[] = {
        {2, {"Aeternus"}, {}, {"Aeternus"}},
        {2, {}, {}, {"Aeternus"}},
        {4, {}, {"BewitchedCrow", "EstiesBelongings"}, {}},
        {4, {"BewitchedCrow"}, {"BewitchedCrow", "EstiesBelongings"}, {}},
    };
    for (const SCase& test : cases)
    {
        // The rows share one player, so items given by an earlier row would otherwise count as
        // held before this one.
        player.GetInventory()->ClearItems();
        for (const std::string& item : test.heldBefore)
            player.AddItem(item);
        story.Place(test.chapter - 1, 0, 0);
        plot.StartChapter(test.chapter);
        for (const std::string& item : test.held)
            EXPECT_TRUE(player.HasItem(item)) << item << " in chapter " << test.chapter;
        for (const std::string& item : test.notHeld)
            EXPECT_FALSE(player.HasItem(item)) << item << " in chapter " << test.chapter;
        TakeEvents();
    }
    // One copy, never a second one of an item already held.
    CItem* crow = story.world->itemsManager.Get("BewitchedCrow");
    ASSERT_NE(crow, nullptr);
    ASSERT_NE(player.GetInventory()->FindItemSlot(crow), nullptr);
    EXPECT_EQ(player.GetInventory()->FindItemSlot(crow)->GetCount(), 1);

    // The blocked places are searched by name, so their order and any further entries do not
    // matter.
    const std::vector<std::string>& blocked = player.GetBlockedLocations();
    EXPECT_NE(std::find(blocked.begin(), blocked.end(), "AboriginalCrypt"), blocked.end());
    EXPECT_NE(std::find(blocked.begin(), blocked.end(), "Cairns"), blocked.end());
}

// The destinations are read while the opening's events, NextLocation among them, are still queued,
// so StartChapter itself must have set them.
TEST_F(ChapterOpening, TheSeventhOpeningSetsTheTwoDestinationsBeforeAnyEventRuns)
{
    story.Place(6, 26, 0);
    plot.StartChapter(7);
    const std::vector<CPlace*>& next = player.GetNextLocations();
    // Size and pointers are asserted before use, since an entry can be null and a failed EXPECT
    // would carry on into the dereference.
    ASSERT_GE(next.size(), 2u);
    ASSERT_NE(next[0], nullptr);
    ASSERT_NE(next[1], nullptr);
    EXPECT_EQ(next[0]->GetName(), "IceMeltStreams");
    EXPECT_EQ(next[1]->GetName(), "SnowCoveredFoothills");
    TakeEvents();
}
} // namespace
} // namespace Story
