/*
 * Collects pointers to the manager's own skill objects, replacing the list's earlier contents.
 */
#include "Game/CombatSkillsManager.h"

void CCombatSkillsManager::GetSkills(std::vector<CCombatSkill*>& out, bool hidden)
{
    out.clear();
    for (CCombatSkill& skill : _objects)
    {
        if (skill.GetHidden() == hidden)
            out.push_back(&skill);
    }
}
