#pragma once

#include "Game/CombatSkill.h"
#include "Scripting/GameObjectsManager.h"

// The combat skills, one object per script.
class CCombatSkillsManager : public CGameObjectsManager<CCombatSkill>
{
};
