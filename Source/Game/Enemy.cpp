#include "Game/Enemy.h"
