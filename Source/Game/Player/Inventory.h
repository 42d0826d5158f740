#pragma once

#include "Scripting/LuaBinding.h"

// The script binding of the player's inventory (script class "Inventory"). One line per method,
// property or called script function; see Scripting/LuaBinding.h for the entry forms.
#define GALDMERE_INVENTORY_BINDING(METHOD, PROPERTY, HOOK)

class CInventory : public CLuaObject
{
    GALDMERE_LUA_BINDING(CInventory, CLuaObject, "Inventory", GALDMERE_INVENTORY_BINDING)
};
