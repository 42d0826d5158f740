#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Events/EventSystem.h"
#include "Events/GameEvents.h"
#include "Game/Player/Player.h"
#include "SaveData/SaveDataFile.h"
#include "SaveData/SaveDataInterface.h"
#include "Support/LuaProbe.h"
#include "Support/ScriptWorld.h"
#include "Support/TestSaveBranch.h"

// Locations in manager (name) order. Every place notes its script's "OnEnter"
// in Calls.
inline const LuaData::ScriptRegistry& TravelFixtureLocations()
{
    static const LuaData::ScriptRegistry locations = {
        {"Ash", "Ash = Location:New({ Ring = { 1 }, Tier = 1, BackgroundImage = "
                "'Ash.png' }) "
                "function Ash:OnEnter() Calls[#Calls + 1] = 'enter Ash' end"},
        {"Beech", "Beech = Location:New({ Ring = { 1 }, Tier = 1, BackgroundImage = "
                  "'Beech.png' }) "
                  "function Beech:OnEnter() Calls[#Calls + 1] = 'enter Beech' end"},
        {"Cliff", "Cliff = Location:New({ Ring = { 1 }, Tier = 2 })"},
        {"Dune", "Dune = Location:New({ Ring = { 3 }, Tier = 1 })"},
        {"Eyrie", "Eyrie = Location:New({ Ring = { 3 }, Tier = 1 })"},
        {"Fjord", "Fjord = Location:New({ Ring = { 3 }, Tier = 4 })"},
        {"Grotto", "Grotto = Location:New({ Ring = { 2 }, Tier = 5 })"},
    };
    return locations;
}

inline const LuaData::ScriptRegistry& TravelFixturePlaces()
{
    static const LuaData::ScriptRegistry places = {
        {"Hermitage", "Hermitage = Place:New({ }) "
                      "function Hermitage:OnEnter() Calls[#Calls + 1] = 'enter "
                      "Hermitage' end"},
        {"Smithy", "Smithy = Place:New({ })"},
        {"HealersHut", "HealersHut = Place:New({ })"},
    };
    return places;
}

// "Smithy" is also a place: a merchant of a name wins over the place.
inline const LuaData::ScriptRegistry& TravelFixtureMerchants()
{
    static const LuaData::ScriptRegistry merchants = {
        {"Smithy", "Smithy = MerchantScript:New({ MerchantName = 'Smithy' }) "
                   "function Smithy:OnEnter() Calls[#Calls + 1] = 'enter "
                   "merchant Smithy' end"},
        {"TravelingMerchant", "TravelingMerchant = MerchantScript:New({ "
                              "MerchantName = 'TravelingMerchant' }) "
                              "function TravelingMerchant:OnEnter() Calls[#Calls "
                              "+ 1] = 'enter TravelingMerchant' end"},
    };
    return merchants;
}

inline const LuaData::ScriptRegistry& TravelFixtureEffects()
{
    static const LuaData::ScriptRegistry effects = {
        {"Invisibility", "Invisibility = Effect:New({ })"},
        {"Scouting", "Scouting = Effect:New({ LocationsLifetime = 2 })"},
    };
    return effects;
}

// Stands in for the story: notes what the player told it, and takes over the
// visit of a place when asked to.
class CTravelStory : public IPlayerStory
{
public:
    void OnItemAdded(CItem*) override {}
    void OnItemRemoved(CItem*) override {}
    bool OnEnterLocation(const std::string& name) override
    {
        calls.push_back("story enter " + name);
        return takesOver;
    }
    void OnPlaceEnter(const std::string& name) override { calls.push_back("story place " + name); }

    std::vector<std::string> calls;
    bool takesOver = false;
};

// The player wired to his inventory as the game wires him, and to the world's
// places, below a test branch of the save tree, telling a stand-in story where
// it goes. What the scene shows of a travel is tested with the scene
// (Tests/MainScene).
class CTravelWorld : public CWiredPlayerWorld
{
public:
    CTravelWorld()
        : CWiredPlayerWorld(Registries(), "TravelTest")
    {
        player.InitLocationsManager(&world->locationsManager);
        player.InitPlacesManager(&world->placesManager);
        player.InitMerchantsManager(&world->merchantsManager);
        player.InitAchievementsManager(&world->achievementsManager);

        player.InitPlot(&story);
        Queue()->ClearQueue();
        srand(1);
    }

    ~CTravelWorld()
    {
        player.InitPlot(nullptr);
        Queue()->ClearQueue();
    }

    static CEventSystemBase* Queue() { return CEventSystem<CGameEventSystem>::GetInstance(); }

    // What the story heard, joined by "; ", and the record emptied.
    std::string TakeStoryCalls()
    {
        std::string joined;
        for (const std::string& call : story.calls)
            joined += (joined.empty() ? "" : "; ") + call;
        story.calls.clear();
        return joined;
    }

    CPlace* Place(const std::string& name)
    {
        if (CPlace* location = world->locationsManager.Get(name))
            return location;
        if (CPlace* merchant = world->merchantsManager.Get(name))
            return merchant;
        return world->placesManager.Get(name);
    }

    std::string NameOf(const CPlace* place) const { return place ? place->GetName() : "<none>"; }

    CSaveData* Locations() { return player.GetDataChunk("Locations"); }

    // The string element of the chunk, or "<none>".
    static std::string SavedString(const CSaveData* chunk, const std::string& name)
    {
        const ISaveDataElement* element = chunk ? chunk->FindElement(name) : nullptr;
        if (!element || element->GetType() != SAVE_DATA_TYPE_STRING)
            return "<none>";
        return static_cast<const CSaveDataElement<std::string>*>(element)->GetValue();
    }

    std::string Text() { return CSaveDataFile::WriteText(*player.GetDataChunk("Locations")); }
    std::unique_ptr<CSaveData> Snapshot() { return branch.Snapshot(); }

    // Puts a snapshot back and re-reads the player, as the save manager does.
    void Load(const CSaveData& snapshot)
    {
        branch.Restore(snapshot);
        player.LoadData();
        player.OnLoadDataFinished();
    }

    static SScriptRegistries Registries()
    {
        SScriptRegistries registries = SScriptRegistries::BaseOnly();
        registries.locations = &TravelFixtureLocations();
        registries.places = &TravelFixturePlaces();
        registries.merchants = &TravelFixtureMerchants();
        registries.effects = &TravelFixtureEffects();
        return registries;
    }

    CTravelStory story;
};
