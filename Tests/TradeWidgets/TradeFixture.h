/*
 * Builds a small script world of items, merchants and empty sound files on which the trade tests
 * run the screens. SetUp prepares the drag screens first and then starts the world, whose
 * registries point at the tables kept by the functions here. The prices, multipliers and stocks
 * are the source of the figures the tests expect, so changing one of them changes those results
 * too.
 */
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
#include "GUI/Widgets/ItemListWidget.h"
#include "GUI/Widgets/Widget.h"
#include "Support/WorldFixture.h"

namespace trade_test {

// Every sound the screens may ask for, as empty files: the audio engine plays only files it finds.
inline const std::vector<std::string>& SoundFiles()
{
    // A sound missing from this list is not played, so a test that expects it would fail. Add the
    // name here when a screen gets a new sound.
    static const std::vector<std::string> files = {
        "slot_in.ogg",         "coins.ogg",           "trade_complete.ogg", "Click1.ogg",
        "door3.ogg",           "pickup_sword.ogg",    "putdown_sword.ogg",  "pickup_generic.ogg",
        "putdown_generic.ogg", "bzzt.ogg"};
    return files;
}

inline const LuaData::ScriptRegistry& Items()
{
    // Sword names its own sounds; an item without them, such as Herb, is heard with the generic
    // pair. StackMax = 2 lets two herbs fill a stack.
    static const LuaData::ScriptRegistry items = {
        {"Sword", "Sword = Item:New({ Type = 'weapon', Subtype = 'sword', Price = 100, "
                  "PickUpSound = 'pickup_sword.ogg', PutDownSound = 'putdown_sword.ogg' })"},
        {"Dagger", "Dagger = Item:New({ Type = 'weapon', Subtype = 'dagger', Price = 40 })"},
        {"Robe", "Robe = Item:New({ Type = 'garb', Subtype = 'robe', Price = 200 })"},
        {"Ruby", "Ruby = Item:New({ Type = 'valuable', Price = 1000 })"},
        {"Pearl", "Pearl = Item:New({ Type = 'valuable', Price = 5000 })"},
        {"Herb", "Herb = Item:New({ Type = 'misc', Subtype = 'potion', Price = 60, StackMax = 2 })"},
    };
    return items;
}

// Each ware weighs the whole stock, so a roll lays them out in script order. No merchant rolls
// its money: each has what its script says.
inline const LuaData::ScriptRegistry& Merchants()
{
    // With the smith's multipliers a Sword brings 100 x 0.5 = 50 and a Ruby 1000 x 0.3 = 300,
    // while a Dagger costs 40 x 2 = 80 and a Herb 60 x 1.5 = 90. 'Unknown' has no entry in
    // Items(), so its ware slot stays empty.
    static const LuaData::ScriptRegistry merchants = {
        {"Smith", "Smith = MerchantScript:New({ MerchantName = 'SMITH', GUINode = 'PlayerNode', "
                  "ItemType = 'weapon', NoMoney = true, Currency = 800, "
                  "Wares = { { 100, 'Dagger' }, { 100, 'Herb' }, { 100, 'Unknown' } }, "
                  "WeaponBuyMultiplier = 0.5, WeaponSellMultiplier = 2, MiscSellMultiplier = 1.5, "
                  "ValuableBuyMultiplier = 0.3 })"},
        {"Swordsmith", "Swordsmith = MerchantScript:New({ ItemType = 'weapon', ItemSubtype = 'sword', "
                       "NoMoney = true, Currency = 100 })"},
        {"Jeweller", "Jeweller = MerchantScript:New({ ItemType = 'valuable', NoMoney = true, Currency = 50000, "
                     "Wares = { { 100, 'Pearl' } } })"},
        {"Herbalist", "Herbalist = MerchantScript:New({ ItemType = 'weapon', BuyList = { 'Herb', 'Robe' }, "
                      "NoMoney = true })"},
        {"Stranger", "Stranger = MerchantScript:New({ NoMoney = true })"},
        {"Giver", "Giver = MerchantScript:New({ AcceptsFree = true, NoMoney = true })"},
        {"Gatekeeper", "Gatekeeper = MerchantScript:New({ SpecialExitCondition = true, NoMoney = true })"},
    };
    return merchants;
}

// The drag-screen fixture with the script world above and the sounds the screens play.
class CTradeFixture : public DragScreenFixture
{
protected:
    void SetUp() override
    {
        DragScreenFixture::SetUp();
        StartWorld(SoundFiles(), MakeWorld(), "TradeTest");
    }

    CMerchant* Merchant(const std::string& name) { return _world->merchantsManager.Get(name); }

private:
    static std::unique_ptr<CScriptWorld> MakeWorld()
    {
        // Starts from the base scripts and swaps in three registries by address. Items() and
        // Merchants() return function statics, which live until the program ends, so those
        // addresses outlast the world.
        SScriptRegistries registries = SScriptRegistries::BaseOnly();
        registries.items = &Items();
        registries.merchants = &Merchants();
        registries.characters = &PlayerCharacter();
        return std::make_unique<CScriptWorld>(registries);
    }
};

} // namespace trade_test
