#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Events/EventSystem.h"
#include "Events/GameEvents.h"
#include "Game/EffectInstance.h"
#include "Game/Player/Player.h"
#include "SaveData/SaveDataFile.h"
#include "SaveData/SaveDataInterface.h"
#include "Support/LuaProbe.h"
#include "Support/ScriptWorld.h"
#include "Support/TestSaveBranch.h"

// Item scripts of the equipment a test needs. The wand grants a combat skill while it is worn, as
// the game's skill-granting items do; potions teach their stat's free skill.
inline const LuaData::ScriptRegistry& PlayerFixtureItems()
{
    static const LuaData::ScriptRegistry items = {
        {"Sword", "Sword = Item:New({ Type = 'weapon', Subtype = 'sword', Price = 100, Cursed = true, "
                  "Fortitude = 3, Defense = 1, Willpower = 2 })"},
        {"Dagger", "Dagger = Item:New({ Type = 'weapon', Subtype = 'dagger', Fortitude = 1, Willpower = 4, "
                   "StackMax = 3 })"},
        {"Robe", "Robe = Item:New({ Type = 'garb', Subtype = 'robe', Defense = 2, Willpower = 1 })"},
        {"Plate", "Plate = Item:New({ Type = 'garb', Subtype = 'armor', Rank = 2, Defense = 5 })"},
        {"Ring", "Ring = Item:New({ Type = 'accessory', Subtype = 'jewellery', Willpower = 3, Restorative = true })"},
        {"Wand", "Wand = Item:New({ Type = 'weapon', Subtype = 'staff', Willpower = 1 }) "
                 "function Wand:OnEquip() Player:AddSkillFromItem('ManaBlast') end "
                 "function Wand:OnUnequip() Player:RemoveSkillFromItem('ManaBlast') "
                 "Player:SetClickCount(Player:GetClickCount() + 1) end"},
        {"LuckPotion", "LuckPotion = Item:New({ Type = 'misc', Subtype = 'potion', Usable = true }) "
                       "function LuckPotion:OnUse() return Player:LearnSkillFromItem('Luck') end"},
        {"Pebble", "Pebble = Item:New({ Type = 'misc' })"},
        {"Flint", "Flint = Item:New({ Type = 'misc', Destructible = false })"},
    };
    return items;
}

inline const LuaData::ScriptRegistry& PlayerFixtureCombatSkills()
{
    static const LuaData::ScriptRegistry skills = {
        {"ManaBlast", "ManaBlast = CombatSkill:New({ Icon = 'manablast.png', FizzleChance = 7.9 })"},
        {"SteadyBlow", "SteadyBlow = CombatSkill:New({ Icon = 'steadyblow.png' })"},
    };
    return skills;
}

// The effects the equipment rules ask about, passive and free skills, and "Watcher", which notes
// what the player tells its effects.
inline const LuaData::ScriptRegistry& PlayerFixtureEffects()
{
    static const LuaData::ScriptRegistry effects = {
        {"Ambidexterity", "Ambidexterity = Effect:New({ })"},
        {"AllowArmor1", "AllowArmor1 = Effect:New({ })"},
        {"AllowArmor2", "AllowArmor2 = Effect:New({ })"},
        {"AllowArmor3", "AllowArmor3 = Effect:New({ })"},
        {"ArmorMaster", "ArmorMaster = Effect:New({ MaxLevel = 3, Icon = 'armor.png' })"},
        {"PrecludeArmor", "PrecludeArmor = Effect:New({ })"},
        {"WillpowerBonusBlock", "WillpowerBonusBlock = Effect:New({ })"},
        {"FortitudeExhaustion", "FortitudeExhaustion = Effect:New({ })"},
        {"DefenseExhaustion", "DefenseExhaustion = Effect:New({ })"},
        {"WillpowerExhaustion", "WillpowerExhaustion = Effect:New({ })"},
        {"Luck", "Luck = Effect:New({ Free = true, MaxLevel = 3, Icon = 'luck.png' })"},
        {"Scouting", "Scouting = Effect:New({ LocationsLifetime = 2 })"},
        {"Watcher", "Watcher = Effect:New({ }) "
                    "function Watcher:OnItemEquipped(name) Calls[#Calls + 1] = 'equipped ' .. name end "
                    "function Watcher:OnItemUnequipped(name) Calls[#Calls + 1] = 'unequipped ' .. name end"},
    };
    return effects;
}

// The player wired as the game manager wires it, with its inventory, below a test branch of the
// save tree. Load puts a snapshot back and re-reads the inventory and then the player one after the
// other, as the save manager does with top-level participants (so that each loads on its own).
class CPlayerWorld : public CWiredPlayerWorld
{
public:
    CPlayerWorld()
        : CWiredPlayerWorld(Registries(), "PlayerTest")
    {
        // The game registers the player before its script sets the base values, so the stats'
        // chunks hold them; here the script came first, so the values are written now.
        for (CStat* stat : player.GetStats())
            stat->SetBaseValue(stat->GetBaseValue());

        Queue()->ClearQueue();
    }

    ~CPlayerWorld()
    {
        Queue()->ClearQueue();
    }

    static CEventSystemBase* Queue() { return CEventSystem<CGameEventSystem>::GetInstance(); }

    void Give(const std::string& item, int copies = 1)
    {
        for (int copy = 0; copy < copies; ++copy)
            EXPECT_EQ(player.AddItem(item), CInventory::ADD_RESULT_ADDED) << item;
    }

    // A stat without the combat stack: base value plus the equipment bonuses.
    int Stat(const char* name) { return player.GetStat(name)->GetIgnoringStack(); }

    // The save tree below the branch, as a save file writes it.
    std::string Text() { return branch.Text(); }
    std::unique_ptr<CSaveData> Snapshot() { return branch.Snapshot(); }

    void Load(const CSaveData& snapshot)
    {
        branch.Restore(snapshot);
        world->inventory.LoadData();
        world->inventory.OnLoadDataFinished();
        player.LoadData();
        player.OnLoadDataFinished();
    }

    // The string element of the player's chunk, or "<none>".
    std::string SavedString(const std::string& name, const char* subChunk = nullptr)
    {
        CSaveData* chunk = subChunk ? player.GetDataChunk(subChunk) : player.GetDataChunk();
        const ISaveDataElement* element = chunk->FindElement(name);
        if (!element || element->GetType() != SAVE_DATA_TYPE_STRING)
            return "<none>";
        return static_cast<const CSaveDataElement<std::string>*>(element)->GetValue();
    }

    int SavedInt(CSaveData* chunk, const std::string& name)
    {
        const ISaveDataElement* element = chunk->FindElement(name);
        if (!element || element->GetType() != SAVE_DATA_TYPE_INT)
            return -1;
        return static_cast<const CSaveDataElement<int>*>(element)->GetValue();
    }

    static SScriptRegistries Registries()
    {
        SScriptRegistries registries = SScriptRegistries::BaseOnly();
        registries.items = &PlayerFixtureItems();
        registries.combatSkills = &PlayerFixtureCombatSkills();
        registries.effects = &PlayerFixtureEffects();
        return registries;
    }
};
