#include "Game/CombatSkillsManager.h"
