#pragma once

#include "Scripting/LuaSaveDataObject.h"

// The script binding of a one-off scripted event, saved under its script name (script class
// "ScriptedEvent"). One line per method, property or called script function; see
// Scripting/LuaBinding.h for the entry forms.
#define GALDMERE_SCRIPTED_EVENT_BINDING(METHOD, PROPERTY, HOOK)

class CScriptedEvent : public CLuaSaveDataObject
{
    GALDMERE_LUA_SAVED_BINDING(CScriptedEvent, CLuaSaveDataObject, "ScriptedEvent", GALDMERE_SCRIPTED_EVENT_BINDING)
};
