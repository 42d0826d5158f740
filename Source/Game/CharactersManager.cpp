#include "Game/CharactersManager.h"
