#pragma once

#include <string>
#include <vector>

#include "Scripting/LuaBinding.h"
#include "Utils/MiscTools.h"

class CStat;

// What an item needs of the one owner whose stats every item changes: the player (CPlayer) in the
// game, which the game manager hands over once (CItem::InitOwner); the item tests stand in for it.
class IItemOwner
{
public:
    // The owner's stats in registration order.
    virtual const std::vector<CStat*>& GetStats() const = 0;
    virtual bool HasEffect(const std::string& name) = 0;
    virtual bool HasItem(const std::string& name) = 0;
    virtual void ApplyWeaponBonuses() = 0;
    virtual void ApplyGarbBonuses() = 0;
    virtual void ApplyAccessoryBonuses() = 0;
    virtual void ClearWeaponBonuses() = 0;
    virtual void ClearGarbBonuses() = 0;
    virtual void ClearAccessoryBonuses() = 0;

protected:
    ~IItemOwner() = default;
};

// The script binding of an item definition, one per item script (script class "Item"). One line per
// method, property or called script function; see Scripting/LuaBinding.h for the entry forms. The
// stat fields are read here as script integers; the equip bonuses read them as numbers instead.
#define GALDMERE_ITEM_BINDING(METHOD, PROPERTY, HOOK)               \
    METHOD(ApplyEquipStatBonuses, "")                               \
    METHOD(RemoveEquipStatBonuses, "")                              \
    PROPERTY(Description, std::string, ReadOnly, Plain)             \
    PROPERTY(Price, int, ReadOnly, Plain)                           \
    PROPERTY(Cursed, bool, ReadOnly, Plain)                         \
    PROPERTY(Rank, int, ReadOnly, Plain)                            \
    PROPERTY(Type, EItemType, ReadOnly, Plain)                      \
    PROPERTY(Subtype, EItemSubtype, ReadOnly, Plain)                \
    PROPERTY(Fortitude, int, ReadOnly, Plain)                       \
    PROPERTY(Defense, int, ReadOnly, Plain)                         \
    PROPERTY(Willpower, int, ReadOnly, Plain)                       \
    PROPERTY(FortitudeDamage, int, ReadOnly, Plain)                 \
    PROPERTY(DefenseDamage, int, ReadOnly, Plain)                   \
    PROPERTY(WillpowerDamage, int, ReadOnly, Plain)                 \
    PROPERTY(FizzleChance, int, ReadOnly, Plain)                    \
    PROPERTY(StackMax, int, ReadOnly, Plain)                        \
    PROPERTY(OverrideCheapestItem, bool, ReadOnly, Plain)           \
    PROPERTY(Tier, int, ReadOnly, Plain)                            \
    PROPERTY(PairedItem, std::string, ReadOnly, Plain)              \
    PROPERTY(GUINode, std::string, ReadOnly, Plain)                 \
    PROPERTY(PickUpSound, std::string, ReadOnly, Plain)             \
    PROPERTY(PutDownSound, std::string, ReadOnly, Plain)            \
    PROPERTY(Restorative, bool, ReadOnly, Plain)                    \
    PROPERTY(Usable, bool, ReadOnly, Plain)                         \
    PROPERTY(Destructible, bool, ReadOnly, Plain)                   \
    HOOK(OnEquip, void())                                           \
    HOOK(OnUnequip, void())                                         \
    HOOK(OnUse, bool())

// The definition of one kind of thing the player can hold. The inventory counts copies of it and
// the player's equipment slots point at it; equipping changes only the owner's bonus sums.
class CItem : public CLuaObject
{
    GALDMERE_LUA_BINDING(CItem, CLuaObject, "Item", GALDMERE_ITEM_BINDING)

public:
    CItem() = default;

    // Set once, after every script has loaded; no equip operation is made before.
    static void InitOwner(IItemOwner* owner) { _owner = owner; }
    static IItemOwner* GetOwner() { return _owner; }

    void ApplyEquipStatBonuses();
    void RemoveEquipStatBonuses();

    // Re-applies the bonuses of the two equipment slots other than `slot` (nothing for another
    // value), so that a change made by this item is seen by the others.
    virtual void RefreshOtherSlots(EItemType slot);
    // Put into / taken out of the equipment slot of that type.
    virtual void OnAttach(EItemType slot);
    virtual void OnDetach(EItemType slot);

    // A weapon, garb or accessory: something that can be equipped.
    bool IsUsable();
    // "undefined" passes everything and "usable" every equippable item.
    bool CheckItemType(EItemType filter);
    // "undefined" passes everything.
    bool CheckItemSubtype(EItemSubtype filter);
    bool OwnerHasPairedItem();
    // Runs the script's "OnUse" only for a "Usable" item; its result says whether it was used.
    bool Use();

private:
    // Adds (sign 1) or takes away (sign -1) the stat fields on the owner's stats.
    void ChangeEquipStatBonuses(int sign);
    // The bonus this item gives one stat now: its field of the stat's name cut toward zero.
    int GetEquipStatBonus(const char* statName);

    static IItemOwner* _owner;
};
