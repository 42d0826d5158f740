#pragma once

#include <vector>

#include "Game/CombatSkill.h"
#include "Scripting/GameObjectsManager.h"

// The combat skills, one object per script.
class CCombatSkillsManager : public CGameObjectsManager<CCombatSkill>
{
public:
    // The definitions whose "Hidden" equals the flag, in manager order.
    void GetSkills(std::vector<CCombatSkill*>& out, bool hidden);
};
