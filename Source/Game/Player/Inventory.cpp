/*
 * Keeps the player's items as slots, each an item with its number of copies, in one list per item
 * type. Additions go through AddItem, which applies the stack limit or, for valuables, the limit
 * on the whole list with displacement of the cheapest. Each change of a count is written to the
 * save data at once, and listeners are told when a slot appears or goes. Loading rebuilds the
 * lists from the same data, and FindLoadFault tests a save by the same rules without touching the
 * lists.
 */
#include "Game/Player/Inventory.h"

#include <algorithm>
#include <map>

#include "Game/Achievements/AchievementsManager.h"
#include "Game/ItemsManager.h"
#include "SaveData/SaveDataFile.h"

GALDMERE_LUA_BINDING_DEFINITIONS(CInventoryScriptObject, GALDMERE_INVENTORY_BINDING)

namespace
{
// The lists GetAllItems walks: every type that an item can really have.
const EItemType heldTypes[] = {ITEM_TYPE_WEAPON, ITEM_TYPE_GARB, ITEM_TYPE_ACCESSORY, ITEM_TYPE_VALUABLE,
                               ITEM_TYPE_MISC};

// This text is the key of a type's chunk in the save data. Saving, loading and the fault check
// build it here, so they agree on it.
std::string TypeText(EItemType type)
{
    std::string text;
    TypeConverter::ToString(type, text);
    return text;
}
} // namespace

CInventory::CInventory()
    : CSaveDataInterface("Inventory")
    , _achievementsManager(nullptr)
    , _itemsManager(nullptr)
{
}

// The slots belong to the inventory and go with it; the items they point to are not deleted.
// Listeners and save data are left alone here, unlike in ClearItems.
CInventory::~CInventory()
{
    for (ItemList& list : _items)
    {
        for (CItemSlot* slot : list)
            delete slot;
    }
}

void CInventory::RegisterListener(IInventoryListener* listener)
{
    // Fills a gap left by UnregisterListener before growing the list. A listener registered twice
    // is called twice and has to be unregistered twice.
    auto empty = std::find(_listeners.begin(), _listeners.end(), nullptr);
    if (empty != _listeners.end())
        *empty = listener;
    else
        _listeners.push_back(listener);
}

void CInventory::UnregisterListener(IInventoryListener* listener)
{
    auto entry = std::find(_listeners.begin(), _listeners.end(), listener);
    if (entry != _listeners.end())
        *entry = nullptr;
}

EItemType CInventory::ListOf(CItem* item)
{
    // A script text reads as one of the seven values, so the list always exists.
    return item->GetType();
}

CInventory::ListTypes CInventory::QueryLists(EItemType type)
{
    // Usable is a query that spans three lists, so it is expanded before the range test can treat
    // it as a single list.
    if (type == ITEM_TYPE_USABLE)
        return {ITEM_TYPE_WEAPON, ITEM_TYPE_GARB, ITEM_TYPE_ACCESSORY};
    const int index = static_cast<int>(type);
    if (index < 0 || index >= ItemTypeCount)
        return {};
    return {type};
}

int CInventory::AddItem(CItem* item, std::string& displaced)
{
    if (!item)
        return ADD_RESULT_REFUSED;
    const int result = ListOf(item) == ITEM_TYPE_VALUABLE ? AddValuable(item, displaced) : AddNonValuable(item);
    // Reported only once the item is in the lists; a valuable that displaced another counts as
    // gained too.
    if (result != ADD_RESULT_REFUSED && _achievementsManager)
        _achievementsManager->OnItemGained(item->GetName());
    return result;
}

int CInventory::AddItem(CItem* item)
{
    std::string displaced;
    return AddItem(item, displaced);
}

int CInventory::AddNonValuable(CItem* item)
{
    CItemSlot* slot = GetItemSlot(item);
    // With a maximum of 3, a slot holding 2 takes one more and a slot holding 3 refuses.
    if (IsStackFull(slot->GetCount(), item))
    {
        SaveItem(item, slot->GetCount());
        return ADD_RESULT_REFUSED;
    }
    slot->SetCount(slot->GetCount() + 1);
    SaveItem(item, slot->GetCount());
    return ADD_RESULT_ADDED;
}

