#pragma once

#include "Scripting/LuaBinding.h"

// The script binding of a combat-skill definition, one per skill script (script class
// "CombatSkill"). One line per method, property or called script function; see
// Scripting/LuaBinding.h for the entry forms.
#define GALDMERE_COMBAT_SKILL_BINDING(METHOD, PROPERTY, HOOK)

class CCombatSkill : public CLuaObject
{
    GALDMERE_LUA_BINDING(CCombatSkill, CLuaObject, "CombatSkill", GALDMERE_COMBAT_SKILL_BINDING)
};
