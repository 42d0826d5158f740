#pragma once

#include "Scripting/LuaBinding.h"

// The script binding of the play statistics (script class "StatisticData"). One line per method,
// property or called script function; see Scripting/LuaBinding.h for the entry forms.
#define GALDMERE_STATISTIC_DATA_BINDING(METHOD, PROPERTY, HOOK)

class CStatisticData : public CLuaObject
{
    GALDMERE_LUA_BINDING(CStatisticData, CLuaObject, "StatisticData", GALDMERE_STATISTIC_DATA_BINDING)
};
