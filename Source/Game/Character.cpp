#include "Game/Character.h"
