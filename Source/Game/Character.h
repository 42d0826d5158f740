#pragma once

#include "Scripting/LuaBinding.h"

// The script binding of a character who speaks in dialogues (script class "Character"). One line
// per method, property or called script function; see Scripting/LuaBinding.h for the entry forms.
#define GALDMERE_CHARACTER_BINDING(METHOD, PROPERTY, HOOK)

class CCharacter : public CLuaObject
{
    GALDMERE_LUA_BINDING(CCharacter, CLuaObject, "Character", GALDMERE_CHARACTER_BINDING)
};
