/*
 * Implements the element that owns a nested chunk, here because deleting or copying the chunk
 * needs the complete CSaveData class.
 */
#include "SaveData/SaveDataElement.h"

#include "SaveData/SaveData.h"

CSaveDataElement<CSaveData*>::CSaveDataElement(const std::string& name, CSaveData* chunk)
    : ISaveDataElement(name, SAVE_DATA_TYPE_CHUNK), _value(chunk)
{
}

CSaveDataElement<CSaveData*>::~CSaveDataElement()
{
    delete _value;
}

ISaveDataElement* CSaveDataElement<CSaveData*>::GetCopy() const
{
    return new CSaveDataElement<CSaveData*>(_name, _value != nullptr ? new CSaveData(*_value) : nullptr);
}

void CSaveDataElement<CSaveData*>::SetValue(CSaveData* chunk)
{
    // Setting the chunk already held must not delete it.
    if (chunk != _value)
    {
        delete _value;
        _value = chunk;
    }
}
