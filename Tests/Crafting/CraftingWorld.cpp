#include "CraftingWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "Game/AmalgamationDevice.h"
#include "Game/Crucible.h"

namespace Crafting
{
namespace
{
// The seams reach the one world alive; the devices hand them the world's CPlayer, which the
// stand-in ignores.
CCraftingWorld* activeWorld = nullptr;

int GetCurrency(CPlayer&)
{
    return activeWorld->coins;
}

// As the player's own hook: coins never go below 0.
void SetCurrency(CPlayer&, int currency)
{
    activeWorld->coins = std::max(0, currency);
}

void RemoveItem(CPlayer&, CItem* item)
{
    activeWorld->removed.push_back(item->GetName());
    activeWorld->world->inventory.RemoveItem(item);
}

void RemoveItemByName(CPlayer&, const std::string& itemName)
{
    activeWorld->removed.push_back(itemName);
    activeWorld->world->inventory.RemoveItem(itemName);
}

CInventory* GetInventory(CPlayer&)
{
    return &activeWorld->world->inventory;
}

const LuaData::ScriptRegistry& Achievements()
{
    static const LuaData::ScriptRegistry achievements = {
        {"CraftWatcher",
         "CraftWatcher = Achievement:New({ }) "
         "function CraftWatcher:OnSacrifice(a, b, c, d) "
         "  Calls[#Calls + 1] = 'sacrifice ' .. table.concat({a, b, c, d}, ',') end "
         "function CraftWatcher:OnAmalgamate(a, b, c) "
         "  Calls[#Calls + 1] = 'amalgamate ' .. table.concat({a, b, c}, ',') end "
         "function CraftWatcher:OnItemCraftFinished(name) Calls[#Calls + 1] = 'crafted ' .. name end"},
    };
    return achievements;
}

const LuaData::ScriptRegistry& Empty()
{
    static const LuaData::ScriptRegistry empty;
    return empty;
}

void RunLua(CScriptWorld& world, const std::string& text)
{
    EXPECT_TRUE(world.vm.LoadText(text.c_str())) << text;
}
} // namespace

CCraftingWorld::CCraftingWorld(const LuaData::ScriptRegistry& items)
{
    SScriptRegistries registries = SScriptRegistries::Compiled();
    for (const LuaData::ScriptRegistry** registry :
         {&registries.locations, &registries.places, &registries.enemies, &registries.combatSkills,
          &registries.effects, &registries.dialogues, &registries.characters, &registries.quests,
          &registries.scriptedEvents, &registries.merchants})
        *registry = &Empty();
    registries.items = &items;
    registries.achievements = &Achievements();
    world = std::make_unique<CScriptWorld>(registries);
    world->Load();
    world->inventory.InitItemsManager(&world->itemsManager);
    RunLua(*world, "Calls = { }");

    activeWorld = this;
    CCrucible::InstallPlayerSeam({GetCurrency, SetCurrency, RemoveItem, RemoveItemByName, GetInventory});
    CAmalgamationDevice::InstallPlayerSeam({RemoveItem, GetInventory});
}

CCraftingWorld::~CCraftingWorld()
{
    CCrucible::InstallPlayerSeam({});
    CAmalgamationDevice::InstallPlayerSeam({});
    activeWorld = nullptr;
}

CItem* CCraftingWorld::Item(const std::string& name)
{
    CItem* item = world->itemsManager.Get(name);
    EXPECT_NE(item, nullptr) << name;
    return item;
}

int CCraftingWorld::HeldCount(const std::string& name)
{
    CInventory::CItemSlot* slot = world->inventory.FindItemSlot(Item(name));
    return slot ? slot->GetCount() : 0;
}

std::vector<std::string> CCraftingWorld::TakeCalls()
{
    lua_State* state = world->vm.GetState();
    std::vector<std::string> calls;
    lua_getglobal(state, "Calls");
    const lua_Integer count = static_cast<lua_Integer>(luaL_len(state, -1));
    for (lua_Integer index = 1; index <= count; ++index)
    {
        lua_geti(state, -1, index);
        calls.push_back(lua_tostring(state, -1));
        lua_pop(state, 1);
    }
    lua_pop(state, 1);
    RunLua(*world, "Calls = { }");
    return calls;
}

std::vector<std::string> CCraftingWorld::TakeRemoved()
{
    std::vector<std::string> taken;
    taken.swap(removed);
    return taken;
}

unsigned int SeedFirstDraw(int modulo, int value)
{
    for (unsigned int seed = 1;; ++seed)
    {
        std::srand(seed);
        if (std::rand() % modulo == value)
        {
            std::srand(seed);
            return seed;
        }
    }
}

int SecondDraw(unsigned int seed)
{
    std::srand(seed);
    std::rand();
    return std::rand();
}
} // namespace Crafting
