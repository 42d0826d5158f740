/*
 * Renders combat log records as lines of text. Apart from the turn, each override appends its own
 * line and then calls its base, which carries on with the rest of the list, so one call on a first
 * record prints everything after it. A plain record goes straight on to its next sibling, while an
 * action goes through its children first. Without the base call, rendering would stop at that
 * record.
 */
#include "Game/Encounter/Records.h"

#include "Game/Encounter/RecordTextBuffer.h"
#include "Localization/LocalizationSystem.h"

namespace
{
// Names in records (actors, skills, effects, stats) are localisation keys.
std::string Localised(const std::string& key)
{
    return CLocalizationSystem::GetInstance()->Get(key.c_str());
}

void AppendKeyLine(CRecordTextBuffer* buffer, const char* key, const std::string& a0,
                   const std::string& a1 = std::string(), const std::string& a2 = std::string())
{
    buffer->AppendLine(CLocalizationSystem::GetInstance()->Get(key, a0, a1, a2));
}
}

void CTurnRecord::ToString(CRecordTextBuffer* buffer)
{
    CRecordsContainer::ToString(buffer);
    buffer->AppendLine("---");
}

void CAction::ToString(CRecordTextBuffer* buffer)
{
    AppendKeyLine(buffer, "CLOG_ACTION", Localised(_owner), Localised(_action));
    // The action's own line is already in the buffer here, so the records it caused appear below
    // it.
    CRecordsContainer::ToString(buffer);
}

void CActionFizzled::ToString(CRecordTextBuffer* buffer)
{
    // The message takes just the skill; the owner is stored in the record but not passed.
    AppendKeyLine(buffer, "CLOG_FIZZLED", Localised(_action));
    CRecord::ToString(buffer);
}

void CComment::ToString(CRecordTextBuffer* buffer)
{
    buffer->AppendLine(_text);
    CRecord::ToString(buffer);
}

void CStatPointsChanged::ToString(CRecordTextBuffer* buffer)
{
    AppendKeyLine(buffer, "CLOG_STAT_CHANGED", Localised(_owner), Localised(_stat), std::to_string(_value));
    CRecord::ToString(buffer);
}

// Lost and gained name the amount before the stat; changed and modified the other way round.
void CStatPointsLost::ToString(CRecordTextBuffer* buffer)
{
    // A loss of 5 passes owner, "5", stat, though the record itself stores the stat before the
    // value.
    AppendKeyLine(buffer, "CLOG_STAT_LOST", Localised(_owner), std::to_string(_value), Localised(_stat));
    CRecord::ToString(buffer);
}

void CStatPointsGained::ToString(CRecordTextBuffer* buffer)
{
    AppendKeyLine(buffer, "CLOG_STAT_GAIN", Localised(_owner), std::to_string(_value), Localised(_stat));
    CRecord::ToString(buffer);
}

void CStatPointsModified::ToString(CRecordTextBuffer* buffer)
{
    AppendKeyLine(buffer, "CLOG_STAT_MOD", Localised(_owner), Localised(_stat), std::to_string(_value));
    CRecord::ToString(buffer);
}

void CEffectGained::ToString(CRecordTextBuffer* buffer)
{
    AppendKeyLine(buffer, "CLOG_EFFECT_GAIN", Localised(_owner), Localised(_effect));
    CRecord::ToString(buffer);
}

void CEffectLost::ToString(CRecordTextBuffer* buffer)
{
    AppendKeyLine(buffer, "CLOG_EFFECT_LOST", Localised(_owner), Localised(_effect));
    CRecord::ToString(buffer);
}
