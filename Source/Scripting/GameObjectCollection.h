#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "SaveData/SaveDataFile.h"
#include "SaveData/SaveDataInterface.h"
#include "Scripting/GameObjectsManager.h"

// Counted references to one manager's objects, in the order each was first added, saved as one
// int element per object (its name -> its count) in the collection's own chunk. The chunk is
// kept current as counts change, so nothing else needs saving.
template <typename T>
class CGameObjectCollection : public CSaveDataInterface
{
public:
    struct SEntry
    {
        // Owned by the manager; never null.
        T* object;
        int count;
    };

    explicit CGameObjectCollection(const std::string& chunkName) : CSaveDataInterface(chunkName) {}
    // Entries are values, so discarding them writes nothing: the chunk keeps what it holds.
    virtual ~CGameObjectCollection() = default;

    void InitDefinitions(CGameObjectsManager<T>* definitions) { _definitions = definitions; }

    // One more copy of the named object; nothing for a name no object has.
    void AddObject(const std::string& name);
    // One copy less; the entry and its element go with the last copy.
    void RemoveObject(const std::string& name);

    std::size_t GetEntryCount() const { return _entries.size(); }
    // Null past the end.
    const SEntry* GetEntry(std::size_t index) const { return index < _entries.size() ? &_entries[index] : nullptr; }
    // The entry of the object of exactly that name, or null.
    const SEntry* FindEntry(const std::string& name) const;

    // Rebuilds the entries from the chunk, in chunk order, taking each element ReadEntry takes.
    void OnLoadData() override;
    // The first element of a save's chunk that ReadEntry does not take, and why.
    std::string FindLoadFault(const CSaveData& chunk, const CSaveData& tree) const override;

protected:
    bool ReadsEveryName() const override { return true; }

private:
    // The object an element names and its count, as a game writes them: a name the manager has,
    // a count of at least one. Why not, or empty.
    std::string ReadEntry(const ISaveDataElement* element, T*& object, int& count) const;

    T* FindDefinition(const std::string& name) const;
    SEntry* FindEntry(const T* object);
    SEntry& GetOrAppendEntry(T* object);

    std::vector<SEntry> _entries;
    CGameObjectsManager<T>* _definitions = nullptr;
};

template <typename T>
T* CGameObjectCollection<T>::FindDefinition(const std::string& name) const
{
    return _definitions ? _definitions->Get(name) : nullptr;
}

template <typename T>
typename CGameObjectCollection<T>::SEntry* CGameObjectCollection<T>::FindEntry(const T* object)
{
    for (SEntry& entry : _entries)
    {
        if (entry.object == object)
            return &entry;
    }
    return nullptr;
}

template <typename T>
const typename CGameObjectCollection<T>::SEntry* CGameObjectCollection<T>::FindEntry(const std::string& name) const
{
    for (const SEntry& entry : _entries)
    {
        if (entry.object->GetName() == name)
            return &entry;
    }
    return nullptr;
}

template <typename T>
typename CGameObjectCollection<T>::SEntry& CGameObjectCollection<T>::GetOrAppendEntry(T* object)
{
    if (SEntry* entry = FindEntry(object))
        return *entry;
    _entries.push_back(SEntry{object, 0});
    return _entries.back();
}

template <typename T>
void CGameObjectCollection<T>::AddObject(const std::string& name)
{
    T* object = FindDefinition(name);
    if (!object)
        return;
    SEntry& entry = GetOrAppendEntry(object);
    ++entry.count;
    SaveValue(object->GetName(), entry.count);
}

template <typename T>
void CGameObjectCollection<T>::RemoveObject(const std::string& name)
{
    T* object = FindDefinition(name);
    SEntry* entry = object ? FindEntry(object) : nullptr;
    if (!entry)
        return;
    --entry->count;
    if (entry->count > 0)
    {
        SaveValue(object->GetName(), entry->count);
        return;
    }
    if (IsRegistered() && !IsLoadingData())
        GetDataChunk()->RemoveValue(object->GetName());
    _entries.erase(_entries.begin() + (entry - _entries.data()));
}

template <typename T>
std::string CGameObjectCollection<T>::ReadEntry(const ISaveDataElement* element, T*& object, int& count) const
{
    object = FindDefinition(element->GetName());
    if (!object)
        return CSaveDataFile::Quote(GetChunkName()) + " holds " + CSaveDataFile::Quote(element->GetName()) +
               ", which the game does not have";
    if (element->GetType() != SAVE_DATA_TYPE_INT)
        return CSaveDataFile::Quote(GetChunkName() + "/" + element->GetName()) + " is not a count";
    count = static_cast<const CSaveDataElement<int>*>(element)->GetValue();
    // The last copy taken away takes the element along.
    if (count < 1)
        return CSaveDataFile::Quote(GetChunkName() + "/" + element->GetName()) + " counts " + std::to_string(count) +
               ", and a game keeps none below one";
    return std::string();
}

template <typename T>
void CGameObjectCollection<T>::OnLoadData()
{
    _entries.clear();
    const CSaveData* chunk = GetDataChunk();
    for (const ISaveDataElement* element = chunk->GetNextElement(nullptr); element;
         element = chunk->GetNextElement(element))
    {
        T* object = nullptr;
        int count = 0;
        if (ReadEntry(element, object, count).empty())
            GetOrAppendEntry(object).count = count;
    }
}

template <typename T>
std::string CGameObjectCollection<T>::FindLoadFault(const CSaveData& chunk, const CSaveData&) const
{
    return this->FindFirstFault(chunk, [this](const ISaveDataElement* element) {
        T* object = nullptr;
        int count = 0;
        return ReadEntry(element, object, count);
    });
}
