#pragma once

#include "Game/Locations/Place.h"

// The script binding of a location with a scripted outcome (script class "Location"). One line per
// method, property or called script function; see Scripting/LuaBinding.h for the entry forms.
#define GALDMERE_LOCATION_BINDING(METHOD, PROPERTY, HOOK)

class CLocation : public CPlace
{
    GALDMERE_LUA_BINDING(CLocation, CPlace, "Location", GALDMERE_LOCATION_BINDING)
};
