/*
 * Builds the script world for the crafting device tests and measures what a device did to the
 * player. Give puts an item into the inventory and counts it in _given, and TakeRemoved later
 * compares those counts with what is still held. An achievement writes the device's reports into
 * the Lua table Calls, which TakeCalls copies and empties. The two seed helpers make the draws of
 * rand() predictable.
 */
#include "CraftingWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace Crafting
{
namespace
{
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

SScriptRegistries Registries(const LuaData::ScriptRegistry& items)
{
    SScriptRegistries registries = SScriptRegistries::BaseOnly();
    registries.items = &items;
    registries.achievements = &Achievements();
    return registries;
}
} // namespace

CCraftingWorld::CCraftingWorld(const LuaData::ScriptRegistry& items)
    : CWiredPlayerWorld(Registries(items), "CraftingTest")
{
}

void CCraftingWorld::Give(const std::string& name)
{
    world->inventory.AddItem(Item(name));
    ++_given[name];
}

int CCraftingWorld::Coins()
{
    return world->player.GetCurrency();
}

void CCraftingWorld::SetCoins(int coins)
{
    world->player.SetCurrency(coins);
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
        // The value is already copied into a string, so it can be popped, which brings the table
        // back to index -1 for the next round.
        lua_pop(state, 1);
    }
    lua_pop(state, 1);
    Run("Calls = { }");
    return calls;
}

std::vector<std::string> CCraftingWorld::TakeRemoved(const std::string& gained)
{
    // Without this a device that takes one copy and gives back another of the same item would hide
    // the loss: given 1, held 1, lost 0. With it the count is given 2, held 1, lost 1.
    if (!gained.empty())
        ++_given[gained];
    std::vector<std::string> taken;
    for (auto& given : _given)
    {
        const int held = HeldCount(given.first);
        for (int lost = given.second - held; lost > 0; --lost)
            taken.push_back(given.first);
        given.second = held;
    }
    return taken;
}

unsigned int SeedFirstDraw(int modulo, int value)
{
    // The value must lie in 0 to modulo - 1; no remainder matches otherwise and the search would
    // not end.
    for (unsigned int seed = 1;; ++seed)
    {
        std::srand(seed);
        if (std::rand() % modulo == value)
        {
            // The test above used up the first draw, so seeding again gives it back to the caller.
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
