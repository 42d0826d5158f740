#pragma once

#include "Scripting/LuaBinding.h"

// The script binding of an item definition, one per item script (script class "Item"). One line per
// method, property or called script function; see Scripting/LuaBinding.h for the entry forms.
#define GALDMERE_ITEM_BINDING(METHOD, PROPERTY, HOOK)

class CItem : public CLuaObject
{
    GALDMERE_LUA_BINDING(CItem, CLuaObject, "Item", GALDMERE_ITEM_BINDING)
};
