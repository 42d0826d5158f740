#include "Game/EffectsManager.h"
