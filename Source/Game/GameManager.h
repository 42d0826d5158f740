#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Events/EventDispatcher.h"
#include "Events/GameEvents.h"
#include "Game/Achievements/Achievement.h"
#include "Game/Achievements/AchievementsManager.h"
#include "Game/Actor.h"
#include "Game/Character.h"
#include "Game/CharactersManager.h"
#include "Game/CombatSkill.h"
#include "Game/CombatSkillsManager.h"
#include "Game/Dialogue.h"
#include "Game/DialoguesManager.h"
#include "Game/Effect.h"
#include "Game/EffectsManager.h"
#include "Game/Encounter/Encounter.h"
#include "Game/EnemiesManager.h"
#include "Game/Enemy.h"
#include "Game/Game.h"
#include "Game/Item.h"
#include "Game/ItemsManager.h"
#include "Game/Locations/Location.h"
#include "Game/Locations/LocationsManager.h"
#include "Game/Locations/OutcomeResolver.h"
#include "Game/Locations/Place.h"
#include "Game/Locations/PlacesManager.h"
#include "Game/Merchants/Merchant.h"
#include "Game/Merchants/MerchantsManager.h"
#include "Game/Player/Inventory.h"
#include "Game/Player/Player.h"
#include "Game/Plot/Plot.h"
#include "Game/Quest.h"
#include "Game/QuestsManager.h"
#include "Game/ScriptedEvent.h"
#include "Game/ScriptedEventsManager.h"
#include "Game/StatisticData.h"
#include "SaveData/SaveDataFile.h"
#include "Scripting/LuaSaveDataObject.h"
#include "Scripting/ScriptsManager.h"

class CAmalgamationDevice;
class CAudioSystem;
class CCrucible;
class CLeftFloatingTextEventDispatcher;
class CMainScene;
class CRightFloatingTextEventDispatcher;
class CSteamIntegrationSystem;

// One visit of a destination, from the travel there to its move on. What it queues for later
// (the next part of its outcome, its own move on) carries its number, so that what is left in
// the queue of a visit that has ended is known as such.
struct SVisit
{
    int number = 0;
    // The location a drift is carrying the hero on to from this visit.
    std::string driftedTo;
    // The visit this one was drifted into from: that visit's move on, queued behind the drift,
    // only saves, and this one moves on for both.
    int driftedFrom = -1;
};

// The root of the game state and the consumer of the game queue. It holds every long-lived game
// object by value, wires them to each other and to the main scene, loads every script, loads the
// saved progress at start, drives the six queue consumers once per frame and resets the game on
// request. The start-up owns the one instance for the whole run.
class CGameManager : public CScriptsManager, public CEventDispatcher<CGameEvent>, public IStatisticSources
{
public:
    CGameManager();
    CGameManager(const CGameManager&) = delete;
    CGameManager& operator=(const CGameManager&) = delete;

    // Virtual operations, in slot order. The Resolve* operations, ProgressAchievement and
    // ShowMerchant belong to the game flow and are defined in GameManagerFlow*.cpp.
    ~CGameManager() override;
    void Init(const std::string& directory, CLuaVM* vm) override;
    void LoadAllScripts() override;
    virtual void Start();
    virtual void Restart();
    virtual void ResolveOutcome(std::string& outcome, bool noPopup);
    virtual void ResolveMultiplePlacesOutcome();
    virtual void ProgressAchievement(const std::string& achievementName);
    virtual void ShowMerchant(const std::string& merchantName);
    virtual void Update(float delta);
    // Whether Update has nothing to do until input, an animation's end or a sound's end gives it
    // some: every queue it serves is empty, locked or paused, and no dialogue waits to close.
    // Meanwhile the main loop may sleep.
    bool IsWaiting();
    // "Progress" is taken once the game stands at rest: a save written in the middle of a scene,
    // a fight, a lesson or a popup would resume without the rest of it (a quest left in progress
    // for good, destinations no one was offered). Until then the save on disk stays the last one
    // taken at rest, which resumes exactly what it shows.
    void RequestProgressSave() { _progressSaveDue = true; }
    bool IsProgressSaveDue() const { return _progressSaveDue; }
    // The player chooses where to go next and nothing else is under way: no event waits in the
    // game's queues, no fight runs, and nothing stands in front of the destinations.
    bool IsAtRest() const;
    virtual void DebugDraw() {}
    virtual void ResolveItemOutcome(const std::string& itemName);
    virtual void ResolveEncounterOutcome(const std::string& enemyName);
    virtual void ResolvePlaceOutcome(const std::string& placeName);
    virtual void ResolveScriptedEventOutcome(const std::string& scriptedEventName);
    virtual void ResolveSkillOutcome(const std::string& skillName);
    virtual void ResolveMultipleItemsOutcome();
    virtual void ResolveNegativeEffectOutcome(const std::string& negativeEffectName);
    // Always true: a number without a handler leaves the queue as handled.
    bool DispatchEvent(const CGameEvent* event) override;

