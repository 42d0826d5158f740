#pragma once

#include "Game/Locations/Place.h"

// The script binding of a merchant's place (script class "MerchantScript"). One line per method,
// property or called script function; see Scripting/LuaBinding.h for the entry forms.
#define GALDMERE_MERCHANT_BINDING(METHOD, PROPERTY, HOOK)

class CMerchant : public CPlace
{
    GALDMERE_LUA_BINDING(CMerchant, CPlace, "MerchantScript", GALDMERE_MERCHANT_BINDING)
};
