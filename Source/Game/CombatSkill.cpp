#include "Game/CombatSkill.h"

#include "Events/EncounterEvents.h"
#include "Events/EventSystem.h"

namespace
{
// INTERIM, until CEncounter offers DisplaceSkill (slot) and DisplaceSkillWith (slot, skill): this
// queues what those queue, a CDisplaceSkillEvent on the encounter queue (an empty skill asks for a
// fresh draw). Replace the body with encounter->DisplaceSkill(slot) or
// encounter->DisplaceSkillWith(slot, skill) once they exist.
void InterimDisplaceSkill(CEncounter* encounter, unsigned int slot, const std::string& skill)
{
    (void)encounter;
    auto* event = new CDisplaceSkillEvent();
    event->Slot = static_cast<int>(slot);
    event->Skill = skill;
    CEventSystem<CEncounterEventSystem>::GetInstance()->Enqueue(event);
}
} // namespace

std::string CCombatSkill::GetDescription() const
{
    return (IsInstantiated() ? GetInstanceOfName() : GetName()) + "_DESC";
}

void CCombatSkill::Displace()
{
    if (HasOfferedSlot())
        InterimDisplaceSkill(_encounter, _slot, std::string());
}

void CCombatSkill::DisplaceWith(std::string target)
{
    if (HasOfferedSlot())
        InterimDisplaceSkill(_encounter, _slot, target);
}
