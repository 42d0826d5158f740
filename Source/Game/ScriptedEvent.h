#pragma once

#include <string>

#include "Scripting/LuaSaveDataObject.h"

// The script binding of a one-off scripted event, saved under its script name (script class
// "ScriptedEvent"). One line per method, property or called script function; see
// Scripting/LuaBinding.h for the entry forms. "Outcome" has no getter: only the script's "Enter"
// reads it.
#define GALDMERE_SCRIPTED_EVENT_BINDING(METHOD, PROPERTY, HOOK) \
    METHOD(ShowTextPrompt, "text")                              \
    METHOD(ResolveOutcome, "outcome")                           \
    PROPERTY(Text, std::string, ReadOnly, Plain)                \
    PROPERTY(Checked, bool, Saved, Plain)                       \
    HOOK(IsAvailable, bool())                                   \
    HOOK(Enter, void())

// A happening that a location's outcome can draw once: a prompt, a script action and an outcome of
// its own. "Checked" marks that it has happened, which by default keeps it from being drawn again.
class CScriptedEvent : public CLuaSaveDataObject
{
    GALDMERE_LUA_SAVED_BINDING(CScriptedEvent, CLuaSaveDataObject, "ScriptedEvent", GALDMERE_SCRIPTED_EVENT_BINDING)

public:
    ~CScriptedEvent() override = default;

    // Both go through the game queue so that the prompt and the outcome follow what is showing.
    void ShowTextPrompt(const std::string& text);
    void ResolveOutcome(const std::string& outcome);
};
