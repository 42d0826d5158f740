#pragma once

// A record that holds a child list. While open it takes every new record inside it; once locked it
// behaves as a plain record, so later records become its siblings.

#include "Game/Encounter/Record.h"

class CRecordsContainer : public CRecord
{
public:
    CRecordsContainer();
    ~CRecordsContainer() override;

    // Writes the children; a subclass writes its own line first.
    void ToString(CRecordTextBuffer* buffer) override;
    void AddRecord(CRecord* record) override;
    CRecord* LockRecord() override;
    bool IsLocked() override;
    void FindAll(std::vector<CRecord*>& found, EType type) override;

    CRecord* GetFirstChild() const { return _firstChild; }

protected:
    explicit CRecordsContainer(EType type);

    // Renders the child list and then hands on to the next sibling.
    void ChildrenToString(CRecordTextBuffer* buffer);

    CRecord* _firstChild;
    bool _locked;
};
