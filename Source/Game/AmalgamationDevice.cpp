/*
 * Holds items in a small row of slots and turns them into one result by an ordered rule table.
 * Amalgamate drives the work: ChooseRecipe finds the first matching rule, marks the slots it
 * consumes and picks the result, and only then are the marked items removed from the slots and
 * from the player. The result goes into the player's inventory and a free slot, and achievements
 * are told last. When no rule matches, a weighted draw supplies a common item instead. Slots hold
 * plain item pointers, and copies are counted by comparing those pointers with the one the items
 * manager returns for a name.
 */
#include "Game/AmalgamationDevice.h"

#include <algorithm>
#include <cstdlib>

#include "Game/Achievements/AchievementsManager.h"
#include "Game/Item.h"
#include "Game/ItemsManager.h"
#include "Game/Player/Inventory.h"
#include "Game/Player/Player.h"

namespace
{
// Selects which test in ChooseRecipe a rule must pass. The cursed and subtype rules leave their
// ingredient list empty, and an empty list would pass HasIngredients for whatever the slots hold,
// so they need kinds of their own.
enum ERuleKind
{
    // Named ingredients, each either present or present an exact number of times.
    RULE_RECIPE,
    // Any cursed item with a "CurseEater".
    RULE_CURSED,
    // Three items of one subtype.
    RULE_SUBTYPE,
};

// Consumption is separate from the ingredient list because a recipe looks only for its own
// ingredients: a third, unrelated item may lie in the device, and the value chosen here decides
// whether it survives.
enum EConsume
{
    CONSUME_NONE,
    // The slots of the first two ingredients, in that order.
    CONSUME_THE_TWO,
    // The cursed item's slot, then the "CurseEater"'s.
    CONSUME_CURSED,
    CONSUME_ALL,
};

// An entry with a null name is unused, so a recipe of one or two ingredients leaves the rest of
// its array zeroed.
struct SIngredient
{
    const char* name;
    // 0: present at least once; otherwise exactly this many copies.
    int count;
};

struct SRule
{
    // Order matters wherever one condition includes another: TheCrookedCat with two CurseEaters
    // must stand before TheCrookedCat alone, or the shorter rule would win and nothing would be
    // made.
    ERuleKind kind;
    SIngredient ingredients[3];
    // Null: nothing is made (the subtype rule draws its own).
    const char* result;
    // CONSUME_THE_TWO reads the first two ingredient names, so it fits only recipes that fill
    // both.
    EConsume consume;
    const char* message;
};

const char* const generic = "AMALGAMATION_INFO_GENERIC";
const char* const slag = "AMALGAMATION_INFO_SLAG";

// Tried in this order; the first whose condition holds decides. Every rule here counts as a craft.
const SRule rules[] = {
    {RULE_RECIPE, {{"UnearthlySlag", 3}}, "SlagbornCrown", CONSUME_ALL, generic},
    {RULE_RECIPE, {{"TourmalineSwanWard", 0}, {"HematiteSwanWard", 0}}, "TwinSwansWard", CONSUME_THE_TWO, generic},
    {RULE_RECIPE, {{"Brigandine", 0}, {"LightningInABottle", 0}}, "GalvanizedBrigandine", CONSUME_THE_TWO, generic},
    {RULE_RECIPE, {{"OldBrigandine", 0}, {"LightningInABottle", 0}}, "GalvanizedBrigandine", CONSUME_THE_TWO, generic},
    {RULE_RECIPE, {{"LeatherBraces", 0}, {"LightningInABottle", 0}}, "GalvanizedBracers", CONSUME_THE_TWO, generic},
    {RULE_RECIPE, {{"PotionOfMind", 0}, {"PotionOfHardiness", 0}, {"GoldenPotion", 0}},
     "WindfallCrystal", CONSUME_ALL, generic},
    {RULE_RECIPE, {{"VoraciousBrand", 0}, {"DaggerOfBackstabbing", 0}, {"Sulfur", 0}},
     "Vengeant", CONSUME_ALL, generic},
    {RULE_RECIPE, {{"FailureTalisman", 0}, {"WardingScepter", 0}}, "TheUndersceptre", CONSUME_THE_TWO, generic},
    {RULE_RECIPE, {{"PotionOfHardiness", 2}, {"Mace", 0}}, "Intrepid", CONSUME_ALL, generic},
    {RULE_RECIPE, {{"Dagger", 0}, {"LightningWand", 0}}, "DaggerOfDeftness", CONSUME_THE_TWO, generic},
    {RULE_RECIPE, {{"DruidicMantle", 0}, {"RangerLeathers", 0}, {"GoldenPotion", 0}},
     "ArmorOfEquilibrium", CONSUME_ALL, generic},
    {RULE_RECIPE, {{"WardingScepter", 0}, {"MysticalTonic", 0}, {"HolyTwig", 0}},
     "MasterStaffOfInhibition", CONSUME_ALL, generic},
    {RULE_CURSED, {}, "UnearthlySlag", CONSUME_CURSED, slag},
    {RULE_RECIPE, {{"NurturingArmour", 0}, {"HealingPotion", 0}}, "HealingArmor", CONSUME_THE_TWO, generic},
    {RULE_RECIPE, {{"GoldenPotion", 3}}, "ElixirOfFortune", CONSUME_ALL, generic},
    {RULE_RECIPE, {{"PotionOfHardiness", 3}}, "ElixirOfVim", CONSUME_ALL, generic},
    {RULE_RECIPE, {{"PotionOfMind", 3}}, "ElixirOfMana", CONSUME_ALL, generic},
    {RULE_RECIPE, {{"PotionOfFirebreath", 0}, {"CursedChalice", 0}}, "HexfireLamp", CONSUME_THE_TWO, generic},
    {RULE_RECIPE, {{"Longsword", 0}, {"DragonBlood", 0}}, "DragonbloodSword", CONSUME_THE_TWO, generic},
    {RULE_RECIPE, {{"MysticalTonic", 0}, {"Sulfur", 0}}, "LightningInABottle", CONSUME_THE_TWO, generic},
    {RULE_RECIPE, {{"ArmorOil", 0}, {"Sulfur", 0}}, "PotionOfFirebreath", CONSUME_THE_TWO, generic},
    {RULE_SUBTYPE, {}, nullptr, CONSUME_ALL, "AMALGAMATION_INFO_TYPE"},
    {RULE_RECIPE, {{"TheCrookedCat", 0}, {"CurseEater", 2}}, "UnearthlySlag", CONSUME_ALL, slag},
    {RULE_RECIPE, {{"TheCrookedCat", 0}}, nullptr, CONSUME_NONE, "AMALGAMATION_INFO_CROOKED_CAT"},
};

// Three of a subtype give one of the next tier, no higher than the cap; tried in this order.
struct SSubtypeUpgrade
{
    EItemSubtype subtype;
    // Limits the result, not the input: three maces whose tier reads 3 ask for min(3 + 1, 3) = 3
    // and give another item of tier 3.
    int tierCap;
};

const SSubtypeUpgrade subtypeUpgrades[] = {
    {ITEM_SUBTYPE_ARMOR, 4}, {ITEM_SUBTYPE_JACKET, 4}, {ITEM_SUBTYPE_ROBE, 4},  {ITEM_SUBTYPE_DAGGER, 4},
    {ITEM_SUBTYPE_MACE, 3},  {ITEM_SUBTYPE_STAFF, 4},  {ITEM_SUBTYPE_SWORD, 4}, {ITEM_SUBTYPE_POTION, 4},
};

// The fallback: a draw of 0 to 98 falls below the first bound that exceeds it (60, 13, 13, 13 values).
struct SFallback
{
    // Exclusive and cumulative, so the table must stay in ascending order. A draw of 72 gives
    // HealingPotion, while 73 fails 73 < 73 and moves on to GoldenPotion.
    int bound;
    const char* item;
};

const SFallback fallbacks[] = {
    {60, "Sulfur"},
    {73, "HealingPotion"},
    {86, "GoldenPotion"},
    {99, "MysticalTonic"},
};

// Every named ingredient is present, in its exact number where one is given.
bool HasIngredients(const CAmalgamationDevice& device, const SIngredient (&ingredients)[3])
{
    // Other items are not checked for, so Dagger and LightningWand match with anything in the
    // third slot. An exact count is stricter: two PotionOfHardiness with a Mace match the Intrepid
    // recipe, whereas three potions fail its count of 2 and can reach ElixirOfVim.
    for (const SIngredient& ingredient : ingredients)
    {
        if (!ingredient.name)
            continue;
        const bool present = ingredient.count == 0 ? device.ContainsItem(ingredient.name)
                                                   : device.CountItem(ingredient.name) == ingredient.count;
        if (!present)
            return false;
    }
    return true;
}

// The first subtype that all three items share, or null.
const SSubtypeUpgrade* FindSubtypeUpgrade(const CAmalgamationDevice& device)
{
    // IsAllItemsOfSubtype skips empty slots, so without this test a single dagger, or no item at
    // all, would pass as a full set.
    if (!device.IsFull())
        return nullptr;
    for (const SSubtypeUpgrade& upgrade : subtypeUpgrades)
    {
        if (device.IsAllItemsOfSubtype(upgrade.subtype))
            return &upgrade;
    }
    return nullptr;
}

// Marks the slots the rule consumes.
void Consume(CAmalgamationDevice& device, const SRule& rule, int cursedSlot)
{
    switch (rule.consume)
    {
    case CONSUME_NONE:
        break;
    case CONSUME_THE_TWO:
        // GetSlotForItem gives the first slot with that item, so one copy of each ingredient is
        // used and a spare copy stays. The two names differ in each such rule, so the two slots
        // differ as well.
        device.UseSlot(device.GetSlotForItem(rule.ingredients[0].name));
        device.UseSlot(device.GetSlotForItem(rule.ingredients[1].name));
        break;
    case CONSUME_CURSED:
        device.UseSlot(cursedSlot);
        device.UseSlot(device.GetSlotForItem("CurseEater"));
        break;
    case CONSUME_ALL:
        device.UseAllSlots();
        break;
    }
}
} // namespace


