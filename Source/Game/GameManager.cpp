#include "Game/GameManager.h"

#include "Audio/AudioSystem.h"
#include "Base/Director.h"
#include "Events/EventList.h"
#include "Game/AmalgamationDevice.h"
#include "Game/Crucible.h"
#include "GUI/GUIEventDispatcher.h"
#include "GUI/LeftFloatingTextEventDispatcher.h"
#include "GUI/MainScene.h"
#include "GUI/RightFloatingTextEventDispatcher.h"
#include "GUI/Widgets/AmaDeviceWidget.h"
#include "GUI/Widgets/CrucibleWidget.h"
#include "GUI/Widgets/DialogueWidget.h"
#include "GUI/Widgets/EquipmentWidget.h"
#include "GUI/Widgets/ItemListWidget.h"
#include "GUI/Widgets/MainMenuWidget.h"
#include "GUI/Widgets/RestartReplayWidget.h"
#include "GUI/Widgets/TextBubbleArrow.h"
#include "GUI/Widgets/TextBubbleWidget.h"
#include "Localization/LocalizationSystem.h"
#include "Platform/Steam/SteamIntegrationSystem.h"
#include "SaveData/SaveDataManager.h"
#include "Settings/ApplicationConfig.h"
#include "Scripting/LuaDataSource.h"

namespace {

// Played on a first run, before any location has chosen the music.
const char* const FirstRunMusic = "LocationWastes.ogg";

} // namespace

CGameManager::CGameManager()
    : _progressLoaded(false)
    , _mainScene(nullptr)
    , _audioSystem(nullptr)
    , _leftTextDispatcher(nullptr)
    , _rightTextDispatcher(nullptr)
    , _steamIntegration(nullptr)
    , _crucible(nullptr)
    , _amalgamationDevice(nullptr)
{
}

CGameManager::~CGameManager()
{
    // The run is over: what the game prepared for the whole run goes with it.
    delete _leftTextDispatcher;
    delete _rightTextDispatcher;
    CItemListWidget::ReleaseItemListEntries();
    delete _crucible;
    _crucible = nullptr;
    delete _amalgamationDevice;
    _amalgamationDevice = nullptr;
    // The items and the achievements reach the player and the story through these; a game started
    // again in the same process must not find them pointing into this one.
    if (CItem::GetOwner() == &_player)
        CItem::InitOwner(nullptr);
    CAchievement::InitPlot(nullptr);
    CDialogue::ReleaseItemsManager(&_itemsManager);
    // So must the event queues: their events point at this game's widgets, items and places, and
    // the locks its screens took would hold the next game's queues.
    ClearEveryEventQueue();
    CSaveDataManager::GetInstance()->SetSaveFailureListener(nullptr);
}

void CGameManager::InitGuiMainScene(CMainScene* mainScene)
{
    _mainScene = mainScene;
    if (!_mainScene)
        return;
    _mainScene->InitAchievementsManager(&_achievementsManager);
    _mainScene->InitCharactersManager(&_charactersManager);
    _mainScene->InitItemsManager(&_itemsManager);
    _mainScene->InitMerchantsManager(&_merchantsManager);
    _mainScene->InitQuestsManager(&_questsManager);
}

void CGameManager::Init(const std::string& directory, CLuaVM* vm)
{
    CScriptsManager::Init(directory, vm);
    InitManagers();
    InitLinks();
    InitInterfaceLinks();
    InitDevices();
    // Looked up once: a platform client that starts later is not used in this run.
    _steamIntegration = CSteamIntegrationSystem::GetInstance();
}

