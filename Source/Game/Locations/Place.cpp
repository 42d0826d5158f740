#include "Game/Locations/Place.h"
