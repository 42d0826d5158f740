#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Support/ScriptWorld.h"

namespace Crafting
{
// A world of the compiled base scripts with one fixture item registry and an achievement that
// writes every crafting report into the script list "Calls". The player is a stand-in reached
// through the devices' player seams: coins that cannot go below 0, the world's inventory, and a
// record of the items taken from it.
class CCraftingWorld
{
public:
    explicit CCraftingWorld(const LuaData::ScriptRegistry& items);
    ~CCraftingWorld();

    CItem* Item(const std::string& name);
    // Slot contents as names, "" for an empty slot.
    template <typename TDevice>
    std::vector<std::string> Slots(const TDevice& device) const
    {
        std::vector<std::string> names;
        for (unsigned int index = 0; index < TDevice::SlotCount; ++index)
            names.push_back(device.GetItem(index) ? device.GetItem(index)->GetName() : std::string());
        return names;
    }
    int HeldCount(const std::string& name);
    // The calls the achievement recorded, and the record emptied.
    std::vector<std::string> TakeCalls();
    // The names the player lost through the seam, in order, and the record emptied.
    std::vector<std::string> TakeRemoved();

    std::unique_ptr<CScriptWorld> world;
    int coins = 0;
    std::vector<std::string> removed;
};

// A seed after which the first rand() modulo `modulo` is `value`; the generator is left seeded.
unsigned int SeedFirstDraw(int modulo, int value);
// The second rand() after srand(seed); reseeds.
int SecondDraw(unsigned int seed);
} // namespace Crafting
