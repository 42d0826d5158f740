#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Game/Achievements/AchievementStory.h"
#include "Game/Player/PlayerStory.h"
#include "SaveData/SaveDataInterface.h"
#include "Scripting/LuaBinding.h"

class CAudioSystem;
class CGameManager;
class CItem;
class CMainScene;
class CMerchant;
class CPlace;
class CPlayer;
namespace cocos2d
{
class Vec2;
}

// The script binding of the chaptered story (script class "Plot"), in the order the natives are
// installed. The location and place scripts ask for the chapter and step and start the scenes that
// belong to their location; see Scripting/LuaBinding.h for the entry forms.
#define GALDMERE_PLOT_BINDING(METHOD, PROPERTY, HOOK) \
    METHOD(OnEnterLocation, "name")                   \
    METHOD(GetChapter, "")                            \
    METHOD(GetStep, "")                               \
    METHOD(TriggerInnEvent, "")                       \
    METHOD(TriggerMerrowInnEvent, "")                 \
    METHOD(TriggerEtchedOakEvent, "")                 \
    METHOD(TriggerCairnsEvent, "")                    \
    METHOD(TriggerCryptEvent, "")                     \
    METHOD(TriggerSepulcherEvent, "")                 \
    METHOD(TriggerHilltopVillageEvent, "")            \
    METHOD(TriggerWitchDenEvent, "")                  \
    METHOD(TriggerLornEvent, "")                      \
    METHOD(TriggerMountainsEvent, "")                 \
    METHOD(TriggerSanctuaryPathEvent, "")             \
    METHOD(TriggerSanctuaryEvent, "")                 \
    METHOD(TriggerPrehistoricCryptEvent, "")          \
    METHOD(TriggerPirateHideoutEvent, "")             \
    METHOD(TriggerTalonpointEvent, "")                \
    METHOD(TriggerVaultEvent, "")                     \
    METHOD(TriggerHighlakeEvent, "")                  \
    METHOD(CheckFrogKingEncounter, "")                \
    METHOD(CheckQuestItems, "")                       \
    METHOD(WaitsFor, "good")

// The one-time lessons, in member order: LESSON(Name, restored by a load). Each is the member
// _taughtName and the bool save element "TaughtName". The first six are written but never read
// back, so after a load those lessons can be given again.
#define GALDMERE_PLOT_LESSONS(LESSON) \
    LESSON(Equipment, false)          \
    LESSON(ScreenExit, false)         \
    LESSON(Valuables, false)          \
    LESSON(Defeat, false)             \
    LESSON(SkillPlacement, false)     \
    LESSON(Trade, false)              \
    LESSON(Fizzle, true)              \
    LESSON(Furor, true)               \
    LESSON(Achievements, true)        \
    LESSON(FreePassive, true)         \
    LESSON(Passive, true)             \
    LESSON(Crucible, true)            \
    LESSON(Amalgamation, true)        \
    LESSON(EtchedOak, true)           \
    LESSON(Hermitage, true)           \
    LESSON(Smithy, true)              \
    LESSON(Healer, true)              \
    LESSON(Stupor, true)              \
    LESSON(ArmorRank, true)           \
    LESSON(Formidable, true)

// The goods of the chapter-6 trades, in member order: TRADE(member, Name) is the member
// _memberTraded and the bool save element "NameTraded", read back only by a load of chapter 6.
#define GALDMERE_PLOT_TRADES(TRADE)      \
    TRADE(silver, Silver)                \
    TRADE(mandrake, Mandrake)            \
    TRADE(diamond, Diamond)              \
    TRADE(wand, Wand)                    \
    TRADE(diadem, Diadem)                \
    TRADE(dreamcatcher, Dreamcatcher)

