#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Audio/AudioEngine.h"
#include "Audio/AudioSystem.h"
#include "GUI/Widgets/DraggableItemScreenWidget.h"
#include "GUI/Widgets/DraggableItemSlot.h"
#include "GUI/Widgets/ItemListWidget.h"
#include "GUI/Widgets/Widget.h"
#include "Game/AmalgamationDevice.h"
#include "Game/Crucible.h"
#include "Support/WorldFixture.h"

namespace crafting_test {

using Sounds = std::vector<std::string>;
using Names = std::vector<std::string>;

// Every sound the screens may ask for, as empty files: the audio engine plays only files it finds.
inline const Sounds& SoundFiles()
{
    static const Sounds files = {"slot_in.ogg",  "coins.ogg",        "Click1.ogg",         "door3.ogg",
                                 "bzzt.ogg",     "pickup_sword.ogg", "putdown_sword.ogg",  "pickup_generic.ogg",
                                 "putdown_generic.ogg"};
    return files;
}

// Enough items for both devices: a recipe (Dagger with LightningWand), the crucible's fallback
// reward (HealingPotion), sulfur, and one item neither device may take (Relic).
inline const LuaData::ScriptRegistry& Items()
{
    static const LuaData::ScriptRegistry items = {
        {"Dagger", "Dagger = Item:New({ Type = 'weapon', Subtype = 'dagger', Price = 40, "
                   "PickUpSound = 'pickup_sword.ogg', PutDownSound = 'putdown_sword.ogg' })"},
        {"DaggerOfDeftness", "DaggerOfDeftness = Item:New({ Type = 'weapon', Subtype = 'dagger', Price = 150 })"},
        {"HealingPotion", "HealingPotion = Item:New({ Type = 'misc', Subtype = 'potion', Price = 20 })"},
        {"Herb", "Herb = Item:New({ Type = 'misc', Price = 10 })"},
        {"LightningWand", "LightningWand = Item:New({ Type = 'weapon', Subtype = 'staff', Price = 60 })"},
        {"Relic", "Relic = Item:New({ Type = 'weapon', Price = 300, Destructible = false })"},
        {"Ruby", "Ruby = Item:New({ Type = 'valuable', Price = 2000 })"},
        {"Sulfur", "Sulfur = Item:New({ Type = 'misc', Price = 5, StackMax = 9 })"},
    };
    return items;
}

// The drag-screen fixture with the script world above, both crafting devices reaching its
// player, and the sounds the screens play.
class CCraftingFixture : public DragScreenFixture
{
protected:
    void SetUp() override
    {
        DragScreenFixture::SetUp();
        StartWorld(SoundFiles(), MakeWorld(), "CraftingTest");
        _crucible.InitPlayer(&player());
        _crucible.InitItemsManager(&_world->itemsManager);
        _device.InitPlayer(&player());
        _device.InitItemsManager(&_world->itemsManager);
    }

    static cocos2d::Vec2 SlotCentre(CDraggableItemSlot* slot) { return Centre(slot->GetPanel()); }
    // Somewhere no device slot lies.
    static cocos2d::Vec2 Nowhere() { return cocos2d::Vec2(1000.0f, 800.0f); }

    cocos2d::Vec2 TileCentre(CItemListWidget* list, const std::string& item)
    {
        SItemTile* tile = list->GetItemTile(Item(item));
        EXPECT_NE(tile, nullptr) << item;
        if (tile == nullptr)
            return Nowhere();
        return Centre(tile->node->getChildByName("Container")->getChildByName("TouchPanel"));
    }

    void SetMoney(int amount) { player().SetCurrency(amount); }

    // A seed after which the crucible's roll (rand() % 99 + 1) falls in [low, high]; the
    // generator is left seeded.
    static void SeedRoll(int low, int high)
    {
        for (unsigned int seed = 1;; ++seed)
        {
            std::srand(seed);
            const int roll = std::rand() % 99 + 1;
            if (roll >= low && roll <= high)
            {
                std::srand(seed);
                return;
            }
        }
    }

    CCrucible _crucible;
    CAmalgamationDevice _device;

private:
    static std::unique_ptr<CScriptWorld> MakeWorld()
    {
        SScriptRegistries registries = SScriptRegistries::BaseOnly();
        registries.items = &Items();
        registries.characters = &PlayerCharacter();
        return std::make_unique<CScriptWorld>(registries);
    }
};

} // namespace crafting_test
