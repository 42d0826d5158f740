#include "Game/Locations/PlacesManager.h"
