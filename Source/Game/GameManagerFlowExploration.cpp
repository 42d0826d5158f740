#include <cstdio>

#include "Events/EventSystem.h"
#include "GUI/MainScene.h"
#include "GUI/Widgets/AchievementPopupWidget.h"
#include "GUI/Widgets/BlackoutWidget.h"
#include "GUI/Widgets/CaptionWidget.h"
#include "GUI/Widgets/ChapterWidget.h"
#include "GUI/Widgets/CharacterSlot.h"
#include "GUI/Widgets/CreditsWidget.h"
#include "GUI/Widgets/DeathPopupWidget.h"
#include "GUI/Widgets/DialogueWidget.h"
#include "GUI/Widgets/ExplorationWidget.h"
#include "GUI/Widgets/ExplorationWidgetSingle.h"
#include "GUI/Widgets/LogFrameWidget.h"
#include "GUI/Widgets/MainMenuWidget.h"
#include "GUI/Widgets/Merchant/MerchantWidget.h"
#include "GUI/Widgets/Outcome/ItemOutcomeResultWidget.h"
#include "GUI/Widgets/Outcome/PlaceOutcomeResultWidget.h"
#include "GUI/Widgets/Outcome/SkillOutcomeResultWidget.h"
#include "GUI/Widgets/QuestPopupWidget.h"
#include "GUI/Widgets/RestartReplayWidget.h"
#include "GUI/Widgets/StatsWidget.h"
#include "GUI/Widgets/StoryWidget.h"
#include "GUI/Widgets/TextBubbleWidget.h"
#include "GUI/Widgets/TextPopupWidget.h"
#include "Game/GameManager.h"
#include "Localization/LocalizationSystem.h"
#include "Utils/Utils.h"

// Moving from one destination to the next: travel, the outcome of a location, the counts of
// explored and failed visits, the save when the player moves on, and the return to the offer of
// the next two destinations. A travel puts a deferred barrier on the game queue first, so that
// everything the travel causes runs before the deferred follow-ups behind it.

