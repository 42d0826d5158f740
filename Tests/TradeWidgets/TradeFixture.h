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
#include "Support/InterfaceFixture.h"
#include "Support/RecordingAudioBackend.h"
#include "Support/ScriptWorld.h"
#include "Support/TestSaveBranch.h"

namespace trade_test {

// Every sound the screens may ask for, as empty files: the audio engine plays only files it finds.
inline const std::vector<std::string>& SoundFiles()
{
    static const std::vector<std::string> files = {
        "slot_in.ogg",         "coins.ogg",           "trade_complete.ogg", "Click1.ogg",
        "door3.ogg",           "pickup_sword.ogg",    "putdown_sword.ogg",  "pickup_generic.ogg",
        "putdown_generic.ogg", "bzzt.ogg"};
    return files;
}

inline const LuaData::ScriptRegistry& Items()
{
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

inline const LuaData::ScriptRegistry& Characters()
{
    static const LuaData::ScriptRegistry characters = {
        {"PlayerCharacter", "PlayerCharacter = Character:New({ CharacterName = 'HERO', Node = 'PlayerNode' })"},
    };
    return characters;
}

// A running scene on the windowless view with the script world, the player wired to his
// inventory, sounds that are heard, and a touch listener that forwards touches to the drag
// screens the way the main scene does: before the interface nodes hear them, a beginning touch
// delivered as a move, never swallowed.
class CTradeFixture : public InterfaceFixture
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
        _branch = std::make_unique<CTestSaveBranch>("TradeTest");
        _world->WirePlayer(*_branch);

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

    // A top-level widget bound to a fresh copy of its layout in the running scene; deleted with
    // its children after the test.
    template <class T>
    T* Bind(T* widget, const std::string& layout)
    {
        cocos2d::Node* node = cocos2d::CSLoader::createNode(layout);
        EXPECT_NE(node, nullptr) << layout;
        _scene->addChild(node);
        widget->Init(node);
        _widgets.push_back(widget);
        return widget;
    }

    // Taps and drags in design coordinates, through the view as a mouse would.
    void Press(const cocos2d::Vec2& point)
    {
        cocos2d::Vec2 frame = _view->convertDesignToFrame(point);
        _view->handleTouchBegin(0, frame.x, frame.y);
    }
    void MoveTo(const cocos2d::Vec2& point)
    {
        cocos2d::Vec2 frame = _view->convertDesignToFrame(point);
        _view->handleTouchMove(0, frame.x, frame.y);
    }
    void Release(const cocos2d::Vec2& point)
    {
        cocos2d::Vec2 frame = _view->convertDesignToFrame(point);
        _view->handleTouchEnd(0, frame.x, frame.y);
    }
    void Drag(const cocos2d::Vec2& from, const cocos2d::Vec2& to)
    {
        Press(from);
        MoveTo(to);
        Release(to);
    }
    // A click on a button, then the frames its release animation takes.
    void Click(const cocos2d::Vec2& point)
    {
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

    std::vector<std::string> TakePlayed() { return _sounds->TakePlayed(); }

    CPlayer& player() { return _world->player; }
    CInventory& inventory() { return _world->inventory; }
    CItem* Item(const std::string& name) { return _world->itemsManager.Get(name); }
    CMerchant* Merchant(const std::string& name) { return _world->merchantsManager.Get(name); }
    int Held(const std::string& name) { return inventory().GetItemSlot(Item(name))->GetCount(); }

    void Give(const std::string& name, int copies = 1)
    {
        for (int copy = 0; copy < copies; ++copy)
            inventory().AddItem(Item(name));
    }

    std::unique_ptr<CScriptWorld> _world;
    std::vector<CDraggableItemScreenWidget*> _routed;

private:
    static std::unique_ptr<CScriptWorld> MakeWorld()
    {
        static const LuaData::ScriptRegistry empty;
        SScriptRegistries registries = SScriptRegistries::Compiled();
        for (const LuaData::ScriptRegistry** registry :
             {&registries.locations, &registries.places, &registries.enemies, &registries.combatSkills,
              &registries.effects, &registries.dialogues, &registries.achievements, &registries.quests,
              &registries.scriptedEvents})
            *registry = &empty;
        registries.items = &Items();
        registries.merchants = &Merchants();
        registries.characters = &Characters();
        return std::make_unique<CScriptWorld>(registries);
    }

    void CreateSoundFolder()
    {
        char pattern[] = "/tmp/trade-sounds-XXXXXX";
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

} // namespace trade_test
