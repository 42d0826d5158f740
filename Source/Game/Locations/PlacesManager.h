#pragma once

#include "Game/Locations/Place.h"
#include "Scripting/GameObjectsManager.h"

// The places, one object per script.
class CPlacesManager : public CGameObjectsManager<CPlace>
{
};