namespace {

CEventSystemBase* GameQueue()
{
    return CEventSystem<CGameEventSystem>::GetInstance();
}

void DisplayPopup(bool noPopup, const std::string& text)
{
    if (!noPopup)
        CGameManager::QueueTextBubble(text);
}

// Where the popup before an outcome's result takes its key from.
enum EOutcomePopup
{
    POPUP_LOCATION_TEXT, // the location's "PopupText"
    POPUP_MONSTER,
    POPUP_NONE,
    POPUP_PLACES,
    POPUP_TREASURE,
    POPUP_NEGATIVE_EFFECT,
};

struct SOutcomeKind
{
    const char* kind;
    EOutcomePopup popup;
    void (*resolve)(CGameManager& manager, const std::string& payload);
};

const SOutcomeKind OutcomeKinds[] = {
    {"IT", POPUP_LOCATION_TEXT, [](CGameManager& m, const std::string& p) { m.ResolveItemOutcome(p); }},
    {"EN", POPUP_MONSTER, [](CGameManager& m, const std::string& p) { m.ResolveEncounterOutcome(p); }},
    {"PL", POPUP_LOCATION_TEXT, [](CGameManager& m, const std::string& p) { m.ResolvePlaceOutcome(p); }},
    {"SE", POPUP_NONE, [](CGameManager& m, const std::string& p) { m.ResolveScriptedEventOutcome(p); }},
    {"SK", POPUP_NONE, [](CGameManager& m, const std::string& p) { m.ResolveSkillOutcome(p); }},
    {"MP", POPUP_PLACES, [](CGameManager& m, const std::string&) { m.ResolveMultiplePlacesOutcome(); }},
    {"MI", POPUP_TREASURE, [](CGameManager& m, const std::string&) { m.ResolveMultipleItemsOutcome(); }},
    {"NE", POPUP_NEGATIVE_EFFECT,
     [](CGameManager& m, const std::string& p) { m.ResolveNegativeEffectOutcome(p); }},
};

const SOutcomeKind* FindOutcomeKind(const std::string& kind)
{
    for (const SOutcomeKind& entry : OutcomeKinds)
        if (kind == entry.kind)
            return &entry;
    return nullptr;
}

// The popup key of an outcome kind; `defaultKey` is the current place's "PopupText".
std::string OutcomePopupKey(EOutcomePopup popup, CPlace* place, CLocation* location, const std::string& defaultKey)
{
    switch (popup)
    {
    case POPUP_MONSTER:
        return place && place->GetName() == "DenOfThieves" ? "POPUP_TEXT_LOCATION_MONSTER_THIEVES_DEN"
                                                           : "POPUP_TEXT_LOCATION_MONSTER";
    case POPUP_PLACES:
        return location ? location->GetPlacesTextPopup() : defaultKey;
    case POPUP_TREASURE:
        return location ? location->GetTreasureTextPopup() : defaultKey;
    case POPUP_NEGATIVE_EFFECT:
        return location ? location->GetNegativeEffectPopup() : defaultKey;
    default:
        return defaultKey;
    }
}

// The exploration header by the place the player is at; the first row naming it wins.
struct SExplorationLogKey
{
    const char* place;
    const char* key;
};

const SExplorationLogKey ExplorationLogKeys[] = {
    {"HealersHut", "EXPLORATION_HEALER_HUT"},
    {"Smithy", "EXPLORATION_SMITHY"},
    {"Hermitage", "EXPLORATION_HERMITAGE"},
    {"CatIdol", "EXPLORATION_CAT_IDOL"},
    {"GreatCatIdol", "EXPLORATION_CAT_IDOL"},
    {"HotSprings", "EXPLORATION_HOT_SPRINGS"},
    {"AncientHotSprings", "EXPLORATION_HOT_SPRINGS"},
    {"MeditationStone", "EXPLORATION_MEDITATION_STONE"},
    {"AncientMeditationStone", "EXPLORATION_MEDITATION_STONE"},
    {"ArmorVendor", "EXPLORATION_MERCHANT"},
    {"JewelCollector", "EXPLORATION_MERCHANT"},
    {"PotionVendor", "EXPLORATION_MERCHANT"},
    {"TravelingMerchant", "EXPLORATION_MERCHANT"},
    {"WeaponsVendor", "EXPLORATION_MERCHANT"},
};

const char* const ExplorationStartKey = "EXPLORATION_START";
const char* const ExplorationInnKey = "EXPLORATION_INN";
const char* const ExplorationFailureKey = "EXPLORATION_FAILURE";
const char* const ExplorationSuccessKey = "EXPLORATION_SUCCESS";

} // namespace

void CGameManager::QueueGameEvent(CGameEvent* event, bool deferred)
{
    event->deferred = deferred;
    GameQueue()->Enqueue(event);
}

void CGameManager::QueueTextBubble(const std::string& text)
{
    auto* bubble = new CShowTextBubbleEvent();
    bubble->Position = GetDefaultScreenPosition();
    bubble->Text = text;
    bubble->Modal = true;
    QueueGameEvent(bubble);
}

std::string CGameManager::Text(const std::string& key)
{
    return CLocalizationSystem::GetInstance()->Get(key.c_str());
}

CLocation* CGameManager::GetCurrentLocationIfLocation() const
{
    CPlace* place = _player.GetCurrentLocation();
    return place && place->IsLocation() ? static_cast<CLocation*>(place) : nullptr;
}

// ---- Travel ----

SVisit& CGameManager::OpenVisit()
{
    _visit.emplace();
    _visit->number = ++_visitsOpened;
    return *_visit;
}

SVisit& CGameManager::CurrentVisit()
{
    return _visit ? *_visit : OpenVisit();
}

bool CGameManager::ProcessEvent(const CTravelToSlotEvent* event)
{
    QueueGameEvent(new CEmptyEvent(), true);
    if (event->Enter)
        QueueGameEvent(new CEnterLocationEvent());
    else
        QueueGameEvent(new CNextLocationEvent(), true);
    if (event->Slot >= 0)
    {
        OpenVisit();
        _player.TravelTo(static_cast<unsigned int>(event->Slot), false);
    }
    return true;
}

