#pragma once

#include "Scripting/LuaBinding.h"

// The script binding of the running fight (script class "Encounter"). One line per method, property
// or called script function; see Scripting/LuaBinding.h for the entry forms.
#define GALDMERE_ENCOUNTER_BINDING(METHOD, PROPERTY, HOOK)

class CEncounter : public CLuaObject
{
    GALDMERE_LUA_BINDING(CEncounter, CLuaObject, "Encounter", GALDMERE_ENCOUNTER_BINDING)
};