void CGameManager::InitManagers()
{
    struct SManager
    {
        CScriptsManager* manager;
        const char* folder;
        const LuaData::ScriptRegistry* registry;
    };
    const SManager managers[] = {
        {&_locationsManager, "/Locations", &LuaData::_locations},
        {&_enemiesManager, "/Enemies", &LuaData::_enemies},
        {&_itemsManager, "/Items", &LuaData::_items},
        {&_combatSkillsManager, "/CombatSkills", &LuaData::_combatSkills},
        {&_effectsManager, "/Effects", &LuaData::_effects},
        {&_placesManager, "/Places", &LuaData::_places},
        {&_dialoguesManager, "/Dialogues", &LuaData::_dialogues},
        {&_charactersManager, "/Characters", &LuaData::_characters},
        {&_achievementsManager, "/Achievements", &LuaData::_achievements},
        {&_questsManager, "/Quests", &LuaData::_quests},
        {&_scriptedEventsManager, "/ScriptedEvents", &LuaData::_scriptedEvents},
        {&_merchantsManager, "/Merchants", &LuaData::_merchants},
    };
    // The folders are nominal: every script comes from the compiled-in registries.
    for (const SManager& entry : managers)
        entry.manager->Init(_directory + entry.folder, _vm);
    InitResourcesMap(&LuaData::_baseClasses);
    for (const SManager& entry : managers)
        entry.manager->InitResourcesMap(entry.registry);
}

void CGameManager::InitLinks()
{
    _player.InitInventory(&_inventory);
    _player.InitItemsManager(&_itemsManager);
    _player.InitEffectsManager(&_effectsManager);
    _player.InitLocationsManager(&_locationsManager);
    _player.InitCombatSkillsManager(&_combatSkillsManager);
    _player.InitPlacesManager(&_placesManager);
    _player.InitMerchantsManager(&_merchantsManager);
    _player.InitStatisticData(&_statisticData);

    _encounter.InitPlayer(&_player);
    _encounter.InitPlot(&_plot);
    _encounter.InitEffectsManager(&_effectsManager);
    _encounter.InitEnemiesManager(&_enemiesManager);
    _encounter.InitCombatSkillsManager(&_combatSkillsManager);
    _encounter.InitItemsManager(&_itemsManager);
    _encounter.InitAchievementsManager(&_achievementsManager);

    _plot.InitPlayer(&_player);
    _player.InitPlot(&_plot);

    _inventory.InitItemsManager(&_itemsManager);
    _inventory.InitAchievementsManager(&_achievementsManager);

    _player.SetEncounter(&_encounter);
    _player.SetEncounterLog(_encounter.GetLog());

    // Loading a save reaches the participants in this order.
    _inventory.RegisterSaveDataInterface();
    _player.RegisterSaveDataInterface();
    _achievementsManager.RegisterSaveDataInterface();
    _questsManager.RegisterSaveDataInterface();
    _scriptedEventsManager.RegisterSaveDataInterface();
    _plot.RegisterSaveDataInterface();
    _statisticData.RegisterSaveDataInterface();

    _achievementsManager.InitPlot(&_plot);
    _outcomeResolver.Init(_vm, &_scriptedEventsManager);
    _game.Init(this);
}

void CGameManager::InitInterfaceLinks()
{
    if (_mainScene)
    {
        _mainScene->SetPlot(&_plot);
        if (CRestartReplayWidget* restart = _mainScene->GetRestartReplayWidget())
            restart->InitPlot(&_plot);
    }

    _player.InitGuiMainScene(_mainScene);
    _encounter.SetEncounterWidget(SceneWidget(&CMainScene::GetEncounterWidget));
    _encounter.InitGuiMainScene(_mainScene);
    _plot.InitGuiMainScene(_mainScene);
    _plot.InitGameManager(this);

    CDialogue::InitItemsManager(&_itemsManager);
    _player.InitAchievementsManager(&_achievementsManager);
    _player.InitQuestsManager(&_questsManager);

    _audioSystem = CAudioSystem::GetInstance(false);
    _encounter.InitAudioSystem(_audioSystem);
    _plot.InitAudioSystem(_audioSystem);

    _statisticData.InitGameManager(this);

    _leftTextDispatcher = new CLeftFloatingTextEventDispatcher();
    _leftTextDispatcher->InitMainScene(_mainScene);
    _rightTextDispatcher = new CRightFloatingTextEventDispatcher();
    _rightTextDispatcher->InitMainScene(_mainScene);
}

