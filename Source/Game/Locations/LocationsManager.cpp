#include "Game/Locations/LocationsManager.h"
