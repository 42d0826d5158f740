#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "Game/GameManager.h"
#include "Platform/FileUtils.h"
#include "SaveData/SaveDataFile.h"
#include "SaveData/SaveDataManager.h"
#include "StoryWorld.h"
#include "Support/PlotProbe.h"
#include "Utils/Utils.h"

namespace Story
{
namespace
{
using Events = std::vector<std::string>;

// What a load that plays a scene queues: the save's destinations leave the screen first.
Events Replayed(Events scene)
{
    if (!scene.empty())
        scene.insert(scene.begin(), "HideExplorationWidget");
    return scene;
}

const char* const restoredLessons[] = {"Fizzle", "Furor",        "Achievements", "FreePassive", "Passive",
                                       "Crucible", "Amalgamation", "EtchedOak",    "Hermitage",   "Smithy",
                                       "Healer",   "Stupor",       "ArmorRank",    "Formidable"};
const char* const memoryLessons[] = {"Equipment", "ScreenExit", "Valuables", "Defeat", "SkillPlacement", "Trade"};
const char* const trades[] = {"Silver", "Mandrake", "Diamond", "Wand", "Diadem", "Dreamcatcher"};

class Loading : public ::testing::Test
{
protected:
    // A save of the story at that chapter and step, with every lesson and trade element true.
    std::unique_ptr<CSaveData> SaveAt(int chapter, int step, int counter)
    {
        story.Place(chapter, step, counter);
        plot.SaveLocationCounter();
        for (const char* lesson : restoredLessons)
            story.Chunk()->SetValue(std::string("Taught") + lesson, true);
        for (const char* lesson : memoryLessons)
            story.Chunk()->SetValue(std::string("Taught") + lesson, true);
        for (const char* trade : trades)
            story.Chunk()->SetValue(std::string(trade) + "Traded", true);
        story.Chunk()->SetValue(std::string("OpeningDue"), false);
        return story.Snapshot();
    }

    // The story as a fresh start of the program leaves it.
    void Forget()
    {
        plot.InitializePlotVariables();
        story.Place(0, 0, 0);
        TakeEvents();
    }