    // Called before Init, which hands the scene on.
    void InitGuiMainScene(CMainScene* mainScene);

    CPlayer* GetPlayer() { return &_player; }
    CEncounter* GetEncounter() { return &_encounter; }
    CPlot* GetPlot() { return &_plot; }
    CInventory* GetInventory() { return &_inventory; }
    CLocationsManager* GetLocationsManager() override { return &_locationsManager; }
    CEnemiesManager* GetEnemiesManager() { return &_enemiesManager; }
    CEffectsManager* GetEffectsManager() override { return &_effectsManager; }
    CItemsManager* GetItemsManager() override { return &_itemsManager; }
    CCombatSkillsManager* GetCombatSkillsManager() override { return &_combatSkillsManager; }
    CPlacesManager* GetPlacesManager() { return &_placesManager; }
    CDialoguesManager* GetDialoguesManager() { return &_dialoguesManager; }
    CCharactersManager* GetCharactersManager() { return &_charactersManager; }
    CAchievementsManager* GetAchievementsManager() { return &_achievementsManager; }
    CQuestsManager* GetQuestsManager() { return &_questsManager; }
    CScriptedEventsManager* GetScriptedEventsManager() { return &_scriptedEventsManager; }
    CMerchantsManager* GetMerchantsManager() { return &_merchantsManager; }
    CStatisticData* GetStatisticData() { return &_statisticData; }
    CCrucible* GetCrucible() { return _crucible; }
    CAmalgamationDevice* GetAmalgamationDevice() { return _amalgamationDevice; }
    CMainScene* GetGuiMainScene() { return _mainScene; }

    // No producer creates it; handled without effect.
    bool ProcessEvent(const CCharacterDeathEvent* event);

    // Exploration flow, interface and outcome handlers (GameManagerFlow*.cpp)
    // One handler per game event class; every one returns true.

    // Travel, exploration flow, outcome resolution and queue control (GameManagerFlowExploration.cpp).
    bool ProcessEvent(const CTravelToEvent* event);
    bool ProcessEvent(const CTravelToSlotEvent* event);
    bool ProcessEvent(const CResolveCurrentLocationOutcomeEvent* event);
    bool ProcessEvent(const CResolveOutcomeEvent* event);
    bool ProcessEvent(const CStartEncounterEvent* event);
    bool ProcessEvent(const CStartMultiEncounterEvent* event);
    bool ProcessEvent(const CReturnToExplorationEvent* event);
    bool ProcessEvent(const CEnterLocationEvent* event);
    bool ProcessEvent(const CCompleteLocationEvent* event);
    bool ProcessEvent(const CFailLocationEvent* event);
    bool ProcessEvent(const CNextLocationEvent* event);
    bool ProcessEvent(const CForceLocationEvent* event);
    bool ProcessEvent(const CBlockLocationRollEvent* event);
    bool ProcessEvent(const CUnblockLocationRollEvent* event);
    bool ProcessEvent(const CForceTravelEvent* event);
    bool ProcessEvent(const CLockQueueEvent* event);
    bool ProcessEvent(const CUnlockQueueEvent* event);
    bool ProcessEvent(const CEmptyEvent* event);
    bool ProcessEvent(const CHideExplorationWidgetEvent* event);
    // The exploration header for the place the player is at (null: none yet), in the current
    // language; also sets the exploration screen's log key.
    std::string GetExplorationLogMessage(CPlace* place);