// The player and both managers start out null, and the methods here test each pointer before using
// it.
CAmalgamationDevice::CAmalgamationDevice()
    : _player(nullptr)
    , _itemsManager(nullptr)
    , _achievementsManager(nullptr)
    , _items{}
    , _message("AMALGAMATION_INFO_START")
{
}

// Fills the lowest empty slot and returns its index, or NoSlot when every slot is taken.
unsigned int CAmalgamationDevice::PushItem(CItem* item)
{
    for (unsigned int index = 0; index < SlotCount; ++index)
    {
        if (!_items[index])
        {
            _items[index] = item;
            return index;
        }
    }
    return NoSlot;
}

// An occupied slot keeps its item and the new one is ignored. The index is not checked here, so
// callers must pass one below SlotCount.
void CAmalgamationDevice::SetItem(CItem* item, unsigned int index)
{
    if (!_items[index])
        _items[index] = item;
}

// Only empties the slots; the player keeps the items.
void CAmalgamationDevice::ClearItems()
{
    std::fill(std::begin(_items), std::end(_items), nullptr);
}

int CAmalgamationDevice::GetItemCount() const
{
    // The null argument selects the pointer overload of CountItem, which counts the empty slots.
    return static_cast<int>(SlotCount) - CountItem(nullptr);
}

