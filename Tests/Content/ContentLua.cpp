/*
 * Drives one Lua state for tests: text is compiled and run under a protected call, so a Lua error
 * comes back as a message. Loading the base scripts gives their tables constructors, and a
 * registry walk then runs each script at most once. A script can call back into the object through
 * a native to load another first, so runs nest on the same state. The base scripts go first where
 * a registry script builds on their tables.
 */
#include "ContentLua.h"


namespace
{
const char* const BaseLoadOrder[] = {
    "SaveDataObject", "Game", "Actor", "Enemy", "Place", "Location", "Item", "CombatSkill", "Effect", "Dialogue",
    "Character", "Achievement", "Quest", "ScriptedEvent", "MerchantScript", "Player", "Encounter", "Plot",
    "Inventory", "StatisticData",
};

std::string Constructor(const std::string& table)
{
    // self is whatever table New is called on, so Enemy:New makes Enemy the metatable and New on
    // that result makes a further level.
    return "function " + table + ":New(o) o = o or { } setmetatable(o, self) self.__index = self return o end";
}
} // namespace

CContentLua::CContentLua() : _state(luaL_newstate()), _currentRegistry(nullptr)
{
    luaL_openlibs(_state);
    // The closure carries this object's address, so the object must stay in place while the state
    // lives.
    lua_pushlightuserdata(_state, this);
    lua_pushcclosure(_state, &CContentLua::LoadGameObjectNative, 1);
    lua_setglobal(_state, "LoadGameObject");
}

CContentLua::~CContentLua()
{
    lua_close(_state);
}

bool CContentLua::Run(const std::string& text)
{
    if (luaL_loadbuffer(_state, text.data(), text.size(), "=test") == LUA_OK && lua_pcall(_state, 0, 0, 0) == LUA_OK)
        return true;
    _lastError = lua_tostring(_state, -1) ? lua_tostring(_state, -1) : "(no message)";
    lua_pop(_state, 1);
    return false;
}

std::vector<std::string> CContentLua::Eval(const std::string& expression)
{
    const int base = lua_gettop(_state);
    const std::string chunk = "return " + expression;
    if (luaL_loadbuffer(_state, chunk.data(), chunk.size(), "=eval") != LUA_OK ||
        lua_pcall(_state, 0, LUA_MULTRET, 0) != LUA_OK)
    {
        std::string message = std::string("error: ") + lua_tostring(_state, -1);
        lua_settop(_state, base);
        return { message };
    }
    std::vector<std::string> results;
    for (int index = base + 1; index <= lua_gettop(_state); ++index)
    {
        results.push_back(luaL_tolstring(_state, index, nullptr));
        // Drops the string luaL_tolstring pushed; otherwise lua_gettop would grow with each pass
        // and the loop would not end.
        lua_pop(_state, 1);
    }
    lua_settop(_state, base);
    return results;
}

std::string CContentLua::EvalOne(const std::string& expression)
{
    std::vector<std::string> results = Eval(expression);
    return results.empty() ? std::string("(nothing)") : results.front();
}

bool CContentLua::LoadBaseScripts()
{
    for (const char* name : BaseLoadOrder)
    {
        auto it = LuaData::_baseClasses.find(name);
        if (it == LuaData::_baseClasses.end() || !Run(it->second) || !Run(Constructor(name)))
        {
            _lastError = std::string(name) + ": " + _lastError;
            return false;
        }
    }
    return true;
}

bool CContentLua::LoadRegistry(const LuaData::ScriptRegistry& registry)
{
    _currentRegistry = &registry;
    bool ok = true;
    for (const auto& entry : registry)
        ok = LoadScript(entry.first) && ok;
    _currentRegistry = nullptr;
    return ok;
}

bool CContentLua::LoadScript(const std::string& name)
{
    // Marked before running, so a repeated or circular request returns true at once instead of
    // recursing.
    if (!_started.insert(name).second)
        return true;
    const bool ran = Run(_currentRegistry->at(name));
    _loadOrder.push_back(name);
    if (!ran)
        _lastError = name + ": " + _lastError;
    return ran;
}

// As in the game: ignored outside a registry walk and for names the registry lacks.
int CContentLua::LoadGameObjectNative(lua_State* state)
{
    auto* self = static_cast<CContentLua*>(lua_touserdata(state, lua_upvalueindex(1)));
    const char* name = lua_tostring(state, 1);
    // A failed nested load raises a Lua error, so the requesting script fails too.
    if (self->_currentRegistry != nullptr && name != nullptr && self->_currentRegistry->count(name) != 0 &&
        !self->LoadScript(name))
        return luaL_error(state, "%s", self->_lastError.c_str());
    return 0;
}
