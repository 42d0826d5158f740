#pragma once

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Events/EventBase.h"
#include "Events/GameEvents.h"
#include "GUI/Widgets/ExplorationWidget.h"
#include "GUI/Widgets/LogFrameWidget.h"
#include "Localization/LocalizationSystem.h"
#include "Support/MainSceneFixture.h"
#include "Platform/FileUtils.h"
#include "Renderer/Image.h"
#include "Studio/CSLoader.h"
#include "Support/LuaProbe.h"
#include "Support/ScratchFolder.h"
#include "Support/ScriptWorld.h"
#include "Support/TestSaveBranch.h"

// Destinations of every kind the buttons draw. Each "OnEnter" notes itself in Calls, so a test
// sees whether a travel ran the place's script.
inline const LuaData::ScriptRegistry& ExplorationLocations()
{
    static const LuaData::ScriptRegistry locations = {
        {"Ash", "Ash = Location:New({ Ring = { 1 }, Tier = 1, Icon = 'ash.png' }) "
                "function Ash:OnEnter() Calls[#Calls + 1] = 'enter Ash' end"},
        // Its picture exists only among the place pictures.
        {"Cave", "Cave = Location:New({ Ring = { 1 }, Tier = 1, Icon = 'cave.png' })"},
        // Drawn like an inn, entered like a location.
        {"Tavern", "Tavern = Location:New({ Ring = { 1 }, Tier = 1, GUINode = 'InnNode', Icon = 'inn.png' })"},
    };
    return locations;
}

inline const LuaData::ScriptRegistry& ExplorationPlaces()
{
    static const LuaData::ScriptRegistry places = {
        {"Inn", "Inn = Place:New({ GUINode = 'InnNode', Icon = 'inn.png', Rests = true })"},
        {"MerrowInn", "MerrowInn = Place:New({ GUINode = 'InnNode', Icon = 'inn.png', Rests = true })"},
        // Neither its layout nor its picture exists.
        {"Hermitage", "Hermitage = Place:New({ GUINode = 'HermitNode', Icon = 'hermit.png' }) "
                      "function Hermitage:OnEnter() Calls[#Calls + 1] = 'enter Hermitage' end"},
    };
    return places;
}

inline const LuaData::ScriptRegistry& ExplorationMerchants()
{
    static const LuaData::ScriptRegistry merchants = {
        {"Smithy", "Smithy = MerchantScript:New({ MerchantName = 'Smithy', IconNode = 'SmithyIcon', "
                   "Icon = 'smithy.png' })"},
    };
    return merchants;
}

const char* const ExplorationTexts = "KEY,NOTE,ENG\n"
                                     "Ash,,Ash Woods\n"
                                     "Cave,,Dark Cave\n"
                                     "Inn,,The Inn\n"
                                     "EXPLORATION_SUCCESS,,Found: {0}!\n"
                                     "LOCATION_ENTER,,You must go to\n";

// The game's scene for the log frame, a world of the destinations above with a wired player, and
// a folder with the pictures some destinations name.
class ExplorationFixture : public MainSceneFixture
{
protected:
    void SetUp() override
    {
        MainSceneFixture::SetUp();
        auto* files = cocos2d::FileUtils::getInstance();
        // The fixture's own place layouts come before the game's, which may hold the same names.
        files->addSearchPath(DataFolder(), true);
        files->addSearchPath(PictureFolder());

        UseTexts(ExplorationTexts);

        _world = MakeWorld();
        _world->Load();
        LuaProbe::Run(_world->vm, "Calls = { }");
        _branch = std::make_unique<CTestSaveBranch>("ExplorationTest");
        _world->WirePlayer(*_branch);
        _player = &_world->player;
        _player->InitLocationsManager(&_world->locationsManager);
        _player->InitPlacesManager(&_world->placesManager);
        _player->InitMerchantsManager(&_world->merchantsManager);
    }

    void TearDown() override
    {
        MainSceneFixture::TearDown();
        _branch.reset();
        _world.reset();
    }

