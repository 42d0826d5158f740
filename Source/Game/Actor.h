#pragma once

#include "Scripting/LuaBinding.h"

// The script binding of a combatant shared by the player and the enemies (script class "Actor").
// One line per method, property or called script function; see Scripting/LuaBinding.h for the entry
// forms.
#define GALDMERE_ACTOR_BINDING(METHOD, PROPERTY, HOOK)

class CActor : public CLuaObject
{
    GALDMERE_LUA_BINDING(CActor, CLuaObject, "Actor", GALDMERE_ACTOR_BINDING)
};
