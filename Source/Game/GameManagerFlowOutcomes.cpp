/*
 * Turns resolved outcomes and ring questions into changes to the player, the widgets on screen and
 * follow-up events. The Resolve methods pick random or listed results and mostly queue an event
 * instead of acting themselves; the matching ProcessEvent handler then changes the player and
 * shows a popup. Popups are fetched through SceneWidget and skipped when it returns null, while
 * the player's state still changes. Queue order carries the meaning: a lost-item popup follows the
 * find that caused it, and the ring encounter's aftermath follows the fight it judges. Events are
 * created with new and handed to QueueGameEvent; nothing here deletes them.
 */
#include <cstdlib>
#include <vector>

#include "Audio/AudioSystem.h"
#include "Events/EventSystem.h"
#include "GUI/MainScene.h"
#include "GUI/Widgets/CharacterSlot.h"
#include "GUI/Widgets/ExplorationWidget.h"
#include "GUI/Widgets/Outcome/ItemAction.h"
#include "GUI/Widgets/Outcome/ItemOutcomeResultWidget.h"
#include "GUI/Widgets/Outcome/MultipleItemsOutcomeWidget.h"
#include "GUI/Widgets/Outcome/MultiplePlacesOutcomeWidget.h"
#include "GUI/Widgets/Outcome/PlaceOutcomeResultWidget.h"
#include "GUI/Widgets/Outcome/SkillOutcomeResultWidget.h"
#include "GUI/Widgets/StatsWidget.h"
#include "GUI/Widgets/TextBubbleArrow.h"
#include "GUI/Widgets/TextBubbleWidget.h"
#include "GUI/Widgets/TextPopupWidget.h"
#include "GUI/Widgets/ValuablesWidget.h"
#include "Game/GameManager.h"
#include "Utils/Utils.h"

// What a resolved outcome gives the player (items, places, skills, the negative effects) and the
// moves between rings, each after the yes/no question the ring's location asked.

namespace {

// The texts of one ring type; an empty key stands for a type without that text.
struct SRingTexts
{
    // Queued after a yes to ascending, ahead of the encounter.
    const char* attacked;
    const char* ascendDeclined;
    // Success and failure are read after the encounter, chosen by whether the player was defeated.
    const char* success;
    const char* failure;
    const char* descend;
    const char* descendDeclined;
};

// The index is the ring being entered, so row order matters. Ascending to ring 2 reads
// HAUNTED_FORD_ATTACKED, and descending to ring 2 from above reads CURSED_PASS_DESCEND, both from
// row 2. Ring 1 can only be descended to and ring 3 only ascended to, hence their gaps.
const SRingTexts RingTexts[] = {
    {"", "", "", "", "", ""},
    {"", "", "", "", "HAUNTED_FORD_DESCEND", "HAUNTED_FORD_DECLINE"},
    {"HAUNTED_FORD_ATTACKED", "HAUNTED_FORD_DECLINE", "HAUNTED_FORD_SUCCESS", "HAUNTED_FORD_FAILURE",
     "CURSED_PASS_DESCEND", "CURSED_PASS_DECLINE"},
    {"CURSED_PASS_ATTACKED", "CURSED_PASS_DECLINE", "CURSED_PASS_SUCCESS", "CURSED_PASS_FAILURE", "", ""},
};

// A ring outside 1 to 3, such as 0, -1 or 4, gets row 0 instead of reading past the table.
const SRingTexts& GetRingTexts(int ring)
{
    const int count = static_cast<int>(sizeof(RingTexts) / sizeof(RingTexts[0]));
    return ring > 0 && ring < count ? RingTexts[ring] : RingTexts[0];
}

// The answers of the text popup's question.
const int AnswerYes = 0;
// The ring handlers use -1 when the popup widget is absent; it matches neither answer, so they
// then queue nothing.
const int AnswerNo = 1;

const char* const HauntedFordGuardian = "SpookOfTheFord";
const std::vector<std::string> CursedPassGuardians = {"DisembodiedVillain", "PossessedSkeleton",
                                                      "BloodgorgedWraith"};
const int CursedPassLocationsTier = 6;
const float SuccessBubbleLineWidth = 900.0f;

// A negative effect that drains stats: the effects pushed on the player, in order.
struct SDrain
{
    // Compared exactly with the outcome's name in ResolveNegativeEffectOutcome.
    const char* name;
    std::vector<const char*> effects;
};

const SDrain Drains[] = {
    {"Wp_Drain", {"WillpowerDrain"}},
    {"Fort_Drain", {"FortitudeDrain"}},
    {"Wp_Fort_Drain", {"WillpowerDrain", "FortitudeDrain"}},
    {"Def_Fort_Drain", {"DefenseDrain", "FortitudeDrain"}},
};

// Where a drift carries the player, by v = 1 to 99: the first row whose bound v does not exceed.
struct SDrift
{
    // Inclusive upper bound. Rows must stay in rising order, because the search stops at the first
    // match.
    int upTo;
    const char* location;
};

// The first three rows cover 25 values each and the last covers 24 (76 to 99). The last bound must
// not fall below 99, or a high roll would match no row and the drift would do nothing.
const SDrift Drifts[] = {
    {25, "FloweringFen"},
    {50, "MarshlandRuins"},
    {75, "LakesideTown"},
    {99, "SunlitShallows"},
};

// The cut is truncated to whole coins: with 101 the loss is 30.3, taken as 30, and 71 remain.
const float RobberyShare = 0.3f;

// Announces an item that AddItem has already reported as displaced. It queues the popup event and
// not CItemLostEvent, whose handler would also call RemoveItem.
void QueueItemLostPopup(const std::string& itemName)
{
    auto* lost = new CItemLostPopupEvent();
    lost->ItemName = itemName;
    lost->Replaced = true;
    CGameManager::QueueGameEvent(lost);
}

} // namespace

