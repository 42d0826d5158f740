/*
 * Searches the manager's items by a test, either picking one match at random or gathering them
 * all. Two templates do the walking, and the tier, type and price queries hand them a small
 * predicate. Two lookups go their own way: one cuts an item's name out of an outcome text, the
 * other looks for the next dearer valuable. Returned pointers refer to the manager's own objects.
 */
#include "Game/ItemsManager.h"

#include <cstdlib>

namespace
{
// Outcome texts start with a kind such as "IT_", whatever it holds.
const std::size_t outcomePrefixLength = 3;
} // namespace

template <typename TPredicate>
CItem* CItemsManager::PickRandom(TPredicate predicate)
{
    int count = 0;
    for (CItem& item : _objects)
        count += predicate(item) ? 1 : 0;
    if (count == 0)
        return nullptr;
    // With 3 matches and a rand() of 7 this is 1, so the second match is returned.
    int remaining = std::rand() % count;
    for (CItem& item : _objects)
    {
        // The countdown moves only on a match, as && skips it otherwise. The predicate must answer
        // alike in both passes for the count to fit.
        if (predicate(item) && remaining-- == 0)
            return &item;
    }
    return nullptr;
}

template <typename TPredicate>
void CItemsManager::Collect(TPredicate predicate, std::vector<CItem*>& out)
{
    // Whatever the caller had in the list is dropped, even when nothing matches.
    out.clear();
    for (CItem& item : _objects)
    {
        if (predicate(item))
            out.push_back(&item);
    }
}

CItem* CItemsManager::GetRandomItem(int tier, EItemType filter)
{
    return PickRandom([tier, filter](CItem& item) { return item.GetTier() == tier && item.CheckItemType(filter); });
}

CItem* CItemsManager::GetRandomItem(int tier, EItemSubtype filter)
{
    return PickRandom([tier, filter](CItem& item) { return item.GetTier() == tier && item.CheckItemSubtype(filter); });
}

CItem* CItemsManager::GetRandomValuable(int minimumPrice)
{
    return PickRandom([minimumPrice](CItem& item) {
        return item.CheckItemType(ITEM_TYPE_VALUABLE) && item.GetPrice() >= minimumPrice;
    });
}

CItem* CItemsManager::GetRandomItemFromOutcomeList(const std::vector<std::string>& outcomes)
{
    if (outcomes.empty())
        return nullptr;
    const std::string& outcome = outcomes[static_cast<std::size_t>(std::rand()) % outcomes.size()];
    if (outcome.size() < outcomePrefixLength)
        return nullptr;
    return Get(outcome.substr(outcomePrefixLength));
}

CItem* CItemsManager::GetValuableWithHigherCost(int price)
{
    // A strict "cheaper than the best so far" keeps the earliest of equal prices.
    CItem* best = nullptr;
    int bestPrice = 0;
    for (CItem& item : _objects)
    {
        if (!item.CheckItemType(ITEM_TYPE_VALUABLE))
            continue;
        const int itemPrice = item.GetPrice();
        // For a price of 50 and valuables at 80, 60 and 60, the 80 is taken first, the first 60
        // replaces it and the second does not.
        if (itemPrice > price && (!best || itemPrice < bestPrice))
        {
            best = &item;
            bestPrice = itemPrice;
        }
    }
    return best;
}

void CItemsManager::GetItems(EItemSubtype subtype, std::vector<CItem*>& out)
{
    Collect([subtype](CItem& item) { return item.GetSubtype() == subtype; }, out);
}

void CItemsManager::GetItems(EItemType type, std::vector<CItem*>& out)
{
    Collect([type](CItem& item) { return item.GetType() == type; }, out);
}

void CItemsManager::GetAllItems(std::vector<CItem*>& out)
{
    Collect([](CItem&) { return true; }, out);
}
