#pragma once

#include "Scripting/LuaBinding.h"

// The script binding of the scripted root of the game state (script class "Game"). One line per
// method, property or called script function; see Scripting/LuaBinding.h for the entry forms.
#define GALDMERE_GAME_BINDING(METHOD, PROPERTY, HOOK)

class CGame : public CLuaObject
{
    GALDMERE_LUA_BINDING(CGame, CLuaObject, "Game", GALDMERE_GAME_BINDING)
};