bool CGameManager::ProcessEvent(const CTravelToEvent* event)
{
    QueueGameEvent(new CEmptyEvent(), true);
    OpenVisit();
    _player.TravelTo(event->LocationName.c_str());
    return true;
}

bool CGameManager::ProcessEvent(const CForceTravelEvent* event)
{
    const int from = _visit && _visit->driftedTo == event->LocationName ? _visit->number : -1;
    OpenVisit().driftedFrom = from;
    _player.SetTravelForced(true);
    _player.TravelTo(event->LocationName.c_str());
    return true;
}

// ---- The steps of one visit ----

bool CGameManager::ProcessEvent(const CEnterLocationEvent*)
{
    _player.SetDefeated(false);
    if (_player.GetCanRollLocations())
        _plot.IncrementLocationCounter();
    return true;
}

bool CGameManager::ProcessEvent(const CCompleteLocationEvent*)
{
    return true;
}

bool CGameManager::ProcessEvent(const CFailLocationEvent*)
{
    _plot.DecrementLocationCounter();
    return true;
}

bool CGameManager::ProcessEvent(const CResolveCurrentLocationOutcomeEvent* event)
{
    CLocation* location = GetCurrentLocationIfLocation();
    if (location == nullptr || (event->Visit >= 0 && (!_visit || event->Visit != _visit->number)))
        return true;
    const int visit = CurrentVisit().number;
    std::string outcome;
    const bool complete = _outcomeResolver.ReadOutcome(location, outcome);
    ResolveOutcome(outcome, false);
    if (complete)
    {
        // A visit lost in a fight, or one the player was dragged to, is not an explored location.
        if (_player.Defeated() || _player.IsTravelForced())
        {
            QueueGameEvent(new CFailLocationEvent());
        }
        else
        {
            _statisticData.OnLocationExplored(location->GetName());
            _achievementsManager.OnLocationExplored(location->GetName());
        }
        _player.OnLocationExplored();
        auto* moveOn = new CNextLocationEvent();
        moveOn->Visit = visit;
        QueueGameEvent(moveOn);
    }
    else
    {
        // The next part of the sequence runs after everything this part queued.
        auto* next = new CResolveCurrentLocationOutcomeEvent();
        next->Visit = visit;
        QueueGameEvent(next, true);
    }
    _player.SetLastOutcome(outcome);
    return true;
}

bool CGameManager::ProcessEvent(const CNextLocationEvent* event)
{
    // The move on of a visit that drifts on only saves, whether the drift's travel came first or is
    // still to come (a scripted event queues its drift behind its prompt): its return to
    // exploration would stand in the queue ahead of what the visit drifted into shows (a story
    // fight's end, its bubbles and finds) and come up under it, and the forced mark belongs to that
    // visit.
    const bool driftedOn = _visit && event->Visit >= 0 &&
                           (event->Visit == _visit->driftedFrom ||
                            (event->Visit == _visit->number && !_visit->driftedTo.empty()));
    if (!driftedOn)
    {
        _player.SetTravelForced(false);
        // A story scene may move on in the middle of a sequence (a fight in it that the story
        // answers): the rest of that sequence goes with the visit.
        _visit.reset();
        _outcomeResolver.Reset();
    }
    _plot.SaveLocationCounter();
    _plot.PassOpening();
    RequestProgressSave();
    if (driftedOn)
        return true;
    if (_plot.OnNextLocation())
        return true;
    QueueGameEvent(new CReturnToExplorationEvent(), true);
    return true;
}

