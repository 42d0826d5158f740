/*
 * Builds the Lua world that the tests run in: one state, the base classes, then the fixture
 * scripts of four kinds. Run and Evaluate work on that same state afterwards, so globals set by
 * one call are seen by the next.
 */
#include "World/WorldScripts.h"

#include <cstdlib>

namespace WorldTest
{
// Index 2 calls rand three times and returns the third value; a negative index returns 0.
int SeededDraw(unsigned int seed, int index)
{
    srand(seed);
    int value = 0;
    for (int i = 0; i <= index; ++i)
        value = rand();
    return value;
}
} // namespace WorldTest

namespace
{
const LuaData::ScriptRegistry& Empty()
{
    // Static, because callers receive its address.
    static const LuaData::ScriptRegistry empty;
    return empty;
}

// The real base scripts, so that the fixtures build on what the content builds on.
const LuaData::ScriptRegistry& BaseScripts()
{
    static const LuaData::ScriptRegistry base = [] {
        LuaData::ScriptRegistry scripts;
        // at throws for a name that is not among the base classes.
        for (const char* name : {"SaveDataObject", "Game", "Place", "Location", "Quest", "ScriptedEvent"})
            scripts[name] = LuaData::_baseClasses.at(name);
        return scripts;
    }();
    return base;
}

const LuaData::ScriptRegistry* OrEmpty(const LuaData::ScriptRegistry* registry)
{
    return registry ? registry : &Empty();
}
} // namespace

CWorldScripts::CWorldScripts(const SWorldRegistries& registries)
{
    vm.Init();
    baseScripts.Init("Resources/Scripts", &vm);
    baseScripts.InitResourcesMap(&BaseScripts());
    // The base classes must exist before the fixtures load, since a fixture script calls, for
    // example, Quest:New as it runs.
    baseScripts.LoadLuaObject("SaveDataObject", &saveDataObject);
    baseScripts.LoadLuaObject("Game", &game);
    baseScripts.LoadLuaObject("Place", &place);
    baseScripts.LoadLuaObject("Location", &location);
    baseScripts.LoadLuaObject("Quest", &quest);
    baseScripts.LoadLuaObject("ScriptedEvent", &scriptedEvent);
    baseScripts.RegisterLuaLoadGameObjectMethod();

    struct SKind
    {
        CScriptsManager* manager;
        const char* directory;
        const LuaData::ScriptRegistry* registry;
    };
    const SKind kinds[] = {
        {&placesManager, "Resources/Scripts/Places", registries.places},
        {&locationsManager, "Resources/Scripts/Locations", registries.locations},
        {&questsManager, "Resources/Scripts/Quests", registries.quests},
        {&scriptedEventsManager, "Resources/Scripts/ScriptedEvents", registries.scriptedEvents},
    };
    for (const SKind& kind : kinds)
    {
        kind.manager->Init(kind.directory, &vm);
        kind.manager->InitResourcesMap(OrEmpty(kind.registry));
        kind.manager->LoadAllScripts();
    }
}

bool CWorldScripts::Run(const std::string& text)
{
    return vm.LoadText(text.c_str());
}

std::string CWorldScripts::Evaluate(const std::string& expression)
{
    // The result passes through a global, and tostring turns nil into "nil".
    if (!Run("WorldTestResult = tostring(" + expression + ")"))
        return "<error>";
    std::string result;
    vm.GetGlobal("WorldTestResult");
    vm.GetValue(result, -1);
    // Takes the global's value off again, leaving the stack level unchanged.
    vm.Pop(1);
    return result;
}
