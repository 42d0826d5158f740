#pragma once

#include <string>

#include "SaveData/SaveDataInterface.h"
#include "Scripting/LuaBinding.h"

// The binding of "SaveDataObject": typed save values that scripts read and write by name in the
// object's own chunk, and the two script functions through which a script saves and restores.
#define GALDMERE_LUA_SAVE_DATA_OBJECT_BINDING(METHOD, PROPERTY, HOOK) \
    METHOD(GetBoolSaveDataValue, "name")                              \
    METHOD(GetIntSaveDataValue, "name")                               \
    METHOD(GetFloatSaveDataValue, "name")                             \
    METHOD(GetStringSaveDataValue, "name")                            \
    METHOD(SetBoolSaveDataValue, "name, value")                       \
    METHOD(SetIntSaveDataValue, "name, value")                        \
    METHOD(SetFloatSaveDataValue, "name, value")                      \
    METHOD(SetStringSaveDataValue, "name, value")                     \
    METHOD(SaveDataChunk, "")                                         \
    PROPERTY(Ignore, bool, ReadOnly, Plain)                           \
    HOOK(OnLoadDataChunk, void())                                     \
    HOOK(OnSaveDataChunk, void())

// A script object that is also a save participant; its chunk is named after the script.
class CLuaSaveDataObject : public CLuaObject, public CSaveDataInterface
{
    GALDMERE_LUA_BINDING(CLuaSaveDataObject, CLuaObject, "SaveDataObject", GALDMERE_LUA_SAVE_DATA_OBJECT_BINDING)

public:
    CLuaSaveDataObject() = default;

    const std::string& GetChunkName() const override { return GetName(); }
    void OnLoadData() override { OnLoadDataChunk(); }
    virtual ~CLuaSaveDataObject() = default;

    bool GetBoolSaveDataValue(std::string name) { return ReadSaveValue<bool>(name); }
    int GetIntSaveDataValue(std::string name) { return ReadSaveValue<int>(name, 0); }
    float GetFloatSaveDataValue(std::string name) { return ReadSaveValue<float>(name); }
    std::string GetStringSaveDataValue(std::string name) { return ReadSaveValue<std::string>(name); }
    void SetBoolSaveDataValue(std::string name, bool value) { SaveValue(name, value); }
    void SetIntSaveDataValue(std::string name, int value) { SaveValue(name, value); }
    void SetFloatSaveDataValue(std::string name, float value) { SaveValue(name, value); }
    void SetStringSaveDataValue(std::string name, std::string value) { SaveValue(name, value); }
    void SaveDataChunk() { OnSaveDataChunk(); }
    // Its numbers are counters, which a game never takes below 0.
    std::string FindLoadFault(const CSaveData& chunk, const CSaveData&) const override
    {
        return FindFirstFault(chunk, [this](const ISaveDataElement* element) {
            const bool below = element->GetType() == SAVE_DATA_TYPE_INT &&
                               static_cast<const CSaveDataElement<int>*>(element)->GetValue() < 0;
            return below ? GetName() + "/" + element->GetName() + " counts below 0" : std::string();
        });
    }

private:
    // An absent element, or one of another type, reads as `fallback` (0 for ints, not the -1 of
    // script values: these are saved counters).
    template <typename T>
    T ReadSaveValue(const std::string& name, T fallback = T())
    {
        T value = fallback;
        LoadValue(name, value);
        return value;
    }
};
