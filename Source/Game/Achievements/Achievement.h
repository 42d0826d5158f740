#pragma once

#include "Scripting/LuaSaveDataObject.h"

// The script binding of an achievement, saved under its script name (script class "Achievement").
// One line per method, property or called script function; see Scripting/LuaBinding.h for the entry
// forms.
#define GALDMERE_ACHIEVEMENT_BINDING(METHOD, PROPERTY, HOOK)

class CAchievement : public CLuaSaveDataObject
{
    GALDMERE_LUA_SAVED_BINDING(CAchievement, CLuaSaveDataObject, "Achievement", GALDMERE_ACHIEVEMENT_BINDING)
};