    CStoryWorld story;
    CPlot& plot = story.plot;
    CPlayer& player = story.player;
};

TEST_F(Loading, TheStateComesBackButTheFirstSixLessonsAndTheFightFlagsDoNot)
{
    const auto save = SaveAt(3, 7, 5);
    Forget();
    plot.OnStoryFightStarted();
    plot.SetSpecialOutcome(true);
    SPlotProbe::Lesson(plot, "Trade") = true;

    story.Load(*save);
    EXPECT_EQ(plot.GetChapter(), 3);
    EXPECT_EQ(plot.GetStep(), 7);
    EXPECT_EQ(plot.GetLocationCounter(), 5);
    EXPECT_FALSE(plot.IsStoryFightUnderWay());
    EXPECT_FALSE(plot.GetSpecialOutcome());
    for (const char* lesson : restoredLessons)
        EXPECT_TRUE(SPlotProbe::Lesson(plot, lesson)) << lesson;
    for (const char* lesson : memoryLessons)
        EXPECT_EQ(SPlotProbe::Lesson(plot, lesson), std::string(lesson) == "Trade") << lesson;
    // Outside chapter 6 the trades keep what memory holds.
    for (const char* trade : trades)
        EXPECT_FALSE(SPlotProbe::Trade(plot, trade)) << trade;
    EXPECT_EQ(TakeEvents(), Events{});
}

TEST_F(Loading, TheTradesComeBackInChapterSixOnly)
{
    const auto save = SaveAt(6, 2, 0);
    Forget();
    story.Load(*save);
    for (const char* trade : trades)
        EXPECT_TRUE(SPlotProbe::Trade(plot, trade)) << trade;
    TakeEvents();
}

TEST_F(Loading, MissingOrMistypedElementsLeaveTheStateAsItIs)
{
    std::unique_ptr<CSaveData> save = SaveAt(2, 4, 3);
    save->Clear();
    story.Place(4, 9, 2);
    SPlotProbe::Lesson(plot, "Furor") = true;
    story.Load(*save);
    EXPECT_EQ(plot.GetChapter(), 4);
    EXPECT_EQ(plot.GetStep(), 9);
    EXPECT_EQ(plot.GetLocationCounter(), 2);
    EXPECT_TRUE(SPlotProbe::Lesson(plot, "Furor"));

    save = SaveAt(2, 4, 3);
    CSaveData* chunk = save->GetChunk("Plot");
    chunk->RemoveValue("Chapter");
    chunk->SetValue("Chapter", std::string("five"));
    chunk->RemoveValue("TaughtFuror");
    chunk->SetValue("TaughtFuror", 1);
    story.Place(4, 9, 2);
    story.Load(*save);
    EXPECT_EQ(plot.GetChapter(), 4);
    EXPECT_EQ(plot.GetStep(), 4);
    EXPECT_TRUE(SPlotProbe::Lesson(plot, "Furor"));
    TakeEvents();
}

struct SRebuild
{
    int chapter;
    int step;
    Events events;
};

TEST_F(Loading, TheInterruptedSceneIsQueuedAgain)
{
    const Events ending = {"ShowDialog E08Ending", "HideBlackout", "AdvancePlotChapter", "ResetLocations",
                           "NextLocation", AtCentre("GAME_FINISHED_MESSAGE"), "UnlockLocationMusic",
                           "LockLoopingMusic"};
    auto join = [](Events first, const Events& second) {
        first.insert(first.end(), second.begin(), second.end());
        return first;
    };
    const SRebuild rebuilds[] = {
        {0, 3, {}},
        // Past the chapter's opening, step 0 rebuilds nothing.
        {1, 0, {}},
        {3, 0, {}},
        {7, 0, {}},
        {0, 13, {"ShowSpecialExploration InnLocation", "QuestCompleted QuestReachSafety", "ShowDialog P04DrownInMead"}},
        {1, 5, {}},
        {3, 10, {"StartMultiEncounter Brigand1Enemy,Brigand2Enemy restart 1"}},
        {3, 11,
         {"ShowSpecialExploration BanditStronghold", "ShowDialog C311BanditLookout",
          "StartEncounter BanditLookoutEnemy keep 0 restart 1"}},
        {5, 20, {}},
        {5, 30, {"PlayMusic BattleTheme2.ogg loop 1", "ShowDialog C527Besieged1",
                 "StartEncounter OtherworldlyMenace keep 0 restart 1"}},
        {5, 32,
         {"PlayMusic BattleTheme2.ogg loop 1", "ShowBlackout", "ShowCaption <PLOT_CHAPTER_5_CAPTION_SKIRMISHES>",
          "HideCaption", "ChangeLocation InnLocation", "HideBlackout", "ShowDialog C529MagicTrick",
          "StartMultiEncounter UnholyLurker,OtherworldlyMenace restart 1"}},
        {5, 35, {"ResetLocations", "NextLocation"}},
        {6, 18,
         {"ShowDialog C615InTheTent", "QuestCompleted QuestSubject", "ShowSpecialExploration WitchsDen",
          "ShowDialog C616AssemblingTheDevice", "QuestCompleted QuestMemory", "QuestReceived QuestImmortalWarrior4",
          "BlockLocation CursedMountainPass", "AdvancePlotStep", "ResetLocations", "NextLocation"}},
        {6, 22,
         {"ChangeLocation InnLocation", "ShowDialog C620Reunion", "CrossFadeMusic CasparosTheme.ogg loop 0",
          "ForceLocation RampartsBattlefield", "ShowDialog C621CasparosFight",
          "StartEncounter CasparosEnemy keep 0 restart 1"}},
        {7, 8, {}},
        {7, 9,
         join({"ShowDialog E07VrasugaKilled", "ShowBlackout", "ShowCaption <PLOT_CAPTION_TIME_SOME>", "HideCaption",
               "RemoveExtraLocation EyeOfTheWorld 3", "ChangeLocation CultSanctuary", "AdvancePlotStep",
               "ChangeRing 2", "HideBlackout"},
              ending)},
        {7, 10, join({"ChangeLocation CultSanctuary", "ChangeRing 2"}, ending)},
        {8, 0,
         {"ChangeLocation CultSanctuary", "ChangeRing 2", "NextLocation", "AdvancePlotStep", "UnlockLocationMusic"}},
        {9, 0, {}},
        {-1, 0, {}},
    };
    for (const SRebuild& rebuild : rebuilds)
    {
        const auto save = SaveAt(rebuild.chapter, rebuild.step, 2);
        TakeEvents();
        story.Load(*save);
        EXPECT_EQ(TakeEvents(), Replayed(rebuild.events)) << rebuild.chapter << "/" << rebuild.step;
        // Every change of the rebuild is queued: the state is the saved one, and the chunk as read.
        EXPECT_EQ(plot.GetStep(), rebuild.step);
        EXPECT_EQ(ElementNames(story.Chunk()), ElementNames(save->GetChunk("Plot")));
    }
}

TEST_F(Loading, ASaveTakenBeforeItsChaptersOpeningWasOverResumesWithTheWholeOpening)
{
    // The restart point is taken on entering the chapter, before its opening has run; the opening
    // is over at the story's next save point (its move on, or chapter 1's first fight won).
    // Chapters 3 and 7 stay at step 0 past it, so the step cannot tell.
    for (int chapter = 1; chapter <= 7; ++chapter)
    {
        SCOPED_TRACE(chapter);
        story.Place(chapter - 1, 5, 2);
        plot.AdvanceChapter();
        const auto checkpoint = story.Snapshot();
        plot.PassOpening();
        const auto progress = story.Snapshot();
        Forget();

        story.Load(*checkpoint);
        EXPECT_EQ(TakeEvents(), Replayed({"StartChapter " + std::to_string(chapter)}));
        story.Load(*progress);
        EXPECT_EQ(TakeEvents(), Events{});
    }
    // The ending opens nothing.
    story.Place(7, 9, 0);
    plot.AdvanceChapter();
    EXPECT_EQ(Element(story.Chunk(), "OpeningDue"), "bool 0");
    TakeEvents();
}

TEST_F(Loading, ASaveTakenAtRestResumesWhatItShowsAndRebuildsNoScene)
{
    // Steps whose scene a save taken where it begins plays again; one taken at rest has nothing
    // under way to play.
    for (const auto& [chapter, step] : {std::pair{0, 13}, {3, 10}, {5, 32}, {6, 22}, {8, 0}})
    {
        SCOPED_TRACE(std::to_string(chapter) + "/" + std::to_string(step));
        story.Place(chapter, step, 2);
        plot.SetSavedAtRest(true);
        const auto save = story.Snapshot();
        plot.SetSavedAtRest(false);
        EXPECT_EQ(Element(story.Chunk(), "AtRest"), "bool 0") << "the mark is the save's alone";
        TakeEvents();
        story.Load(*save);
        EXPECT_EQ(TakeEvents(), Events{});
    }
}

TEST_F(Loading, ASaveOfAnEarlierVersionPlaysItsOpeningAtTheChaptersFirstStep)
{
    // Saves written before the story kept its opening's mark: a chapter's first step is where
    // their load has always begun the chapter again (its saved start among them).
    struct SCase
    {
        int chapter;
        int step;
        Events events;
    } cases[] = {{1, 0, {"StartChapter 1"}}, {4, 0, {"StartChapter 4"}}, {7, 0, {"StartChapter 7"}}, {1, 5, {}}};
    for (const SCase& old : cases)
    {
        auto save = SaveAt(old.chapter, old.step, 0);
        save->GetChunk("Plot")->RemoveValue("OpeningDue");
        TakeEvents();
        story.Load(*save);
        EXPECT_EQ(TakeEvents(), Replayed(old.events)) << old.chapter << "/" << old.step;
    }
}

TEST_F(Loading, ATutorialSaveAtTheDefeatStepTeachesDefeatAndPlacementAgain)
{
    const auto save = SaveAt(0, 7, 0);
    SPlotProbe::Lesson(plot, "Defeat") = true;
    SPlotProbe::Lesson(plot, "SkillPlacement") = true;
    player.SetCanRollLocations(true);
    story.Load(*save);
    EXPECT_FALSE(SPlotProbe::Lesson(plot, "Defeat"));
    EXPECT_FALSE(SPlotProbe::Lesson(plot, "SkillPlacement"));
    EXPECT_FALSE(player.GetCanRollLocations());
    const std::vector<CPlace*>& next = player.GetNextLocations();
    ASSERT_GE(next.size(), 2u);
    ASSERT_NE(next[0], nullptr);
    ASSERT_NE(next[1], nullptr);
    EXPECT_EQ(next[0]->GetName(), "TutorialPetrifiedWoods");
    EXPECT_EQ(next[1]->GetName(), "TutorialHauntedMine");
    EXPECT_EQ(TakeEvents(), Replayed({"NextLocation"}));
}

// The chapter restart reloads the save manager's tree, so its story is a top-level participant
// that lives as long as the manager does; the game it belongs to restores the checkpoint.
class Restart : public ::testing::Test
{
protected:
    static CPlot& TopLevelPlot()
    {
        static CPlot* plot = []() {
            CPlot* made = new CPlot();
            made->RegisterSaveDataInterface();
            return made;
        }();
        return *plot;
    }

