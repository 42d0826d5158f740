#include "Game/Plot/Plot.h"

#include "Audio/AudioSystem.h"
#include "Game/Plot/PlotAction.h"
#include "SaveData/SaveDataManager.h"

void CPlot::OnLoadData()
{
    CSaveDataInterface::OnLoadData();
    // Whatever fight the save interrupted is started afresh by the rebuild, with its own flags.
    _restartOnLoss = false;
    _specialOutcome = false;
    LoadState();
    RebuildScene();
}

void CPlot::LoadState()
{
    LoadValue(std::string("Chapter"), _chapter);
    LoadValue(std::string("Step"), _step);
    LoadValue(std::string("LocationCounter"), _locationCounter);
    // Only the restored lessons are read; the others keep what they hold in memory.
#define GALDMERE_PLOT_LOAD_LESSON(Name, Restored) \
    if (Restored)                                 \
        LoadValue(std::string("Taught" #Name), _taught##Name);
    GALDMERE_PLOT_LESSONS(GALDMERE_PLOT_LOAD_LESSON)
#undef GALDMERE_PLOT_LOAD_LESSON
    // The trades only matter to the chapter in which they are made.
    if (_chapter != 6)
        return;
#define GALDMERE_PLOT_LOAD_TRADE(member, Name) LoadValue(std::string(#Name "Traded"), _##member##Traded);
    GALDMERE_PLOT_TRADES(GALDMERE_PLOT_LOAD_TRADE)
#undef GALDMERE_PLOT_LOAD_TRADE
}

// Queues again the fight, dialogue or special location that the loaded chapter and step stood at,
// so that play resumes inside the scene the save interrupted.
void CPlot::RebuildScene()
{
    using A = SAction;
    struct SRebuild
    {
        int chapter;
        int step;
        Scene actions;
    };
    const auto join = [](Scene first, const Scene& second)
    {
        first.insert(first.end(), second.begin(), second.end());
        return first;
    };
    const auto fight = [](const char* enemy) { return A::Fight(enemy, false, true); };
    const auto multiFight = [](std::vector<std::string> enemies) { return A::MultiFight(std::move(enemies), true); };
    static const Scene stepResetNext = {A::Queue<CAdvancePlotStepEvent>(), A::Queue<CResetLocationsEvent>(),
                                        A::Queue<CNextLocationEvent>()};
    static const Scene ending = {
        A::Dialogue("E08Ending"),
        A::Queue<CHideBlackoutEvent>(),
        A::Queue<CAdvancePlotChapterEvent>(),
        A::Queue<CResetLocationsEvent>(),
        A::Queue<CNextLocationEvent>(),
        A::Bubble("GAME_FINISHED_MESSAGE"),
        A::Queue<CUnlockLocationMusicEvent>(),
        A::Queue<CLockLoopingMusicEvent>(),
    };
    static const Scene tutorial = {A::SetPlayerCharacterYoung(), A::SetMusicOverride("LocationWastes.ogg")};

    static const std::vector<SRebuild> rebuilds = {
        {0, 7,
         {A::ForgetDefeatLessons(), A::SetNextLocation("TutorialPetrifiedWoods", 0),
          A::SetNextLocation("TutorialHauntedMine", 1), A::SetCanRollLocations(false), A::Queue<CNextLocationEvent>()}},
        {0, 12,
         {A::SpecialExploration("CursedMountainPass"), A::Bubble("TUTORIAL_LEAVE_WASTES_1"), A::SetCanRollLocations(false),
          A::SetNextLocation("IceMeltStreams", 0), A::SetNextLocation("SnowCoveredFoothills", 1),
          A::Queue<CNextLocationEvent>()}},
        {0, 13, {A::SpecialExploration("InnLocation"), A::QuestCompleted("QuestReachSafety"), A::Dialogue("P04DrownInMead")}},
        {3, 10, {multiFight({"Brigand1Enemy", "Brigand2Enemy"})}},
        {3, 11, {A::SpecialExploration("BanditStronghold"), A::Dialogue("C311BanditLookout"), fight("BanditLookoutEnemy")}},
        {5, 15,
         {A::ForceLocation("SeatImmortalWarrior"), A::QuestCompleted("QuestImmortalWarrior2"),
          A::Dialogue("C511SeatOfTheWarrior"), multiFight({"Wraith", "LesserWraith", "FeebleWraith"})}},
        {5, 30, {A::RestartMusic("BattleTheme2.ogg"), A::Dialogue("C527Besieged1"), fight("OtherworldlyMenace")}},
        {5, 31, {A::RestartMusic("BattleTheme2.ogg"), A::Dialogue("C528Besieged2"), fight("CultistOfCasparos")}},
        {5, 32,
         {A::RestartMusic("BattleTheme2.ogg"), A::Queue<CShowBlackoutEvent>(),
          A::Caption("PLOT_CHAPTER_5_CAPTION_SKIRMISHES"), A::ChangeLocation("InnLocation"),
          A::Queue<CHideBlackoutEvent>(), A::Dialogue("C529MagicTrick"),
          multiFight({"UnholyLurker", "OtherworldlyMenace"})}},
        {5, 33, {A::Dialogue("C530Besieged3"), multiFight({"UnholyLurker", "OtherworldlyMenace", "CultistOfCasparos"})}},
        {5, 34, {A::Dialogue("C531CasparosChat"), A::FightImpossibleOdds()}},
        {5, 35, {A::Queue<CResetLocationsEvent>(), A::Queue<CNextLocationEvent>()}},
        {5, 36,
         {A::Queue<CBlockLocationRollEvent>(), A::SetNextLocation("IceMeltStreams", 0),
          A::SetNextLocation("SnowCoveredFoothills", 1), A::SaveLocations(), A::Queue<CResetLocationsEvent>(),
          A::Queue<CNextLocationEvent>()}},
        {6, 14,
         {A::SpecialExploration("HallOfVows"), A::Dialogue("C611SphinxOfPledges"), A::QuestCompleted("QuestPledges"),
          A::RemoveExtraLocation("HallOfVows", 2), A::Queue<CResetLocationsEvent>(), A::Queue<CAdvancePlotStepEvent>(),
          A::Queue<CNextLocationEvent>()}},
        {6, 18,
         join({A::Dialogue("C615InTheTent"), A::QuestCompleted("QuestSubject"), A::SpecialExploration("WitchsDen"),
               A::Dialogue("C616AssemblingTheDevice"), A::QuestCompleted("QuestMemory"),
               A::QuestReceived("QuestImmortalWarrior4"), A::BlockLocationEvent("CursedMountainPass")},
              stepResetNext)},
        {6, 22,
         {A::ChangeLocation("InnLocation"), A::Dialogue("C620Reunion"), A::CrossFade("CasparosTheme.ogg", false),
          A::ForceLocation("RampartsBattlefield"), A::Dialogue("C621CasparosFight"), fight("CasparosEnemy")}},
        {6, 23,
         join({A::Queue<CUnlockLocationMusicEvent>(), A::Dialogue("C622CasparosKilled"), A::QuestCompleted("QuestSaveEstie"),
               A::QuestReceived("QuestCohorts"), A::QuestReceived("QuestSanctuary2")},
              stepResetNext)},
        {7, 4, {A::ChangeLocation("SeatImmortalWarrior"), A::Dialogue("E02VolsicsMemory1"), fight("RavenousSpecter")}},
        {7, 5,
         {A::RestartMusic("InnThemeLong.ogg"), A::ChangeLocation("SeatImmortalWarrior"), A::Dialogue("E03VolsicsMemory2"),
          fight("RavenousSpecter")}},
        {7, 6,
         {A::RestartMusic("InnThemeLong.ogg"), A::ChangeLocation("SeatImmortalWarrior"), A::Dialogue("E04VolsicsMemory3"),
          fight("RavenousSpecter")}},
        {7, 7,
         join({A::RestartMusic("InnThemeLong.ogg"), A::ChangeLocation("SeatImmortalWarrior"),
               A::Dialogue("E05VolsicsMemory4"), A::RemoveExtraLocation("SeatImmortalWarrior", 3)},
              stepResetNext)},
        {7, 9,
         join({A::Dialogue("E07VrasugaKilled"), A::Queue<CShowBlackoutEvent>(), A::Caption("PLOT_CAPTION_TIME_SOME"),
               A::RemoveExtraLocation("EyeOfTheWorld", 3), A::ChangeLocation("CultSanctuary"),
               A::Queue<CAdvancePlotStepEvent>(), A::ChangeRing(2), A::Queue<CHideBlackoutEvent>()},
              ending)},
        {7, 10, join({A::ChangeLocation("CultSanctuary"), A::ChangeRing(2)}, ending)},
        {8, 0,
         {A::ChangeLocation("CultSanctuary"), A::ChangeRing(2), A::Queue<CNextLocationEvent>(),
          A::Queue<CAdvancePlotStepEvent>(), A::Queue<CUnlockLocationMusicEvent>()}},
    };

    if (_chapter == TutorialChapter)
        Play(tutorial);
    for (const SRebuild& rebuild : rebuilds)
    {
        if (rebuild.chapter == _chapter && rebuild.step == _step)
        {
            Play(rebuild.actions);
            return;
        }
    }
}

void CPlot::OnRestartChapter()
{
    // Loading re-runs every participant's load, this story's rebuild included; a missing save
    // leaves the state in memory, which is then the chapter restarted.
    CSaveDataManager::GetInstance()->Load("LastChapter");
    CAudioSystem::StopAllAmbient();
    CEventSystemBase* queue = CEventSystem<CGameEventSystem>::GetInstance();
    queue->Enqueue(new CFadeOutMusicEvent());
    // Only these chapters play their opening again; the others resume from the rebuild alone.
    const bool reopens = _chapter == 1 || _chapter == 3 || _chapter == 5 || _chapter == 6 || _chapter == 7;
    if (!reopens)
        return;
    auto* start = new CStartChapterEvent();
    start->Chapter = _chapter;
    queue->Enqueue(start);
}
