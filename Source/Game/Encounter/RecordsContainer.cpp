/*
 * Routes additions, locking, searches and rendering through a child list owned by the container.
 * While it is open, new records and lock calls go to its children; once locked, it hands both to
 * the base class and so to its later siblings.
 */
#include "Game/Encounter/RecordsContainer.h"

CRecordsContainer::CRecordsContainer() : CRecordsContainer(TYPE_RECORDS_CONTAINER)
{
}

CRecordsContainer::CRecordsContainer(EType type) : CRecord(type), _firstChild(nullptr), _locked(false)
{
}

CRecordsContainer::~CRecordsContainer()
{
    delete _firstChild;
}

void CRecordsContainer::ToString(CRecordTextBuffer* buffer)
{
    ChildrenToString(buffer);
}

void CRecordsContainer::ChildrenToString(CRecordTextBuffer* buffer)
{
    if (_firstChild != nullptr)
    {
        _firstChild->ToString(buffer);
    }
    CRecord::ToString(buffer);
}

void CRecordsContainer::AddRecord(CRecord* record)
{
    if (_locked)
    {
        CRecord::AddRecord(record);
    }
    else if (_firstChild == nullptr)
    {
        _firstChild = record;
    }
    else
    {
        _firstChild->AddRecord(record);
    }
}

CRecord* CRecordsContainer::LockRecord()
{
    if (_locked)
    {
        return CRecord::LockRecord();
    }
    // Children get the first chance: with an open action inside an open turn, the first call
    // closes the action and the second the turn.
    if (_firstChild != nullptr)
    {
        CRecord* closed = _firstChild->LockRecord();
        if (closed != nullptr)
        {
            return closed;
        }
    }
    _locked = true;
    return this;
}

bool CRecordsContainer::IsLocked()
{
    return _locked;
}

void CRecordsContainer::FindAll(std::vector<CRecord*>& found, EType type)
{
    CRecord::FindAll(found, type);
    for (CRecord* child = _firstChild; child != nullptr; child = child->GetNext())
    {
        child->FindAll(found, type);
    }
}
