#pragma once

#include "Game/Locations/Location.h"
#include "Scripting/GameObjectsManager.h"

// The locations, one object per script.
class CLocationsManager : public CGameObjectsManager<CLocation>
{
};