int CAmalgamationDevice::CountItem(CItem* item) const
{
    return static_cast<int>(std::count(std::begin(_items), std::end(_items), item));
}

int CAmalgamationDevice::CountItem(const std::string& itemName) const
{
    // A name the items manager cannot resolve must yield 0 here, since counting a null pointer
    // would count the empty slots.
    CItem* item = FindItem(itemName);
    return item ? CountItem(item) : 0;
}

bool CAmalgamationDevice::ContainsItem(const std::string& itemName) const
{
    for (CItem* item : _items)
    {
        if (item && item->GetName() == itemName)
            return true;
    }
    return false;
}

int CAmalgamationDevice::GetSlotForItem(const std::string& itemName) const
{
    CItem* item = FindItem(itemName);
    if (!item)
        return -1;
    for (unsigned int index = 0; index < SlotCount; ++index)
    {
        if (_items[index] == item)
            return static_cast<int>(index);
    }
    return -1;
}

// Writes through the slot pointer unconditionally, so it must not be null. The scan does not stop
// at a match: with cursed items in slots 0 and 2 it reports 2. On failure the slot is -1.
bool CAmalgamationDevice::ContainsCursedItem(int* slot) const
{
    *slot = -1;
    for (unsigned int index = 0; index < SlotCount; ++index)
    {
        CItem* item = _items[index];
        // The two curiosities are cursed only in name: they take part in their own rules.
        if (item && item->GetCursed() && item->GetName() != "TheCrookedCat" && item->GetName() != "CurseEater")
            *slot = static_cast<int>(index);
    }
    return *slot != -1;
}

bool CAmalgamationDevice::IsAllItemsOfSubtype(EItemSubtype subtype) const
{
    for (CItem* item : _items)
    {
        if (item && item->GetSubtype() != subtype)
            return false;
    }
    return true;
}

int CAmalgamationDevice::GetLowestItemTier() const
{
    for (CItem* item : _items)
    {
        if (item)
            return item->GetTier();
    }
    return 0;
}

void CAmalgamationDevice::UseSlot(int index)
{
    // Drops the -1 that GetSlotForItem returns for a missing item, so DestroyUsedItems can index
    // the slots without a check of its own.
    if (index >= 0 && index < static_cast<int>(SlotCount))
        _usedSlots.push_back(index);
}

