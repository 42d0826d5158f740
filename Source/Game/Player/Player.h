#pragma once

#include "Game/Actor.h"

// The script binding of the player's hero (script class "Player"). One line per method, property or
// called script function; see Scripting/LuaBinding.h for the entry forms.
#define GALDMERE_PLAYER_BINDING(METHOD, PROPERTY, HOOK)

class CPlayer : public CActor
{
    GALDMERE_LUA_BINDING(CPlayer, CActor, "Player", GALDMERE_PLAYER_BINDING)
};
