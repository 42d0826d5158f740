#pragma once

#include "Scripting/LuaBinding.h"

// The script binding of a scripted dialogue (script class "Dialogue"). One line per method,
// property or called script function; see Scripting/LuaBinding.h for the entry forms.
#define GALDMERE_DIALOGUE_BINDING(METHOD, PROPERTY, HOOK)

class CDialogue : public CLuaObject
{
    GALDMERE_LUA_BINDING(CDialogue, CLuaObject, "Dialogue", GALDMERE_DIALOGUE_BINDING)
};