bool CGameManager::IsAtRest() const
{
    const auto idle = [](CEventSystemBase* queue) { return queue->GetHead() == nullptr && queue->GetLockCount() == 0; };
    if (!idle(CEventSystem<CGameEventSystem>::GetInstance()) || !idle(CEventSystem<CGUIEventSystem>::GetInstance()) ||
        _encounter.IsActive())
        return false;
    if (_mainScene == nullptr)
        return true;
    CExplorationWidget* exploration = _mainScene->GetExplorationWidget();
    if (exploration == nullptr || exploration->GetState() != CWidget::STATE_SHOWN)
        return false;
    CWidget* const inFront[] = {
        _mainScene->GetDialogueWidget(),          _mainScene->GetTextBubbleWidget(),
        _mainScene->GetTextPopupWidget(),         _mainScene->GetQuestPopupWidget(),
        _mainScene->GetAchievementPopupWidget(),  _mainScene->GetItemOutcomeResultWidget(),
        _mainScene->GetPlaceOutcomeResultWidget(), _mainScene->GetSkillOutcomeResultWidget(),
        _mainScene->GetDeathPopupWidget(),        _mainScene->GetRestartReplayWidget(),
        _mainScene->GetMerchantWidget(),          _mainScene->GetBlackoutWidget(),
        _mainScene->GetCaptionWidget(),           _mainScene->GetChapterWidget(),
        _mainScene->GetStoryWidget(),             _mainScene->GetCreditsWidget(),
        _mainScene->GetMainMenuWidget(),
    };
    for (CWidget* widget : inFront)
        if (widget != nullptr && widget->IsVisible())
            return false;
    return true;
}

bool CGameManager::ProcessEvent(const CReturnToExplorationEvent*)
{
    if (_player.GetCanRollLocations())
        _player.RollNextLocations();
    if (CExplorationWidget* exploration = SceneWidget(&CMainScene::GetExplorationWidget))
    {
        exploration->SetHeader(GetExplorationLogMessage(_player.GetCurrentLocation()));
        exploration->Show();
    }
    ShowSceneWidget(&CMainScene::GetPlayerSlot);
    ShowSceneWidget(&CMainScene::GetPlayerStatsWidget);
    _plot.OnLocationScreenPresented();
    return true;
}

bool CGameManager::ProcessEvent(const CEmptyEvent*)
{
    return true;
}

std::string CGameManager::GetExplorationLogMessage(CPlace* place)
{
    const char* key = ExplorationStartKey;
    if (place)
    {
        key = _player.Defeated() ? ExplorationFailureKey : ExplorationSuccessKey;
        // An inn tells of a night's rest only after the rest itself: a brawl at the inn, or the story
        // bringing the hero there, leaves him as worn as he came.
        const std::string& lastOutcome = _player.GetLastOutcome();
        CPlace* visited = lastOutcome.rfind("PL_", 0) == 0 ? _placesManager.Get(lastOutcome.substr(3)) : nullptr;
        if (place->GetRests() && visited != nullptr && visited->GetRests())
            key = ExplorationInnKey;
        else
            for (const SExplorationLogKey& entry : ExplorationLogKeys)
                if (place->GetName() == entry.place)
                {
                    key = entry.key;
                    break;
                }
    }
    CExplorationWidget* exploration = SceneWidget(&CMainScene::GetExplorationWidget);
    if (key == ExplorationSuccessKey)
    {
        if (exploration)
            exploration->SetLogTextKey(key, place->GetName());
        CLocalizationSystem* localization = CLocalizationSystem::GetInstance();
        return localization->Get(key, localization->Get(place->GetName().c_str()));
    }
    if (exploration)
        exploration->SetLogTextKey(key, std::string());
    return Text(key);
}

// ---- Outcomes ----

bool CGameManager::ProcessEvent(const CResolveOutcomeEvent* event)
{
    std::string outcome = event->Outcome;
    ResolveOutcome(outcome, event->NoPopup);
    return true;
}

void CGameManager::ResolveOutcome(std::string& outcome, bool noPopup)
{
    if (outcome.empty())
    {
        std::printf("EMPTY OUTCOME!!!!\n");
        return;
    }
    const std::string kind = outcome.substr(0, 2);
    // Texts too short for a payload resolve with an empty one, which no object has.
    const std::string payload = outcome.size() > 3 ? outcome.substr(3) : std::string();
    std::printf("Resolving outcome: %s...\n", outcome.c_str());
    const SOutcomeKind* entry = FindOutcomeKind(kind);
    if (entry == nullptr)
        return;
    if (entry->popup != POPUP_NONE)
    {
        CPlace* place = _player.GetCurrentLocation();
        const std::string defaultKey = place ? place->GetPopupText() : std::string();
        DisplayPopup(noPopup, Text(OutcomePopupKey(entry->popup, place, GetCurrentLocationIfLocation(), defaultKey)));
    }
    entry->resolve(*this, payload);
}

