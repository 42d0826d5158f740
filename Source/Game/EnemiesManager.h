#pragma once

#include "Game/Enemy.h"
#include "Scripting/GameObjectsManager.h"

// The enemies, one object per script.
class CEnemiesManager : public CGameObjectsManager<CEnemy>
{
};
