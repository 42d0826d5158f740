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
#include "Support/InterfaceFixture.h"
#include "Support/RecordingAudioBackend.h"
#include "Support/ScriptWorld.h"
#include "Support/TestSaveBranch.h"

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

inline const LuaData::ScriptRegistry& Characters()
{
    static const LuaData::ScriptRegistry characters = {
        {"PlayerCharacter", "PlayerCharacter = Character:New({ CharacterName = 'HERO', Node = 'PlayerNode' })"},
    };
    return characters;
}

// A running scene on the windowless view with the script world, the player wired to his
// inventory, both crafting devices reaching that player, sounds that are heard, and a touch
// listener that forwards touches to the drag screens the way the main scene does: before the
// interface nodes hear them, a beginning touch delivered as a move, never swallowed.
class CCraftingFixture : public InterfaceFixture
{
protected:
    void SetUp() override
    {
        InterfaceFixture::SetUp();
        CreateSoundFolder();
        cocos2d::FileUtils::getInstance()->setSearchPaths({GALDMERE_LAYOUTS_DIR, _soundFolder});
        CAudioSystem::GetInstance(false);
        _sounds = CRecordingAudioBackend::Install();

        _world = MakeWorld();
        _world->Load();
        _branch = std::make_unique<CTestSaveBranch>("CraftingTest");
        _world->WirePlayer(*_branch);

        _crucible.InitPlayer(&player());
        _crucible.InitItemsManager(&_world->itemsManager);
        _device.InitPlayer(&player());
        _device.InitItemsManager(&_world->itemsManager);

        _listener = cocos2d::EventListenerTouchOneByOne::create();
        _listener->setSwallowTouches(false);
        _listener->onTouchBegan = [this](cocos2d::Touch* touch, cocos2d::Event*) {
            for (auto* screen : _routed)
                screen->OnTouchMoved(touch->getLocation());
            return true;
        };
        _listener->onTouchMoved = [this](cocos2d::Touch* touch, cocos2d::Event*) {
            for (auto* screen : _routed)
                screen->OnTouchMoved(touch->getLocation());
        };
        _listener->onTouchEnded = [this](cocos2d::Touch* touch, cocos2d::Event*) {
            for (auto* screen : _routed)
                screen->OnTouchEnded(touch->getLocation());
        };
        _director->getEventDispatcher()->addEventListenerWithFixedPriority(_listener, -1);
    }

    void TearDown() override
    {
        _director->getEventDispatcher()->removeEventListener(_listener);
        for (CWidget* widget : _widgets)
            delete widget;
        _widgets.clear();
        ClearIconData();
        _branch.reset();
        _world.reset();
        cocos2d::experimental::AudioEngine::setBackend(nullptr);
        InterfaceFixture::TearDown();
        for (const std::string& file : SoundFiles())
            std::remove((_soundFolder + file).c_str());
        std::remove(_soundFolder.c_str());
    }

    // A screen bound to a fresh copy of its layout under `parent` (the running scene when null),
    // given the player and the managers as the main scene gives them, its list's prepared entries
    // made, and its touches routed; deleted with its children after the test.
    template <class T>
    T* BindScreen(T* screen, const std::string& layout, cocos2d::Node* parent = nullptr)
    {
        cocos2d::Node* node = cocos2d::CSLoader::createNode(layout);
        EXPECT_NE(node, nullptr) << layout;
        (parent != nullptr ? parent : static_cast<cocos2d::Node*>(_scene))->addChild(node);
        screen->Init(node);
        _widgets.push_back(screen);
        screen->SetPlayer(&player());
        screen->InitItemsManager(&_world->itemsManager);
        screen->InitCharactersManager(&_world->charactersManager);
        screen->InitAchievementsManager(&_world->achievementsManager);
        screen->GetListWidget()->InitItemsManager(&_world->itemsManager);
        screen->GetListWidget()->GenerateItemListEntries();
        _routed.push_back(screen);
        return screen;
    }

    // Taps and drags in design coordinates, through the view as a mouse would.
    void Press(const cocos2d::Vec2& point)
    {
        const cocos2d::Vec2 frame = _view->convertDesignToFrame(point);
        _view->handleTouchBegin(0, frame.x, frame.y);
    }
    void Release(const cocos2d::Vec2& point)
    {
        const cocos2d::Vec2 frame = _view->convertDesignToFrame(point);
        _view->handleTouchEnd(0, frame.x, frame.y);
    }
    void Drag(const cocos2d::Vec2& from, const cocos2d::Vec2& to)
    {
        Press(from);
        const cocos2d::Vec2 frame = _view->convertDesignToFrame(to);
        _view->handleTouchMove(0, frame.x, frame.y);
        Release(to);
    }
    // A click on a button, then the frames its release animation takes.
    void Click(CWidget* button)
    {
        const cocos2d::Vec2 point = Centre(button->GetRootNode()->getChildByName("Panel"));
        Press(point);
        Release(point);
        step(15);
    }

    // The middle of a node in world (design) coordinates.
    static cocos2d::Vec2 Centre(cocos2d::Node* node)
    {
        const cocos2d::Size size = node->getContentSize();
        return node->convertToWorldSpace(cocos2d::Vec2(size.width / 2.0f, size.height / 2.0f));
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

    Sounds TakePlayed() { return _sounds->TakePlayed(); }

    CPlayer& player() { return _world->player; }
    CInventory& inventory() { return _world->inventory; }
    CItem* Item(const std::string& name) { return _world->itemsManager.Get(name); }
    int Held(const std::string& name) { return inventory().GetItemSlot(Item(name))->GetCount(); }
    void Give(const std::string& name, int copies = 1)
    {
        for (int copy = 0; copy < copies; ++copy)
            inventory().AddItem(Item(name));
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

    std::unique_ptr<CScriptWorld> _world;
    CCrucible _crucible;
    CAmalgamationDevice _device;
    std::vector<CDraggableItemScreenWidget*> _routed;

private:
    static std::unique_ptr<CScriptWorld> MakeWorld()
    {
        static const LuaData::ScriptRegistry empty;
        SScriptRegistries registries = SScriptRegistries::Compiled();
        for (const LuaData::ScriptRegistry** registry :
             {&registries.locations, &registries.places, &registries.enemies, &registries.combatSkills,
              &registries.effects, &registries.dialogues, &registries.achievements, &registries.quests,
              &registries.scriptedEvents, &registries.merchants})
            *registry = &empty;
        registries.items = &Items();
        registries.characters = &Characters();
        return std::make_unique<CScriptWorld>(registries);
    }

    void CreateSoundFolder()
    {
        char pattern[] = "/tmp/crafting-sounds-XXXXXX";
        const char* folder = mkdtemp(pattern);
        ASSERT_NE(folder, nullptr);
        _soundFolder = std::string(folder) + "/";
        for (const std::string& file : SoundFiles())
        {
            FILE* handle = std::fopen((_soundFolder + file).c_str(), "w");
            ASSERT_NE(handle, nullptr);
            std::fclose(handle);
        }
    }

    // The prepared list entries are shared by every list of the run and point at this test's items.
    static void ClearIconData()
    {
        CItemListWidget::ReleaseItemListEntries();
    }

    std::string _soundFolder;
    CRecordingAudioBackend* _sounds = nullptr;
    std::unique_ptr<CTestSaveBranch> _branch;
    std::vector<CWidget*> _widgets;
    cocos2d::EventListenerTouchOneByOne* _listener = nullptr;
};

} // namespace crafting_test
