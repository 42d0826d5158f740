#pragma once

// A node of the combat log's record tree. Records form sibling lists through `next`; containers
// (CRecordsContainer) also hold a child list. New records go into the innermost open container at
// the end of the log, and LockRecord closes that container; both rules are implemented by the
// records themselves so that a log only ever talks to its first record.

#include <vector>

class CRecordTextBuffer;

class CRecord
{
public:
    // One code per record class; the numbers are the log's query keys.
    enum EType
    {
        TYPE_RECORD = 0,
        TYPE_RECORDS_CONTAINER = 1,
        TYPE_TURN = 2,
        TYPE_ACTION = 3,
        TYPE_ACTION_FIZZLED = 4,
        TYPE_COMMENT = 5,
        TYPE_STAT_POINTS_CHANGED = 6,
        TYPE_STAT_POINTS_LOST = 7,
        TYPE_STAT_POINTS_GAINED = 8,
        TYPE_STAT_POINTS_MODIFIED = 9,
        TYPE_STAT_DAMAGE = 10,
        TYPE_STAT_DAMAGE_TAKEN = 11,
        TYPE_EFFECT_RECORD = 12,
        TYPE_EFFECT_STAT_MODIFICATION = 13,
        TYPE_EFFECT_GAINED = 14,
        TYPE_EFFECT_LOST = 15,
    };

    CRecord();
    CRecord(const CRecord&) = delete;
    CRecord& operator=(const CRecord&) = delete;

    // Writes this record's line, its children, then everything after it in its list.
    virtual void ToString(CRecordTextBuffer* buffer);
    // Takes ownership of `record` and puts it after the last sibling (or inside it, when that one
    // is an open container).
    virtual void AddRecord(CRecord* record);
    // Closes the innermost open container at the end of this list; returns it, or null.
    virtual CRecord* LockRecord();
    virtual bool IsLocked();
    // Appends this record (and, for a container, its descendants, pre-order) when of that type.
    virtual void FindAll(std::vector<CRecord*>& found, EType type);
    // Deletes the following siblings too, so deleting a list's first record deletes the list.
    virtual ~CRecord();

    CRecord* GetNext() const { return _next; }
    void SetNext(CRecord* next) { _next = next; }
    EType GetType() const { return _type; }

protected:
    explicit CRecord(EType type);

    CRecord* GetLastSibling();

    CRecord* _next;
    EType _type;
};