// Merchants are searched first, so a name known to both managers yields the merchant.
CPlace* CGameManager::FindMerchantOrPlace(const std::string& name)
{
    if (CMerchant* merchant = _merchantsManager.Get(name))
        return merchant;
    return _placesManager.Get(name);
}

// The item is dereferenced without a check, so callers must rule out null first.
void CGameManager::ShowItemPopup(CItem* item, bool burn, bool modal, EItemAction action)
{
    if (CItemOutcomeResultWidget* popup = SceneWidget(&CMainScene::GetItemOutcomeResultWidget))
        popup->Show(item->GetType(), item->GetGUINode(), Text(item->GetName()), burn, modal, action, std::string());
}

// ---- Items ----

bool CGameManager::ProcessEvent(const CItemFoundEvent* event)
{
    CItem* item = _itemsManager.Get(event->ItemName);
    if (item == nullptr)
        return true;
    // Recorded before the item is added, so a refused find still counts as the last outcome.
    _player.SetLastOutcome("IT_" + item->GetName());
    std::string displaced;
    const int result = _player.AddItem(item, displaced);
    // The one popup tells both halves of an exchange: the find holds the game until it is tapped,
    // or the valuable given for it, queued next, would take its place at once and the find go untold.
    const bool modal = event->Modal || result == CInventory::ADD_RESULT_DISPLACED;
    // Refused items are shown burning and kept ones are not; a result outside these three shows no
    // popup.
    if (result == CInventory::ADD_RESULT_REFUSED)
        ShowItemPopup(item, true, modal, ITEM_ACTION_FOUND);
    else if (result == CInventory::ADD_RESULT_ADDED || result == CInventory::ADD_RESULT_DISPLACED)
        ShowItemPopup(item, false, modal, ITEM_ACTION_FOUND);
    if (result == CInventory::ADD_RESULT_DISPLACED)
        QueueItemLostPopup(displaced);
    return true;
}

// Shows the loss and leaves the inventory alone; Replaced selects the wording of an exchange over
// that of a plain loss.
bool CGameManager::ProcessEvent(const CItemLostPopupEvent* event)
{
    if (CItem* item = _itemsManager.Get(event->ItemName))
        ShowItemPopup(item, true, true, event->Replaced ? ITEM_ACTION_REPLACEMENT : ITEM_ACTION_LOSS);
    return true;
}

bool CGameManager::ProcessEvent(const CItemLostEvent* event)
{
    // An unknown name ends here, with neither a popup nor a removal.
    CItem* item = _itemsManager.Get(event->ItemName);
    if (item == nullptr)
        return true;
    ShowItemPopup(item, true, true, ITEM_ACTION_LOSS);
    _player.RemoveItem(event->ItemName);
    return true;
}