void CGameManager::ResolveItemOutcome(const std::string& itemName)
{
    auto* found = new CItemFoundEvent();
    found->ItemName = itemName;
    found->Modal = true;
    QueueGameEvent(found);
}

void CGameManager::ResolveEncounterOutcome(const std::string& enemyName)
{
    auto* start = new CStartEncounterEvent();
    start->EnemyName = enemyName;
    start->KeepEnemyNode = false;
    start->RestartOnLoss = false;
    QueueGameEvent(start);
}

void CGameManager::ResolvePlaceOutcome(const std::string& placeName)
{
    auto* found = new CPlaceFoundEvent();
    found->PlaceName = placeName;
    QueueGameEvent(found);
}

void CGameManager::ResolveSkillOutcome(const std::string& skillName)
{
    auto* learned = new CSkillLearnedEvent();
    learned->SkillName = skillName;
    learned->Level = 1;
    QueueGameEvent(learned);
}

void CGameManager::ResolveScriptedEventOutcome(const std::string& scriptedEventName)
{
    if (CScriptedEvent* scripted = _scriptedEventsManager.Get(scriptedEventName))
        scripted->Enter();
}

// ---- Fights started from outside the fight ----

bool CGameManager::ProcessEvent(const CStartEncounterEvent* event)
{
    if (event->RestartOnLoss)
        _plot.OnStoryFightStarted();
    HideSceneWidget(&CMainScene::GetExplorationWidget);
    if (_mainScene)
        _mainScene->LockRightPanel();
    _encounter.Start(event->EnemyName.c_str(), event->KeepEnemyNode, false);
    return true;
}

bool CGameManager::ProcessEvent(const CStartMultiEncounterEvent* event)
{
    if (event->RestartOnLoss)
        _plot.OnStoryFightStarted();
    HideSceneWidget(&CMainScene::GetExplorationWidget);
    if (_mainScene)
        _mainScene->LockRightPanel();
    _encounter.Start(event->EnemyNames);
    return true;
}

// ---- Destinations ----

bool CGameManager::ProcessEvent(const CForceLocationEvent* event)
{
    HideSceneWidget(&CMainScene::GetExplorationWidget);
    HideSceneWidget(&CMainScene::GetLogFrameWidget);
    if (CExplorationWidgetSingle* single = SceneWidget(&CMainScene::GetExplorationSingleWidget))
        single->Show(_locationsManager.Get(event->LocationName));
    ShowSceneWidget(&CMainScene::GetPlayerStatsWidget);
    return true;
}

bool CGameManager::ProcessEvent(const CBlockLocationRollEvent*)
{
    _player.SetCanRollLocations(false);
    return true;
}

bool CGameManager::ProcessEvent(const CUnblockLocationRollEvent*)
{
    _player.SetCanRollLocations(true);
    return true;
}

// ---- Queue control ----

bool CGameManager::ProcessEvent(const CHideExplorationWidgetEvent*)
{
    CExplorationWidget* exploration = SceneWidget(&CMainScene::GetExplorationWidget);
    if (exploration == nullptr || !exploration->IsVisible())
        return true;
    // A widget hides only once it is shown: a press during the show would lock the queue for a
    // hide that never runs, so the show is finished first. A screen already hiding needs nothing.
    if (exploration->GetState() == CWidget::STATE_SHOWING)
        exploration->ForceShow();
    if (exploration->GetState() != CWidget::STATE_SHOWN)
        return true;
    // The end of the hide animation releases this lock.
    GameQueue()->Lock();
    exploration->SetAnimating(true);
    exploration->Hide();
    return true;
}

bool CGameManager::ProcessEvent(const CLockQueueEvent*)
{
    GameQueue()->Lock();
    return true;
}

bool CGameManager::ProcessEvent(const CUnlockQueueEvent*)
{
    GameQueue()->Unlock();
    return true;
}
