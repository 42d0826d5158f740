/*
 * Adds an equipped item's script numbers to the one shared owner's stats, takes them off again,
 * and answers type, pairing and use questions about an item. Attaching or detaching first changes
 * the stats, then has the owner redo the bonuses of the other two slots, and last calls the item's
 * script hook. Without an owner the stat work is skipped, though the hooks still run.
 */
#include "Game/Item.h"

#include <cstring>

#include "Game/Stat.h"

GALDMERE_LUA_BINDING_DEFINITIONS(CItem, GALDMERE_ITEM_BINDING)

IItemOwner* CItem::_owner = nullptr;

namespace
{
// For each equipment slot, the other two: both cleared, then both applied again, in this order.
struct SOtherSlots
{
    EItemType slot;
    void (IItemOwner::*clearFirst)();
    void (IItemOwner::*clearSecond)();
    void (IItemOwner::*applyFirst)();
    void (IItemOwner::*applySecond)();
};

const SOtherSlots otherSlots[] = {
    {ITEM_TYPE_WEAPON, &IItemOwner::ClearGarbBonuses, &IItemOwner::ClearAccessoryBonuses,
     &IItemOwner::ApplyGarbBonuses, &IItemOwner::ApplyAccessoryBonuses},
    {ITEM_TYPE_GARB, &IItemOwner::ClearWeaponBonuses, &IItemOwner::ClearAccessoryBonuses,
     &IItemOwner::ApplyWeaponBonuses, &IItemOwner::ApplyAccessoryBonuses},
    {ITEM_TYPE_ACCESSORY, &IItemOwner::ClearGarbBonuses, &IItemOwner::ClearWeaponBonuses,
     &IItemOwner::ApplyGarbBonuses, &IItemOwner::ApplyWeaponBonuses},
};

const char* const willpowerStat = "Willpower";
// While the owner has this effect, a positive willpower bonus counts as 0; a negative one still
// applies in full.
const char* const willpowerBlock = "WillpowerBonusBlock";
} // namespace

void CItem::ApplyEquipStatBonuses()
{
    ChangeEquipStatBonuses(1);
}

void CItem::RemoveEquipStatBonuses()
{
    ChangeEquipStatBonuses(-1);
}

// The amount is worked out anew for a removal, not remembered, so the script field must still hold
// what it held when it was applied, or the sums drift.
void CItem::ChangeEquipStatBonuses(int sign)
{
    if (!_owner)
        return;
    for (CStat* stat : _owner->GetStats())
    {
        const int amount = GetEquipStatBonus(stat->GetName());
        if (sign > 0)
            stat->ApplyBonus(amount);
        else
            stat->RemoveBonus(amount);
    }
}

// Relies on its caller having tested _owner. A field of 2.7 gives 2 and one of -2.7 gives -2.
int CItem::GetEquipStatBonus(const char* statName)
{
    const float value = LuaBinding::ReadField<float>(*this, statName);
    // The block is asked at every application and removal; whoever attaches or removes it
    // re-applies the equipment around that change.
    if (std::strcmp(statName, willpowerStat) == 0 && value > 0.0f && _owner->HasEffect(willpowerBlock))
        return 0;
    return static_cast<int>(value);
}

void CItem::RefreshOtherSlots(EItemType slot)
{
    if (!_owner)
        return;
    for (const SOtherSlots& entry : otherSlots)
    {
        if (entry.slot != slot)
            continue;
        (_owner->*entry.clearFirst)();
        (_owner->*entry.clearSecond)();
        (_owner->*entry.applyFirst)();
        (_owner->*entry.applySecond)();
    }
}

void CItem::OnAttach(EItemType slot)
{
    ApplyEquipStatBonuses();
    RefreshOtherSlots(slot);
    OnEquip();
}

void CItem::OnDetach(EItemType slot)
{
    RemoveEquipStatBonuses();
    RefreshOtherSlots(slot);
    OnUnequip();
}

// Judges by type alone. The script field "Usable" that Use() reads is separate, so a weapon passes
// here and may still refuse Use().
bool CItem::IsUsable()
{
    const EItemType type = GetType();
    return type == ITEM_TYPE_WEAPON || type == ITEM_TYPE_GARB || type == ITEM_TYPE_ACCESSORY;
}

bool CItem::CheckItemType(EItemType filter)
{
    if (filter == ITEM_TYPE_UNDEFINED)
        return true;
    if (filter == ITEM_TYPE_USABLE)
        return IsUsable();
    return GetType() == filter;
}

bool CItem::CheckItemSubtype(EItemSubtype filter)
{
    return filter == ITEM_SUBTYPE_UNDEFINED || GetSubtype() == filter;
}

bool CItem::OwnerHasPairedItem()
{
    const std::string paired = GetPairedItem();
    // An unpaired item is answered here, before the owner is asked about an empty name.
    if (paired.empty() || !_owner)
        return false;
    return _owner->HasItem(paired);
}

bool CItem::Use()
{
    if (!GetUsable())
        return false;
    return OnUse();
}