// The story's tables of rows, one per hook that plays them: TABLE(Name) is the static CPlot::Name().
#define GALDMERE_PLOT_TABLES(TABLE)          \
    TABLE(OnNextLocationRows)                \
    TABLE(OnLocationButtonClickedRows)       \
    TABLE(OnRingTransitionCompletedRows)     \
    TABLE(OnCombatWonSceneRows)              \
    TABLE(OnCombatLostRows)                  \
    TABLE(OnReplayCombatRows)                \
    TABLE(OnEnterLocationRows)               \
    TABLE(TriggerMerrowInnEventRows)         \
    TABLE(TriggerSepulcherEventRows)         \
    TABLE(TriggerInnEventRows)               \
    TABLE(TriggerEtchedOakEventRows)         \
    TABLE(TriggerWitchDenEventRows)          \
    TABLE(TriggerSanctuaryEventRows)         \
    TABLE(TriggerPirateHideoutEventRows)     \
    TABLE(RebuildSceneRows)

// A story fight the player may replay, from its first try to its win, to the restart of its
// chapter, or to a load (memory only: a load starts the interrupted fight afresh).
struct SReplayableFight
{
    enum EStage
    {
        TRYING,
        LOST,
        REPLAY_QUEUED,
    };
    EStage stage = TRYING;
    // The exhaustion stacks at the first try.
    std::array<int, 3> exhaustionBefore{};
};

// The story: where the player stands in the chapters (0 the tutorial, 1 to 7 the story, 8 after an
// ending), the step within the chapter, the locations entered since the step began, and the lessons
// and trades already done. It reacts to what happens in the game almost only by queuing events, and
// keeps its state in the save chunk "Plot".
class CPlot : public CLuaObject, public CSaveDataInterface, public IAchievementStory, public IPlayerStory
{
    GALDMERE_LUA_BINDING(CPlot, CLuaObject, "Plot", GALDMERE_PLOT_BINDING)

public:
    static constexpr int TutorialChapter = 0;
    // The last chapter with an opening of its own.
    static constexpr int LastOpenedChapter = 7;
    static constexpr int LastStoryChapter = 7;

    CPlot();
    CPlot(const CPlot&) = delete;
    CPlot& operator=(const CPlot&) = delete;

    // The story has no script-backed fields and nothing to draw.
    void DebugDrawBegin() override {}
    void DebugDrawContent() override {}

    // Wiring, called once by the game manager; nothing is owned.
    void InitAudioSystem(CAudioSystem* audioSystem) { _audioSystem = audioSystem; }
    void InitPlayer(CPlayer* player) { _player = player; }
    void InitGuiMainScene(CMainScene* mainScene) { _mainScene = mainScene; }
    void InitGameManager(CGameManager* gameManager) { _gameManager = gameManager; }

    // State.
    // Clears every lesson, prompt, fight and trade flag and the location counter, in memory only.
    void InitializePlotVariables();
    int GetChapter() const override { return _chapter; }
    int GetStep() const { return _step; }
    void AdvanceStep();
    void ResetStep();
    void SetStep(int step);
    // A new chapter also clears the step and the location counter; the current one changes nothing.
    void SetChapter(int chapter);
    // Into the next chapter at step 0, taking the chapter's restart point; its opening is started
    // separately, and is due until the story's next save point.
    void AdvanceChapter();
    // The story reaches a save point of its own (a move on, a story fight's win): the chapter's
    // opening is behind it, so a load of what is saved from here on resumes without it.
    void PassOpening();
    void ResetLocationCounter();
    void SaveLocationCounter();
    // Whole-game snapshots: the chapter's restart point ("LastChapter") and the progress ("Progress").
    void SaveChapter();
    void SaveOnStepUpdate();
    // A save point of the story: "Progress" is taken once the game stands at rest.
    void SaveWhenAtRest();
    // The mark of a save taken at rest ("AtRest"), in the tree only while that save is written,
    // with what the screen showed then that no participant keeps, which a resume of that save
    // shows again: the header over the places ("Header" and "HeaderPlace", its text's key and the
    // place's name key it names), the backdrop ("Backdrop"; a place has none of its own and stands
    // over the last location's) and the bar's buttons the story has unlocked so far ("BarUnlocked").
    void SetSavedAtRest(bool atRest);
    void OnMerchantScreenClosed() {}

