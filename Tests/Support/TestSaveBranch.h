#pragma once

#include <memory>
#include <string>

#include "SaveData/SaveData.h"
#include "SaveData/SaveDataFile.h"
#include "SaveData/SaveDataInterface.h"

// A top-level participant of its own, standing in for the save tree's root branch: the
// participants under test register below it, so no test touches the game's own chunks.
class CTestSaveBranch : public CSaveDataInterface
{
public:
    explicit CTestSaveBranch(const std::string& name)
        : CSaveDataInterface(name)
    {
        // Registered without joining the save manager's participants, which outlive each test.
        _registered = true;
        GetDataChunk()->Clear();
    }

    // The branch as the save file would write it.
    std::string Text() { return CSaveDataFile::WriteText(*GetDataChunk()); }

    // What a save holds now, to be put back by Load.
    std::unique_ptr<CSaveData> Snapshot() { return std::make_unique<CSaveData>(*GetDataChunk()); }

    // The branch's tree replaced by the snapshot, not re-read yet.
    void Restore(const CSaveData& snapshot)
    {
        CSaveData* chunk = GetDataChunk();
        chunk->Clear();
        for (const ISaveDataElement* element = snapshot.GetNextElement(nullptr); element;
             element = snapshot.GetNextElement(element))
            chunk->PushElement(element->GetCopy());
    }

    // As a save load does: the branch's tree replaced by the snapshot, then re-read.
    void Load(const CSaveData& snapshot)
    {
        Restore(snapshot);
        LoadData();
    }
};

