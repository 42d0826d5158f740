#pragma once

#include <string>

#include "Game/Enemy.h"
#include "Scripting/GameObjectsManager.h"
#include "Utils/MiscTools.h"

// The enemies, one template per script, in the registry's name order.
class CEnemiesManager : public CGameObjectsManager<CEnemy>
{
public:
    // A uniform pick among the templates of that type; null, without drawing, when none has it.
    CEnemy* GetRandomEnemy(EEnemyType type);
    // The picked template's name; the empty text when no template has the type.
    std::string GetRandomEnemyName(EEnemyType type);
};
