/*
 * Runs a registry's scripts in a VM, or binds a single object to its script and loads it. Init and
 * InitResourcesMap both have to come before LoadAllScripts, which otherwise does nothing. A
 * script's LoadGameObject call enters through the static native, which hands the name to the
 * current manager's virtual method; the base version ignores it.
 */
#include "Scripting/ScriptsManager.h"

#include "Scripting/LuaVMManager.h"

CScriptsManager* CScriptsManager::_currentScriptManager = nullptr;

CScriptsManager::CScriptsManager()
    : _resources(nullptr)
    , _vm(nullptr)
{
}

CScriptsManager::~CScriptsManager()
{
    // Only the current manager clears the pointer: destroying another leaves it set, and the
    // native never calls into a destroyed one.
    if (_currentScriptManager == this)
        _currentScriptManager = nullptr;
}

void CScriptsManager::Init(const std::string& directory, CLuaVM* vm)
{
    _directory = directory;
    _vm = vm;
}

void CScriptsManager::InitResourcesMap(const LuaData::ScriptRegistry* resources)
{
    _resources = resources;
}

void CScriptsManager::LoadAllScripts()
{
    if (!_resources || !_vm)
        return;
    for (const auto& entry : *_resources)
        _vm->LoadText(entry.second);
}

void CScriptsManager::LoadLuaObject(const std::string& name, CLuaObject* object)
{
    if (!object)
        return;
    object->Init(name, GetSciptFileName(name), _vm);
    if (!object->IsResourcesInitialized())
        object->InitResourcesTable(_resources);
    object->LoadFromResourcesTable();
    object->Register();
}

void CScriptsManager::LuaLoadGameObject(const std::string&)
{
}

std::string CScriptsManager::GetSciptFileName(std::string name) const
{
    const std::string extension = _vm ? _vm->GetScriptExtension() : std::string(".lua");
    // Directory "Data" and name "Wolf" give "Data/Wolf.lua" when no VM is set.
    return _directory + "/" + name + extension;
}

void CScriptsManager::RegisterLuaLoadGameObjectMethod()
{
    if (!_vm)
        return;
    _vm->PushFunction(&CScriptsManager::LuaLoadGameObjectNative);
    _vm->SetGlobal("LoadGameObject");
}

int CScriptsManager::LuaLoadGameObjectNative(lua_State* state)
{
    // Outside an object manager's load (base scripts, play) the call is ignored.
    if (!_currentScriptManager)
        return 0;
    CLuaVM* vm = CLuaVMManager::GetInstance()->Get(state);
    if (!vm)
        return 0;
    // A call without arguments gets a nil here, so the read at -1 and the Pop have a slot to work
    // on.
    if (lua_gettop(state) < 1)
        lua_settop(state, 1);
    std::string name;
    vm->GetValue(name, -1);
    vm->Pop(1);
    _currentScriptManager->LuaLoadGameObject(name);
    return 0;
}