void CAmalgamationDevice::UseAllSlots()
{
    for (int index = 0; index < static_cast<int>(SlotCount); ++index)
        UseSlot(index);
}

void CAmalgamationDevice::DestroyUsedItems()
{
    for (int index : _usedSlots)
    {
        // A reference, so that the assignment below empties the slot itself and not a local copy.
        CItem*& item = _items[index];
        // UseAllSlots marks empty slots too, and this skips them. Copies of an item are taken from
        // the player one per slot, not all at once.
        if (!item)
            continue;
        RemovePlayerItem(item);
        item = nullptr;
    }
}

CItem* CAmalgamationDevice::NoRecipe() const
{
    const int draw = std::rand() % 99;
    for (const SFallback& fallback : fallbacks)
    {
        if (draw < fallback.bound)
            return FindItem(fallback.item);
    }
    return nullptr;
}

// The order of steps matters: the rules read the slots, so the choice comes before the
// destruction, and the result is pushed after it, when the consumed slots are free.
void CAmalgamationDevice::Amalgamate()
{
    ClearUsedSlots();
    const SOutcome outcome = ChooseRecipe();
    _message = outcome.message;

    // Names are copied now because destruction empties the slots, yet the achievements need what
    // was put in. An empty slot gives an empty string.
    std::string names[SlotCount];
    for (unsigned int index = 0; index < SlotCount; ++index)
        names[index] = _items[index] ? _items[index]->GetName() : std::string();

    DestroyUsedItems();
    ClearUsedSlots();

    CInventory* inventory = GetPlayerInventory();
    if (outcome.result)
    {
        if (inventory)
            inventory->AddItem(outcome.result);
        // The result also appears in the device, in the first free slot: if slots 0 and 2 were
        // consumed and slot 1 kept its item, it lands in slot 0 and can serve as an ingredient of
        // the next run.
        PushItem(outcome.result);
    }
    if (!_achievementsManager)
        return;
    _achievementsManager->OnAmalgamate(names[0], names[1], names[2]);
    // A fallback item is reported as an amalgamation but not as a finished craft.
    if (outcome.craft && outcome.result)
        _achievementsManager->OnItemCraftFinished(outcome.result->GetName());
}

CAmalgamationDevice::SOutcome CAmalgamationDevice::ChooseRecipe()
{
    for (const SRule& rule : rules)
    {
        int cursedSlot = -1;
        const SSubtypeUpgrade* upgrade = nullptr;
        if (rule.kind == RULE_RECIPE && !HasIngredients(*this, rule.ingredients))
            continue;
        if (rule.kind == RULE_CURSED && !(ContainsCursedItem(&cursedSlot) && ContainsItem("CurseEater")))
            continue;
        // The assignment is intended: it keeps the matching upgrade for the tier and subtype
        // lookup below, and a null one rejects the rule.
        if (rule.kind == RULE_SUBTYPE && !(upgrade = FindSubtypeUpgrade(*this)))
            continue;
        // Only marks slots; the items stay in place, so the tier can still be read from them
        // below.
        Consume(*this, rule, cursedSlot);

        SOutcome outcome;
        outcome.message = rule.message;
        outcome.craft = true;
        if (upgrade)
        {
            const int tier = std::min(GetLowestItemTier() + 1, upgrade->tierCap);
            outcome.result = _itemsManager ? _itemsManager->GetRandomItem(tier, upgrade->subtype) : nullptr;
        }
        else if (rule.result)
            outcome.result = FindItem(rule.result);
        return outcome;
    }

    // Nothing matched: everything put in melts into a common ingredient, which is no craft.
    for (unsigned int index = 0; index < SlotCount; ++index)
    {
        if (_items[index])
            UseSlot(static_cast<int>(index));
    }
    SOutcome outcome;
    outcome.result = NoRecipe();
    outcome.message = "AMALGAMATION_INFO_NO_RECIPE";
    return outcome;
}

CItem* CAmalgamationDevice::FindItem(const std::string& name) const
{
    // Without a manager no name resolves: exact counts become 0, slot lookups give -1 and named
    // results are null.
    return _itemsManager ? _itemsManager->Get(name) : nullptr;
}

void CAmalgamationDevice::RemovePlayerItem(CItem* item)
{
    if (_player)
        _player->RemoveItem(item);
}

CInventory* CAmalgamationDevice::GetPlayerInventory() const
{
    return _player ? _player->GetInventory() : nullptr;
}