    // What the game manager's handlers write directly: the location counter (memory only; the
    // element follows at the next SaveLocationCounter), the running story fight and its special
    // outcome, and the valuables lesson.
    int GetLocationCounter() const { return _locationCounter; }
    void IncrementLocationCounter() { ++_locationCounter; }
    // Never below zero.
    void DecrementLocationCounter();
    // A try of a story fight that offers a replay begins: a first try notes the hero's exhaustion,
    // which each replay starts with again.
    void OnStoryFightStarted();
    // A try of such a fight is being fought: its win finishes the step, its loss offers the replay.
    bool IsStoryFightUnderWay() const { return _storyFight && _storyFight->stage == SReplayableFight::TRYING; }
    bool GetSpecialOutcome() const { return _specialOutcome; }
    void SetSpecialOutcome(bool specialOutcome) { _specialOutcome = specialOutcome; }
    // Sets "TaughtValuables" and writes it.
    void SetTaughtValuables();
    bool GetTutorialActive() const { return _tutorialActive; }

    // Chapter openings.
    // Stores the chapter (clearing the step when it is new), clears the location counter and plays
    // the chapter's opening; chapters outside 0 to 7 open nothing.
    void StartChapter(int chapter);
    // A new game: the tutorial's state and the hero's tutorial kit.
    void InitializeTutorial();
    // The end of the tutorial: chapter 1, its opening due, and the hero's kit for the story.
    void InitializeMainGame();
    void StartTutorial();
    void StartFirstChapter();
    void StartSecondChapter();
    void StartThirdChapter();
    void StartFourthChapter();
    void StartFifthChapter();
    void StartSixthChapter();
    void StartSeventhChapter();

    // Travel progression: after the player moved on from a location; true when the story plays its
    // next beat instead of the return to exploration.
    bool OnNextLocation();
    // The standard beat: the dialogue, then the next step with the counter cleared.
    void TriggerStoryDialogue(const std::string& dialogueName);

    // Loading and restarting: restores the state after a load and rebuilds the scene the save
    // interrupted.
    void OnLoadData() override;
    // What a save's story holds that its load could not play: no chapter and step, a position the
    // story does not have, a count or flag of another kind, a chapter off the hero's ring.
    std::string FindLoadFault(const CSaveData& chunk, const CSaveData& tree) const override;
    // The chapter and step a save's story branch holds; false when either is missing or not a number.
    static bool ReadPosition(const CSaveData* chunk, int& chapter, int& step);
    // Back to the chapter's restart point after a lost story fight: a load like any other, whose
    // rebuild plays the opening again; the checkpoint goes through the game's save check first.
    void OnRestartChapter();
    // The last step of a chapter, stated beside the openings (the story's tables stay within it);
    // AnyValue for a chapter the game does not have.
    static int GetLastStep(int chapter);