    // Outcome results and ring transitions (GameManagerFlowOutcomes.cpp).
    bool ProcessEvent(const CShowSpecialExplorationEvent* event);
    bool ProcessEvent(const CResolveRingAscendEvent* event);
    bool ProcessEvent(const CResolveRingDescendEvent* event);
    bool ProcessEvent(const CResolveRingAscendEncounterEvent* event);
    bool ProcessEvent(const CItemFoundEvent* event);
    bool ProcessEvent(const CPlaceFoundEvent* event);
    bool ProcessEvent(const CSkillLearnedEvent* event);
    bool ProcessEvent(const CMultiplePlacesFoundEvent* event);
    bool ProcessEvent(const CMultipleItemsFoundEvent* event);
    bool ProcessEvent(const CChangeRingEvent* event);
    bool ProcessEvent(const CItemLostEvent* event);
    bool ProcessEvent(const CItemLostPopupEvent* event);

    // Interface, story, tutorial, achievements, quests, screens and music
    // (GameManagerFlowInterface.cpp).
    bool ProcessEvent(const CFinishTutorialEvent* event);
    bool ProcessEvent(const CShowDialogEvent* event);
    bool ProcessEvent(const CShowTextPromptEvent* event);
    bool ProcessEvent(const CShowTextBubbleEvent* event);
    bool ProcessEvent(const CShowArrowBubbleEvent* event);
    bool ProcessEvent(const CShowMultiTextPopupEvent* event);
    bool ProcessEvent(const COpenSkillScreenEvent* event);
    bool ProcessEvent(const CAchievementUnlockedEvent* event);
    bool ProcessEvent(const CAchievementProgressedEvent* event);
    bool ProcessEvent(const CProgressAchievementEvent* event);
    bool ProcessEvent(const CQuestReceivedEvent* event);
    bool ProcessEvent(const CQuestCompletedEvent* event);
    bool ProcessEvent(const CShowMerchantEvent* event);
    bool ProcessEvent(const CShowSpecialMerchantEvent* event);
    bool ProcessEvent(const CShowCrucibleEvent* event);
    bool ProcessEvent(const CShowAmalgamationEvent* event);
    bool ProcessEvent(const CShowChapterScreenEvent* event);
    bool ProcessEvent(const CHideChapterScreenEvent* event);
    bool ProcessEvent(const CShowCaptionEvent* event);
    bool ProcessEvent(const CHideCaptionEvent* event);
    bool ProcessEvent(const CShowStoryTextEvent* event);
    bool ProcessEvent(const CShowBlackoutEvent* event);
    bool ProcessEvent(const CHideBlackoutEvent* event);
    bool ProcessEvent(const CShowRestartPopupEvent* event);
    bool ProcessEvent(const CStartChapterEvent* event);
    bool ProcessEvent(const CAdvancePlotStepEvent* event);
    bool ProcessEvent(const CAdvancePlotChapterEvent* event);
    bool ProcessEvent(const CSetPlotChapterEvent* event);
    bool ProcessEvent(const CSetPlotStepEvent* event);
    bool ProcessEvent(const CResetLocationsEvent* event);
    bool ProcessEvent(const CChangeCharacterEvent* event);
    bool ProcessEvent(const CBlockLocationEvent* event);
    bool ProcessEvent(const CUnblockLocationEvent* event);
    bool ProcessEvent(const CAddExtraLocationEvent* event);
    bool ProcessEvent(const CRemoveExtraLocationEvent* event);
    bool ProcessEvent(const CChangeLocationEvent* event);
    bool ProcessEvent(const CSetSpecialOutcomeEvent* event);
    bool ProcessEvent(const CHighlightWidgetEvent* event);
    bool ProcessEvent(const CHideInterfaceEvent* event);
    bool ProcessEvent(const CShowFirstEnemyEvent* event);
    bool ProcessEvent(const CShowBottomPanelEvent* event);
    bool ProcessEvent(const CTutorialEquipmentEvent* event);
    bool ProcessEvent(const CTutorialInventoryEvent* event);
    bool ProcessEvent(const CTutorialSkillsEvent* event);
    bool ProcessEvent(const CTutorialSkillScreenEvent* event);
    bool ProcessEvent(const CUnlockValuablesEvent* event);
    bool ProcessEvent(const CUnlockAchievementsEvent* event);
    bool ProcessEvent(const CMoodCheckEvent* event);
    bool ProcessEvent(const CPlayMusicEvent* event);
    bool ProcessEvent(const CPlayLocationMusicEvent* event);
    bool ProcessEvent(const CPlayLocationAmbientEvent* event);
    bool ProcessEvent(const CCrossFadeMusicEvent* event);
    bool ProcessEvent(const CFadeOutMusicEvent* event);
    bool ProcessEvent(const CSetMusicOverrideEvent* event);
    bool ProcessEvent(const CClearMusicOverrideEvent* event);
    bool ProcessEvent(const CLockLocationMusicEvent* event);
    bool ProcessEvent(const CUnlockLocationMusicEvent* event);
    bool ProcessEvent(const CLockLoopingMusicEvent* event);
    bool ProcessEvent(const CUnlockLoopingMusicEvent* event);
    bool ProcessEvent(const CPlayCreditsEvent* event);

