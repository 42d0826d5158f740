#pragma once

#include "Scripting/LuaSaveDataObject.h"

// The script binding of a quest, saved under its script name (script class "Quest"). One line per
// method, property or called script function; see Scripting/LuaBinding.h for the entry forms.
#define GALDMERE_QUEST_BINDING(METHOD, PROPERTY, HOOK)

class CQuest : public CLuaSaveDataObject
{
    GALDMERE_LUA_SAVED_BINDING(CQuest, CLuaSaveDataObject, "Quest", GALDMERE_QUEST_BINDING)
};
