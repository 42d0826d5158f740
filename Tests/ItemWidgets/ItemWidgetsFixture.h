#pragma once

#include "GUI/Widgets/ItemListWidget.h"
#include "Localization/LocalizationSystem.h"
#include "Support/ScratchFolder.h"
#include "Support/ScriptWorld.h"
#include "Support/TestSaveBranch.h"
#include "Support/WidgetsFixture.h"

#include <climits>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

// The items the tests hold, and ten pebbles to make a list long enough to scroll. Keys sort in
// script order: Chest, Gem, Key, Pebble01..Pebble10, Potion, Ring, Robe, Sword.
inline const LuaData::ScriptRegistry& ItemWidgetItems()
{
    static std::vector<std::string> pebbleTexts;
    static const LuaData::ScriptRegistry items = [] {
        LuaData::ScriptRegistry registry = {
            {"Sword", "Sword = Item:New({ Type = 'weapon', Subtype = 'sword', GUINode = 'TestBlade', Price = 120, "
                      "Cursed = true, Rank = 2, Fortitude = 2, Defense = 2, Willpower = 2, FortitudeDamage = 1, "
                      "Description = 'SWORD_DESC' })"},
            {"Robe", "Robe = Item:New({ Type = 'garb', Subtype = 'robe', Fortitude = 3, FizzleChance = 5, "
                     "Description = 'ROBE_DESC' })"},
            {"Ring", "Ring = Item:New({ Type = 'accessory', Subtype = 'jewellery', Defense = 1, Willpower = -2, "
                     "DefenseDamage = -1, Description = 'RING_DESC' })"},
            {"Potion", "Potion = Item:New({ Type = 'misc', Subtype = 'potion', Usable = true, Restorative = true, "
                       "PickUpSound = 'potion_up.ogg', PutDownSound = 'potion_down.ogg', Description = 'POTION_DESC' })"},
            {"Chest", "Chest = Item:New({ Type = 'misc', Subtype = 'openable', Usable = true, PairedItem = 'Key' })"},
            {"Key", "Key = Item:New({ Type = 'misc', PickUpSound = '', PutDownSound = '', Description = 'KEY_DESC' })"},
            // Its picture has no "Icon" of its own.
            {"Gem", "Gem = Item:New({ Type = 'valuable', GUINode = 'Plain', Price = 5000 })"},
        };
        for (int i = 1; i <= 10; ++i)
        {
            const std::string name = std::string("Pebble") + (i < 10 ? "0" : "") + std::to_string(i);
            pebbleTexts.push_back(name + " = Item:New({ Type = 'misc', StackMax = 9 })");
        }
        for (int i = 1; i <= 10; ++i)
            registry[pebbleTexts[i - 1].substr(0, 8)] = pebbleTexts[i - 1].c_str();
        return registry;
    }();
    return items;
}

// The texts the widgets look up, from a table of their own so that edits of the game's texts do
// not move the expectations.
const char* const ItemWidgetTexts = "KEY,NOTE,ENG\n"
                                    "Sword,,Old Sword\n"
                                    "Robe,,Grey Robe\n"
                                    "Ring,,Iron Ring\n"
                                    "Potion,,Red Potion\n"
                                    "Chest,,Small Chest\n"
                                    "Key,,Brass Key\n"
                                    "ITEM_INFO_PRICE,,Price:\n"
                                    "ITEM_CURSED,,Cursed\n"
                                    "ITEM_RESTORATIVE,,Restorative\n"
                                    "ITEM_RANK,,Rank {0}\n"
                                    "ALL_STATS,,All stats\n"
                                    "CURRENCY,,Coins\n"
                                    "Fortitude,,Fortitude\n"
                                    "Defense,,Defense\n"
                                    "Willpower,,Willpower\n"
                                    "FortitudeDamage,,Fortitude damage\n"
                                    "DefenseDamage,,Defense damage\n"
                                    "WillpowerDamage,,Willpower damage\n"
                                    "FizzleChance,,Fizzle Chance\n"
                                    "SWORD_DESC,,An old blade.{0}Still sharp.\n"
                                    "ROBE_DESC,,Warm.\n"
                                    "RING_DESC,,Heavy.\n"
                                    "POTION_DESC,,Drink it.\n"
                                    "KEY_DESC,,Opens a chest.\n";

// The widget fixture with the game's item widget layouts, a world of the items above with a wired
// player, this folder's layouts and the sound files the widgets play.
class ItemWidgetsFixture : public WidgetsFixture
{
protected:
    void SetUp() override
    {
        WidgetsFixture::SetUp();
        auto* files = cocos2d::FileUtils::getInstance();
        files->addSearchPath(DataFolder());
        files->addSearchPath(ItemSoundFolder());

        UseTexts(ItemWidgetTexts);

        _world = MakeWorld();
        _world->Load();
        _branch = std::make_unique<CTestSaveBranch>("ItemWidgetsTest");
        _world->WirePlayer(*_branch);
    }

    void TearDown() override
    {
        // The prepared entries are kept for a whole run; each test has items of its own.
        CItemListWidget::ReleaseItemListEntries();
        _branch.reset();
        _world.reset();
        WidgetsFixture::TearDown();
    }

    CPlayer& player() { return _world->player; }
    CItem* Item(const std::string& name) { return _world->itemsManager.Get(name); }

    void Give(const std::string& name, int copies = 1)
    {
        for (int copy = 0; copy < copies; ++copy)
            EXPECT_EQ(player().AddItem(name), CInventory::ADD_RESULT_ADDED) << name;
    }

    static std::string DataFolder() { return TestData("ItemWidgets"); }

    // A folder holding the empty sound files the item widgets play.
    static const std::string& ItemSoundFolder()
    {
        static const std::string folder =
            ScratchSounds("galdmere-item-sounds", {"bzzt.ogg", "potion_up.ogg", "potion_down.ogg"});
        return folder;
    }

    static std::unique_ptr<CScriptWorld> MakeWorld()
    {
        SScriptRegistries registries = SScriptRegistries::BaseOnly();
        registries.combatSkills = SScriptRegistries::Compiled().combatSkills;
        registries.effects = SScriptRegistries::Compiled().effects;
        registries.items = &ItemWidgetItems();
        return std::make_unique<CScriptWorld>(registries);
    }

    // A world point at the middle of a node.
    static cocos2d::Vec2 Middle(cocos2d::Node* node)
    {
        const cocos2d::Size size = node->getContentSize();
        return node->convertToWorldSpace(cocos2d::Vec2(size.width / 2.0f, size.height / 2.0f));
    }

    std::unique_ptr<CScriptWorld> _world;
    std::unique_ptr<CTestSaveBranch> _branch;
};
