#include "Game/Dialogue.h"