    // Empty when the game can be played from a save's tree, else what keeps it from that (for the
    // console line), as the save manager and every participant find it; start-up refuses a save
    // with a fault.
    std::string FindSaveFault(const CSaveData& tree) const;

    // Where a chapter's restart took the game from: its checkpoint, the saved progress standing in
    // for a checkpoint that is missing or damaged, or nothing (the story stays where it stands).
    enum ERestartFrom
    {
        RESTART_CHECKPOINT,
        RESTART_PROGRESS,
        RESTART_IN_PLACE,
    };
    // The restart's load, through the start's check; what it could not restore is told.
    ERestartFrom RestoreChapterCheckpoint();

    // Queues on the game queue; a deferred event stays behind everything queued after it.
    static void QueueGameEvent(CGameEvent* event, bool deferred = false);
    // A modal text bubble of an already localised text at the default screen position.
    static void QueueTextBubble(const std::string& text);

private:
    // The key's text in the current language.
    static std::string Text(const std::string& key);
    // The scene's widget behind that getter; null without a scene or when its layout lacks it.
    template <class TWidget>
    TWidget* SceneWidget(TWidget* (CMainScene::*getter)() const) const
    {
        return _mainScene ? (_mainScene->*getter)() : nullptr;
    }
    template <class TWidget>
    void ShowSceneWidget(TWidget* (CMainScene::*getter)() const) const
    {
        if (TWidget* widget = SceneWidget(getter))
            widget->Show();
    }
    template <class TWidget>
    void HideSceneWidget(TWidget* (CMainScene::*getter)() const) const
    {
        if (TWidget* widget = SceneWidget(getter))
            widget->Hide();
    }
    // The merchant of that name, else the place of that name; null when neither has it.
    CPlace* FindMerchantOrPlace(const std::string& name);
    // The current place when it is a location, else null.
    CLocation* GetCurrentLocationIfLocation() const;
    // The single item popup for a found, lost or replaced item, titled with its localised name.
    void ShowItemPopup(CItem* item, bool burn, bool modal, EItemAction action);
    // The ring reached or left: achievements and story hear of it; unless the story takes over,
    // the player moves on.
    void CompleteRingTransition(int ring);

