/*
 * Gives scripts the game-level actions and item lookups. Most actions do not take effect here:
 * they queue an event on the game event system and fill in its fields through the returned
 * pointer. Item queries go through the game manager and fall back to empty text, false or zero
 * when there is no manager or no such item. Opening a vessel draws a row from a fixed table and
 * queues its three items as one find. Random picks share the rand() sequence, so adding or
 * reordering draws changes later results.
 */
#include "Game/Game.h"

#include <cstdlib>

#include "Events/GameEvents.h"
#include "Game/GameManager.h"
#include "Localization/LocalizationSystem.h"
#include "SaveData/SaveDataManager.h"
#include "Utils/Utils.h"

GALDMERE_LUA_BINDING_DEFINITIONS(CGame, GALDMERE_GAME_BINDING)

namespace {

// Hands back the pointer it was given, so a caller can queue an event and set its fields in the
// same function.
template <class TEvent>
TEvent* QueueGameEvent(TEvent* event)
{
    CEventSystem<CGameEventSystem>::GetInstance()->Enqueue(event);
    return event;
}

// The questions asked before a ring transition; rings without an entry go straight on.
struct SRingQuestion
{
    bool ascend;
    int ring;
    const char* key;
};

// `ring` is the destination, not the ring being left: the HAUNTED_FORD questions belong to going
// up to 2 and going down to 1.
const SRingQuestion RingQuestions[] = {
    {true, 2, "HAUNTED_FORD_ASCEND_QUESTION"},
    {true, 3, "CURSED_PASS_ASCEND_QUESTION"},
    {false, 1, "HAUNTED_FORD_DESCEND_QUESTION"},
    {false, 2, "CURSED_PASS_DESCEND_QUESTION"},
};

// One entry of a vessel's contents: a named item, or a random item of a tier and type.
struct SVesselItem
{
    EItemType type;
    int tier;
    const char* name;
};

constexpr SVesselItem Usable(int tier) { return {ITEM_TYPE_USABLE, tier, nullptr}; }
constexpr SVesselItem Valuable(int tier) { return {ITEM_TYPE_VALUABLE, tier, nullptr}; }
// A non-null name selects the lookup by name; the type and tier are then ignored.
constexpr SVesselItem Named(const char* name) { return {ITEM_TYPE_UNDEFINED, 0, name}; }

// The contents for draws up to `lastDraw` (rand() % 99).
struct SVesselRow
{
    int lastDraw;
    SVesselItem items[3];
};

// Draws run from 0 to 98, so these rows cover 10, 15, 12, 12 and 50 of the 99 values. A draw of 30
// is past 24 but within 36, so it takes the third row.
const SVesselRow ArcaneVessel[] = {
    {9, {Usable(4), Valuable(3), Valuable(3)}},
    {24, {Usable(3), Valuable(4), Valuable(4)}},
    {36, {Named("GreaterArcaneKey"), Named("GoldenChalice"), Named("SmallDiamond")}},
    {48, {Named("GreaterArcaneVessel"), Named("SilverChalice"), Named("BlackDiamond")}},
    {98, {Valuable(3), Valuable(3), Valuable(3)}},
};

// The shares here are 70 and 29 of the 99 values.
const SVesselRow GreaterArcaneVessel[] = {
    {69, {Usable(4), Usable(4), Valuable(4)}},
    {98, {Valuable(4), Valuable(4), Usable(4)}},
};

template <std::size_t N>
const SVesselRow& PickVesselRow(const SVesselRow (&rows)[N])
{
    const int draw = std::rand() % 99;
    for (const SVesselRow& row : rows)
    {
        // The first row that reaches the draw wins, so `lastDraw` must rise from row to row.
        if (draw <= row.lastDraw)
            return row;
    }
    // Not reached while a table's last row ends at 98; it still gives a valid row if a table ends
    // lower.
    return rows[N - 1];
}

} // namespace

CItem* CGame::FindItem(const std::string& itemName)
{
    return _gameManager ? _gameManager->GetItemsManager()->Get(itemName) : nullptr;
}

std::string CGame::RandomItemName(int tier, EItemType type)
{
    CItem* item = _gameManager ? _gameManager->GetItemsManager()->GetRandomItem(tier, type) : nullptr;
    // A missing manager and a pick that finds nothing look the same to the caller: empty text.
    return item ? item->GetName() : std::string();
}

std::string CGame::GetRandomItem(int tier)
{
    return RandomItemName(tier, ITEM_TYPE_UNDEFINED);
}

