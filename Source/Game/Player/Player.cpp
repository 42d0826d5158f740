#include "Game/Player/Player.h"
