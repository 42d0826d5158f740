#include "Game/ItemsManager.h"
