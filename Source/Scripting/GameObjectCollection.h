#pragma once

#include <cstddef>
#include <string>
#include <vector>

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

    // Rebuilds the entries from the chunk's int elements, in chunk order; unknown names skipped.
    void OnLoadData() override;

private:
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
void CGameObjectCollection<T>::OnLoadData()
{
    _entries.clear();
    const CSaveData* chunk = GetDataChunk();
    for (const ISaveDataElement* element = chunk->GetNextElement(nullptr); element;
         element = chunk->GetNextElement(element))
    {
        if (element->GetType() != SAVE_DATA_TYPE_INT)
            continue;
        T* object = FindDefinition(element->GetName());
        if (!object)
            continue;
        GetOrAppendEntry(object).count = static_cast<const CSaveDataElement<int>*>(element)->GetValue();
    }
}
