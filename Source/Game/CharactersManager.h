#pragma once

#include "Game/Character.h"
#include "Scripting/GameObjectsManager.h"

// The characters, one object per script.
class CCharactersManager : public CGameObjectsManager<CCharacter>
{
};
