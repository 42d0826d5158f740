/*
 * Turns a fight's log records into one line of text that tests compare with an expected string.
 * DescribeRecords walks a chain of siblings and Describe prints one record, calling
 * DescribeRecords again for a container's children, so nested records become nested braces.
 * CActorWorld::Records applies this to the children of the latest turn and leaves out the turn
 * record itself.
 */
#include "ActorWorld.h"

#include "Game/Encounter/Records.h"

namespace
{
// These words appear literally in the tests' expected strings, so renaming one breaks the
// comparisons that contain it.
const char* KindOf(CRecord::EType type)
{
    switch (type)
    {
    case CRecord::TYPE_TURN: return "Turn";
    case CRecord::TYPE_ACTION: return "Action";
    case CRecord::TYPE_ACTION_FIZZLED: return "Fizzled";
    case CRecord::TYPE_COMMENT: return "Comment";
    case CRecord::TYPE_STAT_POINTS_LOST: return "Lost";
    case CRecord::TYPE_STAT_POINTS_GAINED: return "Gained";
    case CRecord::TYPE_STAT_POINTS_MODIFIED: return "Modified";
    case CRecord::TYPE_STAT_DAMAGE: return "Damage";
    case CRecord::TYPE_STAT_DAMAGE_TAKEN: return "Taken";
    case CRecord::TYPE_EFFECT_RECORD: return "Effect";
    case CRecord::TYPE_EFFECT_STAT_MODIFICATION: return "Changed";
    case CRecord::TYPE_EFFECT_GAINED: return "EffectGained";
    case CRecord::TYPE_EFFECT_LOST: return "EffectLost";
    default: return "Record";
    }
}


// The casts are independent tests, not alternatives, and their order fixes the order of the
// fields. "Changed Hero Sharp Fortitude 9 7" is thus owner, effect, stat, value, base value.
std::string Describe(const CRecord* record)
{
    std::string out = KindOf(record->GetType());
    if (auto* owned = dynamic_cast<const COwnedRecordGeneric*>(record))
        out += " " + owned->GetOwner();
    if (auto* action = dynamic_cast<const CActionRecordGeneric*>(record))
        out += " " + action->GetAction();
    if (auto* effect = dynamic_cast<const CEffectRecordGeneric*>(record))
        out += " " + effect->GetEffect();
    if (auto* stat = dynamic_cast<const CStatRecordGeneric*>(record))
        out += " " + stat->GetStat();
    if (auto* value = dynamic_cast<const CValueRecordGeneric*>(record))
        out += " " + std::to_string(value->GetValue());
    if (auto* base = dynamic_cast<const CBaseValueRecordGeneric*>(record))
        out += " " + std::to_string(base->GetBaseValue());
    if (auto* container = dynamic_cast<const CRecordsContainer*>(record))
    {
        const std::string children = DescribeRecords(container->GetFirstChild());
        // An empty container still prints its braces, which tells it from a record that cannot
        // hold children.
        out += children.empty() ? " { }" : " { " + children + " }";
    }
    return out;
}
} // namespace

std::string DescribeRecords(const CRecord* first)
{
    std::string out;
    for (const CRecord* record = first; record != nullptr; record = record->GetNext())
        out += (out.empty() ? "" : " ") + Describe(record);
    return out;
}

std::string CActorWorld::Records()
{
    CTurnRecord* turn = log.GetLastTurn(0u);
    // A turn without records gives an empty text, so "no turn" keeps the two cases apart.
    return turn ? DescribeRecords(turn->GetFirstChild()) : "no turn";
}
