#include "Game/Plot/Plot.h"

#include <utility>

#include "Audio/AudioSystem.h"
#include "GUI/MainScene.h"
#include "GUI/Widgets/BottomPanelWidget.h"
#include "GUI/Widgets/ExplorationWidget.h"
#include "Game/GameManager.h"
#include "Game/Plot/PlotAction.h"
#include "Game/Player/Player.h"
#include "SaveData/SaveDataManager.h"

void CPlot::OnLoadData()
{
    CSaveDataInterface::OnLoadData();
    // Whatever fight the save interrupted is started afresh by the rebuild, as a first try.
    _storyFight.reset();
    _specialOutcome = false;
    LoadState();
    RebuildScene();
}

void CPlot::LoadState()
{
    // A chapter the story's tables do not know has no last step.
    LoadValue<int>(
        "Chapter", _chapter,
        [](const int& chapter, const CSaveData&) {
            return chapter < 0 || GetLastStep(chapter) == AnyValue ? "is " + std::to_string(chapter) + ", which the game does not have"
                                                                   : std::string();
        },
        true);
    LoadValue<int>(
        "Step", _step,
        [](const int& step, const CSaveData& chunk) {
            int chapter = -1;
            ReadField(&chunk, "Chapter", chapter);
            const int last = chapter >= 0 ? GetLastStep(chapter) : AnyValue;
            return step < 0 || (last != AnyValue && step > last)
                       ? "is " + std::to_string(step) + ", which chapter " + std::to_string(chapter) + " does not have"
                       : std::string();
        },
        true);
    LoadValue<int>("LocationCounter", _locationCounter, [](const int& counter, const CSaveData&) {
        return counter < 0 ? std::string("is not a count") : std::string();
    });
    // A save written before the story kept this mark: its opening is due at a chapter's first step,
    // where such a save's load has always played it again.
    _openingDue = _step == 0 && _chapter >= 1 && _chapter <= LastOpenedChapter;
    LoadValue(std::string("OpeningDue"), _openingDue);
    // Saves of the chapters' starts, and those written before saves waited for rest, were taken
    // where a scene begins.
    _savedAtRest = false;
    LoadValue(std::string("AtRest"), _savedAtRest);
    _savedHeader.clear();
    _savedHeaderPlace.clear();
    LoadValue(std::string("Header"), _savedHeader);
    LoadValue(std::string("HeaderPlace"), _savedHeaderPlace);
    _savedBar.clear();
    LoadValue(std::string("BarUnlocked"), _savedBar);
    _savedBackdrop.clear();
    LoadValue(std::string("Backdrop"), _savedBackdrop);
    // Only the restored lessons are read; the others keep what they hold in memory. The story
    // writes them all, and the tutorial's mark, so a save may hold each as a truth value.
    NoteField("TutorialActive", SAVE_DATA_TYPE_BOOL);
#define GALDMERE_PLOT_LOAD_LESSON(Name, Restored)                  \
    if (Restored)                                                  \
        LoadValue(std::string("Taught" #Name), _taught##Name);     \
    else                                                           \
        NoteField("Taught" #Name, SAVE_DATA_TYPE_BOOL);
    GALDMERE_PLOT_LESSONS(GALDMERE_PLOT_LOAD_LESSON)
#undef GALDMERE_PLOT_LOAD_LESSON
    // The trades only matter to the chapter in which they are made.
    if (_chapter != 6)
    {
#define GALDMERE_PLOT_NOTE_TRADE(member, Name) NoteField(#Name "Traded", SAVE_DATA_TYPE_BOOL);
        GALDMERE_PLOT_TRADES(GALDMERE_PLOT_NOTE_TRADE)
#undef GALDMERE_PLOT_NOTE_TRADE
        return;
    }
#define GALDMERE_PLOT_LOAD_TRADE(member, Name) LoadValue(std::string(#Name "Traded"), _##member##Traded);
    GALDMERE_PLOT_TRADES(GALDMERE_PLOT_LOAD_TRADE)
#undef GALDMERE_PLOT_LOAD_TRADE
}

// Queues again the fight, dialogue or special location that the loaded chapter and step stood at,
// so that play resumes inside the scene the save interrupted.
const std::vector<CPlot::SStoryRow>& CPlot::RebuildSceneRows()
{
    using A = SAction;
    static const Scene stepResetNext = {A::AdvanceStep(), A::ResetLocations(), A::NextLocation()};
    static const Scene ending = {
        A::Dialogue("E08Ending"),
        A::HideBlackout(),
        A::AdvanceChapter(),
        A::ResetLocations(),
        A::NextLocation(),
        A::Bubble("GAME_FINISHED_MESSAGE"),
        A::UnlockLocationMusic(),
        A::LockLoopingMusic(),
    };

    static const std::vector<SStoryRow> rebuilds = {
        SceneRow(0, 7, 7,
                 {A::ForgetDefeatLessons(), A::SetNextLocation("TutorialPetrifiedWoods", 0),
                  A::SetNextLocation("TutorialHauntedMine", 1), A::SetCanRollLocations(false), A::NextLocation()}),
        SceneRow(0, 12, 12,
                 {A::SpecialExploration("CursedMountainPass"), A::Bubble("TUTORIAL_LEAVE_WASTES_1"),
                  A::SetCanRollLocations(false), A::SetNextLocation("IceMeltStreams", 0),
                  A::SetNextLocation("SnowCoveredFoothills", 1), A::NextLocation()}),
        SceneRow(0, 13, 13,
                 {A::SpecialExploration("InnLocation"), A::QuestCompleted("QuestReachSafety"),
                  A::Dialogue("P04DrownInMead")}),
        SceneRow(3, 10, 10, {A::MultiFight({"Brigand1Enemy", "Brigand2Enemy"}, true)}),
        SceneRow(3, 11, 11,
                 {A::SpecialExploration("BanditStronghold"), A::Dialogue("C311BanditLookout"),
                  A::Fight("BanditLookoutEnemy", true)}),
        SceneRow(5, 15, 15,
                 {A::ForceLocation("SeatImmortalWarrior"), A::QuestCompleted("QuestImmortalWarrior2"),
                  A::Dialogue("C511SeatOfTheWarrior"),
                  A::MultiFight({"Wraith", "LesserWraith", "FeebleWraith"}, true)}),
        SceneRow(
            5, 30, 30,
            {A::RestartMusic("BattleTheme2.ogg"), A::Dialogue("C527Besieged1"), A::Fight("OtherworldlyMenace", true)}),
        SceneRow(
            5, 31, 31,
            {A::RestartMusic("BattleTheme2.ogg"), A::Dialogue("C528Besieged2"), A::Fight("CultistOfCasparos", true)}),
        SceneRow(5, 32, 32,
                 {A::RestartMusic("BattleTheme2.ogg"), A::ShowBlackout(),
                  A::Caption("PLOT_CHAPTER_5_CAPTION_SKIRMISHES"), A::ChangeLocation("InnLocation"), A::RemoveExhaustion(),
                  A::HideBlackout(),
                  A::Dialogue("C529MagicTrick"), A::MultiFight({"UnholyLurker", "OtherworldlyMenace"}, true)}),
        SceneRow(5, 33, 33,
                 {A::Dialogue("C530Besieged3"),
                  A::MultiFight({"UnholyLurker", "OtherworldlyMenace", "CultistOfCasparos"}, true)}),
        SceneRow(5, 34, 34, {A::Dialogue("C531CasparosChat"), A::FightImpossibleOdds()}),
        SceneRow(5, 35, 35, {A::ResetLocations(), A::NextLocation()}),
        SceneRow(5, 36, 36,
                 {A::BlockRoll(), A::SetNextLocation("IceMeltStreams", 0),
                  A::SetNextLocation("SnowCoveredFoothills", 1), A::SaveLocations(), A::ResetLocations(),
                  A::NextLocation()}),
        SceneRow(6, 14, 14,
                 {A::SpecialExploration("HallOfVows"), A::Dialogue("C611SphinxOfPledges"),
                  A::QuestCompleted("QuestPledges"), A::RemoveExtraLocation("HallOfVows", 2), A::ResetLocations(),
                  A::AdvanceStep(), A::NextLocation()}),
        SceneRow(
            6, 18, 18,
            Join({A::Dialogue("C615InTheTent"), A::QuestCompleted("QuestSubject"), A::SpecialExploration("WitchsDen"),
                  A::Dialogue("C616AssemblingTheDevice"), A::QuestCompleted("QuestMemory"),
                  A::QuestReceived("QuestImmortalWarrior4"), A::Block("CursedMountainPass")},
                 stepResetNext)),
        SceneRow(6, 22, 22,
                 {A::ChangeLocation("InnLocation"), A::Dialogue("C620Reunion"),
                  A::CrossFade("CasparosTheme.ogg", false), A::ForceLocation("RampartsBattlefield"),
                  A::Dialogue("C621CasparosFight"), A::Fight("CasparosEnemy", true)}),
        SceneRow(6, 23, 23,
                 Join({A::UnlockLocationMusic(), A::Dialogue("C622CasparosKilled"), A::QuestCompleted("QuestSaveEstie"),
                       A::QuestReceived("QuestCohorts"), A::QuestReceived("QuestSanctuary2")},
                      stepResetNext)),
        SceneRow(7, 4, 4,
                 {A::ChangeLocation("SeatImmortalWarrior"), A::Dialogue("E02VolsicsMemory1"),
                  A::Fight("RavenousSpecter", true)}),
        SceneRow(7, 5, 5,
                 {A::RestartMusic("InnThemeLong.ogg"), A::ChangeLocation("SeatImmortalWarrior"),
                  A::Dialogue("E03VolsicsMemory2"), A::Fight("RavenousSpecter", true)}),
        SceneRow(7, 6, 6,
                 {A::RestartMusic("InnThemeLong.ogg"), A::ChangeLocation("SeatImmortalWarrior"),
                  A::Dialogue("E04VolsicsMemory3"), A::Fight("RavenousSpecter", true)}),
        SceneRow(7, 7, 7,
                 Join({A::RestartMusic("InnThemeLong.ogg"), A::ChangeLocation("SeatImmortalWarrior"),
                       A::Dialogue("E05VolsicsMemory4"), A::RemoveExtraLocation("SeatImmortalWarrior", 3)},
                      stepResetNext)),
        SceneRow(7, 9, 9,
                 Join({A::Dialogue("E07VrasugaKilled"), A::ShowBlackout(), A::Caption("PLOT_CAPTION_TIME_SOME"),
                       A::RemoveExtraLocation("EyeOfTheWorld", 3), A::ChangeLocation("CultSanctuary"), A::AdvanceStep(),
                       A::ChangeRing(2), A::HideBlackout()},
                      ending)),
        SceneRow(7, 10, 10, Join({A::ChangeLocation("CultSanctuary"), A::ChangeRing(2)}, ending)),
        SceneRow(8, 0, 0,
                 {A::ChangeLocation("CultSanctuary"), A::ChangeRing(2), A::NextLocation(), A::AdvanceStep(),
                  A::UnlockLocationMusic()}),
    };
    return rebuilds;
}

void CPlot::RebuildScene()
{
    using A = SAction;
    static const Scene tutorial = {A::SetPlayerCharacterYoung(), A::SetMusicOverride("LocationWastes.ogg")};

    const std::vector<SStoryRow>& rebuilds = RebuildSceneRows();

    // The slot keeps whichever figure it held before the load: a game restarted over a later
    // chapter's save from the tutorial would go on with the young hero.
    if (_chapter == TutorialChapter)
        Play(tutorial);
    else if (_mainScene)
        _mainScene->SetPlayerCharacterOld();
    // A save taken before the chapter's opening was over (its restart point, or one written in the
    // middle of the opening) resumes with the whole opening, which is all of that scene.
    const int ring = _player != nullptr ? _player->GetCurrentRing() : AnyValue;
    const bool rebuilt = !_openingDue && !_savedAtRest &&
                         std::any_of(rebuilds.begin(), rebuilds.end(),
                                     [this, ring](const SStoryRow& row) { return RowHolds(row, std::string(), ring); });
    // The destinations the save holds were offered before the scene that plays now: its own move
    // on offers the next, so none stands behind it meanwhile.
    if (_openingDue || rebuilt)
        CEventSystem<CGameEventSystem>::GetInstance()->Enqueue(new CHideExplorationWidgetEvent());
    if (_openingDue)
        Play({A::StartChapter(_chapter)});
    else if (rebuilt)
        RunRows(rebuilds);
    else if (_savedAtRest)
        ShowSavedRest();
}

void CPlot::ShowSavedRest()
{
    if (_mainScene == nullptr)
        return;
    CExplorationWidget* exploration = _mainScene->GetExplorationWidget();
    if (exploration != nullptr && !_savedHeader.empty())
        exploration->SetHeaderByKey(_savedHeader, _savedHeaderPlace);
    if (!_savedBackdrop.empty() && _savedBackdrop != _mainScene->GetBackgroundName())
        _mainScene->BeginBackgroundTransition(_savedBackdrop);
    // A save of a game that had no such mark offered every button.
    CBottomPanelWidget* panel = _mainScene->GetBottomPanelWidget();
    for (int button = 0; panel != nullptr && button < CBottomPanelWidget::RIGHT_BUTTON_COUNT; ++button)
        panel->SetUnlocked(static_cast<CBottomPanelWidget::ERightButton>(button),
                           static_cast<size_t>(button) >= _savedBar.size() || _savedBar[button] != '0');
}

bool CPlot::ReadPosition(const CSaveData* chunk, int& chapter, int& step)
{
    int readChapter = 0;
    int readStep = 0;
    if (!ReadField(chunk, "Chapter", readChapter) || !ReadField(chunk, "Step", readStep))
        return false;
    chapter = readChapter;
    step = readStep;
    return true;
}

std::string CPlot::FindLoadFault(const CSaveData& chunk, const CSaveData& tree) const
{
    int chapter = 0;
    ReadField(&chunk, "Chapter", chapter);
    // The tutorial is played on the ring of its own and the chapters never return to it, so a
    // chapter that disagrees with the hero's ring is a damaged figure.
    const ISaveDataElement* hero = _player != nullptr ? tree.FindElement(_player->GetChunkName()) : nullptr;
    int ring = 0;
    if (hero != nullptr && hero->GetType() == SAVE_DATA_TYPE_CHUNK &&
        ReadField(static_cast<const CSaveDataElement<CSaveData*>*>(hero)->GetValue(), "CurrentRing", ring) &&
        (ring == 0) != (chapter == TutorialChapter))
        return "the story's chapter " + std::to_string(chapter) + " is not played on ring " + std::to_string(ring);
    return std::string();
}

void CPlot::OnRestartChapter()
{
    // The music fades ahead of whatever the load queues.
    CAudioSystem::StopAllAmbient();
    CEventSystem<CGameEventSystem>::GetInstance()->Enqueue(new CFadeOutMusicEvent());
    // Through the start's check: a damaged or missing checkpoint is told, and the progress stands
    // in for it; the load's rebuild says what plays, as at a start.
    if (_gameManager->RestoreChapterCheckpoint() != CGameManager::RESTART_IN_PLACE)
        return;
    // With nothing to load, the state in memory is what is loaded, back before its opening.
    if (_chapter >= 1 && _chapter <= LastOpenedChapter)
        WriteBool("OpeningDue", _openingDue, true);
    RebuildScene();
}
