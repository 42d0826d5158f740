#pragma once

#include "Game/Item.h"
#include "Scripting/GameObjectsManager.h"

// The items, one object per script.
class CItemsManager : public CGameObjectsManager<CItem>
{
};
