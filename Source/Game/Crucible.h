#pragma once

#include <string>

#include "Utils/MiscTools.h"

class CAchievementsManager;
class CInventory;
class CItem;
class CItemsManager;
class CPlayer;

// The crucible: up to four items, some coins and optionally one unit of sulfur are burned
// together; a roll weighed against their total worth decides what, if anything, comes back.
// The crucible screen fills it, calls Burn and shows the slots and the message key afterwards.
class CCrucible
{
public:
    static constexpr unsigned int SlotCount = 4;
    static constexpr unsigned int NoSlot = static_cast<unsigned int>(-1);

    CCrucible();

    void InitPlayer(CPlayer* player) { _player = player; }
    void InitItemsManager(CItemsManager* itemsManager) { _itemsManager = itemsManager; }
    void InitAchievementsManager(CAchievementsManager* achievementsManager) { _achievementsManager = achievementsManager; }

    // The first empty slot takes the item; NoSlot, with nothing changed, when all are filled.
    unsigned int PushItem(CItem* item);
    // Only into an empty slot.
    void SetItem(CItem* item, unsigned int index);
    void ClearItemSlot(unsigned int index) { _items[index] = nullptr; }
    void ClearItems();
    void ClearAllSlots() { ClearItems(); }
    CItem* GetItem(unsigned int index) const { return _items[index]; }
    int CountItem(CItem* item) const;
    bool IsFull() const;

    // Item prices plus the coins put in.
    int GetTotalCost() const;
    // 0 when no slotted item has a price above 0.
    int GetMostExpensiveItemSacrificedCost() const;
    bool SacrificedItem(const std::string& itemName) const;
    bool SacrificedSubtype(EItemSubtype subtype) const;

    // The screen's coin input writes the coins put in through this.
    int* GetCurrencyPtr() { return &_currency; }
    void ClearCurrency() { _currency = 0; }
    // Takes the coins put in from the player, never more than the player has.
    void DestroyAllCurrency();

    void AddSulfur() { _sulfur = true; }
    void RemoveSulfur() { _sulfur = false; }
    bool HasSulfur() const { return _sulfur; }

    // The slotted items and the loaded sulfur leave the inventory; the slots are emptied, the
    // sulfur flag stays for the screen to clear.
    void DestroyAllItems();
    void Burn();

    const std::string& GetMessage() const { return _message; }

    void DebugDraw() {}
    void AdjustCurrency() {}

private:
    // The one reward of a burn: an item, some coins, or neither.
    struct SReward
    {
        CItem* item = nullptr;
        int currency = 0;
    };

    // The Crooked Cat overrides the roll; false when the burn stops here, leaving everything put in.
    bool ApplyCrookedCat();
    SReward RollReward(int roll) const;
    CItem* BlackDiamondChoice() const;
    CItem* FindItem(const char* name) const;
    void Sacrifice(const SReward& reward);

    // The coins put in, kept between 0 and the player's coins.
    void ClampCurrencyToPlayer();
    int GetPlayerCurrency() const;
    void SetPlayerCurrency(int currency);
    void RemovePlayerItem(CItem* item);
    void RemovePlayerItem(const std::string& itemName);
    CInventory* GetPlayerInventory() const;

    CPlayer* _player;
    CItemsManager* _itemsManager;
    CAchievementsManager* _achievementsManager;
    CItem* _items[SlotCount];
    std::string _message;
    int _currency;
    bool _sulfur;
};
