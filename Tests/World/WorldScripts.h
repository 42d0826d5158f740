#pragma once

#include <string>

#include "Game/Game.h"
#include "Game/Locations/Location.h"
#include "Game/Locations/LocationsManager.h"
#include "Game/Locations/Place.h"
#include "Game/Locations/PlacesManager.h"
#include "Game/Quest.h"
#include "Game/QuestsManager.h"
#include "Game/ScriptedEvent.h"
#include "Game/ScriptedEventsManager.h"
#include "Scripting/LuaDataSource.h"
#include "Scripting/LuaSaveDataObject.h"
#include "Scripting/ScriptsManager.h"

namespace WorldTest
{
// The value (counted from 0) that rand() gives at that place after srand(seed); reseeds.
int SeededDraw(unsigned int seed, int index);
} // namespace WorldTest

// The scripts of the world alone: the real base scripts of places, locations, quests and scripted
// events, and small fixture registries of each kind, loaded in the game's start-up order.
struct SWorldRegistries
{
    const LuaData::ScriptRegistry* places = nullptr;
    const LuaData::ScriptRegistry* locations = nullptr;
    const LuaData::ScriptRegistry* quests = nullptr;
    const LuaData::ScriptRegistry* scriptedEvents = nullptr;
};

class CWorldScripts
{
public:
    explicit CWorldScripts(const SWorldRegistries& registries);

    // Runs a Lua text in the state; false when it failed.
    bool Run(const std::string& text);
    // The value of a global Lua expression, as text (tostring).
    std::string Evaluate(const std::string& expression);
    int StackTop() const { return lua_gettop(vm.GetState()); }

    // Declared first so that it is destroyed last: the objects' tables live in its state.
    CLuaVM vm;
    CScriptsManager baseScripts;
    CLuaSaveDataObject saveDataObject;
    CGame game;
    CPlace place;
    CLocation location;
    CQuest quest;
    CScriptedEvent scriptedEvent;

    CPlacesManager placesManager;
    CLocationsManager locationsManager;
    CQuestsManager questsManager;
    CScriptedEventsManager scriptedEventsManager;
};
