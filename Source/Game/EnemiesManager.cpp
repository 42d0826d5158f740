#include "Game/EnemiesManager.h"
