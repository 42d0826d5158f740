#pragma once

#include <string>
#include <vector>

#include "Utils/MiscTools.h"

class CAchievementsManager;
class CInventory;
class CItem;
class CItemsManager;
class CPlayer;

// The amalgamation device: two or three items go in, a fixed list of recipes tried in order decides
// which of them are consumed and the one item that comes out. Three items of one subtype that make
// no recipe give a better item of that subtype; anything else is melted into a common ingredient.
class CAmalgamationDevice
{
public:
    static constexpr unsigned int SlotCount = 3;
    static constexpr unsigned int NoSlot = static_cast<unsigned int>(-1);

    CAmalgamationDevice();

    void InitPlayer(CPlayer* player) { _player = player; }
    void InitItemsManager(CItemsManager* itemsManager) { _itemsManager = itemsManager; }
    void InitAchievementsManager(CAchievementsManager* achievementsManager) { _achievementsManager = achievementsManager; }

    // The first empty slot takes the item; NoSlot, with nothing changed, when all are filled.
    unsigned int PushItem(CItem* item);
    // Only into an empty slot.
    void SetItem(CItem* item, unsigned int index);
    void ClearItemSlot(unsigned int index) { _items[index] = nullptr; }
    void ClearItems();
    CItem* GetItem(unsigned int index) const { return _items[index]; }
    int GetItemCount() const;
    bool IsFull() const { return GetItemCount() == static_cast<int>(SlotCount); }
    int CountItem(CItem* item) const;
    // Counts the items manager's item of that name; 0 when it has none.
    int CountItem(const std::string& itemName) const;
    bool ContainsItem(const std::string& itemName) const;
    // The first slot holding the items manager's item of that name, or -1.
    int GetSlotForItem(const std::string& itemName) const;
    // The last slot holding a cursed item other than the two curse-related curiosities, or -1.
    bool ContainsCursedItem(int* slot) const;
    // Empty slots are ignored.
    bool IsAllItemsOfSubtype(EItemSubtype subtype) const;
    // The tier of the first filled slot's item (not the lowest of them); 0 when all are empty.
    int GetLowestItemTier() const;

    // Only a real slot index is marked, so an item that could not be found consumes nothing.
    void UseSlot(int index);
    void UseAllSlots();
    void ClearUsedSlots() { _usedSlots.clear(); }
    void DestroyUsedItems();

    // One of the four common ingredients, drawn at fixed odds.
    CItem* NoRecipe() const;
    void Amalgamate();

    const std::string& GetMessage() const { return _message; }

    void DebugDraw() {}

private:
    // What the rule that matched decided.
    struct SOutcome
    {
        CItem* result = nullptr;
        const char* message = nullptr;
        bool craft = false;
    };

    // Tries the rules in order and marks the slots the matching one consumes.
    SOutcome ChooseRecipe();
    CItem* FindItem(const std::string& name) const;

    void RemovePlayerItem(CItem* item);
    CInventory* GetPlayerInventory() const;

    CPlayer* _player;
    CItemsManager* _itemsManager;
    CAchievementsManager* _achievementsManager;
    CItem* _items[SlotCount];
    std::vector<int> _usedSlots;
    std::string _message;
};