bool CGameManager::ProcessEvent(const CMultipleItemsFoundEvent* event)
{
    std::vector<ItemInfo> entries;
    std::vector<std::string> displacedNames;
    for (CItem* item : event->Items)
    {
        // Declared inside the loop so that a name displaced by one item cannot be taken for the
        // next one's.
        std::string displaced;
        const int result = _player.AddItem(item, displaced);
        ItemInfo entry;
        entry.item = item;
        entry.action = ITEM_ACTION_FOUND;
        // Only an added item stays; a refused one (or an empty slot) burns away.
        entry.burn = result != CInventory::ADD_RESULT_ADDED && result != CInventory::ADD_RESULT_DISPLACED;
        entries.push_back(entry);
        if (result == CInventory::ADD_RESULT_DISPLACED && !displaced.empty())
            displacedNames.push_back(displaced);
    }
    // All finds share one popup, so the displaced items are collected and queued after it, one
    // popup each.
    if (CMultipleItemsOutcomeWidget* popup = SceneWidget(&CMainScene::GetMultipleItemsWidget))
    {
        popup->Setup(entries);
        popup->Show();
    }
    for (const std::string& name : displacedNames)
        QueueItemLostPopup(name);
    // The items were added above, so a panel already on screen has to be refreshed to match; a
    // hidden one is left alone.
    CValuablesWidget* valuables = SceneWidget(&CMainScene::GetValuablesWidget);
    if (valuables && valuables->IsVisible())
        valuables->RefreshValuablePanel();
    return true;
}

// Offers three items: the first from the valuable list, the last from the useful list, and the
// middle one from either. They reach the player when the queued event is processed.
void CGameManager::ResolveMultipleItemsOutcome()
{
    CLocation* location = GetCurrentLocationIfLocation();
    if (location == nullptr)
        return;
    const std::vector<std::string> useful = location->UsefulItem();
    const std::vector<std::string> valuable = location->ValuableItem();
    // Remainders 50 to 99 make this true, 50 of 100 values. True gives the middle slot to a useful
    // item, leaving one valuable; false gives two valuables.
    const bool oneValuable = std::rand() % 100 > 49;
    auto* found = new CMultipleItemsFoundEvent();
    found->Items.push_back(_itemsManager.GetRandomItemFromOutcomeList(valuable));
    found->Items.push_back(_itemsManager.GetRandomItemFromOutcomeList(oneValuable ? useful : valuable));
    found->Items.push_back(_itemsManager.GetRandomItemFromOutcomeList(useful));
    QueueGameEvent(found);
}

// ---- Places ----

bool CGameManager::ProcessEvent(const CPlaceFoundEvent* event)
{
    const std::string& name = event->PlaceName;
    // Set before the lookup, so a name that no manager knows is recorded too.
    _player.SetLastOutcome("PL_" + name);
    // The lookup is split here because the merchant pointer itself decides below whether a popup
    // is shown.
    CMerchant* merchant = _merchantsManager.Get(name);
    CPlace* place = merchant ? static_cast<CPlace*>(merchant) : _placesManager.Get(name);
    CPlaceOutcomeResultWidget* popup = SceneWidget(&CMainScene::GetPlaceOutcomeResultWidget);
    // An unknown name is still shown, with its text and no picture node, but sound, achievements,
    // plot and OnEnter are skipped.
    if (place == nullptr)
    {
        if (popup)
            popup->Show(std::string(), Text(name));
        return true;
    }
    // A merchant opens its trade screen from its script instead of a popup.
    if (merchant == nullptr && popup)
        popup->Show(place->GetGUINode(), Text(place->GetName()));
    const std::string sound = place->GetSoundEffect();
    if (!sound.empty())
        CAudioSystem::PlayEffect(sound);
    // Achievements and plot are told of the visit before the place's own OnEnter runs. The stats
    // widget is updated last, so that it also shows what OnEnter changed.
    _achievementsManager.OnPlaceEnter(name);
    _plot.OnPlaceEnter(name);
    place->OnEnter();
    _player.UpdateStatsWidget();
    return true;
}

void CGameManager::ResolveMultiplePlacesOutcome()
{
    CLocation* location = GetCurrentLocationIfLocation();
    if (location == nullptr)
        return;
    std::vector<std::string> choice;
    _locationsManager.GetChoicePlaces(location, choice);
    auto* found = new CMultiplePlacesFoundEvent();
    for (const std::string& outcome : choice)
    {
        // Three leading characters are dropped before the lookup, the length of the "PL_" used for
        // places above: "PL_Mill" would be looked up as "Mill". Entries that resolve to nothing
        // are left out, so the event may carry fewer places than the choice listed.
        if (CPlace* place = FindMerchantOrPlace(outcome.size() > 3 ? outcome.substr(3) : std::string()))
            found->Places.push_back(place);
    }
    QueueGameEvent(found);
}

bool CGameManager::ProcessEvent(const CMultiplePlacesFoundEvent* event)
{
    if (CMultiplePlacesOutcomeWidget* popup = SceneWidget(&CMainScene::GetMultiplePlacesWidget))
        popup->Show(event->Places);
    return true;
}