int CInventory::AddValuable(CItem* item, std::string& displaced)
{
    int result = ADD_RESULT_ADDED;
    if (CountItems(ITEM_TYPE_VALUABLE) >= MaxValuables)
    {
        // The list is at its limit here, so it has slots and a cheapest item is found.
        CItem* cheapest = GetCheapestItem(ITEM_TYPE_VALUABLE);
        if (RefusesValuable(item, cheapest))
            return ADD_RESULT_REFUSED;
        displaced = cheapest->GetName();
        // Room is made before the new item's slot is looked up. The cheapest may be the same item,
        // and removing its last copy deletes its slot, so a pointer fetched earlier would dangle.
        RemoveItem(cheapest);
        result = ADD_RESULT_DISPLACED;
    }
    // Valuables have no stack limit, only the limit of five in all.
    CItemSlot* slot = GetItemSlot(item);
    slot->SetCount(slot->GetCount() + 1);
    SaveItem(item, slot->GetCount());
    return result;
}

bool CInventory::IsStackFull(int count, CItem* item)
{
    // Unsigned on purpose: a "StackMax" of -1 (also what a non-integer reads as) never refuses.
    return static_cast<unsigned int>(count) >= static_cast<unsigned int>(item->GetStackMax());
}

bool CInventory::RefusesValuable(CItem* item, CItem* cheapest)
{
    // Equal prices refuse: when the cheapest costs 10, a newcomer at 10 is turned away and one at
    // 11 gets in. An item with the override gets in at any price.
    return !item->GetOverrideCheapestItem() && cheapest->GetPrice() >= item->GetPrice();
}

// Plays a whole exchange through on copied counts and answers whether each received item would be
// accepted in turn. The inventory, its listeners and the save data stay untouched.
bool CInventory::CanTake(const std::vector<CItem*>& received, const std::vector<CItem*>& given) const
{
    // The copies each item would hold, the valuables in list order as GetCheapestItem walks them.
    std::map<CItem*, int> counts;
    std::vector<CItem*> valuables;
    for (const ItemList& list : _items)
        for (const CItemSlot* slot : list)
            counts[slot->GetItem()] = slot->GetCount();
    for (const CItemSlot* slot : _items[ITEM_TYPE_VALUABLE])
        valuables.push_back(slot->GetItem());
    // What is given away leaves first, so its room is available to the received items. Null
    // entries and copies beyond those held are ignored.
    for (CItem* item : given)
        if (item != nullptr && counts[item] > 0)
            --counts[item];
    for (CItem* item : received)
    {
        if (item == nullptr)
            continue;
        if (ListOf(item) != ITEM_TYPE_VALUABLE)
        {
            // The same test as in AddNonValuable; the two must stay alike for the answer here to
            // match the real addition.
            if (IsStackFull(counts[item], item))
                return false;
            ++counts[item];
            continue;
        }
        int held = 0;
        CItem* cheapest = nullptr;
        // Worked out again for each received valuable, because the ones before it may have changed
        // both the number held and the cheapest.
        for (CItem* valuable : valuables)
        {
            if (counts[valuable] <= 0)
                continue;
            held += counts[valuable];
            if (cheapest == nullptr || valuable->GetPrice() < cheapest->GetPrice())
                cheapest = valuable;
        }
        if (held >= MaxValuables)
        {
            if (RefusesValuable(item, cheapest))
                return false;
            // The cheapest makes way as in AddValuable, so the total stays at the limit once the
            // newcomer is counted.
            --counts[cheapest];
        }
        if (std::find(valuables.begin(), valuables.end(), item) == valuables.end())
            valuables.push_back(item);
        ++counts[item];
    }
    return true;
}

// Takes out one copy, and the slot with the last one. An item that is not held, or null, changes
// nothing.
void CInventory::RemoveItem(CItem* item)
{
    if (!item)
        return;
    ItemList& list = _items[ListOf(item)];
    for (std::size_t index = 0; index < list.size(); ++index)
    {
        CItemSlot* slot = list[index];
        if (slot->GetItem() != item)
            continue;
        slot->SetCount(slot->GetCount() - 1);
        if (slot->GetCount() > 0)
            SaveItem(item, slot->GetCount());
        else
            DeleteSlot(ListOf(item), index);
        return;
    }
}

void CInventory::RemoveItem(std::string itemName)
{
    // A name without an item gives null, which the other overload ignores.
    if (_itemsManager)
        RemoveItem(_itemsManager->Get(itemName));
}

void CInventory::DeleteSlot(EItemType type, std::size_t index)
{
    CItemSlot* slot = _items[type][index];
    // Listeners are called while the slot is still in its list. Coming from RemoveItem its count
    // is already 0; coming from ClearItems it still has its old count.
    NotifyRemoved(slot->GetItem());
    // A count of 0 takes the item's element out of the save data.
    SaveItem(slot->GetItem(), 0);
    // A listener may have changed the list meanwhile; find the slot again rather than trust index.
    ItemList& list = _items[type];
    list.erase(std::remove(list.begin(), list.end(), slot), list.end());
    delete slot;
}

