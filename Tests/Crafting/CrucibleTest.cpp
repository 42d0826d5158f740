/*
 * Checks what a burn in the crucible gives, takes and reports for a chosen roll and sacrifice. A
 * table case runs Reset, Load and BurnWithRoll in that order, because nothing may draw from rand()
 * between the seeding and the burn. The slots, the inventory, the player's coins and the recorded
 * calls are then compared with the case. The remaining tests cover the range of the coin reward,
 * worthless sacrifices, coins the player lacks, a refused reward and the filling of slots.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "CraftingWorld.h"
#include "Game/Crucible.h"

namespace
{
using Crafting::CCraftingWorld;
using Strings = std::vector<std::string>;

// Prices are chosen so that the reward rows can be reached at their bounds: "Warhammer" is the one
// tier-4 usable item, and the valuables priced 50, 500 (twice) and 800 steer the black-diamond
// choice.
const LuaData::ScriptRegistry& CrucibleItems()
{
    // Pebble at 0 and Debt at -5 make sacrifices whose total is not above zero, and Debt also
    // shows that a negative price counts in the sum.
    static const LuaData::ScriptRegistry items = {
        {"Amber", "Amber = Item:New({ Type = 'valuable', Price = 500 })"},
        {"ArcaneVessel", "ArcaneVessel = Item:New({ Type = 'misc' })"},
        {"BlackDiamond", "BlackDiamond = Item:New({ Type = 'valuable', Price = 500 })"},
        {"CurseEater", "CurseEater = Item:New({ Type = 'misc', Price = 10, Cursed = true })"},
        {"Debt", "Debt = Item:New({ Type = 'misc', Price = -5 })"},
        {"Garnet", "Garnet = Item:New({ Type = 'valuable', Price = 50 })"},
        {"HealingPotion", "HealingPotion = Item:New({ Type = 'misc', Subtype = 'potion', Price = 5 })"},
        {"Idol", "Idol = Item:New({ Type = 'misc', Price = 777 })"},
        {"Pebble", "Pebble = Item:New({ Type = 'misc', Price = 0 })"},
        {"PotionOfFirebreath", "PotionOfFirebreath = Item:New({ Type = 'misc', Subtype = 'potion', Price = 10 })"},
        {"PotionOfNoEffect", "PotionOfNoEffect = Item:New({ Type = 'misc', Subtype = 'potion' })"},
        {"Ruby", "Ruby = Item:New({ Type = 'valuable', Price = 800 })"},
        {"Sulfur", "Sulfur = Item:New({ Type = 'misc', Price = 2 })"},
        {"TheCrookedCat", "TheCrookedCat = Item:New({ Type = 'misc', Price = 10, Cursed = true })"},
        {"Tinder", "Tinder = Item:New({ Type = 'misc', Price = 1 })"},
        {"Tonic", "Tonic = Item:New({ Type = 'misc', Subtype = 'potion', Price = 1 })"},
        {"Warhammer", "Warhammer = Item:New({ Type = 'weapon', Tier = 4 })"},
    };
    return items;
}

// More than the 8251 coins of the dearest row case, so that the player can pay the full amount in
// all of those cases.
const int startingCoins = 10000;
// The coin reward of row 4, drawn after the roll.
const int coinReward = -1;

// One burn: what is loaded, the roll that is forced and the state expected afterwards. When burned
// is false the test checks that everything stayed as loaded, and the reward is not looked at.
struct SBurnCase
{
    const char* name;
    // In slot order from slot 0, which is also the order of the names in the sacrifice report.
    Strings items;
    int coinsIn;
    bool sulfur;
    // 1 to 99.
    int roll;
    const char* message;
    // "" for none.
    const char* reward;
    // An exact amount, or coinReward when the amount has to be worked out from the second draw.
    int coinsWon;
    // Everything put in was destroyed and the sacrifice reported.
    bool burned;
};

class CrucibleTest : public ::testing::Test
{
protected:
    CrucibleTest()
        : _world(CrucibleItems())
    {
        Reset();
    }

    void Reset()
    {
        // A new crucible replaces the slots, coins and sulfur of the last case, so the three Init
        // calls have to follow.
        _crucible = CCrucible();
        _crucible.InitPlayer(&_world.world->player);
        _crucible.InitItemsManager(&_world.world->itemsManager);
        _crucible.InitAchievementsManager(&_world.world->achievementsManager);
        _world.world->inventory.ClearItems();
        _world.SetCoins(startingCoins);
        _world.TakeCalls();
        // Has to come after ClearItems: the cleared copies are counted and thrown away here, and
        // would otherwise show up as destroyed in the next case.
        _world.TakeRemoved();
    }

    // Puts the items into the slots and the player's inventory, the coins and sulfur in.
    void Load(const Strings& items, int coins, bool sulfur)
    {
        for (const std::string& name : items)
        {
            // The inventory gets a copy that the burn can take away, while the slot is filled
            // separately with the item itself.
            _world.Give(name);
            _crucible.PushItem(_world.Item(name));
        }
        *_crucible.GetCurrencyPtr() = coins;
        if (sulfur)
        {
            _world.Give("Sulfur");
            _crucible.AddSulfur();
        }
    }

    // Burns with rand() seeded so that the roll is `roll`; returns the seed.
    unsigned int BurnWithRoll(int roll)
    {
        // The roll is rand() % 99 + 1, so a roll of 32 needs a remainder of 31. A roll outside 1
        // to 99 would keep the search running.
        const unsigned int seed = Crafting::SeedFirstDraw(99, roll - 1);
        _crucible.Burn();
        return seed;
    }

    // Adds empty names up to the slot count, because Slots gives an empty name for an empty slot.
    static Strings Padded(Strings names)
    {
        names.resize(CCrucible::SlotCount);
        return names;
    }
    // Empty names keep their commas, as in the script's table.concat: Tinder in the first of four
    // slots gives "Tinder,,,".
    static std::string Joined(const Strings& names)
    {
        std::string text;
        for (std::size_t index = 0; index < names.size(); ++index)
            text += (index ? "," : "") + names[index];
        return text;
    }

    CCraftingWorld _world;
    CCrucible _crucible;
};

TEST_F(CrucibleTest, RewardRowsAtTheirBoundsAndTheCrookedCat)
{
    const char* post = "CRUCIBLE_INFO_POST_BURN";
    // The expected rewards fit simple weights that must beat the roll. Row 2 takes the total times
    // 0.012: at 50, a total of 4167 gives 50.004 and passes, 4166 gives 49.992 and fails. Row 3
    // takes the total divided by 25: at 40, 1001 gives 40.04 and 1000 only ties. Row 4 divides by
    // 20 and wants fewer than 25 coins: Idol at 777 with 24 coins makes 801 and gives 40.05, while
    // Ruby at 800 ties.
    const SBurnCase cases[] = {
        {"row 1 holds at 32 without sulfur", {"Ruby"}, 0, false, 32, post, "", 0, true},
        {"sulfur carries 32 past row 1", {"Tinder"}, 0, true, 32, post, "Garnet", 0, true},
        {"33 passes row 1", {"Tinder"}, 0, false, 33, post, "Garnet", 0, true},
        {"a dear item then reaches the coins", {"Ruby"}, 0, false, 33, post, "", coinReward, true},
        {"row 2 just above its bound", {}, 4167, false, 50, post, "Warhammer", 0, true},
        {"row 2 just below its bound falls to row 3", {}, 4166, false, 50, post, "ArcaneVessel", 0, true},
        {"8251 beats the highest roll", {}, 8251, false, 99, post, "Warhammer", 0, true},
        {"8250 ties the highest roll", {}, 8250, false, 99, post, "ArcaneVessel", 0, true},
        {"row 3 just above its bound", {}, 1001, false, 40, post, "ArcaneVessel", 0, true},
        {"coins alone: the cheapest valuable above 0", {}, 1000, false, 40, post, "Garnet", 0, true},
        {"row 4 with 24 coins", {"Idol"}, 24, false, 40, post, "", coinReward, true},
        {"row 4 skipped at 25 coins", {"Idol"}, 25, false, 40, post, "BlackDiamond", 0, true},
        {"row 4 at its bound", {"Ruby"}, 0, false, 40, post, "BlackDiamond", 0, true},
        {"row 6 with sulfur at 24", {"Tinder"}, 0, true, 24, post, "HealingPotion", 0, true},
        {"row 5 at 25", {"Tinder"}, 0, true, 25, post, "Garnet", 0, true},
        {"a potion reaches row 5 at 24", {"Tonic"}, 0, true, 24, post, "Garnet", 0, true},
        {"a slotted black diamond", {"BlackDiamond"}, 0, false, 60, post, "PotionOfNoEffect", 0, true},
        {"the black diamond's own price: the next valuable", {"Amber"}, 0, false, 60, post, "Ruby", 0, true},
        {"the cat's full trio burns for nothing", {"TheCrookedCat", "CurseEater", "PotionOfFirebreath", "Ruby"},
         10, true, 5, "CRUCIBLE_INFO_CROOKED_CAT_1", "", 0, true},
        {"the cat with the curse eater", {"TheCrookedCat", "CurseEater"}, 10, false, 99,
         "CRUCIBLE_INFO_CROOKED_CAT_2", "", 0, false},
        {"the cat with firebreath", {"PotionOfFirebreath", "TheCrookedCat"}, 10, true, 50,
         "CRUCIBLE_INFO_CROOKED_CAT_3", "", 0, false},
        {"the cat alone overrides the roll", {"TheCrookedCat", "Ruby"}, 0, false, 99,
         "CRUCIBLE_INFO_CROOKED_CAT_4", "", 0, false},
    };
    for (const SBurnCase& burn : cases)
    {
        SCOPED_TRACE(burn.name);
        Reset();
        Load(burn.items, burn.coinsIn, burn.sulfur);
        const unsigned int seed = BurnWithRoll(burn.roll);
        // The roll used the first draw of this seed and the coin reward the second, so the same
        // seed gives the amount again. SecondDraw reseeds the generator and therefore runs after
        // the burn.
        const int won = burn.coinsWon == coinReward ? 30 + Crafting::SecondDraw(seed) % 20 : burn.coinsWon;

        EXPECT_EQ(_crucible.GetMessage(), burn.message);
        // Expected in burned cases too: the sulfur setting outlasts the burn although the copy
        // leaves the inventory.
        EXPECT_EQ(_crucible.HasSulfur(), burn.sulfur);
        if (!burn.burned)
        {
            // A crooked cat that stops the burn leaves slots, coins and inventory as loaded and
            // reports nothing.
            EXPECT_EQ(_world.Slots(_crucible), Padded(burn.items));
            EXPECT_EQ(*_crucible.GetCurrencyPtr(), burn.coinsIn);
            EXPECT_EQ(_world.Coins(), startingCoins);
            EXPECT_EQ(_world.TakeRemoved(), Strings());
            EXPECT_EQ(_world.TakeCalls(), Strings());
            continue;
        }
        const std::string reward = burn.reward;
        EXPECT_EQ(_world.Slots(_crucible), Padded(reward.empty() ? Strings() : Strings{reward}));
        if (!reward.empty())
        {
            EXPECT_EQ(_world.HeldCount(reward), 1);
        }
        EXPECT_GE(won, 0);
        EXPECT_EQ(*_crucible.GetCurrencyPtr(), won);
        // The burn takes the coins put in from the player and pays the won coins both to the
        // player and into the crucible's amount. With 24 put in and 35 won, 10000 becomes 10011.
        EXPECT_EQ(_world.Coins(), startingCoins - burn.coinsIn + won);
        Strings destroyed = burn.items;
        if (burn.sulfur)
            destroyed.push_back("Sulfur");
        // No case wins an item that it also burns, so the reward need not be named to TakeRemoved.
        EXPECT_EQ(_world.TakeRemoved(), Crafting::Sorted(destroyed));
        EXPECT_EQ(_world.TakeCalls(), Strings{"sacrifice " + Joined(Padded(burn.items))});
    }
}

TEST_F(CrucibleTest, TheCoinRewardSpansThirtyToFortyNine)
{
    // These are the two ends of rand() % 20, which give rewards of 30 and 49.
    for (const int draw : {0, 19})
    {
        SCOPED_TRACE(draw);
        Reset();
        // 777 and 24 make 801, enough for the coin reward at a roll of 40.
        Load({"Idol"}, 24, false);
        // The roll 40 is drawn first, the reward second.
        unsigned int seed = 1;
        for (;; ++seed)
        {
            std::srand(seed);
            const int roll = std::rand() % 99 + 1;
            if (roll == 40 && std::rand() % 20 == draw)
                break;
        }
        // The search has used both draws, so the burn needs the sequence from its start.
        std::srand(seed);
        _crucible.Burn();
        EXPECT_EQ(*_crucible.GetCurrencyPtr(), 30 + draw);
    }
}

TEST_F(CrucibleTest, NothingWorthBurningChangesNothingAndDrawsNothing)
{
    // The totals are 0, 0 and -5.
    for (const Strings& items : {Strings(), Strings{"Pebble"}, Strings{"Pebble", "Debt"}})
    {
        SCOPED_TRACE(items.size());
        Reset();
        Load(items, 0, false);
        std::srand(7);
        _crucible.Burn();
        // Had the burn drawn a number, this would be a later value of the sequence and not the
        // first one after srand(7).
        const int next = std::rand();
        std::srand(7);
        EXPECT_EQ(next, std::rand());
        EXPECT_EQ(_crucible.GetMessage(), "CRUCIBLE_INFO_PRE_BURN");
        EXPECT_EQ(_world.Slots(_crucible), Padded(items));
        EXPECT_EQ(_world.TakeRemoved(), Strings());
        EXPECT_EQ(_world.TakeCalls(), Strings());
    }
}

TEST_F(CrucibleTest, BurnsNoMoreCoinsThanThePlayerHas)
{
    struct SCoinsCase
    {
        const char* name;
        Strings items;
        int coinsIn;
        int playerCoins;
        int roll;
        const char* reward;
        int playerCoinsAfter;
    };
    const SCoinsCase cases[] = {
        // Weighed as 5000 the roll would give the arcane vessel; only 100 can be paid.
        {"more than the player has", {}, 5000, 100, 50, "Garnet", 0},
        {"a negative amount pays nothing out", {"Ruby"}, -50, 100, 32, "", 100},
    };
    for (const SCoinsCase& burn : cases)
    {
        SCOPED_TRACE(burn.name);
        Reset();
        _world.SetCoins(burn.playerCoins);
        Load(burn.items, burn.coinsIn, false);
        // The Garnet at a roll of 50 shows that the 100 coins held are weighed, not the 5000 put
        // in. In the second case 32 wins nothing, so a change in the player's 100 coins could come
        // only from the negative amount.
        BurnWithRoll(burn.roll);
        const std::string reward = burn.reward;
        EXPECT_EQ(_world.Slots(_crucible), Padded(reward.empty() ? Strings() : Strings{reward}));
        EXPECT_EQ(_world.Coins(), burn.playerCoinsAfter);
        EXPECT_EQ(*_crucible.GetCurrencyPtr(), 0);
    }
}

TEST_F(CrucibleTest, ARewardTheInventoryRefusesIsNotShown)
{
    // Two copies are the potion's stack limit.
    _world.world->inventory.AddItem(_world.Item("HealingPotion"));
    _world.world->inventory.AddItem(_world.Item("HealingPotion"));
    Load({"Tinder"}, 0, true);
    // Tinder with sulfur wins the HealingPotion at 24, as in the table above, but here the full
    // stack turns it away. The sacrifice is still used up and reported.
    BurnWithRoll(24);
    EXPECT_EQ(_crucible.GetMessage(), "CRUCIBLE_INFO_POST_BURN");
    EXPECT_EQ(_world.Slots(_crucible), Padded({}));
    EXPECT_EQ(_world.HeldCount("HealingPotion"), 2);
    EXPECT_EQ(_world.TakeCalls(), Strings{"sacrifice Tinder,,,"});
}

TEST_F(CrucibleTest, SlotsFillInOrderAndKeepWhatTheyHold)
{
    CItem* ruby = _world.Item("Ruby");
    CItem* debt = _world.Item("Debt");
    EXPECT_EQ(_crucible.GetMostExpensiveItemSacrificedCost(), 0);
    // Slot 2 is filled first, so that the pushes have to step over it and land in 0, 1 and 3.
    _crucible.SetItem(debt, 2);
    EXPECT_EQ(_crucible.PushItem(ruby), 0u);
    EXPECT_EQ(_crucible.PushItem(ruby), 1u);
    EXPECT_EQ(_crucible.PushItem(ruby), 3u);
    EXPECT_TRUE(_crucible.IsFull());
    EXPECT_EQ(_crucible.PushItem(debt), CCrucible::NoSlot);
    // Setting an item on a filled slot changes nothing: slot 0 still holds the Ruby afterwards.
    _crucible.SetItem(debt, 0);
    EXPECT_EQ(_world.Slots(_crucible), (Strings{"Ruby", "Ruby", "Debt", "Ruby"}));
    EXPECT_EQ(_crucible.CountItem(ruby), 3);
    *_crucible.GetCurrencyPtr() = 7;
    // Three Rubies, one Debt and the coins: 2400 - 5 + 7 = 2402.
    EXPECT_EQ(_crucible.GetTotalCost(), 3 * 800 - 5 + 7);
    EXPECT_EQ(_crucible.GetMostExpensiveItemSacrificedCost(), 800);

    _crucible.ClearItemSlot(1);
    EXPECT_FALSE(_crucible.IsFull());
    // The push takes the gap at slot 1, although later slots are filled.
    EXPECT_EQ(_crucible.PushItem(debt), 1u);
    _crucible.ClearAllSlots();
    _crucible.PushItem(debt);
    // The dearest cost stays at 0 when the one item inside is priced at -5.
    EXPECT_EQ(_crucible.GetMostExpensiveItemSacrificedCost(), 0);
    EXPECT_TRUE(_crucible.SacrificedItem("Debt"));
    // The whole name has to match; a beginning of it is not enough.
    EXPECT_FALSE(_crucible.SacrificedItem("Deb"));
    EXPECT_FALSE(_crucible.SacrificedSubtype(ITEM_SUBTYPE_POTION));
}
} // namespace
