#pragma once

#include "Scripting/LuaBinding.h"

// The script binding of the chaptered story (script class "Plot"). One line per method, property or
// called script function; see Scripting/LuaBinding.h for the entry forms.
#define GALDMERE_PLOT_BINDING(METHOD, PROPERTY, HOOK)

class CPlot : public CLuaObject
{
    GALDMERE_LUA_BINDING(CPlot, CLuaObject, "Plot", GALDMERE_PLOT_BINDING)
};
