/*
 * Drives CAmalgamationDevice through gtest against a small world whose items come from Lua text
 * built here. The fixture owns the world and a device wired to it, and its reset gives a clean
 * pair for each test and each table row. The main test fills the slots, seeds rand(), runs
 * Amalgamate and then compares message, slots, removed items, held count and recorded calls with
 * the row. Seeding has to come before the call that draws, because the fallback item depends on
 * the first draw. The other tests cover the fallback's draw ranges, an ingredient whose slot
 * cannot be looked up, and the plain slot operations.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "CraftingWorld.h"
#include "Game/AmalgamationDevice.h"
#include "Scripting/LuaDataSource.h"

namespace
{
using Crafting::CCraftingWorld;
using Strings = std::vector<std::string>;

// Every item the recipes name, plus items made for the subtype upgrade: each (subtype, tier) that an
// upgrade can ask for has at most one candidate, so its pick is known whatever rand() gives.
const LuaData::ScriptRegistry& AmalgamationItems()
{
    // Built on the first call and kept for the whole run, so every fixture shares one registry and
    // the text pointers in it stay valid.
    static const LuaData::ScriptRegistry items = [] {
        const char* definitions[][2] = {
            {"ArmorOfEquilibrium", "Type = 'garb'"},
            {"ArmorOil", "Type = 'misc'"},
            {"Brigandine", "Type = 'garb'"},
            {"CurseEater", "Type = 'misc', Cursed = true"},
            {"CursedBlade", "Type = 'weapon', Cursed = true"},
            {"CursedChalice", "Type = 'misc', Cursed = true"},
            {"Dagger", "Type = 'weapon'"},
            {"DaggerOfBackstabbing", "Type = 'weapon'"},
            {"DaggerOfDeftness", "Type = 'weapon'"},
            {"DragonBlood", "Type = 'misc'"},
            {"DragonbloodSword", "Type = 'weapon'"},
            {"DruidicMantle", "Type = 'garb'"},
            {"ElixirOfFortune", "Type = 'misc'"},
            {"ElixirOfMana", "Type = 'misc'"},
            {"ElixirOfVim", "Type = 'misc'"},
            {"FailureTalisman", "Type = 'accessory'"},
            {"GalvanizedBracers", "Type = 'accessory'"},
            {"GalvanizedBrigandine", "Type = 'garb'"},
            {"GoldenPotion", "Type = 'misc', Subtype = 'potion', Tier = 2"},
            {"HealingArmor", "Type = 'garb'"},
            {"HealingPotion", "Type = 'misc', Subtype = 'potion', Tier = 1"},
            {"HematiteSwanWard", "Type = 'accessory'"},
            {"HexfireLamp", "Type = 'accessory'"},
            {"HolyTwig", "Type = 'misc'"},
            {"Intrepid", "Type = 'weapon'"},
            {"LeatherBraces", "Type = 'accessory'"},
            {"LightningInABottle", "Type = 'misc'"},
            {"LightningWand", "Type = 'weapon'"},
            {"Longsword", "Type = 'weapon'"},
            {"Mace", "Type = 'weapon', Subtype = 'mace', Tier = 1"},
            {"MaceT3", "Type = 'weapon', Subtype = 'mace', Tier = 3"},
            {"MaceT4", "Type = 'weapon', Subtype = 'mace', Tier = 4"},
            {"MasterStaffOfInhibition", "Type = 'weapon'"},
            {"MysticalTonic", "Type = 'misc', Subtype = 'potion', Tier = 3"},
            {"NurturingArmour", "Type = 'garb'"},
            {"OldBrigandine", "Type = 'garb'"},
            {"Pebble", "Type = 'misc'"},
            {"PlateT3", "Type = 'garb', Subtype = 'armor', Tier = 3"},
            {"PlateT4", "Type = 'garb', Subtype = 'armor', Tier = 4"},
            {"PotionOfFirebreath", "Type = 'misc', Subtype = 'potion', Tier = 3"},
            {"PotionOfHardiness", "Type = 'misc', Subtype = 'potion', Tier = 1"},
            {"PotionOfMind", "Type = 'misc', Subtype = 'potion', Tier = 1"},
            {"RangerLeathers", "Type = 'garb'"},
            {"RobeT2", "Type = 'garb', Subtype = 'robe', Tier = 2"},
            {"SlagbornCrown", "Type = 'accessory'"},
            {"Sulfur", "Type = 'misc'"},
            {"SwordT1", "Type = 'weapon', Subtype = 'sword', Tier = 1"},
            {"SwordT2", "Type = 'weapon', Subtype = 'sword', Tier = 2"},
            {"SwordT3", "Type = 'weapon', Subtype = 'sword', Tier = 3"},
            {"TheCrookedCat", "Type = 'misc', Cursed = true"},
            {"TheUndersceptre", "Type = 'weapon'"},
            {"TourmalineSwanWard", "Type = 'accessory'"},
            {"TwinSwansWard", "Type = 'accessory'"},
            {"UnearthlySlag", "Type = 'misc', StackMax = 5"},
            {"Vengeant", "Type = 'weapon'"},
            {"VoraciousBrand", "Type = 'weapon'"},
            {"WardingScepter", "Type = 'weapon'"},
            {"WindfallCrystal", "Type = 'misc'"},
        };
        // The registry holds pointers to its texts, which must outlive it.
        static std::deque<std::string> texts;
        LuaData::ScriptRegistry registry;
        for (const auto& definition : definitions)
        {
            // The first operand has to be a std::string, as two char pointers cannot be added. The
            // Pebble row becomes "Pebble = Item:New({ Type = 'misc' })".
            texts.push_back(std::string(definition[0]) + " = Item:New({ " + definition[1] + " })");
            // Taking c_str() while the container still grows works because a deque never moves its
            // elements on push_back. A vector could reallocate and leave earlier pointers
            // dangling.
            registry[definition[0]] = texts.back().c_str();
        }
        return registry;
    }();
    return items;
}

// One row of the recipe table: what goes into the slots and everything that must be observable
// after one Amalgamate.
struct SAmalgamationCase
{
    const char* name;
    // Item names by slot index. Rows may give fewer than three, since the test pads the list with
    // empty names.
    Strings slots;
    // Expected slot contents afterwards, padded the same way, so an empty list means that all
    // slots end up empty.
    Strings after;
    const char* message;
    // "" for none.
    const char* result;
    // Whether a "crafted" call is expected for the result. It is false for the fallback rows, and
    // has no effect when result is empty.
    bool craft;
    // Names expected to be removed, one entry per copy. Their order is free because the list is
    // sorted before it is compared.
    Strings consumed;
};

// gtest builds a new instance for each TEST_F, so nothing done to the world or device carries over
// between tests.
class AmalgamationDeviceTest : public ::testing::Test
{
protected:
    AmalgamationDeviceTest()
        : _world(AmalgamationItems())
    {
        Reset();
    }

    // Also called between table rows, where the fixture itself is reused and slots, inventory and
    // records would otherwise leak into the next row.
    void Reset()
    {
        // Replacing the whole device drops its wiring too, so the three Init calls must follow
        // before it is used again.
        _device = CAmalgamationDevice();
        _device.InitPlayer(&_world.world->player);
        _device.InitItemsManager(&_world.world->itemsManager);
        _device.InitAchievementsManager(&_world.world->achievementsManager);
        _world.world->inventory.ClearItems();
        // Draining the records comes last, so that anything noted while the inventory was cleared
        // is thrown away as well.
        _world.TakeCalls();
        _world.TakeRemoved();
    }

    // Fills the slots in order ("" leaves one empty) and gives the player the items.
    void Load(const Strings& slots)
    {
        for (unsigned int index = 0; index < slots.size(); ++index)
        {
            // Skipping keeps the index moving, so {"SwordT1", "", "SwordT2"} fills slots 0 and 2
            // and leaves 1 empty.
            if (slots[index].empty())
                continue;
            _device.SetItem(_world.Item(slots[index]), index);
            _world.Give(slots[index]);
        }
    }

    static Strings Padded(Strings names)
    {
        // resize appends empty strings: {"Brigandine", "LightningInABottle"} gains one "" for slot
        // 2. The parameter is a copy, so the caller's list stays as it was.
        names.resize(CAmalgamationDevice::SlotCount);
        return names;
    }

    // Must stay declared before the device, which is given pointers into it: members are destroyed
    // in reverse order, so the world goes last.
    CCraftingWorld _world;
    CAmalgamationDevice _device;
};

// Several rows satisfy more than one rule, and their expected result fixes which rule wins.
// GoldenPotion, PotionOfMind and PotionOfHardiness are all of subtype potion and could be
// upgraded, yet WindfallCrystal must come out. A change in the order of the rules shows up in such
// rows.
TEST_F(AmalgamationDeviceTest, RecipesInTheirOrder)
{
    const char* generic = "AMALGAMATION_INFO_GENERIC";
    // Expected when a CurseEater consumes a cursed item. With several cursed items the highest
    // slot is eaten: CursedBlade in slot 2 goes and CursedChalice in slot 0 stays. CurseEater is
    // itself defined as cursed but must not count as its own food, as the row with the chalice in
    // slot 0 and the eater in slot 1 shows. TheCrookedCat needs two eaters; with one, nothing is
    // consumed.
    const char* slag = "AMALGAMATION_INFO_SLAG";
    // Expected for three items of one subtype. The target is the first slot's tier plus one, so
    // SwordT1, SwordT3, SwordT2 give SwordT2. The tier is capped: PlateT4 yields PlateT4, and
    // MaceT3 yields MaceT3 although a MaceT4 exists. No tier 3 robe is defined, so three RobeT2
    // are consumed and nothing comes out.
    const char* type = "AMALGAMATION_INFO_TYPE";
    // The result lands in the lowest slot that is empty once the ingredients are gone. With Sulfur
    // left in slot 0 the TwinSwansWard appears in slot 1, while Dagger and LightningWand free
    // slots 0 and 1 and the result takes 0.
    const SAmalgamationCase cases[] = {
        {"three slag", {"UnearthlySlag", "UnearthlySlag", "UnearthlySlag"}, {"SlagbornCrown"}, generic,
         "SlagbornCrown", true, {"UnearthlySlag", "UnearthlySlag", "UnearthlySlag"}},
        {"swan wards in reverse order, the odd item stays", {"Sulfur", "HematiteSwanWard", "TourmalineSwanWard"},
         {"Sulfur", "TwinSwansWard"}, generic, "TwinSwansWard", true, {"TourmalineSwanWard", "HematiteSwanWard"}},
        {"brigandine", {"Brigandine", "LightningInABottle"}, {"GalvanizedBrigandine"}, generic,
         "GalvanizedBrigandine", true, {"Brigandine", "LightningInABottle"}},
        {"old brigandine", {"LightningInABottle", "OldBrigandine"}, {"GalvanizedBrigandine"}, generic,
         "GalvanizedBrigandine", true, {"OldBrigandine", "LightningInABottle"}},
        {"braces", {"LeatherBraces", "LightningInABottle"}, {"GalvanizedBracers"}, generic, "GalvanizedBracers",
         true, {"LeatherBraces", "LightningInABottle"}},
        {"three potions before the subtype rule", {"GoldenPotion", "PotionOfMind", "PotionOfHardiness"},
         {"WindfallCrystal"}, generic, "WindfallCrystal", true, {"GoldenPotion", "PotionOfMind", "PotionOfHardiness"}},
        {"vengeant", {"Sulfur", "DaggerOfBackstabbing", "VoraciousBrand"}, {"Vengeant"}, generic, "Vengeant", true,
         {"Sulfur", "DaggerOfBackstabbing", "VoraciousBrand"}},
        {"undersceptre", {"WardingScepter", "FailureTalisman"}, {"TheUndersceptre"}, generic, "TheUndersceptre",
         true, {"FailureTalisman", "WardingScepter"}},
        {"two hardiness and a mace", {"PotionOfHardiness", "Mace", "PotionOfHardiness"}, {"Intrepid"}, generic,
         "Intrepid", true, {"PotionOfHardiness", "Mace", "PotionOfHardiness"}},
        {"dagger and wand, the odd item stays", {"Dagger", "LightningWand", "Pebble"},
         {"DaggerOfDeftness", "", "Pebble"}, generic, "DaggerOfDeftness", true, {"Dagger", "LightningWand"}},
        {"equilibrium", {"DruidicMantle", "RangerLeathers", "GoldenPotion"}, {"ArmorOfEquilibrium"}, generic,
         "ArmorOfEquilibrium", true, {"DruidicMantle", "RangerLeathers", "GoldenPotion"}},
        {"inhibition", {"HolyTwig", "MysticalTonic", "WardingScepter"}, {"MasterStaffOfInhibition"}, generic,
         "MasterStaffOfInhibition", true, {"HolyTwig", "MysticalTonic", "WardingScepter"}},
        {"a curse eaten before the hexfire lamp", {"CursedChalice", "CurseEater", "PotionOfFirebreath"},
         {"UnearthlySlag", "", "PotionOfFirebreath"}, slag, "UnearthlySlag", true, {"CursedChalice", "CurseEater"}},
        {"the last cursed slot is eaten", {"CursedChalice", "CurseEater", "CursedBlade"},
         {"CursedChalice", "UnearthlySlag"}, slag, "UnearthlySlag", true, {"CursedBlade", "CurseEater"}},
        {"healing armour", {"HealingPotion", "NurturingArmour"}, {"HealingArmor"}, generic, "HealingArmor", true,
         {"NurturingArmour", "HealingPotion"}},
        {"three golden", {"GoldenPotion", "GoldenPotion", "GoldenPotion"}, {"ElixirOfFortune"}, generic,
         "ElixirOfFortune", true, {"GoldenPotion", "GoldenPotion", "GoldenPotion"}},
        {"three hardiness", {"PotionOfHardiness", "PotionOfHardiness", "PotionOfHardiness"}, {"ElixirOfVim"},
         generic, "ElixirOfVim", true, {"PotionOfHardiness", "PotionOfHardiness", "PotionOfHardiness"}},
        {"three mind", {"PotionOfMind", "PotionOfMind", "PotionOfMind"}, {"ElixirOfMana"}, generic, "ElixirOfMana",
         true, {"PotionOfMind", "PotionOfMind", "PotionOfMind"}},
        {"hexfire lamp", {"CursedChalice", "PotionOfFirebreath"}, {"HexfireLamp"}, generic, "HexfireLamp", true,
         {"PotionOfFirebreath", "CursedChalice"}},
        {"dragonblood sword", {"DragonBlood", "Longsword"}, {"DragonbloodSword"}, generic, "DragonbloodSword", true,
         {"Longsword", "DragonBlood"}},
        {"lightning in a bottle", {"Sulfur", "MysticalTonic"}, {"LightningInABottle"}, generic,
         "LightningInABottle", true, {"MysticalTonic", "Sulfur"}},
        {"firebreath", {"ArmorOil", "Sulfur"}, {"PotionOfFirebreath"}, generic, "PotionOfFirebreath", true,
         {"ArmorOil", "Sulfur"}},
        {"armours one tier up", {"PlateT3", "PlateT3", "PlateT3"}, {"PlateT4"}, type, "PlateT4", true,
         {"PlateT3", "PlateT3", "PlateT3"}},
        {"armours stay at the top tier", {"PlateT4", "PlateT4", "PlateT4"}, {"PlateT4"}, type, "PlateT4", true,
         {"PlateT4", "PlateT4", "PlateT4"}},
        {"maces stop at tier 3", {"MaceT3", "MaceT3", "MaceT3"}, {"MaceT3"}, type, "MaceT3", true,
         {"MaceT3", "MaceT3", "MaceT3"}},
        {"the first slot's tier decides", {"SwordT1", "SwordT3", "SwordT2"}, {"SwordT2"}, type, "SwordT2", true,
         {"SwordT1", "SwordT3", "SwordT2"}},
        {"potions that make no recipe", {"PotionOfMind", "PotionOfHardiness", "HealingPotion"}, {"GoldenPotion"},
         type, "GoldenPotion", true, {"PotionOfMind", "PotionOfHardiness", "HealingPotion"}},
        {"no item of the next tier", {"RobeT2", "RobeT2", "RobeT2"}, {}, type, "", true,
         {"RobeT2", "RobeT2", "RobeT2"}},
        {"the cat with two curse eaters", {"CurseEater", "TheCrookedCat", "CurseEater"}, {"UnearthlySlag"}, slag,
         "UnearthlySlag", true, {"CurseEater", "TheCrookedCat", "CurseEater"}},
        {"the cat with one curse eater", {"TheCrookedCat", "CurseEater", "Sulfur"},
         {"TheCrookedCat", "CurseEater", "Sulfur"}, "AMALGAMATION_INFO_CROOKED_CAT", "", true, {}},
        {"no recipe", {"SwordT1", "", "SwordT2"}, {"HealingPotion"}, "AMALGAMATION_INFO_NO_RECIPE",
         "HealingPotion", false, {"SwordT1", "SwordT2"}},
        {"two of a subtype are no upgrade", {"PlateT3", "PlateT3"}, {"HealingPotion"},
         "AMALGAMATION_INFO_NO_RECIPE", "HealingPotion", false, {"PlateT3", "PlateT3"}},
    };
    for (const SAmalgamationCase& amalgamation : cases)
    {
        SCOPED_TRACE(amalgamation.name);
        Reset();
        const Strings slots = Padded(amalgamation.slots);
        Load(slots);
        // The fallback draws 70: "HealingPotion". The subtype picks have one candidate each.
        Crafting::SeedFirstDraw(99, 70);
        // The slots are loaded before the seeding, so the seeded draw is still the first one when
        // this call needs it.
        _device.Amalgamate();

        EXPECT_EQ(_device.GetMessage(), amalgamation.message);
        EXPECT_EQ(_world.Slots(_device), Padded(amalgamation.after));
        EXPECT_EQ(_world.TakeRemoved(amalgamation.result), Crafting::Sorted(amalgamation.consumed));
        // Empty slots still leave their comma, as in "amalgamate SwordT1,,SwordT2". Indexing up to
        // 2 relies on the padded list.
        Strings calls = {"amalgamate " + slots[0] + "," + slots[1] + "," + slots[2]};
        const std::string result = amalgamation.result;
        if (!result.empty())
        {
            // Copies of the result that were loaded and not consumed. Three PlateT4 in and three
            // consumed give 0, so exactly one, the new item, must be held afterwards.
            const int held = static_cast<int>(std::count(slots.begin(), slots.end(), result) -
                                              std::count(amalgamation.consumed.begin(),
                                                         amalgamation.consumed.end(), result));
            EXPECT_EQ(_world.HeldCount(result), held + 1);
            if (amalgamation.craft)
            {
                calls.push_back("crafted " + result);
            }
        }
        // Comparing the whole list also fails on an extra call, such as a "crafted" entry for a
        // fallback item or for a row without a result.
        EXPECT_EQ(_world.TakeCalls(), calls);
    }
}

// Checks both ends of each range the draw is split into: 0-59, 60-72, 73-85 and 86-98. That is 60,
// 13, 13 and 13 of the 99 possible values, so a bound shifted by one fails here.
TEST_F(AmalgamationDeviceTest, TheFallbackAtItsBounds)
{
    const struct
    {
        int draw;
        const char* item;
    } cases[] = {
        {0, "Sulfur"},        {59, "Sulfur"},       {60, "HealingPotion"}, {72, "HealingPotion"},
        {73, "GoldenPotion"}, {85, "GoldenPotion"}, {86, "MysticalTonic"}, {98, "MysticalTonic"},
    };
    for (const auto& fallback : cases)
    {
        SCOPED_TRACE(fallback.draw);
        // 99 is the number of possible draws, matching the highest row of 98. The recipe test
        // seeds 70, which falls in the 60-72 range and so gives HealingPotion.
        Crafting::SeedFirstDraw(99, fallback.draw);
        CItem* item = _device.NoRecipe();
        // ASSERT rather than EXPECT, because the next line dereferences the pointer.
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->GetName(), fallback.item);
    }
}

// An item of a recipe's name that is not the items manager's own cannot be found in its slot:
// it must neither be consumed nor make the device touch a slot that does not exist.
TEST_F(AmalgamationDeviceTest, AnIngredientThatCannotBeFoundConsumesNoSlot)
{
    static const LuaData::ScriptRegistry strangers = {{"LightningWand", "LightningWand = Item:New({ })"}};
    // A second manager, so that its LightningWand shares the name with the world's own but is a
    // different object.
    CItemsManager strangerManager;
    strangerManager.Init("Strangers", &_world.world->vm);
    strangerManager.InitResourcesMap(&strangers);
    strangerManager.LoadAllScripts();
    CItem* stranger = strangerManager.Get("LightningWand");
    ASSERT_NE(stranger, nullptr);

    Load({"Dagger"});
    // Placed directly instead of through Load, which would look the name up in the world's manager
    // and use that item.
    _device.SetItem(stranger, 1);
    EXPECT_EQ(_device.GetSlotForItem("LightningWand"), -1);
    // -1 is what the failed lookup above returns, and 3 is one past the last slot. Neither may
    // mark anything for the destruction that follows.
    _device.UseSlot(-1);
    _device.UseSlot(3);
    _device.DestroyUsedItems();
    EXPECT_EQ(_world.TakeRemoved(), Strings());

    _device.Amalgamate();
    // The recipe still matches, as its result appears, but only the ingredient whose slot could be
    // found is removed.
    EXPECT_EQ(_world.TakeRemoved(), Strings{"Dagger"});
    EXPECT_EQ(_world.Slots(_device), (Strings{"DaggerOfDeftness", "LightningWand", ""}));
    // Compares pointers because the slot names alone cannot tell the stranger from the world's own
    // LightningWand.
    EXPECT_EQ(_device.GetItem(1), stranger);
}

// The steps build on each other: each expectation depends on the slots left by the calls before
// it.
TEST_F(AmalgamationDeviceTest, SlotsFillInOrderAndAnswerForTheirItems)
{
    CItem* sword = _world.Item("SwordT3");
    CItem* pebble = _world.Item("Pebble");
    // With no items the lowest tier is 0 and the subtype question is true, so a caller that needs
    // three items has to check the count as well.
    EXPECT_EQ(_device.GetLowestItemTier(), 0);
    EXPECT_TRUE(_device.IsAllItemsOfSubtype(ITEM_SUBTYPE_SWORD));
    _device.SetItem(sword, 1);
    // Slot 1 is already taken and 0 is free, so a push goes to the lowest empty slot and not
    // behind the last item.
    EXPECT_EQ(_device.PushItem(_world.Item("SwordT1")), 0u);
    _device.ClearItemSlot(0);
    // Only SwordT3 in slot 1 is left. The answer 3 shows that empty slots are skipped and not
    // counted as tier 0.
    EXPECT_EQ(_device.GetLowestItemTier(), 3);
    EXPECT_TRUE(_device.IsAllItemsOfSubtype(ITEM_SUBTYPE_SWORD));
    EXPECT_EQ(_device.PushItem(pebble), 0u);
    EXPECT_EQ(_device.PushItem(pebble), 2u);
    // A full device refuses the item and reports NoSlot, whereas the lookup by name further down
    // reports a miss as -1.
    EXPECT_EQ(_device.PushItem(sword), CAmalgamationDevice::NoSlot);
    // Setting an occupied slot has no effect: Pebble is still in slot 0 in the next check.
    _device.SetItem(sword, 0);
    EXPECT_EQ(_world.Slots(_device), (Strings{"Pebble", "SwordT3", "Pebble"}));
    EXPECT_TRUE(_device.IsFull());
    EXPECT_EQ(_device.GetItemCount(), 3);
    EXPECT_FALSE(_device.IsAllItemsOfSubtype(ITEM_SUBTYPE_SWORD));
    EXPECT_EQ(_device.CountItem("Pebble"), 2);
    EXPECT_EQ(_device.CountItem("Nothing"), 0);
    // Pebble is in slots 0 and 2, and the lookup answers with the lower one.
    EXPECT_EQ(_device.GetSlotForItem("Pebble"), 0);
    EXPECT_EQ(_device.GetSlotForItem("Nothing"), -1);
    // Starts at a value that is no valid answer, so the -1 below proves that the call writes the
    // slot even when it finds nothing cursed.
    int slot = 7;
    EXPECT_FALSE(_device.ContainsCursedItem(&slot));
    EXPECT_EQ(slot, -1);
    _device.ClearItems();
    EXPECT_EQ(_device.GetItemCount(), 0);
}
} // namespace
