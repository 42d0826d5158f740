#pragma once

#include <lua.hpp>

class CLuaObject;

// Installs a class's natives as fields of its script class table: the constructor pushes the
// table, each Add sets one field, End pops the table again.
class CLuaCallbackInstaller
{
public:
    explicit CLuaCallbackInstaller(CLuaObject& object);

    void Add(const char* name, lua_CFunction function);
    // The native of a property's setter, named Set, the property and Native.
    void AddSetter(const char* property, lua_CFunction function);
    void End();

private:
    CLuaObject& _object;
    int _pushed;
};
