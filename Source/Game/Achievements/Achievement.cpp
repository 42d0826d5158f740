#include "Game/Achievements/Achievement.h"
