#include "Game/Character.h"

void CCharacter::OnLoad()
{
    CLuaObject::OnLoad();
    _characterName = _generatedCharacterName;
    _node = _generatedNode;
}
