#include "Game/Player/Inventory.h"
