#include "Game/Encounter/Record.h"

CRecord::CRecord() : CRecord(TYPE_RECORD)
{
}

CRecord::CRecord(EType type) : _next(nullptr), _type(type)
{
}

CRecord::~CRecord()
{
    // Unlinks and deletes the rest of the list one by one instead of recursing along it, so a
    // long fight cannot exhaust the stack.
    CRecord* record = _next;
    _next = nullptr;
    while (record != nullptr)
    {
        CRecord* after = record->_next;
        record->_next = nullptr;
        delete record;
        record = after;
    }
}

void CRecord::ToString(CRecordTextBuffer* buffer)
{
    if (_next != nullptr)
    {
        _next->ToString(buffer);
    }
}

void CRecord::AddRecord(CRecord* record)
{
    if (_next == nullptr)
    {
        _next = record;
        return;
    }
    GetLastSibling()->AddRecord(record);
}

CRecord* CRecord::LockRecord()
{
    if (_next == nullptr)
    {
        return nullptr;
    }
    return GetLastSibling()->LockRecord();
}

bool CRecord::IsLocked()
{
    return true;
}

void CRecord::FindAll(std::vector<CRecord*>& found, EType type)
{
    if (_type == type)
    {
        found.push_back(this);
    }
}

CRecord* CRecord::GetLastSibling()
{
    CRecord* record = this;
    while (record->_next != nullptr)
    {
        record = record->_next;
    }
    return record;
}