    // Hooks of locations, exploration, trades, fights, the combat tutorial and the screens (PlotHooks*.cpp)
    // Entering a location: true when the story takes the visit over.
    bool OnEnterLocation(const std::string& locationName) override;
    // Scenes called by the location and place scripts.
    void TriggerInnEvent();
    void TriggerMerrowInnEvent();
    // True when the story played a scene; false lets the script show the ordinary message.
    bool TriggerEtchedOakEvent();
    void TriggerCairnsEvent();
    void TriggerCryptEvent();
    void TriggerSepulcherEvent();
    void TriggerHilltopVillageEvent();
    void TriggerWitchDenEvent();
    void TriggerLornEvent();
    void TriggerMountainsEvent();
    void TriggerSanctuaryPathEvent();
    void TriggerSanctuaryEvent();
    void TriggerPrehistoricCryptEvent();
    void TriggerPirateHideoutEvent();
    void TriggerTalonpointEvent();
    void TriggerVaultEvent();
    void TriggerHighlakeEvent();
    void CheckFrogKingEncounter();
    void CheckQuestItems();
    // Exploration.
    bool OnLocationButtonClicked(CPlace* destination);
    void OnLocationScreenPresented();
    void OnPlaceEnter(const std::string& placeName) override;
    bool OnRingTransitionCompleted(int ring);
    // Trades.
    void OnMerchantScreenOpened();
    void ShowTradeIntroduction();
    void ShowTradeButtonTooltip();
    void OnAddPlayerItemToTrade(CItem* item, const std::vector<CItem*>& merchantItems);
    void OnAddMerchantItemToTrade(CItem* item, const std::vector<CItem*>& playerItems);
    void OnRemovePlayerItemFromTrade(CItem* item, const std::vector<CItem*>& merchantItems);
    void OnRemoveMerchantItemFromTrade(CItem* item, const std::vector<CItem*>& playerItems);
    void OnTradeCompleted(CMerchant* merchant, std::vector<std::string> given, std::vector<std::string> received);
    void OnExitMerchantScreen(CMerchant* merchant);
    // Fights won, lost and replayed.
    void OnCombatWon(const std::string& enemyName);
    void OnCombatLost(const std::string& enemyName);
    bool OnPlayerDefeated(const std::string& enemyName);
    bool OnEnemyDefeated(const std::string& enemyName);
    void OnReplayCombat();
    void FightImpossibleOdds();
    std::vector<CItem*> GetFrogKingLoot(bool rich);
    // The combat tutorial.
    void OnEncounterStart(const std::string& enemyName, bool formidable);
    void OnPlayerTurnStart();
    void OnCombatSkillButton(unsigned int index);
    void OnCombatSkillUsed(const std::string& skillName);
    void OnCombatSkillFizzled(const std::string& skillName);
    void OnCombatSkillSlotLocked(int slot);
    void OnEnemySkillUsed();
    // Screens and items.
    void OnInventoryOpened();
    void OnInventoryClosed();
    void OnWeaponEquipped(const std::string& itemName);
    void OnArmorEquipFailed();
    void OnSkillScreenOpened();
    void OnSkillScreenClosed();
    void OnSkillSlotted(const std::string& skillName);
    void OnFreeSkillLearned(const std::string& skillName);
    void OnPassiveSkillLearned(const std::string& skillName);
    void OnCrucibleScreenOpened();
    void OnAmalgamationScreenOpened();
    void OnAchievementsScreenOpened();
    void OnAchievementUnlocked() override;
    void OnDialogueClick();
    void OnItemAdded(CItem* item) override;
    void OnItemRemoved(CItem* item) override;

    // The vocabulary of the story's scenes and of the hooks' tables (PlotAction.h).
    struct SAction;
    using Scene = std::vector<SAction>;
    struct SCondition;
    struct SStoryRow;
    struct SStoryWant;
    static constexpr int AnyValue = -1;

    // The goods the story waits for, in its order (PlotHooksTrades.cpp).
    static const std::vector<SStoryWant>& StoryWants();
    // True while the story waits for a good this one answers: at its chapter and steps, before its
    // trade, and while the hero holds none of the goods that answer it. A place that keeps the good
    // gives it only then, so a good handed over is not found again.
    bool WaitsFor(const std::string& good) const;

  private:
    // One draw of the shared generator: true when it falls below `percent` of 100.
    static bool DrawBelow(int percent);
    // A row with no condition that takes over, and a row of any form.
    static SStoryRow SceneRow(int chapter, int firstStep, int lastStep, Scene scene);
    static SStoryRow Row(int chapter, int firstStep, int lastStep, SCondition when, Scene scene, bool result);
    // The empty condition, which the rows' tests are added to.
    static SCondition When();
    // One scene followed by another, for the tables whose scenes share a run of steps.
    static Scene Join(Scene first, const Scene& second);
    // The row's tests in their order, for the place entered and the ring the hero stands on.
    bool RowHolds(const SStoryRow& row, const std::string& place, int ring) const;
    // The first row whose chapter, step and condition hold plays its scene and gives the answer;
    // false when there is none. The ring is the player's unless one is handed over.
    bool RunRows(const std::vector<SStoryRow>& rows, const std::string& place = std::string());
    bool RunRows(const std::vector<SStoryRow>& rows, const std::string& place, int ring);
    // The first location of the locations manager with exactly that name, or null.
    CPlace* FindLocation(const std::string& name) const;
    // Sets the lesson and writes its element (the member is set even while nothing can be written).
    void Teach(const char* element, bool& lesson) { WriteBool(element, lesson, true); }
    bool PlayerHolds(const char* item) const;
    // Widgets of the scene, acted on at once; nothing happens before the scene is wired.
    void HideTextBubble();
    bool EnterTutorialLocation(CPlace& location);
    void ShowLocationPrompt();
    void EndTradeLesson();
    void OnTradeCompletedInChapter6(const std::string& merchant, const std::vector<std::string>& given);
    void OnCombatWonTutorial();
    void OnCombatWonSpecialOutcome();
    void OnCombatWonFrogKing();
    void OnCombatWonFey(const std::string& enemyName);
    void OnCombatWonScene();
    void QueueRandomWraithFight();
    void ShowEquipmentBubble();
    void ShowPassiveSkillBubble();
    // Queues the Deeds lesson beside its button, which glows until it is pressed.
    void QueueDeedsLesson();
    void ShowTextBubbleNow(const char* key);
    void ShowTextBubbleNow(const char* key, const cocos2d::Vec2& place, float lineWidth);
    // In the room the screen in front leaves for lessons, else in the middle.
    void ShowLessonNow(const char* key);