void CGameManager::InitDevices()
{
    _crucible = new CCrucible();
    _crucible->InitPlayer(&_player);
    _crucible->InitItemsManager(&_itemsManager);
    _crucible->InitAchievementsManager(&_achievementsManager);
    if (CCrucibleWidget* screen = SceneWidget(&CMainScene::GetCrucibleWidget))
        screen->InitCrucible(_crucible);

    _amalgamationDevice = new CAmalgamationDevice();
    _amalgamationDevice->InitPlayer(&_player);
    _amalgamationDevice->InitItemsManager(&_itemsManager);
    _amalgamationDevice->InitAchievementsManager(&_achievementsManager);
    if (CAmaDeviceWidget* screen = SceneWidget(&CMainScene::GetAmalgamationWidget))
        screen->InitAmalgamationDevice(_amalgamationDevice);
}

void CGameManager::LoadBaseScripts()
{
    struct SBaseObject
    {
        const char* name;
        CLuaObject* object;
    };
    // Each base script may build on the ones before it; "Game" seeds the random generator.
    const SBaseObject baseObjects[] = {
        {"SaveDataObject", &_saveDataObject}, {"Game", &_game},
        {"Actor", &_actor},                   {"Enemy", &_enemy},
        {"Place", &_place},                   {"Location", &_location},
        {"Item", &_item},                     {"CombatSkill", &_combatSkill},
        {"Effect", &_effect},                 {"Dialogue", &_dialogue},
        {"Character", &_character},           {"Achievement", &_achievement},
        {"Quest", &_quest},                   {"ScriptedEvent", &_scriptedEvent},
        {"MerchantScript", &_merchant},       {"Player", &_player},
        {"Encounter", &_encounter},           {"Plot", &_plot},
        {"Inventory", &_inventory},           {"StatisticData", &_statisticData},
    };
    for (const SBaseObject& base : baseObjects)
        LoadLuaObject(base.name, base.object);
}

void CGameManager::LoadAllScripts()
{
    LoadBaseScripts();
    RegisterLuaLoadGameObjectMethod();

    // The achievements, quests and scripted events make their objects save children as they load.
    CScriptsManager* const managers[] = {
        &_placesManager,       &_locationsManager, &_enemiesManager,        &_itemsManager,
        &_combatSkillsManager, &_effectsManager,   &_dialoguesManager,      &_charactersManager,
        &_achievementsManager, &_questsManager,    &_scriptedEventsManager, &_merchantsManager,
    };
    for (CScriptsManager* manager : managers)
        manager->LoadAllScripts();

    CItem::InitOwner(&_player);
    CAchievement::InitPlot(&_plot);
    _statisticData.OnLoadAllScripts();
}

void CGameManager::Start()
{
    CEquipmentWidget* equipment = SceneWidget(&CMainScene::GetEquipmentWidget);
    if (CItemListWidget* list = equipment ? equipment->GetListWidget() : nullptr)
        list->GenerateItemListEntries();

    CSaveDataManager* saves = CSaveDataManager::GetInstance();
    saves->SetSaveFailureListener(
        [this](const std::string& name, ESaveResult result) { OnSaveFailed(name, result); });
    // A save that cannot be played is moved aside, not taken: the other stands in for it, and a
    // new game for both.
    const std::string notice = LoadNewestSave();
    if (!_progressLoaded)
    {
        // The first run's load from empty chunks, also after a refused save, whose reading left
        // the game as it was.
        saves->Apply(CSaveData());
        CAudioSystem::SetMusicOverride(FirstRunMusic);
    }

    if (CMainMenuWidget* menu = SceneWidget(&CMainScene::GetMainMenuWidget))
    {
        menu->SetProgressLoaded(_progressLoaded);
        menu->Show();
    }
    // Told over the menu, below its buttons, so that Resume stays in sight. A table cut short has
    // said so on the console; its own row says it here while the table still holds it.
    CLocalizationSystem* texts = CLocalizationSystem::GetInstance();
    // What the settings file held that the game could not use is told with it, once.
    const std::string settings = CApplicationConfig::TakeNotice();
    if (!notice.empty() || !settings.empty())
        ShowBubbleNow(notice + (notice.empty() || settings.empty() ? "" : " ") + settings);
    else if (!texts->IsComplete() && texts->GetRecord("TEXT_TABLE_INCOMPLETE") != nullptr)
        ShowBubbleNow(Text("TEXT_TABLE_INCOMPLETE"));
}

