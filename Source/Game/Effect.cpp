#include "Game/Effect.h"
