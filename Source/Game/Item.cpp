#include "Game/Item.h"
