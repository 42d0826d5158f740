#pragma once

#include <string>

#include "Base/Ref.h"
#include "Scripting/LuaObject.h"
#include "Scripting/LuaVM.h"
#include "Scripting/LuaDataSource.h"

// Base of everything that loads scripts from a registry: the game manager (base scripts) and the
// object managers (one object per script). Also the home of the script global "LoadGameObject",
// through which a script being loaded asks the loading manager for its parent script first.
class CScriptsManager : public cocos2d::Ref
{
public:
    CScriptsManager();
    ~CScriptsManager() override;

    virtual void Init(const std::string& directory, CLuaVM* vm);
    virtual void InitResourcesMap(const LuaData::ScriptRegistry* resources);
    virtual void LoadAllScripts();
    virtual void LoadLuaObject(const std::string& name, CLuaObject* object);
    virtual void LuaLoadGameObject(const std::string& name);

    const std::string& GetDirectory() const { return _directory; }
    // (sic) the name the rest of the program calls.
    std::string GetSciptFileName(std::string name) const;
    void RegisterLuaLoadGameObjectMethod();

    static int LuaLoadGameObjectNative(lua_State* state);
    static void SetCurrentScriptManager(CScriptsManager* manager) { _currentScriptManager = manager; }
    static CScriptsManager* GetCurrentScriptManager() { return _currentScriptManager; }

protected:
    const LuaData::ScriptRegistry* _resources;
    std::string _directory;
    CLuaVM* _vm;

    static CScriptsManager* _currentScriptManager;
};
