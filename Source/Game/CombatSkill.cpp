#include "Game/CombatSkill.h"
