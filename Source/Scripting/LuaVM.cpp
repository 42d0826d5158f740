#include "Scripting/LuaVM.h"

#include <cstdio>

#include "Scripting/LuaVMManager.h"
#include "Scripting/ScriptPrecompiler.h"

CLuaVM::CLuaVM()
    : _state(nullptr)
    , _initialized(false)
    , _scriptExtension(".lua")
{
}

CLuaVM::~CLuaVM()
{
    Destroy();
}

void CLuaVM::Init()
{
    if (_initialized)
        return;
    _state = luaL_newstate();
    luaL_openlibs(_state);
    // The scripts reach the globals through a table of their own that passes every read and write
    // on, so that one owner can see for a while what they touch (a skill's preview puts it back).
    lua_newtable(_state);
    lua_newtable(_state);
    lua_pushglobaltable(_state);
    lua_setfield(_state, -2, "__index");
    lua_pushglobaltable(_state);
    lua_setfield(_state, -2, "__newindex");
    lua_setmetatable(_state, -2);
    lua_setfield(_state, LUA_REGISTRYINDEX, ScriptGlobalsKey);
    _initialized = true;
    CLuaVMManager::GetInstance()->Register(this);
}

bool CLuaVM::LoadText(const char* text)
{
    if (!_state || !text)
        return false;
    const std::string* compiled = CScriptPrecompiler::Find(text);
    const int loaded = compiled != nullptr
                           ? luaL_loadbufferx(_state, compiled->data(), compiled->size(), text, "b")
                           : luaL_loadstring(_state, text);
    if (loaded == LUA_OK)
    {
        lua_getfield(_state, LUA_REGISTRYINDEX, ScriptGlobalsKey);
        if (lua_setupvalue(_state, -2, 1) == nullptr)
            lua_pop(_state, 1);
    }
    if (loaded != LUA_OK || lua_pcall(_state, 0, LUA_MULTRET, 0) != LUA_OK)
    {
        PrintError();
        return false;
    }
    return true;
}

void CLuaVM::Call(int argumentCount, int resultCount)
{
    if (!_state)
        return;
    if (lua_pcall(_state, argumentCount, resultCount, 0) != LUA_OK)
    {
        PrintError();
        for (int i = 0; i < resultCount; ++i)
            lua_pushnil(_state);
    }
}

void CLuaVM::PrintError()
{
    if (!_state)
        return;
    // error() may raise a table or nil; printing a null text would crash, so name its type instead.
    const char* message = lua_tostring(_state, -1);
    if (message)
        std::printf("LuaVM error: %s\n", message);
    else
        std::printf("LuaVM error: (error object is a %s value)\n", luaL_typename(_state, -1));
    lua_pop(_state, 1);
}

void CLuaVM::PushNil()
{
    if (_state)
        lua_pushnil(_state);
}

void CLuaVM::PushStackValue(int index)
{
    if (_state)
        lua_pushvalue(_state, index);
}

void CLuaVM::Pop(int count)
{
    if (_state)
        lua_pop(_state, count);
}

int CLuaVM::Next(int index)
{
    return _state ? lua_next(_state, index) : 0;
}

int CLuaVM::GetType(int index)
{
    return _state ? lua_type(_state, index) : LUA_TNONE;
}

void CLuaVM::GetGlobal(const char* name)
{
    if (_state)
        lua_getglobal(_state, name);
}

void CLuaVM::SetGlobal(const char* name)
{
    if (_state)
        lua_setglobal(_state, name);
}

// Field access outside a protected call: indexing a non-table would raise a Lua error with no
// handler and abort the program, so a missing table reads as nil and a write to it is dropped.
void CLuaVM::GetField(const char* name)
{
    if (!_state)
        return;
    if (lua_type(_state, -1) == LUA_TTABLE)
        lua_getfield(_state, -1, name);
    else
        lua_pushnil(_state);
}

void CLuaVM::SetField(const char* name)
{
    if (!_state)
        return;
    if (lua_type(_state, -2) == LUA_TTABLE)
        lua_setfield(_state, -2, name);
    else
        lua_pop(_state, 1);
}

void CLuaVM::PushFunction(lua_CFunction function)
{
    if (_state)
        lua_pushcfunction(_state, function);
}

void CLuaVM::Destroy()
{
    if (!_initialized)
        return;
    CLuaVMManager::GetInstance()->Unregister(this);
    lua_close(_state);
    _state = nullptr;
    _initialized = false;
}
