#pragma once

// One chunk of the save tree: an ordered list of named elements that it owns.
// Elements are always appended; names need not be unique, and every lookup, change and
// removal by name takes the first element of that name.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "SaveData/SaveDataElement.h"

class CSaveData
{
public:
    CSaveData();
    // Deep copy: every element copied in order, nested chunks included.
    CSaveData(const CSaveData& other);
    CSaveData& operator=(const CSaveData&) = delete;
    virtual ~CSaveData();

    // Destroys every element; the chunk may be filled again afterwards.
    void Clear();
    // Exchanges the two chunks' contents: a tree handed on without copying it.
    void Swap(CSaveData& other);

    ISaveDataElement* FindElement(const std::string& name) const;
    bool HasValue(const std::string& name) const;
    // The element after `element`; the first one for null; null at the end.
    ISaveDataElement* GetNextElement(const ISaveDataElement* element) const;
    uint32_t GetElementCount() const;

    // Appends `element`; the chunk takes ownership.
    void PushElement(ISaveDataElement* element);
    // Unlinks and destroys the first element of that name.
    void RemoveValue(const std::string& name);

    // Appends a name-only element unless any element of that name exists.
    void SetValue(const std::string& name);

    // Find-or-create: a new element when the name is free, the value replaced in place when the
    // first element of that name has this value's type, and nothing when it has another type.
    template <typename T>
    void SetValue(const std::string& name, const T& value)
    {
        ISaveDataElement* element = FindElement(name);
        if (element == nullptr)
        {
            PushElement(new CSaveDataElement<T>(name, value));
        }
        else if (element->GetType() == SSaveDataTypeOf<T>::code)
        {
            static_cast<CSaveDataElement<T>*>(element)->SetValue(value);
        }
    }
    void SetValue(const std::string& name, const char* value) { SetValue(name, std::string(value)); }

    // The nested chunk of that name, created on first use. When the name belongs to a value
    // element, a fresh empty chunk outside the tree is returned: what is written into it is
    // never saved. This chunk keeps such chunks alive until it is destroyed, so a caller's
    // pointer stays valid for as long as the tree it came from.
    CSaveData* GetChunk(const std::string& name);

private:
    ISaveDataElement* _head;
    ISaveDataElement* _tail;
    std::vector<std::unique_ptr<CSaveData>> _detachedChunks;
};
