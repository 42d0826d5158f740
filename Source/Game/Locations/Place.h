#pragma once

#include "Scripting/LuaBinding.h"

// The script binding of a place the player can travel to (script class "Place"). One line per
// method, property or called script function; see Scripting/LuaBinding.h for the entry forms.
#define GALDMERE_PLACE_BINDING(METHOD, PROPERTY, HOOK)

class CPlace : public CLuaObject
{
    GALDMERE_LUA_BINDING(CPlace, CLuaObject, "Place", GALDMERE_PLACE_BINDING)
};
