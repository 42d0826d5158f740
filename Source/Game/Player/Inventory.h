#pragma once

#include <string>
#include <vector>

#include "Game/Item.h"
#include "SaveData/SaveDataInterface.h"
#include "Scripting/LuaBinding.h"

class CAchievementsManager;
class CInventory;
class CItemsManager;

// Told when a kind of item comes into the inventory (its slot was just created, count still 0) or
// goes out of it (its last copy is gone, or the inventory was cleared). The player is the one
// listener.
class IInventoryListener
{
public:
    virtual void OnItemAdded(CInventory* inventory, CItem* item) = 0;
    virtual void OnItemRemoved(CInventory* inventory, CItem* item) = 0;

protected:
    ~IInventoryListener() = default;
};

// The script binding of the player's inventory (script class "Inventory"). One line per method,
// property or called script function; see Scripting/LuaBinding.h for the entry forms.
#define GALDMERE_INVENTORY_BINDING(METHOD, PROPERTY, HOOK) \
    METHOD(HasItem, "itemName")                            \
    METHOD(RemoveItem, "itemName")

// The script face of the inventory. It exists only because the binding names a member by its
// name alone, and the inventory also removes items by definition under the same name: here the
// by-name forms stand alone, and CInventory implements them.
class CInventoryScriptObject : public CLuaObject
{
    GALDMERE_LUA_BINDING(CInventoryScriptObject, CLuaObject, "Inventory", GALDMERE_INVENTORY_BINDING)

public:
    virtual bool HasItem(std::string itemName) = 0;
    virtual void RemoveItem(std::string itemName) = 0;

protected:
    ~CInventoryScriptObject() = default;
};

// The items the player carries, as counts of item definitions in one list per item type, in the
// order each kind first arrived. It enforces each kind's "StackMax" and at most five valuable
// copies in all (a better valuable displaces the cheapest), keeps the chunk "Inventory" current
// as counts change, and tells its listeners and the achievements of what comes and goes.
class CInventory : public CInventoryScriptObject, public CSaveDataInterface
{
public:
    // One held kind of item; deleted when its count reaches 0 by removal.
    class CItemSlot
    {
    public:
        explicit CItemSlot(CItem* item) : _item(item) {}

        CItem* GetItem() const { return _item; }
        int GetCount() const { return _count; }
        void SetCount(int count) { _count = count; }

    private:
        CItem* _item;
        int _count = 0;
    };

    using ItemList = std::vector<CItemSlot*>;

    // The results of AddItem.
    enum EAddResult
    {
        ADD_RESULT_ADDED = 1,
        ADD_RESULT_REFUSED = 2,
        // Added after one copy of the cheapest valuable was taken away.
        ADD_RESULT_DISPLACED = 3,
    };

    static constexpr int ItemTypeCount = 7;
    static constexpr int MaxValuables = 5;

    CInventory();
    ~CInventory();
    CInventory(const CInventory&) = delete;
    CInventory& operator=(const CInventory&) = delete;

    void InitItemsManager(CItemsManager* itemsManager) { _itemsManager = itemsManager; }
    void InitAchievementsManager(CAchievementsManager* achievementsManager) { _achievementsManager = achievementsManager; }

    // Takes the first empty entry, so the list does not grow with re-registrations.
    void RegisterListener(IInventoryListener* listener);
    void UnregisterListener(IInventoryListener* listener);

    // Adds one copy; an EAddResult. On ADD_RESULT_DISPLACED `displaced` names the valuable that
    // lost a copy; otherwise it is left as it was.
    int AddItem(CItem* item, std::string& displaced);
    int AddItem(CItem* item);
    // Whether AddItem would take every item of `received`, one copy each in that order, once one
    // copy of each item of `given` has gone: no stack over its limit, no valuable refused.
    bool CanTake(const std::vector<CItem*>& received, const std::vector<CItem*>& given) const;
    // Takes one copy away; nothing when the item is not held.
    void RemoveItem(CItem* item);
    void RemoveItem(std::string itemName) override;
    void ClearItems();

    bool HasItem(std::string itemName) override;
    CItemSlot* FindItemSlot(CItem* item);
    // The item's slot, created (and announced to the listeners) when missing.
    CItemSlot* GetItemSlot(CItem* item);
    const ItemList& GetItemList(EItemType type) const;
    // The copies in that type's own list ("usable" is a list of its own here).
    int CountItems(EItemType type) const;
    // The first held item of the lowest "Price" in that list, or null.
    CItem* GetCheapestItem(EItemType type) const;
    // The worth of everything held: count times "Price", summed.
    int GetCurrency() const;

    // One entry per held kind; "usable" gives the weapon, garb and accessory lists in that order.
    void GetItems(EItemType type, std::vector<CItem*>& out) const;
    // GetItems by type, keeping those whose "Subtype" equals the subtype exactly.
    void GetItems(EItemType type, EItemSubtype subtype, std::vector<CItem*>& out) const;
    // One entry per held copy, "usable" as for GetItems.
    void GetUniqueItems(EItemType type, std::vector<CItem*>& out) const;
    // One entry per held kind of the weapon, garb, accessory, valuable and misc lists.
    void GetAllItems(std::vector<CItem*>& out) const;

    // Rebuilds the lists from the chunk, counts used as saved.
    void OnLoadData() override;
    // What of a save's pack ReadItem does not take, or a kind of item the game does not have, or
    // more valuables than the pack holds.
    std::string FindLoadFault(const CSaveData& chunk, const CSaveData& tree) const override;

protected:
    bool ReadsEveryName() const override { return true; }

private:
    // An element of the pack's list of that kind as a game writes it: an item of the game of that
    // kind, and a count of at least one within its stack. Why not, or empty.
    std::string ReadItem(EItemType type, const ISaveDataElement* element, CItem*& item, int& count) const;
    using ListTypes = std::vector<EItemType>;

    static EItemType ListOf(CItem* item);
    // The lists a query type stands for ("usable" expands).
    static ListTypes QueryLists(EItemType type);

    int AddValuable(CItem* item, std::string& displaced);
    int AddNonValuable(CItem* item);
    // A stack of `count` copies of the item takes no more.
    static bool IsStackFull(int count, CItem* item);
    // With the valuables full, a new one is refused unless it may displace the cheapest held.
    static bool RefusesValuable(CItem* item, CItem* cheapest);
    // Removes the slot at `index` of its list after telling the listeners.
    void DeleteSlot(EItemType type, std::size_t index);
    // Writes a count into the chunk of the item's type; 0 removes the element. Nothing while the
    // inventory is unregistered or any part of its branch is loading.
    void SaveItem(CItem* item, int count);
    void NotifyAdded(CItem* item);
    void NotifyRemoved(CItem* item);

    ItemList _items[ItemTypeCount];
    std::vector<IInventoryListener*> _listeners;
    CAchievementsManager* _achievementsManager;
    CItemsManager* _itemsManager;
};