// ---- Skills ----

bool CGameManager::ProcessEvent(const CSkillLearnedEvent* event)
{
    const std::string& name = event->SkillName;
    std::string icon;
    int count = 0;
    bool combat = false;
    // Combat skills are tried first, so a name found there is never treated as passive.
    if (CCombatSkill* skill = _combatSkillsManager.Get(name))
    {
        // The level is a number of copies: level 3 adds the name three times, and zero adds none,
        // though the learning is still counted and shown.
        for (int copy = 0; copy < event->Level; ++copy)
            _player.GetAvailableCombatSkills().Add(name);
        _statisticData.OnCombatSkillLearned(name);
        _achievementsManager.OnCombatSkillLearned(name);
        icon = skill->GetIcon();
        count = event->Level;
        combat = true;
    }
    else if (CEffect* effect = _effectsManager.Get(name))
    {
        // A passive or free skill always rises one level, whatever the event carries.
        count = _player.GetPassiveSkillLevel(name) + 1;
        // The new level is one above the present one, so a skill at level 2 is stored and shown as
        // 3.
        _player.AddPassiveSkill(name, count);
        _statisticData.OnPassiveSkillLearned(name);
        _achievementsManager.OnPassiveSkillLearned(name);
        if (effect->GetFree())
            _plot.OnFreeSkillLearned(name);
        else
            _plot.OnPassiveSkillLearned(name);
        icon = effect->GetIcon();
    }
    else
    {
        // A name that is neither a combat skill nor an effect changes nothing and shows no popup.
        return true;
    }
    if (CSkillOutcomeResultWidget* popup = SceneWidget(&CMainScene::GetSkillOutcomeResultWidget))
    {
        // Closes a popup that may still be open from an earlier skill before it is filled again.
        popup->ForceHide();
        popup->Show(icon, name, count, combat);
    }
    return true;
}

// ---- Negative effects ----

void CGameManager::ResolveNegativeEffectOutcome(const std::string& negativeEffectName)
{
    if (negativeEffectName == "Robbed")
    {
        // The currency is reduced at once, whereas stolen valuables go later, through queued
        // events.
        const int currency = _player.GetCurrency();
        _player.SetCurrency(currency - static_cast<int>(static_cast<float>(currency) * RobberyShare));
        std::vector<CItem*> valuables;
        _inventory.GetUniqueItems(ITEM_TYPE_VALUABLE, valuables);
        for (CItem* valuable : valuables)
        {
            // Remainders 0 to 48 lose the item, 49 of 99 values, so slightly under half. Each
            // valuable is rolled separately: a robbery may take none or all.
            if (std::rand() % 99 <= 48)
            {
                auto* lost = new CItemLostEvent();
                lost->ItemName = valuable->GetName();
                // CItemLostEvent is used because its handler both shows the loss and removes the
                // item.
                QueueGameEvent(lost);
            }
        }
        return;
    }
    if (negativeEffectName == "Drift")
    {
        // Gives 1 to 99. A roll of 25 lands in FloweringFen and 26 in MarshlandRuins.
        const int v = std::rand() % 99 + 1;
        for (const SDrift& drift : Drifts)
        {
            if (v <= drift.upTo)
            {
                auto* travel = new CForceTravelEvent();
                travel->LocationName = drift.location;
                QueueGameEvent(travel);
                // The visit notes the drift only for a location the manager knows; the travel
                // event is queued either way.
                if (_locationsManager.Get(drift.location) != nullptr)
                    CurrentVisit().driftedTo = drift.location;
                // Without this, a roll of 10 would match all four rows and queue four journeys.
                break;
            }
        }
        return;
    }
    for (const SDrain& drain : Drains)
    {
        if (negativeEffectName != drain.name)
            continue;
        // Effects are pushed first and the widget updated once after them, so a double drain
        // appears as one change.
        for (const char* effect : drain.effects)
            _player.PushEffect(effect, 1);
        _player.UpdateStatsWidget();
        return;
    }
    // "Nothing" and every unknown name do nothing.
}

// ---- The special exploration view ----