void CGameManager::Update(float delta)
{
    // Unless paused: the pass itself honours the flag.
    RunEventPass<CGameEvent>(*this, true);
    if (_progressSaveDue && IsAtRest())
    {
        _progressSaveDue = false;
        // Marked in the file only: a load of it has no scene to rebuild.
        _plot.SetSavedAtRest(true);
        _player.SaveCarriedEffects();
        _game.SaveProgress();
        _plot.SetSavedAtRest(false);
    }

    if (_encounter.IsActive())
    {
        _encounter.Update(delta);
        if (_leftTextDispatcher)
            _leftTextDispatcher->Update(delta);
        if (_rightTextDispatcher)
            _rightTextDispatcher->Update(delta);
    }

    CDialogueWidget* dialogue = SceneWidget(&CMainScene::GetDialogueWidget);
    if (dialogue && dialogue->IsVisible())
        dialogue->Update(delta);

    if (CGUIEventDispatcher* gui = _mainScene ? _mainScene->GetGUIEventDispatcher() : nullptr)
        gui->Update(delta);

    CAudioSystem::GetInstance(false);
    if (CAudioSystem::IsEnabled())
        CAudioSystem::Update(delta);

    if (_steamIntegration)
    {
        if (!_achievementsManager.IsSynchronised())
            _achievementsManager.SyncSteamAchievements();
        _steamIntegration->RunSteamCallbacks();
    }
}

bool CGameManager::IsWaiting()
{
    auto waits = [](CEventSystemBase* queue, bool honoursPause) {
        return queue->GetHead() == nullptr || queue->GetLockCount() > 0 || (honoursPause && queue->IsPaused());
    };
    if (!waits(CEventSystem<CGameEventSystem>::GetInstance(), true) || !waits(CEventSystem<CGUIEventSystem>::GetInstance(), true))
        return false;
    if (_encounter.IsActive() && (!waits(CEventSystem<CEncounterEventSystem>::GetInstance(), true) ||
                                  !waits(CEventSystem<CLeftTextEventSystem>::GetInstance(), false) ||
                                  !waits(CEventSystem<CRightTextEventSystem>::GetInstance(), false)))
        return false;
    CDialogueWidget* dialogue = SceneWidget(&CMainScene::GetDialogueWidget);
    if (dialogue && dialogue->IsVisible())
    {
        CEventSystemBase* lines = CEventSystem<CDialogueEventSystem>::GetInstance();
        // Unlocked, its lines run or, when there are none left, the dialogue closes.
        if (!lines->IsPaused() && lines->GetLockCount() == 0)
            return false;
    }
    return true;
}

void CGameManager::Restart()
{
    if (_encounter.IsActive())
    {
        _encounter.Stop();
        _encounter.ClearEnemyNode();
    }
    CEventSystem<CDialogueEventSystem>::GetInstance()->ClearQueue();
    CEventSystem<CEncounterEventSystem>::GetInstance()->ClearQueue();
    CEventSystem<CGUIEventSystem>::GetInstance()->ClearQueue();
    CEventSystem<CGameEventSystem>::GetInstance()->ClearQueue();
    _visit.reset();
    // The dialogue of the old game goes with its queue: left open, the modal screen would wait
    // over the new game (its locks are already cleared, so it closes without its hide).
    if (CDialogueWidget* dialogue = SceneWidget(&CMainScene::GetDialogueWidget); dialogue && dialogue->IsVisible())
        dialogue->ForceHide();
    if (_mainScene)
        _mainScene->Reset();
}

bool CGameManager::DispatchEvent(const CGameEvent* event)
{
    if (!event)
        return true;
    // A number outside the game events has no class in the list and counts as handled.
    return DispatchToHandler(*this, event, GameEventList{}, true);
}

bool CGameManager::ProcessEvent(const CCharacterDeathEvent*)
{
    return true;
}
