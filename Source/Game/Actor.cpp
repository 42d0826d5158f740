#include "Game/Actor.h"
