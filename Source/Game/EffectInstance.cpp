#include "Game/EffectInstance.h"

#include <algorithm>
#include <cstdio>

#include "Game/EffectsManager.h"

CEffectInstance::CNamingTable::CNamingTable(CEffectInstance& instance)
    : _instance(instance)
{
    _instance._namingTable = true;
}

CEffectInstance::CNamingTable::~CNamingTable()
{
    _instance._namingTable = false;
}

void CEffectInstance::Init(const std::string& ownerName, unsigned int slot, CLuaVM* vm)
{
    if (IsInitialized())
        return;
    char slotText[16];
    std::snprintf(slotText, sizeof(slotText), "%u", slot);
    _ownerName = ownerName;
    _slot = slot;
    _slotText = slotText;
    _stacks = 0;
    _scriptRef = _ownerName + ".Effects[" + _slotText + "]";
    // The base object's own name is the script reference: it names the table in the texts it runs.
    CLuaObject::Init(_scriptRef, vm);
}

void CEffectInstance::Instantiate(const std::string& effectName)
{
    if (!IsInitialized())
        return;
    {
        CNamingTable naming(*this);
        // Runs "<script reference> = <effect>:New()", binds ObjPtr and reads the copies, which the
        // new table inherits from its definition.
        CLuaObject::Instantiate(effectName);
    }
    if (!IsInstantiated() || GetInstanceOfName() != effectName)
        return;
    LuaBinding::WriteField(*this, "Name", effectName);
    LuaBinding::WriteField(*this, "Level", 1);
    LuaSetOwner();
    OnCreate();
}

void CEffectInstance::LuaSetOwner()
{
    const std::string text = _scriptRef + ".Owner = " + _ownerName;
    LuaLoadText(text.c_str());
}

void CEffectInstance::Destroy()
{
    CNamingTable naming(*this);
    CLuaObject::Destroy();
}

int CEffectInstance::LuaGet()
{
    CLuaVM* vm = GetLuaVM();
    if (!vm || !vm->GetState())
        return 0;
    vm->GetGlobal(_ownerName);
    vm->GetField("Effects");
    // A raw read: no metamethod can raise an error here, outside any protected call.
    lua_State* state = vm->GetState();
    if (lua_type(state, -1) == LUA_TTABLE)
        lua_rawgeti(state, -1, static_cast<lua_Integer>(_slot));
    else
        lua_pushnil(state);
    return 3;
}

const std::string& CEffectInstance::GetName() const
{
    return _namingTable ? CLuaObject::GetName() : GetInstanceOfName();
}

void CEffectInstance::RemoveStack()
{
    if (_stacks > 0)
        --_stacks;
}

int CEffectInstance::GetLevel()
{
    return LuaBinding::ReadField<int>(*this, "Level");
}

void CEffectInstance::SetLevel(int level)
{
    if (!IsLoaded())
        return;
    const int maxLevel = GetMaxLevel();
    const int value = maxLevel <= 1 ? 1 : std::min(std::max(level, 1), maxLevel);
    LuaBinding::WriteField(*this, "Level", value);
}

void CEffectInstance::GetFullName(std::string& out)
{
    CEffectsManager::GetName(GetName(), GetLevel(), out);
}
