#pragma once

#include <lua.hpp>

#include <string>

#include "Scripting/LuaValue.h"

// Owner of the one Lua state. Everything that touches the state goes through here, so the
// protected-call discipline and the typed value rules live in one place.
class CLuaVM
{
public:
    CLuaVM();
    virtual ~CLuaVM();

    void Init();
    bool IsInitialized() const { return _initialized; }
    lua_State* GetState() const { return _state; }
    const std::string& GetScriptExtension() const { return _scriptExtension; }

    // The registry's key of the table through which every text run here reaches the globals.
    static constexpr const char* ScriptGlobalsKey = "Galdmere.ScriptGlobals";

    // Compiles and runs a text; false (after one printed error line) when it fails.
    bool LoadText(const char* text);
    // Protected call; on failure the asked-for results are nils so the caller's pops stay balanced.
    void Call(int argumentCount, int resultCount);
    void PrintError();

    void PushNil();
    void PushStackValue(int index);
    void Pop(int count);
    int Next(int index);
    int GetType(int index);
    void GetGlobal(const char* name);
    void GetGlobal(const std::string& name) { GetGlobal(name.c_str()); }
    void SetGlobal(const char* name);
    void SetGlobal(const std::string& name) { SetGlobal(name.c_str()); }
    void GetField(const char* name);
    void GetField(const std::string& name) { GetField(name.c_str()); }
    void SetField(const char* name);
    void SetField(const std::string& name) { SetField(name.c_str()); }
    void PushFunction(lua_CFunction function);

    template <typename T>
    void GetValue(T& out, int index)
    {
        out = SLuaValue<T>::Default();
        if (_state)
            SLuaValue<T>::Read(_state, index, out);
    }

    template <typename T>
    void GetDefaultValue(T& out)
    {
        out = SLuaValue<T>::Default();
    }

    template <typename T>
    void PushValue(const T& value)
    {
        if (_state)
            SLuaValue<T>::Push(_state, value);
    }

    void Destroy();

private:
    lua_State* _state;
    bool _initialized;
    std::string _scriptExtension;
};