    void SetUp() override
    {
        // The game tree of this test alone: a branch an earlier test of this program left in it
        // is no part of a save, and the restore would refuse the checkpoint for it.
        CSaveData empty;
        CSaveDataManager::GetInstance()->Apply(std::move(empty));
        CStoryWorld::Queue()->ClearQueue();
        plot.InitGameManager(&game);
    }
    void TearDown() override
    {
        plot.InitGameManager(nullptr);
        CStoryWorld::Queue()->ClearQueue();
    }

    // A restart point written at that step, past the chapter's opening.
    void RestartPointAt(int chapter, int step)
    {
        plot.SetChapter(chapter);
        plot.SetStep(step);
        plot.PassOpening();
        plot.SaveChapter();
        PlayOn(step);
    }

    // The restart point the story takes on entering the chapter, its opening still to play.
    void EnterChapter(int chapter)
    {
        plot.SetChapter(chapter - 1);
        plot.AdvanceChapter();
        plot.PassOpening();
        PlayOn(0);
    }

    // Play went on after the restart point.
    void PlayOn(int step)
    {
        plot.SetStep(step + 4);
        plot.IncrementLocationCounter();
    }

    CGameManager game;
    CPlot& plot = TopLevelPlot();
};

TEST_F(Restart, TheChapterComesBackFromItsRestartPointAndOpensAgain)
{
    EnterChapter(5);
    plot.OnRestartChapter();
    EXPECT_EQ(plot.GetChapter(), 5);
    EXPECT_EQ(plot.GetStep(), 0);
    EXPECT_EQ(TakeEvents(), (Events{"FadeOutMusic", "HideExplorationWidget", "StartChapter 5"}));

    plot.StartChapter(5);
    EXPECT_EQ(plot.GetStep(), 0);
    EXPECT_EQ(plot.GetLocationCounter(), 0);
    const Events opening = TakeEvents();
    ASSERT_FALSE(opening.empty());
    EXPECT_EQ(opening[2], "ShowChapterScreen <PLOT_CHAPTER_5_TITLE> <PLOT_CHAPTER_5_SUBTITLE>");
}

TEST_F(Restart, ARestartPointPastItsOpeningOnlyReloadsAndFadesTheMusic)
{
    for (int chapter : {0, 2, 4, 8})
    {
        RestartPointAt(chapter, 1);
        plot.OnRestartChapter();
        EXPECT_EQ(plot.GetStep(), 1) << chapter;
        Events events = TakeEvents();
        // A tutorial save also rebuilds nothing at step 1, so only the fade remains.
        EXPECT_EQ(events, Events{"FadeOutMusic"}) << chapter;
    }
}

// A restart is a load: every chapter opens again exactly once from the restart point taken on
// entering it, the opening queued by the load's rebuild.
TEST_F(Restart, EveryChapterOpensOnceFromItsCheckpoint)
{
    for (int chapter = 1; chapter <= 7; ++chapter)
    {
        EnterChapter(chapter);
        plot.OnRestartChapter();
        EXPECT_EQ(plot.GetStep(), 0) << chapter;
        Events events = TakeEvents();
        const std::string start = "StartChapter " + std::to_string(chapter);
        EXPECT_EQ(std::count(events.begin(), events.end(), start), 1) << chapter;
        EXPECT_EQ(std::count(events.begin(), events.end(), std::string("FadeOutMusic")), 1) << chapter;
    }
}

TEST_F(Restart, WithoutARestartPointOrProgressTheChapterInMemoryStartsAgain)
{
    RestartPointAt(6, 2);
    for (const char* save : {"LastChapter", "Progress"})
        std::filesystem::remove(cocos2d::FileUtils::getInstance()->getWritablePath() + save +
                                CSaveDataFile::GetFileExtension());
    testing::internal::CaptureStdout();
    plot.OnRestartChapter();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(plot.GetChapter(), 6);
    EXPECT_EQ(plot.GetStep(), 6);
    EXPECT_EQ(TakeEvents(), (Events{"FadeOutMusic", "ShowTextBubble <SAVE_NO_CHAPTER_START> at 0,0 touch 1",
                                    "HideExplorationWidget", "StartChapter 6"}));
}
} // namespace
} // namespace Story
