/*
 * Ties a C++ object to the global Lua table of its name. Init must come first, as loading and
 * instantiating do nothing before it. The table then comes from a registered script or from a
 * template's New, and either way ObjPtr is bound before the script values are read.
 */
#include "Scripting/LuaObject.h"

CLuaObject::CLuaObject()
    : _vm(nullptr)
    , _resources(nullptr)
    , _loaded(false)
    , _initialized(false)
    , _instantiated(false)
{
}

void CLuaObject::Init(const std::string& name, CLuaVM* vm)
{
    Init(name, std::string(), vm);
}

void CLuaObject::Init(const std::string& name, const std::string& fileName, CLuaVM* vm)
{
    if (_initialized)
        return;
    _name = name;
    _fileName = fileName;
    _vm = vm;
    _initialized = true;
    OnInit();
}

void CLuaObject::LoadFromResourcesTable()
{
    if (!_initialized || _loaded || !_resources)
        return;
    const auto entry = _resources->find(_name);
    if (entry != _resources->end() && LuaLoadText(entry->second))
    {
        _loaded = true;
        BindObjectPointer();
        LoadScriptValues();
    }
    // Runs even when the script is absent or fails, so an override must check IsLoaded before it
    // relies on the table.
    OnLoad();
}

void CLuaObject::Instantiate(const std::string& templateName)
{
    if (!_initialized)
        return;
    // Name "wolf1" with template "Wolf" runs "wolf1 = Wolf:New()".
    const std::string text = GetName() + " = " + templateName + ":New()";
    if (!LuaLoadText(text.c_str()))
        return;
    _loaded = true;
    _instantiated = true;
    BindObjectPointer();
    _instanceOfName = templateName;
    LoadScriptValues();
}

void CLuaObject::BindObjectPointer()
{
    const int pushed = LuaGet();
    _vm->PushValue(static_cast<void*>(this));
    _vm->SetField("ObjPtr");
    // SetField has already popped the pointer, so only the table is left.
    _vm->Pop(pushed);
}

void CLuaObject::Register()
{
    RegisterMethods();
    GeneratedRegisterMethods();
    RegisterCallbacks();
    GeneratedRegisterCallbacks();
}

int CLuaObject::LuaGet()
{
    if (!_vm)
        return 0;
    _vm->GetGlobal(GetName());
    return 1;
}

int CLuaObject::LuaGetField(const char* fieldName)
{
    const int pushed = LuaGet();
    if (!_vm)
        return pushed;
    _vm->GetField(fieldName);
    // The caller pops this many values: 2 with a VM, 0 without.
    return pushed + 1;
}

void CLuaObject::Destroy()
{
    const std::string text = GetName() + " = nil";
    LuaLoadText(text.c_str());
    _instanceOfName.clear();
    _instantiated = false;
    _loaded = false;
}

void CLuaObject::DebugDraw()
{
    DebugDrawBegin();
    DebugDrawContent();
    GeneratedDebugDraw();
    DebugDrawEnd();
}

bool CLuaObject::LuaLoadText(const char* text)
{
    return _vm ? _vm->LoadText(text) : false;
}

void CLuaObject::Reload()
{
    // Destroy clears _loaded, without which the load would return early. Register comes last
    // because the natives set on the old table went with it.
    Destroy();
    LoadFromResourcesTable();
    Register();
}
