#pragma once

#include <string>

#include "Scripting/LuaVM.h"
#include "Scripting/LuaDataSource.h"

// A game object whose data and behaviour live in a global Lua table of the same name. The table's
// field ObjPtr holds this object's address, which is how natives called from the script find it.
class CLuaObject
{
public:
    CLuaObject();

    virtual void Instantiate(const std::string& templateName);
    virtual bool IsInstantiated() const { return _instantiated; }
    virtual const std::string& GetName() const { return _name; }
    virtual const std::string& GetInstanceOfName() const { return _instanceOfName; }
    virtual const std::string& GetFileName() const { return _fileName; }
    virtual void LoadScriptValues() { GeneratedLoadScriptValues(); }
    virtual void Register();
    virtual int LuaGet();
    virtual int LuaGetField(const char* fieldName);
    virtual void Destroy();
    virtual void DebugDraw();
    virtual void OnInit() {}
    virtual void OnLoad() {}
    virtual void DebugDrawBegin() {}
    virtual void DebugDrawContent() {}
    virtual void GeneratedDebugDraw() {}
    virtual void DebugDrawEnd() {}
    virtual void GeneratedLoadScriptValues() {}
    virtual void RegisterMethods() {}
    virtual void RegisterCallbacks() {}
    virtual void GeneratedRegisterMethods() {}
    virtual void GeneratedRegisterCallbacks() {}

    void Init(const std::string& name, CLuaVM* vm);
    void Init(const std::string& name, const std::string& fileName, CLuaVM* vm);
    bool IsInitialized() const { return _initialized; }
    void InitResourcesTable(const LuaData::ScriptRegistry* resources) { _resources = resources; }
    bool IsResourcesInitialized() const { return _resources != nullptr; }
    bool IsLoaded() const { return _loaded; }
    void LoadFromResourcesTable();
    bool LuaLoadText(const char* text);
    void Reload();

    CLuaVM* GetLuaVM() const { return _vm; }

protected:
    // Sets the table's ObjPtr to this object.
    void BindObjectPointer();

private:
    std::string _name;
    std::string _fileName;
    std::string _instanceOfName;
    CLuaVM* _vm;
    const LuaData::ScriptRegistry* _resources;
    bool _loaded;
    bool _initialized;
    bool _instantiated;
};