    // A widget of ours on a node built from its layout, put on the scene so that its timelines
    // and touches run; freed with the scene's widgets.
    template <class T>
    T* Make(const std::string& layout)
    {
        cocos2d::Node* node = cocos2d::CSLoader::createNode(layout);
        EXPECT_NE(node, nullptr) << layout;
        _main->GetRootNode()->addChild(node);
        T* widget = new T();
        widget->Init(node);
        _made.push_back(widget);
        return widget;
    }

    CPlace* Place(const std::string& name)
    {
        if (CPlace* location = _world->locationsManager.Get(name))
            return location;
        if (CPlace* merchant = _world->merchantsManager.Get(name))
            return merchant;
        return _world->placesManager.Get(name);
    }

    std::string Calls() { return LuaProbe::Eval(_world->vm, "table.concat(Calls, '; ')"); }

    // The game queue's events, one text each ("hide", "travel 1 enter", "travel 0 move", or the
    // event number), taken off the queue.
    static std::vector<std::string> TakeGameEvents()
    {
        std::vector<std::string> texts;
        CEventSystemBase* queue = GameQueue();
        while (CEventBase* event = queue->Peek())
        {
            texts.push_back(Describe(event));
            queue->Dequeue();
        }
        return texts;
    }

    static std::string Describe(const CEventBase* event)
    {
        std::string text;
        if (event->Is(EEvent::CHideExplorationWidgetEvent))
            text = "hide";
        else if (event->Is(EEvent::CTravelToSlotEvent))
        {
            auto* travel = static_cast<const CTravelToSlotEvent*>(event);
            text = "travel " + std::to_string(travel->Slot) + (travel->Enter ? " enter" : " move");
        }
        else
            text = std::to_string(static_cast<int>(event->GetCurrentType()));
        return event->deferred ? text + " deferred" : text;
    }

    void TouchAt(cocos2d::Node* node)
    {
        const cocos2d::Size size = node->getContentSize();
        const cocos2d::Vec2 point = node->convertToWorldSpace(cocos2d::Vec2(size.width / 2.0f, size.height / 2.0f));
        const cocos2d::Vec2 frame = _view->convertDesignToFrame(point);
        _view->handleTouchBegin(0, frame.x, frame.y);
        _view->handleTouchEnd(0, frame.x, frame.y);
    }

    static std::string DataFolder()
    {
        const std::string here = __FILE__;
        char resolved[PATH_MAX];
        const std::string folder = here.substr(0, here.find_last_of('/')) + "/Data";
        return std::string(realpath(folder.c_str(), resolved) != nullptr ? resolved : folder.c_str()) + "/";
    }

    // Real pictures for the destinations that have one: "Locations/Gfx/ash.png", and under
    // "Places/Gfx/" cave.png, inn.png and smithy.png.
    static const std::string& PictureFolder()
    {
        static const std::string folder = [] {
            const std::string made = ScratchFolder("galdmere-exploration");
            std::filesystem::create_directories(made + "/Locations/Gfx");
            std::filesystem::create_directories(made + "/Places/Gfx");
            const unsigned char pixels[4 * 4] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 9, 9, 9, 255};
            cocos2d::Image image;
            image.initWithRawData(pixels, 2, 2);
            for (const char* file :
                 {"/Locations/Gfx/ash.png", "/Places/Gfx/cave.png", "/Places/Gfx/inn.png", "/Places/Gfx/smithy.png"})
                image.saveToFile(made + file, false);
            return made + "/";
        }();
        return folder;
    }

    static std::unique_ptr<CScriptWorld> MakeWorld()
    {
        SScriptRegistries registries = SScriptRegistries::BaseOnly();
        registries.effects = SScriptRegistries::Compiled().effects;
        registries.locations = &ExplorationLocations();
        registries.places = &ExplorationPlaces();
        registries.merchants = &ExplorationMerchants();
        return std::make_unique<CScriptWorld>(registries);
    }

    std::unique_ptr<CScriptWorld> _world;
    std::unique_ptr<CTestSaveBranch> _branch;
    CPlayer* _player = nullptr;
};
