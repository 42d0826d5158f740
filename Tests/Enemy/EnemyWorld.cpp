/*
 * Writes log records and queued encounter events as short text, so that a test can compare a whole
 * sequence with one string. DescribeEnemyRecords walks a list of siblings and Describe calls it
 * again for a container's children, which is how nesting turns into braces. Neither the log nor
 * the queue is changed.
 */
#include "EnemyWorld.h"

namespace
{
const char* KindOf(CRecord::EType type)
{
    switch (type)
    {
    case CRecord::TYPE_ACTION: return "Action";
    case CRecord::TYPE_ACTION_FIZZLED: return "Fizzled";
    case CRecord::TYPE_STAT_DAMAGE: return "Damage";
    case CRecord::TYPE_STAT_DAMAGE_TAKEN: return "Taken";
    case CRecord::TYPE_EFFECT_RECORD: return "Effect";
    case CRecord::TYPE_EFFECT_STAT_MODIFICATION: return "Changed";
    case CRecord::TYPE_EFFECT_GAINED: return "Gained";
    case CRecord::TYPE_STAT_POINTS_LOST: return "Lost";
    default: return "Record";
    }
}

// The casts are separate tests, not alternatives, because one record can have an owner, an action
// and children: such a record reads "Action Goblin Bite { }".
std::string Describe(const CRecord* record)
{
    std::string out = KindOf(record->GetType());
    if (auto* owned = dynamic_cast<const COwnedRecordGeneric*>(record))
        out += " " + owned->GetOwner();
    if (auto* action = dynamic_cast<const CActionRecordGeneric*>(record))
        out += " " + action->GetAction();
    if (auto* container = dynamic_cast<const CRecordsContainer*>(record))
    {
        const std::string children = DescribeEnemyRecords(container->GetFirstChild());
        out += children.empty() ? " { }" : " { " + children + " }";
    }
    return out;
}

std::string DescribeEvent(const CEventBase* event)
{
    if (auto* set = dynamic_cast<const CSetSkillAnimEvent*>(event))
        return "Set " + set->AnimName + " " + set->SoundEffect + " " + (set->EnemySkill ? "1" : "0");
    if (dynamic_cast<const CShowSkillAnimEvent*>(event))
        return "Show";
    if (auto* special = dynamic_cast<const CEnemySpecialAnimationEvent*>(event))
        return "Special " + special->AnimName;
    // An event of another kind still gets an entry, so an unexpected one makes the comparison
    // fail.
    return "Other";
}
} // namespace

std::string DescribeEnemyRecords(const CRecord* first)
{
    std::string out;
    for (const CRecord* record = first; record != nullptr; record = record->GetNext())
        out += (out.empty() ? "" : " ") + Describe(record);
    return out;
}

std::string DescribeEncounterQueue()
{
    std::string out;
    // Follows the next links from the head without dequeuing, so the same queue can be described
    // again.
    for (const CEventBase* event = EncounterQueue()->Peek(); event != nullptr; event = event->next)
        out += (out.empty() ? "" : "; ") + DescribeEvent(event);
    return out;
}