    // The story's tests read the lesson and trade flags, which nothing outside the story reads.
    friend struct SPlotProbe;

    // Runs the scene's steps in order, at once.
    void Play(const Scene& scene);

    // Stores the member and writes it as the element of that name (dropped while unregistered or
    // loading, and never over an element of another type).
    void WriteInt(const char* name, std::int32_t& member, std::int32_t value);
    void WriteBool(const char* name, bool& member, bool value);
    // The hooks' tables, one per hook that plays rows.
#define GALDMERE_PLOT_DECLARE_TABLE(Name) static const std::vector<SStoryRow>& Name();
    GALDMERE_PLOT_TABLES(GALDMERE_PLOT_DECLARE_TABLE)
#undef GALDMERE_PLOT_DECLARE_TABLE

    // The state read back by a load: chapter, step, counter, the restored lessons and, in chapter 6,
    // the trades.
    void LoadState();
    // The scene a loaded save interrupted, chosen by the chapter and step just read.
    void RebuildScene();
    // What a save taken at rest showed that the participants do not bring back themselves.
    void ShowSavedRest();

    // Members, in declaration order.
    bool _skillsPromptDismissed = false;
    bool _statsPromptShown = false;
    bool _enemyStatsPromptShown = false;
    bool _locationPromptAnswered = false;
#define GALDMERE_PLOT_LESSON_MEMBER(Name, Restored) bool _taught##Name = false;
    GALDMERE_PLOT_LESSONS(GALDMERE_PLOT_LESSON_MEMBER)
#undef GALDMERE_PLOT_LESSON_MEMBER
    std::int32_t _locationCounter = 0;
    std::optional<SReplayableFight> _storyFight;
    bool _specialOutcome = false;
    // From the chapter's restart point to its next save point ("OpeningDue"): a load of such a
    // save plays the opening, whatever the step, and only the opening.
    bool _openingDue = false;
    // The loaded save was taken at rest: nothing was under way, so nothing is rebuilt.
    bool _savedAtRest = false;
    std::string _savedHeader;
    std::string _savedHeaderPlace;
    std::string _savedBar;
    std::string _savedBackdrop;
    // Chapter 3, step 0: valuables were sold to the travelling merchant on the visit now open (memory only;
    // a visit never spans a save).
    bool _soldForTheWitch = false;
#define GALDMERE_PLOT_TRADE_MEMBER(member, Name) bool _##member##Traded = false;
    GALDMERE_PLOT_TRADES(GALDMERE_PLOT_TRADE_MEMBER)
#undef GALDMERE_PLOT_TRADE_MEMBER
    CAudioSystem* _audioSystem = nullptr;
    CPlayer* _player = nullptr;
    CMainScene* _mainScene = nullptr;
    CGameManager* _gameManager = nullptr;
    bool _tutorialActive = false;
    std::int32_t _chapter = 0;
    std::int32_t _step = 0;
};
