#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/Item.h"
#include "Game/Stat.h"
#include "Game/StatsOwner.h"
#include "SaveData/SaveDataFile.h"
#include "SaveData/SaveDataInterface.h"
#include "Support/LuaProbe.h"
#include "Support/ScriptWorld.h"
#include "Support/TestSaveBranch.h"

// Item scripts of every shape the program reads. Manager order is key order, which the pick and
// price tests rely on. Scripts record calls in the global table "Calls".
inline const LuaData::ScriptRegistry& FixtureItems()
{
    // A function-local static is built on the first call and lives until the program ends, so the
    // addresses handed out in Registries() stay valid. The odd values are deliberate inputs: 2.9
    // and -2.9 on Sword tell truncation (2 and -2) from rounding down (2 and -3), Gem20a and
    // Gem20b tie on price, and Broken defines its global before it raises its error.
    static const LuaData::ScriptRegistry items = {
        {"Sword", "Sword = Item:New({ Type = 'weapon', Subtype = 'sword', Tier = 2, Price = 100, "
                  "Fortitude = 2.9, Defense = -2.9, Willpower = 3, Luck = 1, FizzleChance = -1 }) "
                  "function Sword:OnEquip() Calls[#Calls + 1] = 'OnEquip ' .. self.Price end "
                  "function Sword:OnUnequip() Calls[#Calls + 1] = 'OnUnequip' end"},
        {"Hexblade", "Hexblade = Item:New({ Type = 'weapon', Subtype = 'dagger', Tier = 2, Willpower = -2 })"},
        {"Robe", "Robe = Item:New({ Type = 'garb', Subtype = 'robe', Tier = 2, Price = 7 })"},
        {"Ring", "Ring = Item:New({ Type = 'accessory', Subtype = 'jewellery', Tier = 2, PairedItem = 'Sword' })"},
        {"Pebble", "Pebble = Item:New({ Type = 'misc', Tier = 2 })"},
        {"Relic", "Relic = Item:New({ Type = 'weapon', Tier = 0 })"},
        {"Potion", "Potion = Item:New({ Type = 'misc', Subtype = 'potion', Usable = true, Price = 3 }) "
                   "function Potion:OnUse() Calls[#Calls + 1] = 'OnUse Potion' return 42 end"},
        {"Tonic", "Tonic = Item:New({ Type = 'misc', Subtype = 'potion', Usable = true })"},
        {"Bandage", "Bandage = Item:New({ Type = 'misc' }) "
                    "function Bandage:OnUse() Calls[#Calls + 1] = 'OnUse Bandage' return true end"},
        {"Feather", "Feather = Item:New({ Type = 'misc', StackMax = -1 })"},
        {"Quill", "Quill = Item:New({ Type = 'misc', StackMax = 2.5 })"},
        {"Coin10", "Coin10 = Item:New({ Type = 'valuable', Price = 10 })"},
        {"Gem10", "Gem10 = Item:New({ Type = 'valuable', Price = 10 })"},
        {"Gem15", "Gem15 = Item:New({ Type = 'valuable', Price = 15 })"},
        {"Gem20a", "Gem20a = Item:New({ Type = 'valuable', Price = 20 })"},
        {"Gem20b", "Gem20b = Item:New({ Type = 'valuable', Price = 20 })"},
        {"Gem30", "Gem30 = Item:New({ Type = 'valuable', Price = 30 })"},
        {"Gem40", "Gem40 = Item:New({ Type = 'valuable', Price = 40 })"},
        {"Shard5", "Shard5 = Item:New({ Type = 'valuable', Price = 5, OverrideCheapestItem = true })"},
        {"Oddity", "Oddity = Item:New({ Tier = 2 })"},
        {"Broken", "Broken = Item:New({ Type = 'weapon', Tier = 2 }) error('broken on purpose')"},
    };
    return items;
}

// Two skills that differ in name and icon are enough to show order, counting and icon lookup in a
// container.
inline const LuaData::ScriptRegistry& FixtureCombatSkills()
{
    static const LuaData::ScriptRegistry skills = {
        {"ManaBlast", "ManaBlast = CombatSkill:New({ Icon = 'manablast.png' })"},
        {"SteadyBlow", "SteadyBlow = CombatSkill:New({ Icon = 'steadyblow.png' })"},
    };
    return skills;
}

