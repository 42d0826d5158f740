#include "Game/Quest.h"
