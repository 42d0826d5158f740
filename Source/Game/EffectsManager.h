#pragma once

#include "Game/Effect.h"
#include "Scripting/GameObjectsManager.h"

// The effects, one object per script.
class CEffectsManager : public CGameObjectsManager<CEffect>
{
};
