#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Support/ScriptWorld.h"

namespace Crafting
{
// A world of the compiled base scripts with one fixture item registry and an achievement that
// writes every crafting report into the script list "Calls". The player is wired to the world's
// inventory below a test branch of the save tree; what the tests give it through Give is counted,
// so that what the devices took from the player can be told afterwards.
class CCraftingWorld : public CWiredPlayerWorld
{
public:
    explicit CCraftingWorld(const LuaData::ScriptRegistry& items);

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
    // The calls the achievement recorded, one a call, and the record emptied.
    std::vector<std::string> TakeCalls();
    // One copy of the item into the player's inventory.
    void Give(const std::string& name);
    // The copies of the given items that the player no longer holds, one name a copy, in name
    // order; what is held now counts as given from here on. `gained` names one copy that the
    // device gave the player meanwhile.
    std::vector<std::string> TakeRemoved(const std::string& gained = "");
    // The player's coins.
    int Coins();
    void SetCoins(int coins);

private:
    std::map<std::string, int> _given;
};

// The names in name order, as TakeRemoved gives them.
inline std::vector<std::string> Sorted(std::vector<std::string> names)
{
    std::sort(names.begin(), names.end());
    return names;
}

// A seed after which the first rand() modulo `modulo` is `value`; the generator is left seeded.
unsigned int SeedFirstDraw(int modulo, int value);
// The second rand() after srand(seed); reseeds.
int SecondDraw(unsigned int seed);
} // namespace Crafting
