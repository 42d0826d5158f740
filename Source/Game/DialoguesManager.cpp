#include "Game/DialoguesManager.h"