    // Ends the visit under way, if any, and opens the next.
    SVisit& OpenVisit();
    // The visit under way; a scene that resolves a place's outcome without a travel there (a
    // loaded game, the story's own placing) opens one.
    SVisit& CurrentVisit();

public:
    // End of the exploration flow, interface and outcome handlers.

private:
    void InitManagers();
    void InitLinks();
    void InitInterfaceLinks();
    void InitDevices();
    void LoadBaseScripts();

    // What start-up found of a save: none, one it refused (now set aside), or one it took.
    enum ESaveLoad
    {
        SAVE_NONE,
        SAVE_REFUSED,
        SAVE_TAKEN,
    };
    // Reads the save into `tree` and checks it: SAVE_TAKEN when it holds what the game needs,
    // SAVE_REFUSED (said on the console, the file moved aside, the tree left empty, the path it
    // was kept at appended to `kept`, empty when it could not be moved) when not. A file that is
    // there but not read (a FIFO, a link to nothing, a huge file) is refused like a damaged one.
    ESaveLoad ReadCheckedSave(const char* name, CSaveData& tree, std::vector<std::string>& kept);
    // Start-up's load: of "Progress" and "LastChapter", the checked one that stands further in the
    // story. The text to tell over the main menu when a save was refused, else empty.
    std::string LoadNewestSave();
    // The sentences that say where each refused file was kept, each after a blank.
    static std::string KeptText(const std::vector<std::string>& kept);
    // The text key that tells a failed save of that kind, of the settings or of the progress.
    static const char* SaveFailureKey(bool settings, ESaveResult result);
    // Chapter, then step, of a checked tree.
    std::pair<int, int> StoryPosition(const CSaveData& tree) const;
    // Tells the player once per kind and file why a save or the settings did not reach the disk.
    void OnSaveFailed(const std::string& name, ESaveResult result);
    // A text bubble shown at once below the middle of the screen, over the menus; a touch closes it.
    void ShowBubbleNow(const std::string& text);

    bool _progressLoaded;
    bool _progressSaveDue = false;
    // Null between a move on and the next travel. The rest of a sequence queued for a visit that
    // has since ended (a story scene moved on in its middle) is dropped, not played over the next
    // screen.
    std::optional<SVisit> _visit;
    int _visitsOpened = 0;
    // The kinds of failed save the player has been told of in this run, with whether they were
    // the settings'.
    std::set<std::pair<bool, ESaveResult>> _toldSaveFailures;

    // One prototype object per base script, bound to the table of its base class.
    CLuaSaveDataObject _saveDataObject;
    CGame _game;
    CActor _actor;
    CEnemy _enemy;
    CLocation _location;
    CItem _item;
    CCombatSkill _combatSkill;
    CEffect _effect;
    CPlace _place;
    CDialogue _dialogue;
    CCharacter _character;
    CAchievement _achievement;
    CQuest _quest;
    CScriptedEvent _scriptedEvent;
    CMerchant _merchant;

    // The live game objects.
    CPlayer _player;
    CEncounter _encounter;
    CPlot _plot;
    CInventory _inventory;

    CLocationsManager _locationsManager;
    CEnemiesManager _enemiesManager;
    CItemsManager _itemsManager;
    CCombatSkillsManager _combatSkillsManager;
    CEffectsManager _effectsManager;
    CPlacesManager _placesManager;
    CDialoguesManager _dialoguesManager;
    CCharactersManager _charactersManager;
    CAchievementsManager _achievementsManager;
    CQuestsManager _questsManager;
    CScriptedEventsManager _scriptedEventsManager;
    CMerchantsManager _merchantsManager;

    COutcomeResolver _outcomeResolver;
    CStatisticData _statisticData;

    // Not owned.
    CMainScene* _mainScene;
    CAudioSystem* _audioSystem;
    // Created by Init and kept for the whole run.
    CLeftFloatingTextEventDispatcher* _leftTextDispatcher;
    CRightFloatingTextEventDispatcher* _rightTextDispatcher;
    // Not owned; null while no platform client runs.
    CSteamIntegrationSystem* _steamIntegration;

    // Owned, created by Init.
    CCrucible* _crucible;
    CAmalgamationDevice* _amalgamationDevice;
};
