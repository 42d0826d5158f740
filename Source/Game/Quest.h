#pragma once

#include <string>

#include "Scripting/LuaSaveDataObject.h"

// The script binding of a quest, saved under its script name (script class "Quest"). One line per
// method, property or called script function; see Scripting/LuaBinding.h for the entry forms.
#define GALDMERE_QUEST_BINDING(METHOD, PROPERTY, HOOK)    \
    METHOD(OnReceive, "")                                 \
    METHOD(OnComplete, "")                                \
    PROPERTY(Title, std::string, ReadOnly, Plain)         \
    PROPERTY(Description, std::string, ReadOnly, Plain)   \
    PROPERTY(Icon, std::string, ReadOnly, Plain)          \
    PROPERTY(Received, bool, Saved, Plain)                \
    PROPERTY(Completed, bool, Saved, Plain)

// A task the story gives the player. It only records whether it was received and completed; the
// story and the quest popup do the rest.
class CQuest : public CLuaSaveDataObject
{
    GALDMERE_LUA_SAVED_BINDING(CQuest, CLuaSaveDataObject, "Quest", GALDMERE_QUEST_BINDING)

public:
    ~CQuest() override = default;

    // Receiving or completing again sets the flag again and runs the save hook again.
    void Receive();
    void Complete();
    // The script's save hook, so that a quest can keep notes of its own.
    void OnReceive();
    void OnComplete();
};