bool CGameManager::ProcessEvent(const CShowSpecialExplorationEvent* event)
{
    // The special view's button releases the queue.
    CEventSystem<CGameEventSystem>::GetInstance()->Lock();
    // Locations take precedence over places of the same name.
    CPlace* place = _locationsManager.Get(event->PlaceName);
    if (place == nullptr)
        place = _placesManager.Get(event->PlaceName);
    // With no current location, an empty name is passed on.
    CPlace* current = _player.GetCurrentLocation();
    if (CExplorationWidget* exploration = SceneWidget(&CMainScene::GetExplorationWidget))
        exploration->ShowSpecial(place, current ? current->GetName() : std::string());
    ShowSceneWidget(&CMainScene::GetPlayerSlot);
    ShowSceneWidget(&CMainScene::GetPlayerStatsWidget);
    return true;
}

// ---- Rings ----

bool CGameManager::ProcessEvent(const CChangeRingEvent* event)
{
    _player.SetCurrentRing(event->Ring);
    return true;
}

// The argument goes to the achievements, but the plot is asked about the player's current ring, so
// SetCurrentRing must come before this call. The next location is queued only when the plot
// returns false.
void CGameManager::CompleteRingTransition(int ring)
{
    _achievementsManager.OnRingTransitionCompleted(ring);
    if (!_plot.OnRingTransitionCompleted(_player.GetCurrentRing()))
        QueueGameEvent(new CNextLocationEvent());
}

bool CGameManager::ProcessEvent(const CResolveRingAscendEvent* event)
{
    CTextPopupWidget* question = SceneWidget(&CMainScene::GetTextPopupWidget);
    const int answer = question ? question->GetResult() : -1;
    const SRingTexts& texts = GetRingTexts(event->Ring);
    if (answer == AnswerYes)
    {
        // The bubble, the encounter and its aftermath are queued in this order. The aftermath
        // reads Defeated(), so placed ahead of the fight it would judge the state from before it.
        QueueTextBubble(Text(texts.attacked));
        // Ring 2 is held by a single guardian and ring 3 by a group, which needs the
        // multi-encounter event.
        if (event->Ring == 2)
        {
            auto* start = new CStartEncounterEvent();
            start->EnemyName = HauntedFordGuardian;
            QueueGameEvent(start);
        }
        else if (event->Ring == 3)
        {
            auto* start = new CStartMultiEncounterEvent();
            start->EnemyNames = CursedPassGuardians;
            QueueGameEvent(start);
        }
        auto* after = new CResolveRingAscendEncounterEvent();
        after->Ring = event->Ring;
        QueueGameEvent(after);
    }
    else if (answer == AnswerNo)
    {
        QueueTextBubble(Text(texts.ascendDeclined));
        QueueGameEvent(new CNextLocationEvent());
    }
    return true;
}

bool CGameManager::ProcessEvent(const CResolveRingAscendEncounterEvent* event)
{
    const SRingTexts& texts = GetRingTexts(event->Ring);
    // Defeat leaves the ring as it was and moves on to the next location.
    if (_player.Defeated())
    {
        QueueTextBubble(Text(texts.failure));
        QueueGameEvent(new CNextLocationEvent());
        return true;
    }
    if (event->Ring == 2 || event->Ring == 3)
    {
        if (CTextBubbleWidget* bubble = SceneWidget(&CMainScene::GetTextBubbleWidget))
        {
            // The bubble has no arrows, so the centre merely fills both arrow positions.
            const cocos2d::Vec2 centre = GetDefaultScreenPosition();
            bubble->Show(Text(texts.success), centre, true, ARROW_NONE, centre, ARROW_NONE, centre,
                         SuccessBubbleLineWidth);
        }
        // Must precede CompleteRingTransition, which reads the ring back from the player.
        _player.SetCurrentRing(event->Ring);
        if (event->Ring == 3)
            _player.SetLocationsTier(CursedPassLocationsTier);
    }
    CompleteRingTransition(event->Ring);
    return true;
}

bool CGameManager::ProcessEvent(const CResolveRingDescendEvent* event)
{
    CTextPopupWidget* question = SceneWidget(&CMainScene::GetTextPopupWidget);
    const int answer = question ? question->GetResult() : -1;
    // The ring is the one below, being entered: leaving ring 3 for ring 2 uses row 2, the
    // CURSED_PASS texts.
    const SRingTexts& texts = GetRingTexts(event->Ring);
    if (answer == AnswerYes)
    {
        QueueTextBubble(Text(texts.descend));
        // Descending involves no encounter, so the ring changes at once and the transition
        // completes in the same call.
        _player.SetCurrentRing(event->Ring);
        CompleteRingTransition(event->Ring);
    }
    else if (answer == AnswerNo)
    {
        QueueTextBubble(Text(texts.descendDeclined));
        QueueGameEvent(new CNextLocationEvent());
    }
    return true;
}
