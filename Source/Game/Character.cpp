/*
 * Registers the Character script binding and keeps the values its script loaded with.
 */
#include "Game/Character.h"

GALDMERE_LUA_BINDING_DEFINITIONS(CCharacter, GALDMERE_CHARACTER_BINDING)

void CCharacter::OnLoad()
{
    CLuaObject::OnLoad();
    _characterName = _generatedCharacterName;
    _node = _generatedNode;
}
