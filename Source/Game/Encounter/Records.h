#pragma once

// The concrete records of the combat log, grouped in one file because each is only its payload
// list and, for the ones shown to the player, the line it renders. Constructor arguments follow
// the payload order of each class.

#include "Game/Encounter/RecordPayloads.h"
#include "Game/Encounter/RecordsContainer.h"

// One turn of an actor ("Encounter" for the opening of a fight, "Check" for a skill preview).
class CTurnRecord : public CTypedRecord<CRecordsContainer, CRecord::TYPE_TURN, COwnedRecordGeneric>
{
public:
    using CTypedRecord::CTypedRecord;
    // Everything inside, then the closing line.
    void ToString(CRecordTextBuffer* buffer) override;
};

class CAction
    : public CTypedRecord<CRecordsContainer, CRecord::TYPE_ACTION, COwnedRecordGeneric, CActionRecordGeneric>
{
public:
    using CTypedRecord::CTypedRecord;
    void ToString(CRecordTextBuffer* buffer) override;
};

class CActionFizzled
    : public CTypedRecord<CRecord, CRecord::TYPE_ACTION_FIZZLED, COwnedRecordGeneric, CActionRecordGeneric>
{
public:
    using CTypedRecord::CTypedRecord;
    void ToString(CRecordTextBuffer* buffer) override;
};

// A line already in the player's language.
class CComment : public CTypedRecord<CRecord, CRecord::TYPE_COMMENT, CCommentRecordGeneric>
{
public:
    using CTypedRecord::CTypedRecord;
    void ToString(CRecordTextBuffer* buffer) override;
};

class CStatPointsChanged : public CTypedRecord<CRecord, CRecord::TYPE_STAT_POINTS_CHANGED, COwnedRecordGeneric,
                                               CStatRecordGeneric, CValueRecordGeneric>
{
public:
    using CTypedRecord::CTypedRecord;
    void ToString(CRecordTextBuffer* buffer) override;
};

// The value is the positive amount lost.
class CStatPointsLost : public CTypedRecord<CRecord, CRecord::TYPE_STAT_POINTS_LOST, COwnedRecordGeneric,
                                            CStatRecordGeneric, CValueRecordGeneric>
{
public:
    using CTypedRecord::CTypedRecord;
    void ToString(CRecordTextBuffer* buffer) override;
};

class CStatPointsGained : public CTypedRecord<CRecord, CRecord::TYPE_STAT_POINTS_GAINED, COwnedRecordGeneric,
                                              CStatRecordGeneric, CValueRecordGeneric>
{
public:
    using CTypedRecord::CTypedRecord;
    void ToString(CRecordTextBuffer* buffer) override;
};

// The value is the pushed percent factor, truncated.
class CStatPointsModified : public CTypedRecord<CRecord, CRecord::TYPE_STAT_POINTS_MODIFIED, COwnedRecordGeneric,
                                                CStatRecordGeneric, CValueRecordGeneric>
{
public:
    using CTypedRecord::CTypedRecord;
    void ToString(CRecordTextBuffer* buffer) override;
};

// Damage dealt by the owner (value: the final amount); holds the effect records of the hooks that
// shaped it. Not shown on its own.
class CStatDamage : public CTypedRecord<CRecordsContainer, CRecord::TYPE_STAT_DAMAGE, COwnedRecordGeneric,
                                        CStatRecordGeneric, CValueRecordGeneric>
{
public:
    using CTypedRecord::CTypedRecord;
};

// Damage taken by the owner, as CStatDamage.
class CStatDamageTaken : public CTypedRecord<CRecordsContainer, CRecord::TYPE_STAT_DAMAGE_TAKEN,
                                             COwnedRecordGeneric, CStatRecordGeneric, CValueRecordGeneric>
{
public:
    using CTypedRecord::CTypedRecord;
};

// Opened around one script hook of an attached effect; what the hook does is logged inside it.
class CEffectRecord : public CTypedRecord<CRecordsContainer, CRecord::TYPE_EFFECT_RECORD, COwnedRecordGeneric,
                                          CEffectRecordGeneric>
{
public:
    using CTypedRecord::CTypedRecord;
};

// An effect hook changed an amount: the value after and the base value before.
class CEffectStatModification
    : public CTypedRecord<CRecord, CRecord::TYPE_EFFECT_STAT_MODIFICATION, COwnedRecordGeneric, CEffectRecordGeneric,
                          CStatRecordGeneric, CValueRecordGeneric, CBaseValueRecordGeneric>
{
public:
    using CTypedRecord::CTypedRecord;
};

class CEffectGained
    : public CTypedRecord<CRecord, CRecord::TYPE_EFFECT_GAINED, COwnedRecordGeneric, CEffectRecordGeneric>
{
public:
    using CTypedRecord::CTypedRecord;
    void ToString(CRecordTextBuffer* buffer) override;
};

class CEffectLost : public CTypedRecord<CRecord, CRecord::TYPE_EFFECT_LOST, COwnedRecordGeneric, CEffectRecordGeneric>
{
public:
    using CTypedRecord::CTypedRecord;
    void ToString(CRecordTextBuffer* buffer) override;
};
