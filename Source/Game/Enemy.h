#pragma once

#include "Game/Actor.h"

// The script binding of an enemy definition, one per enemy script (script class "Enemy"). One line
// per method, property or called script function; see Scripting/LuaBinding.h for the entry forms.
#define GALDMERE_ENEMY_BINDING(METHOD, PROPERTY, HOOK)

class CEnemy : public CActor
{
    GALDMERE_LUA_BINDING(CEnemy, CActor, "Enemy", GALDMERE_ENEMY_BINDING)
};
