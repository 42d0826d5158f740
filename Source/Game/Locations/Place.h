#pragma once

#include <string>

#include "Scripting/LuaBinding.h"

// The script binding of a place the player can travel to (script class "Place"). One line per
// method, property or called script function; see Scripting/LuaBinding.h for the entry forms.
// The popup text comes first because locations set it from their item functions before the popup
// shows; the other fields are written by the scripts only.
#define GALDMERE_PLACE_BINDING(METHOD, PROPERTY, HOOK)  \
    PROPERTY(PopupText, std::string, Settable, Plain)   \
    PROPERTY(GUINode, std::string, ReadOnly, Plain)     \
    PROPERTY(Icon, std::string, ReadOnly, Plain)        \
    PROPERTY(SoundEffect, std::string, ReadOnly, Plain) \
    PROPERTY(Rests, bool, ReadOnly, Plain)              \
    HOOK(OnEnter, void())

// Anything the player can stand at: a service place, a merchant or an explorable location. The
// type tests let callers that need location or merchant fields check before they cast.
class CPlace : public CLuaObject
{
    GALDMERE_LUA_BINDING(CPlace, CLuaObject, "Place", GALDMERE_PLACE_BINDING)

public:
    virtual bool IsLocation() const { return false; }
    virtual bool IsMerchant() const { return false; }
    // Locations and merchants are places too, so neither overrides this.
    virtual bool IsPlace() const { return true; }
};
