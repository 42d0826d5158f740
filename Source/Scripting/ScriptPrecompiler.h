#pragma once

#include <string>
#include <vector>

#include "Scripting/LuaDataSource.h"

// The embedded scripts compiled ahead, on a thread of their own, while the start-up opens the
// window: the loads that follow then read each script's compiled form instead of parsing its text
// on the main thread. A compiled form keeps the script's text as its chunk name and its line
// information, so an error reads as it would from the text; a script that does not compile gets
// no compiled form, and the load of its text reports it as ever.
class CScriptPrecompiler
{
public:
    // Begins compiling every script of the registries; does nothing while compiled forms exist.
    static void Start(const std::vector<const LuaData::ScriptRegistry*>& registries);
    // Every registry of the game.
    static std::vector<const LuaData::ScriptRegistry*> AllRegistries();
    // The compiled form of a script text of the registries (the very pointer), or null; the first
    // call waits for the compiling to end.
    static const std::string* Find(const char* text);
    // Drops the compiled forms once the scripts are loaded; later loads parse their texts.
    static void Release();
};
