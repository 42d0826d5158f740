/*
 * Keeps the script class table on top of the Lua stack from construction to End, since Add sets
 * its field on whatever lies there.
 */
#include "Scripting/LuaCallbackInstaller.h"

#include <string>

#include "Scripting/LuaObject.h"

CLuaCallbackInstaller::CLuaCallbackInstaller(CLuaObject& object)
    : _object(object)
    , _pushed(object.LuaGet())
{
}

void CLuaCallbackInstaller::Add(const char* name, lua_CFunction function)
{
    CLuaVM* vm = _object.GetLuaVM();
    if (!vm)
        return;
    vm->PushFunction(function);
    vm->SetField(name);
}

void CLuaCallbackInstaller::AddSetter(const char* property, lua_CFunction function)
{
    // "Level" gives "SetLevelNative", the name that the wrapper from CLuaPrototypeText::AddSetter
    // calls.
    Add((std::string("Set") + property + "Native").c_str(), function);
}

void CLuaCallbackInstaller::End()
{
    if (_object.GetLuaVM())
        _object.GetLuaVM()->Pop(_pushed);
    // A second End then pops nothing.
    _pushed = 0;
}
