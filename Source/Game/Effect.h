#pragma once

#include "Scripting/LuaBinding.h"

// The script binding of an effect definition, one per effect script (script class "Effect"). One
// line per method, property or called script function; see Scripting/LuaBinding.h for the entry
// forms.
#define GALDMERE_EFFECT_BINDING(METHOD, PROPERTY, HOOK)

class CEffect : public CLuaObject
{
    GALDMERE_LUA_BINDING(CEffect, CLuaObject, "Effect", GALDMERE_EFFECT_BINDING)
};
