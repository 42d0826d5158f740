#include "Game/Locations/Location.h"
