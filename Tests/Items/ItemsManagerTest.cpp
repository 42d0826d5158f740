/*
 * Checks how the items manager chooses and lists items: random picks by tier, type, subtype or
 * price, picks from outcome names, the next dearer valuable and plain lists. Random picks are
 * predicted, not fixed: a helper seeds rand(), notes the first number, seeds again and works out
 * which candidate that number must give. This holds only while a pick draws once from the global
 * generator and walks its candidates in manager order, so expected names are listed in that order.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "Game/ItemsManager.h"
#include "ItemsWorld.h"

namespace
{
// Only a starting point. Expected picks are computed from the actual draw, so they do not depend
// on this number or on the platform's rand().
const unsigned int seed = 1234;

class ItemsManagerTest : public ::testing::Test
{
protected:
    CItemsManager& Manager() { return _world.world->itemsManager; }

    // The pick made right after seeding, and the candidate the rule says it must be: the
    // first draw modulo the number of candidates, counted in manager order.
    void ExpectPick(const std::function<CItem*()>& pick, const std::vector<std::string>& candidates)
    {
        // Several seeds, so that a pick which ignores the draw is unlikely to pass by luck when
        // there is more than one candidate.
        for (unsigned int round = 0; round < 8; ++round)
        {
            std::srand(seed + round);
            const int draw = std::rand();
            // Seeding again rewinds the generator, so the pick receives the very number just
            // noted.
            std::srand(seed + round);
            CItem* picked = pick();
            ASSERT_NE(picked, nullptr);
            // A draw of 10 among four candidates gives index 2, the third name. The list must not
            // be empty, as that would divide by zero.
            EXPECT_EQ(picked->GetName(), candidates[static_cast<std::size_t>(draw) % candidates.size()]);
        }
    }

    // A pick that finds nothing must not draw: the next rand() is the seed's first.
    void ExpectNoPickAndNoDraw(const std::function<CItem*()>& pick)
    {
        std::srand(seed);
        const int first = std::rand();
        std::srand(seed);
        EXPECT_EQ(pick(), nullptr);
        // Had the pick drawn even once, this would be the second number of the sequence.
        EXPECT_EQ(std::rand(), first);
    }

    static std::vector<std::string> Names(const std::vector<CItem*>& items)
    {
        std::vector<std::string> names;
        for (CItem* item : items)
            names.push_back(item->GetName());
        return names;
    }

    CItemsWorld _world;
};

TEST_F(ItemsManagerTest, RandomItemIsTheDrawModuloTheCandidatesOfThatTier)
{
    // Manager order: Hexblade, Oddity, Pebble, Ring, Robe, Sword among the tier-2 items.
    ExpectPick([this] { return Manager().GetRandomItem(2, ITEM_TYPE_USABLE); }, {"Hexblade", "Ring", "Robe", "Sword"});
    ExpectPick([this] { return Manager().GetRandomItem(2, ITEM_TYPE_UNDEFINED); },
               {"Hexblade", "Oddity", "Pebble", "Ring", "Robe", "Sword"});
    // The enum type of the argument selects the overload, by type above and by subtype here.
    // "Undefined" means no restriction in both, so the candidates are the same.
    ExpectPick([this] { return Manager().GetRandomItem(2, ITEM_SUBTYPE_UNDEFINED); },
               {"Hexblade", "Oddity", "Pebble", "Ring", "Robe", "Sword"});
    ExpectPick([this] { return Manager().GetRandomItem(2, ITEM_SUBTYPE_ROBE); }, {"Robe"});
    // The tier-0 weapon is the only weapon outside tier 2, and no tier-1 request finds it.
    ExpectPick([this] { return Manager().GetRandomItem(0, ITEM_TYPE_WEAPON); }, {"Relic"});
    // Relic is of tier 0, so finding nothing here shows that the tier must match exactly, with no
    // fall back to a lower one.
    ExpectNoPickAndNoDraw([this] { return Manager().GetRandomItem(1, ITEM_TYPE_WEAPON); });
    ExpectNoPickAndNoDraw([this] { return Manager().GetRandomItem(3, ITEM_SUBTYPE_UNDEFINED); });
}

TEST_F(ItemsManagerTest, RandomValuableTakesEveryValuableAtOrAboveTheMinimum)
{
    // In manager order, which goes by name and not by price: Shard5 is the cheapest but stands
    // last.
    const std::vector<std::string> all = {"Coin10", "Gem10", "Gem15", "Gem20a", "Gem20b", "Gem30", "Gem40", "Shard5"};
    ExpectPick([this] { return Manager().GetRandomValuable(0); }, all);
    ExpectPick([this] { return Manager().GetRandomValuable(-50); }, all);
    // The minimum itself counts, so both gems at 20 are candidates. At 41 nothing is left, since
    // the dearest costs 40.
    ExpectPick([this] { return Manager().GetRandomValuable(20); }, {"Gem20a", "Gem20b", "Gem30", "Gem40"});
    ExpectPick([this] { return Manager().GetRandomValuable(40); }, {"Gem40"});
    ExpectNoPickAndNoDraw([this] { return Manager().GetRandomValuable(41); });
}

TEST_F(ItemsManagerTest, OutcomeListPickDropsTheKindPrefixWhateverItHolds)
{
    // The kind prefix is not checked, so "ZZ_Robe" finds Robe as readily as "IT_Sword" finds
    // Sword. The last three find nothing: no item is called Nothing, "IT" is shorter than a
    // prefix, and "XX_" has no name after it.
    const std::vector<std::string> outcomes = {"IT_Sword", "ZZ_Robe", "IT_Nothing", "IT", "XX_"};
    const char* const expected[] = {"Sword", "Robe", nullptr, nullptr, nullptr};
    for (unsigned int round = 0; round < 16; ++round)
    {
        std::srand(seed + round);
        // Repeats the manager's own choice of entry, which is made before the name is looked up.
        // An unusable entry therefore gives null and is not replaced by another.
        const std::size_t index = static_cast<std::size_t>(std::rand()) % outcomes.size();
        std::srand(seed + round);
        CItem* picked = Manager().GetRandomItemFromOutcomeList(outcomes);
        if (expected[index])
        {
            ASSERT_NE(picked, nullptr) << outcomes[index];
            EXPECT_EQ(picked->GetName(), expected[index]);
        }
        else
        {
            EXPECT_EQ(picked, nullptr) << outcomes[index];
        }
    }
    // An empty list must be caught before the draw, as there is no count to take the modulo by.
    ExpectNoPickAndNoDraw([this] { return Manager().GetRandomItemFromOutcomeList({}); });
}

struct SHigherCostCase
{
    int price;
    const char* expected; // null: none
};

TEST_F(ItemsManagerTest, ValuableWithHigherCostIsTheCheapestDearerOneEarliestFirst)
{
    // The price must be strictly exceeded: 39 finds Gem40 but 40 finds nothing. For 15 both gems
    // at 20 qualify, and Gem20a wins as the earlier in manager order.
    const SHigherCostCase cases[] = {
        {-1, "Shard5"}, {4, "Shard5"}, {5, "Coin10"}, {10, "Gem15"}, {15, "Gem20a"}, {20, "Gem30"},
        {39, "Gem40"}, {40, nullptr}, {1000, nullptr},
    };
    for (const SHigherCostCase& entry : cases)
    {
        CItem* item = Manager().GetValuableWithHigherCost(entry.price);
        if (entry.expected)
        {
            ASSERT_NE(item, nullptr) << entry.price;
            EXPECT_EQ(item->GetName(), entry.expected) << entry.price;
        }
        else
        {
            EXPECT_EQ(item, nullptr) << entry.price;
        }
    }
}

TEST_F(ItemsManagerTest, ListsTakeTypeAndSubtypeLiterally)
{
    // Stale entries again, to show that each call replaces the list instead of adding to it.
    std::vector<CItem*> items = {nullptr, nullptr, nullptr};
    Manager().GetItems(ITEM_TYPE_WEAPON, items);
    EXPECT_EQ(Names(items), (std::vector<std::string>{"Hexblade", "Relic", "Sword"}));
    Manager().GetItems(ITEM_TYPE_USABLE, items);
    // No item has "usable" as its own type, so the list is empty, while GetRandomItem reads the
    // same value as any equipment.
    EXPECT_TRUE(items.empty());
    // "undefined" means the items of no type, here the failed script and the one without a type.
    Manager().GetItems(ITEM_TYPE_UNDEFINED, items);
    EXPECT_EQ(Names(items), (std::vector<std::string>{"Broken", "Oddity"}));
    Manager().GetItems(ITEM_SUBTYPE_POTION, items);
    EXPECT_EQ(Names(items), (std::vector<std::string>{"Potion", "Tonic"}));
    Manager().GetAllItems(items);
    // Every registered script yields an item, even the one that failed to run, so the sizes match.
    EXPECT_EQ(items.size(), FixtureItems().size());
}
} // namespace