std::string CGame::GetRandomValuableItem(int tier)
{
    return RandomItemName(tier, ITEM_TYPE_VALUABLE);
}

std::string CGame::GetRandomUsableItem(int tier)
{
    return RandomItemName(tier, ITEM_TYPE_USABLE);
}

void CGame::ResolveCurrentLocationOutcome()
{
    QueueGameEvent(new CResolveCurrentLocationOutcomeEvent());
}

template <class TResolveEvent>
void CGame::QueueRingTransition(int ring, bool ascend)
{
    for (const SRingQuestion& question : RingQuestions)
    {
        if (question.ascend != ascend || question.ring != ring)
            continue;
        // Queued ahead of the resolve event below, so the question comes before the transition in
        // the queue.
        CShowTextPromptEvent* prompt = QueueGameEvent(new CShowTextPromptEvent());
        prompt->Text = question.key;
        prompt->CloseOnTouch = false;
    }
    QueueGameEvent(new TResolveEvent())->Ring = ring;
}

void CGame::AscendToRing(int ring)
{
    QueueRingTransition<CResolveRingAscendEvent>(ring, true);
}

void CGame::DescendToRing(int ring)
{
    QueueRingTransition<CResolveRingDescendEvent>(ring, false);
}

void CGame::DestroyItem(const std::string& itemName)
{
    QueueGameEvent(new CItemLostEvent())->ItemName = itemName;
}

void CGame::ShowMerchant(const std::string& merchantName)
{
    if (_gameManager)
        _gameManager->ShowMerchant(merchantName);
}

void CGame::ShowCrucible()
{
    QueueGameEvent(new CShowCrucibleEvent());
}

void CGame::ShowAmalgamationDevice()
{
    QueueGameEvent(new CShowAmalgamationEvent());
}

void CGame::ShowEtchedOakMessage()
{
    // The remainder starts at 0, so adding 1 gives keys numbered from 1 up to and including the
    // message count.
    const int number = std::rand() % EtchedOakMessageCount + 1;
    const std::string key = "ETCHED_OAK_TEXT_" + std::to_string(number);
    CShowTextBubbleEvent* bubble = QueueGameEvent(new CShowTextBubbleEvent());
    bubble->Position = GetDefaultScreenPosition();
    // The messages are written with a line break as their first placeholder.
    bubble->Text = CLocalizationSystem::GetInstance()->Get(key.c_str(), "\n");
    bubble->Modal = true;
}

void CGame::ShowKnowledgeMessage()
{
    ShowEtchedOakMessage();
}

std::string CGame::GetItemTypeString(const std::string& itemName)
{
    std::string text;
    if (CItem* item = FindItem(itemName))
        TypeConverter::ToString(item->GetType(), text);
    return text;
}

bool CGame::IsItemCursed(const std::string& itemName)
{
    CItem* item = FindItem(itemName);
    return item ? item->GetCursed() : false;
}

int CGame::GetItemPrice(const std::string& itemName)
{
    CItem* item = FindItem(itemName);
    return item ? item->GetPrice() : 0;
}

namespace {

// Draws the three items of a row in table order (each random pick makes its own rand() call)
// and queues them as one find; a pick that finds nothing stays a null entry.
void QueueVesselContents(const SVesselRow& row, CItemsManager* items)
{
    CMultipleItemsFoundEvent* found = new CMultipleItemsFoundEvent();
    for (const SVesselItem& entry : row.items)
    {
        // Every slot is pushed, even without a manager, so the event carries three entries and its
        // handlers must expect nulls.
        CItem* item = nullptr;
        if (items)
            item = entry.name ? items->Get(entry.name) : items->GetRandomItem(entry.tier, entry.type);
        found->Items.push_back(item);
    }
    QueueGameEvent(found);
}

} // namespace

void CGame::OpenArcaneVessel()
{
    // The row takes the first rand() call and the random items take the later ones; swapping them
    // would change what a given sequence yields.
    const SVesselRow& row = PickVesselRow(ArcaneVessel);
    QueueVesselContents(row, _gameManager ? _gameManager->GetItemsManager() : nullptr);
}

void CGame::OpenGreaterArcaneVessel()
{
    const SVesselRow& row = PickVesselRow(GreaterArcaneVessel);
    QueueVesselContents(row, _gameManager ? _gameManager->GetItemsManager() : nullptr);
}

void CGame::SaveProgress()
{
    CSaveDataManager::GetInstance()->Save("Progress");
}