// The maximum levels cover different bounds: a small integer (3), one above the highest numeral
// the passive containers keep (20), a fraction (2.5) and none at all. ArmorMaster also computes a
// shown value, so level 2 gives "+2".
inline const LuaData::ScriptRegistry& ItemFixtureEffects()
{
    static const LuaData::ScriptRegistry effects = {
        {"ArmorMaster", "ArmorMaster = Effect:New({ MaxLevel = 3, Icon = 'armor.png' }) "
                        "function ArmorMaster:GetPassiveEffectValue(level) return '+' .. level end"},
        {"Vast", "Vast = Effect:New({ MaxLevel = 20 })"},
        {"Loose", "Loose = Effect:New({ MaxLevel = 2.5 })"},
        {"WillpowerBonusBlock", "WillpowerBonusBlock = Effect:New({ })"},
    };
    return effects;
}

// The hook appends the name it receives, so a gained Sword shows up in "Calls" as "gained Sword".
inline const LuaData::ScriptRegistry& FixtureAchievements()
{
    static const LuaData::ScriptRegistry achievements = {
        {"GainWatcher", "GainWatcher = Achievement:New({ }) "
                        "function GainWatcher:OnItemGained(name) Calls[#Calls + 1] = 'gained ' .. name end"},
    };
    return achievements;
}

// The compiled base scripts with the fixture registries above; every other kind is left empty.
class CItemsWorld : public CLoadedWorld
{
public:
    CItemsWorld()
        : CLoadedWorld(Registries())
    {
    }

    // Static because the constructor calls it to build the base class argument, when no
    // CItemsWorld object exists yet.
    static SScriptRegistries Registries()
    {
        SScriptRegistries registries = SScriptRegistries::BaseOnly();
        // The registries are passed by address and not copied here, which is why each fixture
        // function returns a reference to a static.
        registries.items = &FixtureItems();
        registries.combatSkills = &FixtureCombatSkills();
        registries.effects = &ItemFixtureEffects();
        registries.achievements = &FixtureAchievements();
        return registries;
    }

    // The name must be one of the loaded items. An ASSERT macro needs a function returning void,
    // so the check here reports a null pointer but does not stop before the dereference.
    CItem& Item(const std::string& name)
    {
        CItem* item = world->itemsManager.Get(name);
        EXPECT_NE(item, nullptr) << name;
        return *item;
    }
};

// The owner items change: the eight stats in the actor's order, a set of attached effect names and
// held item names, and a record of the slot-bonus calls, written into the scripts' "Calls" so that
// the order relative to script hooks shows.
class CTestItemOwner : public CStatsOwner, public IItemOwner
{
public:
    explicit CTestItemOwner(CItemsWorld& world)
        : _world(world)
    {
        const char* names[] = {"Fortitude", "Defense", "Willpower", "FortitudeDamage",
                               "DefenseDamage", "WillpowerDamage", "FizzleChance", "Luck"};
        // The count must match both the name list and the _stats array. Position ties them
        // together: _stats[0] is registered as "Fortitude" and _stats[7] as "Luck".
        for (int index = 0; index < 8; ++index)
            RegisterStat(&_stats[index], names[index]);
    }

    // The qualified call reaches the list kept by the stats base; an unqualified one would call
    // this override again without end.
    const std::vector<CStat*>& GetStats() const override { return CStatsOwner::GetStats(); }
    bool HasEffect(const std::string& name) override { return Contains(effects, name); }
    bool HasItem(const std::string& name) override
    {
        // Only item lookups are counted, so a test can tell whether and how often an item asked
        // its owner for another one.
        ++hasItemCalls;
        return Contains(items, name);
    }
    // The six slot-bonus calls leave the stats untouched and only log their own name.
    void ApplyWeaponBonuses() override { Record("ApplyWeaponBonuses"); }
    void ApplyGarbBonuses() override { Record("ApplyGarbBonuses"); }
    void ApplyAccessoryBonuses() override { Record("ApplyAccessoryBonuses"); }
    void ClearWeaponBonuses() override { Record("ClearWeaponBonuses"); }
    void ClearGarbBonuses() override { Record("ClearGarbBonuses"); }
    void ClearAccessoryBonuses() override { Record("ClearAccessoryBonuses"); }

    // The stat's value without the combat stack: base 0 plus the bonus sum.
    int Bonus(const char* stat) const { return GetStat(stat)->GetIgnoringStack(); }

    std::vector<std::string> effects;
    std::vector<std::string> items;
    int hasItemCalls = 0;

private:
    static bool Contains(const std::vector<std::string>& names, const std::string& name)
    {
        for (const std::string& entry : names)
        {
            if (entry == name)
                return true;
        }
        return false;
    }
    // The text is pasted into Lua source between single quotes, giving for example Calls[#Calls +
    // 1] = 'ApplyGarbBonuses', so it must hold no quote or backslash.
    void Record(const std::string& call) { _world.Run("Calls[#Calls + 1] = '" + call + "'"); }

    CItemsWorld& _world;
    CStat _stats[8];
};