void CInventory::ClearItems()
{
    for (int type = 0; type < ItemTypeCount; ++type)
    {
        // One slot at a time from the front, so a listener sees the slots not yet cleared and may
        // even change the list without breaking the walk.
        while (!_items[type].empty())
            DeleteSlot(static_cast<EItemType>(type), 0);
    }
}

bool CInventory::HasItem(std::string itemName)
{
    if (!_itemsManager)
        return false;
    CItem* item = _itemsManager->Get(itemName);
    CItemSlot* slot = item ? FindItemSlot(item) : nullptr;
    return slot && slot->GetCount() > 0;
}

CInventory::CItemSlot* CInventory::FindItemSlot(CItem* item)
{
    if (!item)
        return nullptr;
    for (CItemSlot* slot : _items[ListOf(item)])
    {
        // Items are compared by address, so a lookup needs the very object the slot was made with.
        if (slot->GetItem() == item)
            return slot;
    }
    return nullptr;
}

CInventory::CItemSlot* CInventory::GetItemSlot(CItem* item)
{
    if (CItemSlot* slot = FindItemSlot(item))
        return slot;
    CItemSlot* slot = new CItemSlot(item);
    _items[ListOf(item)].push_back(slot);
    // Sent for a new slot only; a further copy of a held item notifies nobody. The caller sets the
    // count afterwards, so listeners do not see the new count yet.
    NotifyAdded(item);
    return slot;
}

// Gives exactly one list and does not expand the usable type as QueryLists does. The shared empty
// list keeps the returned reference valid for a type out of range.
const CInventory::ItemList& CInventory::GetItemList(EItemType type) const
{
    static const ItemList none;
    const int index = static_cast<int>(type);
    return index >= 0 && index < ItemTypeCount ? _items[index] : none;
}

// Counts copies, not slots: two of one valuable and one of another make 3.
int CInventory::CountItems(EItemType type) const
{
    int count = 0;
    for (const CItemSlot* slot : GetItemList(type))
        count += slot->GetCount();
    return count;
}

CItem* CInventory::GetCheapestItem(EItemType type) const
{
    CItem* cheapest = nullptr;
    int cheapestPrice = 0;
    for (const CItemSlot* slot : GetItemList(type))
    {
        const int price = slot->GetItem()->GetPrice();
        // The strict comparison leaves the earliest slot in place when prices are equal; CanTake
        // breaks ties the same way.
        if (!cheapest || price < cheapestPrice)
        {
            cheapest = slot->GetItem();
            cheapestPrice = price;
        }
    }
    return cheapest;
}

// The worth of everything held, not a separate purse: three items at 10 and one at 50 give 80.
int CInventory::GetCurrency() const
{
    int currency = 0;
    for (const ItemList& list : _items)
    {
        for (const CItemSlot* slot : list)
            currency += slot->GetCount() * slot->GetItem()->GetPrice();
    }
    return currency;
}

// Lists an item once per slot, however many copies it has; GetUniqueItems repeats it for each
// copy.
void CInventory::GetItems(EItemType type, std::vector<CItem*>& out) const
{
    out.clear();
    for (EItemType listType : QueryLists(type))
    {
        for (const CItemSlot* slot : _items[listType])
            out.push_back(slot->GetItem());
    }
}

void CInventory::GetItems(EItemType type, EItemSubtype subtype, std::vector<CItem*>& out) const
{
    GetItems(type, out);
    out.erase(std::remove_if(out.begin(), out.end(), [subtype](CItem* item) { return item->GetSubtype() != subtype; }),
              out.end());
}

void CInventory::GetUniqueItems(EItemType type, std::vector<CItem*>& out) const
{
    out.clear();
    for (EItemType listType : QueryLists(type))
    {
        // Three copies put the item in three times. The floor of 0 keeps a negative count from
        // turning into a huge unsigned one.
        for (const CItemSlot* slot : _items[listType])
            out.insert(out.end(), static_cast<std::size_t>(std::max(slot->GetCount(), 0)), slot->GetItem());
    }
}

void CInventory::GetAllItems(std::vector<CItem*>& out) const
{
    out.clear();
    for (EItemType listType : heldTypes)
    {
        for (const CItemSlot* slot : _items[listType])
            out.push_back(slot->GetItem());
    }
}

void CInventory::SaveItem(CItem* item, int count)
{
    // Also while loading: the tree being read is the save, and clearing the old lists before
    // reading it must not delete the very elements about to be read.
    if (!IsRegistered() || IsLoadingData())
        return;
    CSaveData* chunk = GetDataChunk(TypeText(ListOf(item)));
    // The count is the new total and replaces the stored one; it is not a difference.
    if (count != 0)
        chunk->SetValue(item->GetName(), count);
    else
        chunk->RemoveValue(item->GetName());
}

