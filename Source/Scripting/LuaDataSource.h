#pragma once

#include <map>
#include <string>

// The compiled-in scripts, one registry per kind of script object: script name -> Lua source.
// The build generates the definitions from Content/Scripts; nothing is read from disk at run time.
// std::map keeps the keys in byte order, which is the order the managers load them in.
namespace LuaData
{

using ScriptRegistry = std::map<std::string, const char*>;

extern const ScriptRegistry _baseClasses;
extern const ScriptRegistry _locations;
extern const ScriptRegistry _places;
extern const ScriptRegistry _enemies;
extern const ScriptRegistry _items;
extern const ScriptRegistry _combatSkills;
extern const ScriptRegistry _effects;
extern const ScriptRegistry _dialogues;
extern const ScriptRegistry _characters;
extern const ScriptRegistry _achievements;
extern const ScriptRegistry _quests;
extern const ScriptRegistry _scriptedEvents;
extern const ScriptRegistry _merchants;

} // namespace LuaData
