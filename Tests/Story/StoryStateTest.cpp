/*
 * Drives the plot's chapter, step and location counter directly and checks them twice over: in
 * memory through the getters, and in the save chunk through Element. The fixture builds a fresh
 * CStoryWorld for each test, so the chunk starts without story elements and the event queue starts
 * empty. Place puts the plot into a starting state, and TakeEvents shows whether a call queued
 * anything. The two views may differ on purpose, since some calls change memory and leave the
 * chunk alone.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "Platform/FileUtils.h"
#include "SaveData/SaveDataFile.h"
#include "StoryWorld.h"

namespace Story
{
namespace
{
using Events = std::vector<std::string>;
using Names = std::vector<std::string>;

// The name is appended with no separator, so this relies on the writable path ending in a slash,
// as the one set in StoryWorld.cpp does.
std::string SavePath(const std::string& name)
{
    return cocos2d::FileUtils::getInstance()->getWritablePath() + name + CSaveDataFile::GetFileExtension();
}

class StoryState : public ::testing::Test
{
protected:
    CStoryWorld story;
    // Bound to a member of story, so it must stay declared after it.
    CPlot& plot = story.plot;
};

TEST_F(StoryState, ElementsAppearInTheOrderFirstWrittenAndChangesOfChapterClearStepAndCounter)
{
    // This creates the Step element first. The two increments write nothing to the chunk, so
    // LocationCounter appears after Chapter, when the change of chapter clears the counter.
    plot.SetStep(4);
    plot.IncrementLocationCounter();
    plot.IncrementLocationCounter();
    plot.SetChapter(3);
    EXPECT_EQ(plot.GetChapter(), 3);
    EXPECT_EQ(plot.GetStep(), 0);
    EXPECT_EQ(plot.GetLocationCounter(), 0);
    EXPECT_EQ(ElementNames(story.Chunk()), (Names{"Step", "Chapter", "LocationCounter"}));

    // The current chapter again changes nothing at all.
    plot.SetStep(5);
    plot.IncrementLocationCounter();
    plot.SetChapter(3);
    EXPECT_EQ(plot.GetStep(), 5);
    EXPECT_EQ(plot.GetLocationCounter(), 1);
    // Memory says 1 here, while the chunk still holds the 0 written by the earlier change of
    // chapter.
    EXPECT_EQ(Element(story.Chunk(), "LocationCounter"), "int 0");

    plot.AdvanceStep();
    plot.AdvanceStep();
    EXPECT_EQ(Element(story.Chunk(), "Step"), "int 7");
    plot.ResetStep();
    EXPECT_EQ(Element(story.Chunk(), "Step"), "int 0");
}

TEST_F(StoryState, TheCounterReachesTheSaveOnlyThroughSaveLocationCounter)
{
    // The reset writes a 0 and so creates the element; without it the first check would find none.
    plot.ResetLocationCounter();
    plot.IncrementLocationCounter();
    plot.IncrementLocationCounter();
    EXPECT_EQ(Element(story.Chunk(), "LocationCounter"), "int 0");
    plot.SaveLocationCounter();
    EXPECT_EQ(Element(story.Chunk(), "LocationCounter"), "int 2");

    // A failed location takes one back, never below zero.
    plot.DecrementLocationCounter();
    plot.DecrementLocationCounter();
    // From 2 the three calls give 1, 0 and 0 again.
    plot.DecrementLocationCounter();
    EXPECT_EQ(plot.GetLocationCounter(), 0);
}

TEST_F(StoryState, WritesAreDroppedBeforeRegistrationAndNeverReplaceAnElementOfAnotherType)
{
    // Without a registration there is no chunk to write to, yet the state in memory still moves.
    CPlot unregistered;
    unregistered.SetChapter(4);
    unregistered.AdvanceStep();
    EXPECT_EQ(unregistered.GetChapter(), 4);
    EXPECT_EQ(unregistered.GetStep(), 1);
    EXPECT_FALSE(unregistered.IsRegistered());

    // A string now sits under the name the plot writes as an int. The step in memory goes from 0
    // to 1 and the string stays as it was.
    story.Chunk()->SetValue("Step", std::string("four"));
    plot.AdvanceStep();
    EXPECT_EQ(plot.GetStep(), 1);
    EXPECT_EQ(Element(story.Chunk(), "Step"), "string four");
}

TEST_F(StoryState, AdvanceChapterFromTheLastChapterEndsTheStoryAndTakesTheRestartPoint)
{
    // Clears a file left by another test in the shared folder, so that the exists check below
    // proves this call wrote it. Removing a missing file is no error.
    std::filesystem::remove(SavePath("LastChapter"));
    // Step 9 and counter 4 are not zero, so that the clearing shows.
    story.Place(7, 9, 4);
    plot.AdvanceChapter();
    EXPECT_EQ(plot.GetChapter(), 8);
    EXPECT_EQ(plot.GetStep(), 0);
    EXPECT_EQ(plot.GetLocationCounter(), 0);
    EXPECT_EQ(Element(story.Chunk(), "Chapter"), "int 8");
    EXPECT_TRUE(std::filesystem::exists(SavePath("LastChapter")));
    // Advancing opens nothing by itself, and after an ending there is nothing to open.
    EXPECT_EQ(TakeEvents(), Events{});
    plot.StartChapter(8);
    EXPECT_EQ(TakeEvents(), Events{});
    EXPECT_EQ(plot.GetChapter(), 8);
}

TEST_F(StoryState, StartChapterKeepsTheStepOfTheCurrentChapterAndClearsItForANewOne)
{
    story.Place(4, 6, 3);
    plot.StartChapter(4);
    EXPECT_EQ(plot.GetStep(), 6);
    EXPECT_EQ(plot.GetLocationCounter(), 0);
    // TakeEvents also empties the queue, which the last check of this test depends on.
    EXPECT_FALSE(TakeEvents().empty()) << "the opening plays again";

    story.Place(4, 6, 3);
    // -1 differs from the current chapter 4, so the step is cleared as well, and no opening is
    // queued.
    plot.StartChapter(-1);
    EXPECT_EQ(plot.GetChapter(), -1);
    EXPECT_EQ(plot.GetStep(), 0);
    EXPECT_EQ(plot.GetLocationCounter(), 0);
    EXPECT_EQ(TakeEvents(), Events{});
}

TEST_F(StoryState, InitializePlotVariablesClearsTheFlagsInMemoryOnly)
{
    story.Place(2, 5, 3);
    plot.OnStoryFightStarted();
    plot.SetSpecialOutcome(true);
    plot.SetTaughtValuables();
    EXPECT_EQ(Element(story.Chunk(), "TaughtValuables"), "bool 1");

    plot.InitializePlotVariables();
    EXPECT_FALSE(plot.IsStoryFightUnderWay());
    EXPECT_FALSE(plot.GetSpecialOutcome());
    EXPECT_EQ(plot.GetLocationCounter(), 0);
    EXPECT_EQ(plot.GetChapter(), 2);
    EXPECT_EQ(plot.GetStep(), 5);
    // The element written before the call is still there, so clearing the flags does not untell
    // the save.
    EXPECT_EQ(Element(story.Chunk(), "TaughtValuables"), "bool 1");
}

TEST_F(StoryState, TheScriptObjectAnswersWithTheStateAndOffersEveryNative)
{
    story.Place(3, 12, 0);
    EXPECT_EQ(story.Eval("Plot:GetChapter()"), "3");
    EXPECT_EQ(story.Eval("Plot:GetStep()"), "12");
    // Not an explorable location: the story does not take the visit over.
    EXPECT_EQ(story.Eval("Plot:OnEnterLocation('NoSuchPlace')"), "false");
    // Called for the type of its answer; what it answers depends on the story state and is not
    // checked.
    EXPECT_EQ(story.Eval("type(Plot:TriggerEtchedOakEvent())"), "boolean");

    const char* const natives[] = {
        "OnEnterLocation",           "GetChapter",
        "GetStep",                   "TriggerInnEvent",
        "TriggerMerrowInnEvent",     "TriggerEtchedOakEvent",
        "TriggerCairnsEvent",        "TriggerCryptEvent",
        "TriggerSepulcherEvent",     "TriggerHilltopVillageEvent",
        "TriggerWitchDenEvent",      "TriggerLornEvent",
        "TriggerMountainsEvent",     "TriggerSanctuaryPathEvent",
        "TriggerSanctuaryEvent",     "TriggerPrehistoricCryptEvent",
        "TriggerPirateHideoutEvent", "TriggerTalonpointEvent",
        "TriggerVaultEvent",         "TriggerHighlakeEvent",
        "CheckFrogKingEncounter",    "CheckQuestItems",
    };
    for (const char* native : natives)
    {
        // Every native must be reachable under two names: with the Native suffix, and as the plain
        // method that scripts call.
        EXPECT_EQ(story.Eval(std::string("type(Plot.") + native + "Native)"), "function") << native;
        EXPECT_EQ(story.Eval(std::string("type(Plot.") + native + ")"), "function") << native;
    }
    TakeEvents();
}
} // namespace
} // namespace Story
