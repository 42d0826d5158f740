#pragma once

#include <string>
#include <vector>

#include "Game/Item.h"
#include "Scripting/GameObjectsManager.h"

// The items, one object per script, and the random picks that loot, containers, the crafting
// devices and the story make among them. Every pick draws at most one rand() and draws none when
// nothing qualifies, so a failed pick leaves the shared sequence untouched.
class CItemsManager : public CGameObjectsManager<CItem>
{
public:
    // Uniform among the items of exactly that "Tier" that pass the filter ("undefined" any,
    // "usable" every equippable item).
    CItem* GetRandomItem(int tier, EItemType filter);
    CItem* GetRandomItem(int tier, EItemSubtype filter);
    // Uniform among the valuables whose "Price" is at least the minimum.
    CItem* GetRandomValuable(int minimumPrice);
    // One outcome text such as "IT_Dagger" picked uniformly; the item named after its kind prefix.
    CItem* GetRandomItemFromOutcomeList(const std::vector<std::string>& outcomes);
    // The cheapest valuable dearer than `price`; of equal prices the earliest in manager order.
    CItem* GetValuableWithHigherCost(int price);

    // Exactly the items of that subtype / type, in manager order: no wildcard, no "usable".
    void GetItems(EItemSubtype subtype, std::vector<CItem*>& out);
    void GetItems(EItemType type, std::vector<CItem*>& out);
    void GetAllItems(std::vector<CItem*>& out);

private:
    template <typename TPredicate>
    CItem* PickRandom(TPredicate predicate);
    template <typename TPredicate>
    void Collect(TPredicate predicate, std::vector<CItem*>& out);
};
