/*
 * Offered slots ask their encounter to replace them; definitions have none and do nothing.
 */
#include "Game/CombatSkill.h"

#include "Game/Encounter/Encounter.h"

GALDMERE_LUA_BINDING_DEFINITIONS(CCombatSkill, GALDMERE_COMBAT_SKILL_BINDING)

std::string CCombatSkill::GetDescription() const
{
    // An instance uses its definition's name, so a slot object does not yield "CombatSkill0_DESC".
    return (IsInstantiated() ? GetInstanceOfName() : GetName()) + "_DESC";
}

void CCombatSkill::Displace()
{
    if (HasOfferedSlot())
        _encounter->DisplaceSkill(static_cast<int>(_slot));
}

void CCombatSkill::DisplaceWith(std::string target)
{
    if (HasOfferedSlot())
        _encounter->DisplaceSkillWith(static_cast<int>(_slot), target);
}
