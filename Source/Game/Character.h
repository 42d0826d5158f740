#pragma once

#include <string>

#include "Scripting/LuaBinding.h"

// The script binding of a character who speaks in dialogues (script class "Character"). One line
// per method, property or called script function; see Scripting/LuaBinding.h for the entry forms.
#define GALDMERE_CHARACTER_BINDING(METHOD, PROPERTY, HOOK) \
    PROPERTY(CharacterName, std::string, ReadOnly, Plain)  \
    PROPERTY(Node, std::string, ReadOnly, Plain)

// A speaker: the localisation key of its displayed name and the node of its portrait. Dialogues
// and the portrait screens refer to it by its script name.
class CCharacter : public CLuaObject
{
    GALDMERE_LUA_BINDING(CCharacter, CLuaObject, "Character", GALDMERE_CHARACTER_BINDING)

public:
    CCharacter() = default;
    ~CCharacter() = default;

    // Keeps the values the script had when it loaded, for a screen whose later read finds none.
    void OnLoad() override;

    const std::string& GetLoadedCharacterName() const { return _characterName; }
    const std::string& GetLoadedNode() const { return _node; }

private:
    std::string _characterName;
    std::string _node;
};
