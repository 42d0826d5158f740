#include "Game/Encounter/Encounter.h"
