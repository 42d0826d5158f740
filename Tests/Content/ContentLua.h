#pragma once

#include <lua.hpp>

#include <set>
#include <string>
#include <vector>

#include "Scripting/LuaDataSource.h"

// A bare Lua state that runs the compiled-in scripts the way the game does, without the program's
// classes: after each base script the generated constructor New is installed on its table, and
// "LoadGameObject" loads a script of the registry being walked. Tests add stubs for the natives.
class CContentLua
{
public:
    CContentLua();
    ~CContentLua();
    CContentLua(const CContentLua&) = delete;
    CContentLua& operator=(const CContentLua&) = delete;

    lua_State* GetState() const { return _state; }

    // Runs a text; on failure returns false and keeps the message in GetLastError.
    bool Run(const std::string& text);
    const std::string& GetLastError() const { return _lastError; }

    // Evaluates a Lua expression list and returns every result through tostring; an error in the
    // expression gives one result "error: <message>".
    std::vector<std::string> Eval(const std::string& expression);
    std::string EvalOne(const std::string& expression);

    // The twenty base scripts in the game's load order, each followed by its constructor.
    bool LoadBaseScripts();

    // Loads every script of a registry in key order; LoadGameObject may load one earlier. A script
    // joins the load order when its text has finished, so a parent loaded early comes first.
    bool LoadRegistry(const LuaData::ScriptRegistry& registry);
    const std::vector<std::string>& GetLoadOrder() const { return _loadOrder; }

private:
    bool LoadScript(const std::string& name);
    static int LoadGameObjectNative(lua_State* state);

    lua_State* _state;
    std::string _lastError;
    const LuaData::ScriptRegistry* _currentRegistry;
    std::set<std::string> _started;
    std::vector<std::string> _loadOrder;
};