// Checks one saved element and returns an empty text when it is good, otherwise the fault in
// words. OnLoadData and FindLoadFault both use it, so they judge an element alike. Item and count
// are fit for use only when the text is empty.
std::string CInventory::ReadItem(EItemType type, const ISaveDataElement* element, CItem*& item, int& count) const
{
    item = _itemsManager ? _itemsManager->Get(element->GetName()) : nullptr;
    if (!item)
        return "the pack holds " + CSaveDataFile::Quote(element->GetName()) + ", which is no item of the game";
    if (ListOf(item) != type)
        return "the pack holds " + CSaveDataFile::Quote(element->GetName()) + " among the " + TypeText(type) +
               " items, where it does not belong";
    // The cast below is valid only for an integer element, so the type is tested first.
    if (element->GetType() != SAVE_DATA_TYPE_INT)
        return "the pack's count of " + CSaveDataFile::Quote(element->GetName()) + " is not a number";
    count = static_cast<const CSaveDataElement<int>*>(element)->GetValue();
    // The last copy taken out takes the element along; valuables have no stack limit.
    if (count < 1 || (type != ITEM_TYPE_VALUABLE && IsStackFull(count - 1, item)))
        return "the pack holds " + std::to_string(count) + " of " + CSaveDataFile::Quote(element->GetName()) +
               ", more or fewer than a game can hold";
    return std::string();
}

void CInventory::OnLoadData()
{
    // Cleared before the test below, so the old items go even when there is nothing to read from.
    ClearItems();
    if (!IsRegistered() || !_itemsManager)
        return;
    CSaveData* chunk = GetDataChunk();
    for (int type = 0; type < ItemTypeCount; ++type)
    {
        // Looked up, not created: reading a save must not add to it.
        const ISaveDataElement* typeElement = chunk->FindElement(TypeText(static_cast<EItemType>(type)));
        if (!typeElement || typeElement->GetType() != SAVE_DATA_TYPE_CHUNK)
            continue;
        const CSaveData* typeChunk = static_cast<const CSaveDataElement<CSaveData*>*>(typeElement)->GetValue();
        for (const ISaveDataElement* element = typeChunk ? typeChunk->GetNextElement(nullptr) : nullptr; element;
             element = typeChunk->GetNextElement(element))
        {
            CItem* item = nullptr;
            int count = 0;
            // Faulty elements are skipped and the rest still load. The count is set directly
            // rather than through AddItem, so loading reports no gained items to the achievements.
            if (ReadItem(static_cast<EItemType>(type), element, item, count).empty())
                GetItemSlot(item)->SetCount(count);
        }
    }
}

std::string CInventory::FindLoadFault(const CSaveData& chunk, const CSaveData&) const
{
    int valuables = 0;
    for (const ISaveDataElement* typeElement = chunk.GetNextElement(nullptr); typeElement;
         typeElement = typeElement->GetNext())
    {
        int type = 0;
        // Finds the type whose text is the chunk's name; running to the end means that no type has
        // it.
        while (type < ItemTypeCount && TypeText(static_cast<EItemType>(type)) != typeElement->GetName())
            ++type;
        if (type == ItemTypeCount || typeElement->GetType() != SAVE_DATA_TYPE_CHUNK)
            return "the pack holds " + CSaveDataFile::Quote(typeElement->GetName()) + ", which is no kind of item";
        const CSaveData* typeChunk = static_cast<const CSaveDataElement<CSaveData*>*>(typeElement)->GetValue();
        for (const ISaveDataElement* element = typeChunk ? typeChunk->GetNextElement(nullptr) : nullptr; element;
             element = element->GetNext())
        {
            CItem* item = nullptr;
            int count = 0;
            const std::string fault = ReadItem(static_cast<EItemType>(type), element, item, count);
            if (!fault.empty())
                return fault;
            // Added up across elements, because each can pass alone while the sum does not: with a
            // limit of five, two valuables with 3 copies each make 6.
            valuables += type == ITEM_TYPE_VALUABLE ? count : 0;
        }
    }
    if (valuables > MaxValuables)
        return "the pack holds " + std::to_string(valuables) + " valuables, more than the " +
               std::to_string(MaxValuables) + " a game can hold";
    return std::string();
}

void CInventory::NotifyAdded(CItem* item)
{
    for (IInventoryListener* listener : _listeners)
    {
        // Entries emptied by UnregisterListener stay in the list as null and are passed over.
        if (listener)
            listener->OnItemAdded(this, item);
    }
}

void CInventory::NotifyRemoved(CItem* item)
{
    for (IInventoryListener* listener : _listeners)
    {
        if (listener)
            listener->OnItemRemoved(this, item);
    }
}
