/*
 * Keeps a chunk's elements in a singly linked list threaded through the elements themselves, so an
 * element can stand in one chunk at a time. Additions end in PushElement, which together with
 * RemoveValue, Swap and Clear keeps head and tail in step: both are null when the chunk is empty.
 * Lookups by name walk from the head.
 */
#include "SaveData/SaveData.h"

#include <utility>

CSaveData::CSaveData() : _head(nullptr), _tail(nullptr)
{
}

// Detached chunks stay with the original, being no part of the tree.
CSaveData::CSaveData(const CSaveData& other) : _head(nullptr), _tail(nullptr)
{
    for (const ISaveDataElement* element = other._head; element != nullptr; element = element->GetNext())
    {
        PushElement(element->GetCopy());
    }
}

CSaveData::~CSaveData()
{
    Clear();
}

void CSaveData::Clear()
{
    // Walks the list instead of recursing along it, so a long chunk cannot exhaust the stack.
    ISaveDataElement* element = _head;
    while (element != nullptr)
    {
        // The link lives in the element, so it is read before the delete.
        ISaveDataElement* next = element->GetNext();
        delete element;
        element = next;
    }
    _head = nullptr;
    _tail = nullptr;
}

void CSaveData::Swap(CSaveData& other)
{
    std::swap(_head, other._head);
    std::swap(_tail, other._tail);
    // Detached chunks go along, so pointers from GetChunk live as long as the tree they came from.
    _detachedChunks.swap(other._detachedChunks);
}

ISaveDataElement* CSaveData::FindElement(const std::string& name) const
{
    for (ISaveDataElement* element = _head; element != nullptr; element = element->GetNext())
    {
        if (element->GetName() == name)
        {
            return element;
        }
    }
    return nullptr;
}

bool CSaveData::HasValue(const std::string& name) const
{
    return FindElement(name) != nullptr;
}

ISaveDataElement* CSaveData::GetNextElement(const ISaveDataElement* element) const
{
    return element == nullptr ? _head : element->GetNext();
}

uint32_t CSaveData::GetElementCount() const
{
    uint32_t count = 0;
    for (const ISaveDataElement* element = _head; element != nullptr; element = element->GetNext())
    {
        ++count;
    }
    return count;
}

void CSaveData::PushElement(ISaveDataElement* element)
{
    if (element == nullptr)
    {
        return;
    }
    // The element becomes the last one; a link left from another list would draw foreign elements
    // in.
    element->SetNext(nullptr);
    if (_tail == nullptr)
    {
        _head = element;
    }
    else
    {
        _tail->SetNext(element);
    }
    _tail = element;
}

void CSaveData::RemoveValue(const std::string& name)
{
    ISaveDataElement* previous = nullptr;
    for (ISaveDataElement* element = _head; element != nullptr; element = element->GetNext())
    {
        if (element->GetName() != name)
        {
            previous = element;
            continue;
        }
        ISaveDataElement* next = element->GetNext();
        if (previous == nullptr)
        {
            _head = next;
        }
        else
        {
            previous->SetNext(next);
        }
        if (_tail == element)
        {
            // Removing c from a, b, c moves the tail to b; removing a sole element leaves head and
            // tail null.
            _tail = previous;
        }
        delete element;
        return;
    }
}

void CSaveData::SetValue(const std::string& name)
{
    if (!HasValue(name))
    {
        PushElement(new CSaveDataSimpleElement(name));
    }
}

CSaveData* CSaveData::GetChunk(const std::string& name)
{
    ISaveDataElement* element = FindElement(name);
    if (element == nullptr)
    {
        CSaveData* chunk = new CSaveData();
        PushElement(new CSaveDataElement<CSaveData*>(name, chunk));
        return chunk;
    }
    if (element->GetType() == SAVE_DATA_TYPE_CHUNK)
    {
        auto* chunkElement = static_cast<CSaveDataElement<CSaveData*>*>(element);
        // A chunk element may hold null; filling it in place keeps its position and lets later
        // writes reach the tree.
        if (chunkElement->GetValue() == nullptr)
        {
            chunkElement->SetValue(new CSaveData());
        }
        return chunkElement->GetValue();
    }
    // Each such call adds another empty chunk, so two calls with one name share nothing. The
    // vector holds pointers, so its growth moves no chunk.
    _detachedChunks.push_back(std::make_unique<CSaveData>());
    return _detachedChunks.back().get();
}
