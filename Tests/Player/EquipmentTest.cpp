/*
 * Equips, swaps, removes and uses items on a player driven by Lua item scripts, then checks stats,
 * slots, save elements and script callbacks. The expected sums add the item values from
 * PlayerWorld.h to the base values Fortitude 20, Defense 1 and Willpower 12, so a change to either
 * moves them. googletest builds a new fixture for each test, but the cases of one table share a
 * player and run in order. The setters accept an item the inventory does not hold; tests about
 * removal, potions and random picks call Give first.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "PlayerWorld.h"

namespace
{
class EquipmentTest : public ::testing::Test
{
protected:
    CPlayerWorld _w;
    CPlayer& _player = _w.player;
};

TEST_F(EquipmentTest, EquippingAddsTheBonusesOfEverySlotAndUnequippingTakesThemOff)
{
    _player.SetWeapon("Sword");
    _player.SetGarb("Robe");
    _player.SetAccessory("Ring");
    EXPECT_EQ(_w.Stat("Fortitude"), 20 + 3);
    EXPECT_EQ(_w.Stat("Defense"), 1 + 1 + 2);
    EXPECT_EQ(_w.Stat("Willpower"), 12 + 2 + 1 + 3);
    EXPECT_EQ(_player.GetEquippedDefense(), 3);

    // Changing one slot refreshes the others; the sums stay exact through it.
    _player.SetWeapon("Dagger");
    EXPECT_EQ(_w.Stat("Fortitude"), 20 + 1);
    EXPECT_EQ(_w.Stat("Willpower"), 12 + 4 + 1 + 3);

    // An empty name takes the item off. This goes through the script's setters while the equipping
    // above used the C++ ones, so both ways must agree on the sums.
    for (const char* property : {"Weapon", "Garb", "Accessory"})
        _w.Run(std::string("Player:Set") + property + "('')");
    EXPECT_EQ(_w.Stat("Fortitude"), 20);
    EXPECT_EQ(_w.Stat("Defense"), 1);
    EXPECT_EQ(_w.Stat("Willpower"), 12);
    EXPECT_EQ(_player.GetEmptyItemSlotsCount(), 3);
}

TEST_F(EquipmentTest, WillpowerBonusBlockKeepsPositiveWillpowerOffWhenBonusesAreRefreshedAroundIt)
{
    _player.SetAccessory("Ring");
    _player.ClearAccessoryBonuses();
    _player.PushEffect("WillpowerBonusBlock", 1);
    _player.ApplyAccessoryBonuses();
    EXPECT_EQ(_w.Stat("Willpower"), 12);

    // The Ring's 3 points were never added under the block, so taking it off must not subtract
    // them: that would leave Willpower at 9.
    _player.RefreshItemBonuses();
    _player.SetAccessory("");
    EXPECT_EQ(_w.Stat("Willpower"), 12);
    EXPECT_EQ(_w.Stat("Fortitude"), 20);
}

TEST_F(EquipmentTest, ASlotTakesOnlyItsOwnTypeAndTheAccessorySlotAlsoAWeapon)
{
    struct SCase
    {
        const char* setter;
        const char* item;
        const char* equipped;
        const char* element;
    };
    // The order counts, as slots carry over between cases. A refused item does not leave the old
    // one in place: the Robe empties the accessory slot that held the Dagger, hence the null
    // accessory at the end.
    const SCase cases[] = {
        {"SetWeapon", "Robe", "", "weapon"},         {"SetWeapon", "Sword", "Sword", "weapon"},
        {"SetGarb", "Sword", "", "garb"},            {"SetGarb", "NoSuchItem", "", "garb"},
        {"SetAccessory", "Dagger", "Dagger", "accessory"}, {"SetAccessory", "Robe", "", "accessory"},
    };
    for (const SCase& entry : cases)
    {
        _w.Run(std::string("Player:") + entry.setter + "('" + entry.item + "')");
        const std::string property = std::string(entry.setter).substr(3);
        EXPECT_EQ(_w.Eval("Player." + property), entry.equipped) << entry.setter << " " << entry.item;
        EXPECT_EQ(_w.SavedString(entry.element), entry.equipped) << entry.setter << " " << entry.item;
    }
    EXPECT_EQ(_player.GetWeaponItem()->GetName(), "Sword");
    EXPECT_EQ(_player.GetGarbItem(), nullptr);
    EXPECT_EQ(_player.GetAccessoryItem(), nullptr);
}

TEST_F(EquipmentTest, ArmourRankFollowsTheAttachedEffects)
{
    struct SCase
    {
        std::vector<std::pair<const char*, int>> effects;
        int rank;
    };
    // ArmorMaster counts by its level, AllowArmor by the number in its name, and the higher wins:
    // level 3 with AllowArmor1 gives 3, level 1 with AllowArmor2 gives 2. PrecludeArmor beats
    // both.
    const SCase cases[] = {
        {{}, 0},
        {{{"ArmorMaster", 1}}, 1},
        {{{"ArmorMaster", 1}, {"AllowArmor2", 1}}, 2},
        {{{"ArmorMaster", 3}, {"AllowArmor1", 1}}, 3},
        {{{"AllowArmor3", 1}}, 3},
        {{{"ArmorMaster", 1}, {"AllowArmor2", 1}, {"PrecludeArmor", 1}}, 0},
    };
    for (const SCase& entry : cases)
    {
        _player.ClearEffects();
        for (const auto& effect : entry.effects)
            _player.PushEffect(effect.first, effect.second);
        EXPECT_EQ(_player.GetHighestRankAllowed(), entry.rank) << "case " << (&entry - cases);
        // Plate has Rank 2. SetGarb puts it on even when the allowed rank is 0; the two checks
        // below judge the rank afterwards.
        _player.SetGarb("Plate");
        EXPECT_EQ(_player.CanWearItem(_player.GetGarbItem()), entry.rank >= 2);
        EXPECT_EQ(_player.IsEquipmentValid(), entry.rank >= 2) << "case " << (&entry - cases);
    }
}

TEST_F(EquipmentTest, AWeaponWornAsAccessoryNeedsAmbidexterity)
{
    _player.SetAccessory("Dagger");
    EXPECT_FALSE(_player.IsEquipmentValid());
    _player.PushEffect("Ambidexterity", 1);
    EXPECT_TRUE(_player.IsEquipmentValid());
    // The weapon slot's rank never matters.
    _player.SetWeapon("Sword");
    EXPECT_TRUE(_player.IsEquipmentValid());
}

TEST_F(EquipmentTest, EffectsAndTheItemHearEveryChangeAlsoWhenTheSameItemIsEquippedAgain)
{
    _player.PushEffect("Watcher", 1);
    _player.SetWeapon("Sword");
    // Equipping the worn Sword again is a full unequip and equip, and the old item's call comes
    // before the new one's.
    _player.SetWeapon("Sword");
    _player.SetWeapon("Dagger");
    EXPECT_EQ(_w.TakeCalls(), "equipped Sword; unequipped Sword; equipped Sword; unequipped Sword; equipped Dagger");
    EXPECT_EQ(_w.Stat("Fortitude"), 21);
}

TEST_F(EquipmentTest, QueriesReadTheEquippedItems)
{
    EXPECT_EQ(_w.Eval("Player:GetWeaponType()"), "undefined");
    EXPECT_EQ(_w.Eval("Player:IsWeaponCursed()"), "false");
    EXPECT_EQ(_w.Eval("Player:GetWeaponPrice()"), "0");
    EXPECT_FALSE(_player.HasRestorativeItem());

    _player.SetWeapon("Sword");
    _player.SetAccessory("Sword");
    EXPECT_EQ(_w.Eval("Player:GetWeaponType()"), "sword");
    EXPECT_EQ(_w.Eval("Player:IsWeaponCursed()"), "true");
    EXPECT_EQ(_w.Eval("Player:GetWeaponPrice()"), "100");
    EXPECT_EQ(_w.Eval("Player:GetEquippedCursedItemsCount()"), "2");
    EXPECT_EQ(_w.Eval("Player:GetEmptyItemSlotsCount()"), "1");
    EXPECT_EQ(_w.Eval("Player:IsItemEquipped('Sword')"), "true");
    // Lua joins the numbers as text: Fortitude 3 from the Sword as weapon, then Willpower 2 from
    // the Sword as accessory.
    EXPECT_EQ(_w.Eval("Player:GetWeaponFortitudeBonus() .. Player:GetAccessoryWillpowerBonus()"), "32");

    _player.SetAccessory("Ring");
    EXPECT_TRUE(_player.HasRestorativeItem());

    _w.Give("Sword");
    _w.Give("Robe");
    _w.Give("Plate");
    _w.Give("LuckPotion", 2);
    EXPECT_EQ(_player.GetInventoryRank(), 2);
    EXPECT_EQ(_player.GetPotionTypeCount(), 1);
}

TEST_F(EquipmentTest, RemovingTheLastCopyEmptiesEverySlotHoldingItInMemoryAndInTheSave)
{
    _w.Give("Dagger", 2);
    _player.PushEffect("Watcher", 1);
    _player.SetWeapon("Dagger");
    _player.SetAccessory("Dagger");
    _w.TakeCalls();

    // The copy that is left is enough for both slots, so this removal unequips nothing, as the two
    // lone calls at the end confirm. The second removal takes the last copy and empties both
    // slots.
    _player.RemoveItem("Dagger");
    EXPECT_EQ(_player.GetWeaponItem(), _w.world->itemsManager.Get("Dagger"));

    _player.RemoveItem("Dagger");
    EXPECT_EQ(_player.GetWeaponItem(), nullptr);
    EXPECT_EQ(_player.GetAccessoryItem(), nullptr);
    EXPECT_EQ(_w.Eval("Player.Weapon .. '|' .. Player.Accessory"), "|");
    EXPECT_EQ(_w.SavedString("weapon"), "");
    EXPECT_EQ(_w.SavedString("accessory"), "");
    EXPECT_EQ(_w.Stat("Fortitude"), 20);
    EXPECT_EQ(_w.Stat("Willpower"), 12);
    EXPECT_EQ(_w.TakeCalls(), "unequipped Dagger; unequipped Dagger");
}

TEST_F(EquipmentTest, UsingAPotionTeachesItsSkillOnceAndUsesUpTheCopy)
{
    _w.Give("LuckPotion", 2);
    _player.UseItem("LuckPotion");
    _player.UseItem("LuckPotion");
    _player.UseItem("LuckPotion");
    EXPECT_FALSE(_player.HasItem("LuckPotion"));
    EXPECT_TRUE(_player.GetLuckPotionUsed());
    // Peek's event is cast below without a type check, so the test relies on the one Luck event
    // being all that is queued.
    EXPECT_EQ(CPlayerWorld::Queue()->GetEventCount(), 1);
    const CSkillLearnedEvent* event = static_cast<const CSkillLearnedEvent*>(CPlayerWorld::Queue()->Peek());
    EXPECT_EQ(event->SkillName, "Luck");
    EXPECT_EQ(event->Level, 1);
    EXPECT_EQ(_w.Eval("Player:LearnSkillFromItem('Luck')"), "false");
    EXPECT_EQ(_w.Eval("Player:LearnSkillFromItem('Fortitude')"), "true");
    EXPECT_EQ(_w.Eval("Player:LearnSkillFromItem('Strength')"), "false");
}

TEST_F(EquipmentTest, ARandomItemToDestroyIsNeverTheOnlyCopyOfAnEquippedItem)
{
    _w.Give("Sword");
    _w.Give("Dagger", 2);
    _w.Give("Pebble");
    _w.Give("Flint");
    _player.SetWeapon("Sword");
    _player.SetAccessory("Dagger");

    std::srand(11);
    // The Sword's only copy is worn, but one of the two Daggers is spare. Twenty draws rule out
    // luck: with the Sword in the pool at even odds, all Daggers would come up about once in a
    // million runs.
    for (int draw = 0; draw < 20; ++draw)
    {
        CItem* item = _player.GetRandomItem(ITEM_TYPE_USABLE, true);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->GetName(), "Dagger");
    }
    EXPECT_EQ(_player.GetRandomItem(ITEM_TYPE_MISC, false)->GetName(), "Flint");

    // No candidate: no number is drawn.
    std::srand(5);
    // The first number after seed 5. After reseeding, the same number must still be next; a draw
    // inside GetRandomItem would have used it up.
    const int expected = std::rand();
    std::srand(5);
    EXPECT_EQ(_player.GetRandomItem(ITEM_TYPE_GARB, true), nullptr);
    EXPECT_EQ(std::rand(), expected);
}

TEST_F(EquipmentTest, AddingAnUnknownItemDoesNothing)
{
    std::string displaced = "kept";
    EXPECT_EQ(_player.AddItem("NoSuchItem", displaced), 0);
    EXPECT_EQ(displaced, "kept");
    _player.RemoveItem("NoSuchItem");
    _player.UseItem("NoSuchItem");
    std::vector<CItem*> all;
    _w.world->inventory.GetAllItems(all);
    EXPECT_TRUE(all.empty());
}
} // namespace
