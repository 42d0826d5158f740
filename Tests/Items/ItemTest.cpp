/*
 * Checks what a single item does when it is equipped, used, filtered by type or asked for its
 * pair. A test owner keeps the sum of the bonuses given to it, and the world logs the calls that
 * scripts and slot refreshes make. The owner is static state shared by all items, so the fixture
 * sets it before each test and clears it afterwards.
 */
#include <gtest/gtest.h>

#include <string>

#include "ItemsWorld.h"

namespace
{
class ItemTest : public ::testing::Test
{
protected:
    ItemTest()
        : _owner(_world)
    {
        CItem::InitOwner(&_owner);
    }
    // The static pointer must be cleared here, because _owner is destroyed right after this body
    // and later tests would otherwise find a dangling owner.
    ~ItemTest() override { CItem::InitOwner(nullptr); }

    // Must stay before _owner, which is constructed from it.
    CItemsWorld _world;
    CTestItemOwner _owner;
};

// A stat and the total the owner should hold for it after one Sword is applied.
struct SBonusCase
{
    const char* stat;
    int bonus;
};

TEST_F(ItemTest, EquipBonusesCutEveryStatFieldTowardZeroAndComeOffAgain)
{
    CItem& sword = _world.Item("Sword");
    sword.ApplyEquipStatBonuses();
    // Luck is no script property of an item but still a stat field the bonuses read.
    const SBonusCase applied[] = {{"Fortitude", 2}, {"Defense", -2}, {"Willpower", 3}, {"Luck", 1},
                                  {"FizzleChance", -1}, {"FortitudeDamage", 0}};
    for (const SBonusCase& entry : applied)
        EXPECT_EQ(_owner.Bonus(entry.stat), entry.bonus) << entry.stat;
    // The property getter reads only script integers, unlike the bonuses.
    EXPECT_EQ(sword.GetFortitude(), -1);
    // Willpower is a script integer, so the getter and the applied bonus agree at 3.
    EXPECT_EQ(sword.GetWillpower(), 3);

    // Removal must take off the same cut whole numbers that were added; otherwise a remainder
    // would stay on the owner.
    sword.RemoveEquipStatBonuses();
    for (const SBonusCase& entry : applied)
        EXPECT_EQ(_owner.Bonus(entry.stat), 0) << entry.stat;
}

TEST_F(ItemTest, WillpowerBonusBlockStopsOnlyAPositiveWillpowerBonus)
{
    // With the effect active, Sword's Willpower of 3 is held back while its Fortitude of 2 still
    // arrives.
    _owner.effects = {"WillpowerBonusBlock"};
    _world.Item("Sword").ApplyEquipStatBonuses();
    EXPECT_EQ(_owner.Bonus("Willpower"), 0);
    EXPECT_EQ(_owner.Bonus("Fortitude"), 2);

    _world.Item("Hexblade").ApplyEquipStatBonuses();
    // A negative bonus passes the block, so the total goes from 0 to -2.
    EXPECT_EQ(_owner.Bonus("Willpower"), -2);

    // Asked again at removal: once the block is gone, the removal takes off the full 3.
    _owner.effects.clear();
    _world.Item("Sword").RemoveEquipStatBonuses();
    // The 3 was never added but is taken off now, so -2 becomes -5.
    EXPECT_EQ(_owner.Bonus("Willpower"), -5);
}

TEST_F(ItemTest, ScriptsReachTheBonusesThroughTheNatives)
{
    _world.Run("Sword:ApplyEquipStatBonuses()");
    EXPECT_EQ(_owner.Bonus("Fortitude"), 2);
    _world.Run("Sword:RemoveEquipStatBonuses()");
    EXPECT_EQ(_owner.Bonus("Fortitude"), 0);
    EXPECT_EQ(_world.Eval("Sword:GetPrice()"), "100");
    EXPECT_EQ(_world.Eval("Robe:GetStackMax()"), "2");
    EXPECT_EQ(_world.Eval("Robe:GetGUINode()"), "nil");
}

// An equipment slot and the calls expected, in order, when something is attached to it or detached
// from it.
struct SSlotCase
{
    EItemType slot;
    const char* refresh;
};

TEST_F(ItemTest, AttachAndDetachRefreshTheOtherSlotsBeforeTheScriptHook)
{
    // Each row names the two other slots and never the one being changed. Both clears come before
    // either bonus is applied again.
    const SSlotCase cases[] = {
        {ITEM_TYPE_WEAPON, "ClearGarbBonuses; ClearAccessoryBonuses; ApplyGarbBonuses; ApplyAccessoryBonuses"},
        {ITEM_TYPE_GARB, "ClearWeaponBonuses; ClearAccessoryBonuses; ApplyWeaponBonuses; ApplyAccessoryBonuses"},
        {ITEM_TYPE_ACCESSORY, "ClearGarbBonuses; ClearWeaponBonuses; ApplyGarbBonuses; ApplyWeaponBonuses"},
    };
    // The same Sword goes into all three slots, which shows that the slot passed in, not the
    // item's own type, decides what is refreshed.
    CItem& sword = _world.Item("Sword");
    for (const SSlotCase& entry : cases)
    {
        sword.OnAttach(entry.slot);
        EXPECT_EQ(_owner.Bonus("Fortitude"), 2);
        EXPECT_EQ(_world.TakeCalls(), std::string(entry.refresh) + "; OnEquip 100") << entry.slot;
        // Detaching runs the same refresh as attaching and then the other hook. The bonus must be
        // back to 0 before the next row starts.
        sword.OnDetach(entry.slot);
        EXPECT_EQ(_owner.Bonus("Fortitude"), 0);
        EXPECT_EQ(_world.TakeCalls(), std::string(entry.refresh) + "; OnUnequip") << entry.slot;
    }

    // A slot that is no equipment slot refreshes nothing.
    sword.OnAttach(ITEM_TYPE_MISC);
    // The hook still runs; only the refresh is left out.
    EXPECT_EQ(_world.TakeCalls(), "OnEquip 100");
}

struct SFilterCase
{
    const char* item;
    EItemType type;
    EItemSubtype subtype;
    bool typePasses;
    bool subtypePasses;
};

TEST_F(ItemTest, TypeAndSubtypeFiltersTreatUndefinedAsAnyAndUsableAsEquippable)
{
    // Type and subtype are judged separately: Coin10 passes as a valuable but fails as jewellery,
    // and fails as misc while any subtype is accepted. Pebble is not equipment, so the "usable"
    // type rejects it.
    const SFilterCase cases[] = {
        {"Sword", ITEM_TYPE_USABLE, ITEM_SUBTYPE_SWORD, true, true},
        {"Robe", ITEM_TYPE_USABLE, ITEM_SUBTYPE_ROBE, true, true},
        {"Ring", ITEM_TYPE_USABLE, ITEM_SUBTYPE_UNDEFINED, true, true},
        {"Pebble", ITEM_TYPE_USABLE, ITEM_SUBTYPE_SWORD, false, false},
        {"Coin10", ITEM_TYPE_VALUABLE, ITEM_SUBTYPE_JEWELLERY, true, false},
        {"Coin10", ITEM_TYPE_MISC, ITEM_SUBTYPE_UNDEFINED, false, true},
        {"Oddity", ITEM_TYPE_UNDEFINED, ITEM_SUBTYPE_UNDEFINED, true, true},
        // An item whose script failed is of type "undefined" and passes only "undefined".
        {"Broken", ITEM_TYPE_WEAPON, ITEM_SUBTYPE_UNDEFINED, false, true},
        {"Broken", ITEM_TYPE_UNDEFINED, ITEM_SUBTYPE_SWORD, true, false},
    };
    for (const SFilterCase& entry : cases)
    {
        CItem& item = _world.Item(entry.item);
        EXPECT_EQ(item.CheckItemType(entry.type), entry.typePasses) << entry.item << " " << entry.type;
        EXPECT_EQ(item.CheckItemSubtype(entry.subtype), entry.subtypePasses) << entry.item << " " << entry.subtype;
    }
    EXPECT_TRUE(_world.Item("Ring").IsUsable());
    EXPECT_FALSE(_world.Item("Broken").IsUsable());
}

TEST_F(ItemTest, UseRunsTheScriptOnlyForUsableItemsAndWantsABoolean)
{
    // The empty log shows that the item was turned down before its script ran.
    EXPECT_FALSE(_world.Item("Bandage").Use());
    EXPECT_EQ(_world.TakeCalls(), "");
    // A result that is not a boolean counts as not used.
    EXPECT_FALSE(_world.Item("Potion").Use());
    // The script did run, although Use answered false.
    EXPECT_EQ(_world.TakeCalls(), "OnUse Potion");
    // The base script's OnUse says used.
    EXPECT_TRUE(_world.Item("Tonic").Use());
}

TEST_F(ItemTest, PairedItemAsksTheOwnerOnlyWhenThereIsAPair)
{
    EXPECT_FALSE(_world.Item("Robe").OwnerHasPairedItem());
    EXPECT_EQ(_owner.hasItemCalls, 0);
    // Ring has a pair, so the owner is asked and answers no. With the second question below that
    // makes two calls, none of them from Robe.
    EXPECT_FALSE(_world.Item("Ring").OwnerHasPairedItem());
    _owner.items = {"Sword"};
    EXPECT_TRUE(_world.Item("Ring").OwnerHasPairedItem());
    EXPECT_EQ(_owner.hasItemCalls, 2);
}

TEST_F(ItemTest, WithoutAnOwnerEquippingChangesNothing)
{
    CItem::InitOwner(nullptr);
    _world.Item("Sword").OnAttach(ITEM_TYPE_WEAPON);
    EXPECT_EQ(_owner.Bonus("Fortitude"), 0);
    // The script hook runs without an owner, but no slot refresh is logged, since there is nobody
    // to carry it out.
    EXPECT_EQ(_world.TakeCalls(), "OnEquip 100");
    EXPECT_FALSE(_world.Item("Ring").OwnerHasPairedItem());
}
} // namespace
