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
    // Its numbers are counters, which a game never takes below 0.
    int GetIntSaveDataValue(std::string name)
    {
        int value = 0;
        LoadValue<int>(name, value, &FindCountFault);
        return value;
    }
    float GetFloatSaveDataValue(std::string name) { return ReadSaveValue<float>(name); }
    std::string GetStringSaveDataValue(std::string name) { return ReadSaveValue<std::string>(name); }
    void SetBoolSaveDataValue(std::string name, bool value) { SaveValue(name, value); }
    void SetIntSaveDataValue(std::string name, int value) { SaveValue(name, value); }
    void SetFloatSaveDataValue(std::string name, float value) { SaveValue(name, value); }
    void SetStringSaveDataValue(std::string name, std::string value) { SaveValue(name, value); }
    void SaveDataChunk() { OnSaveDataChunk(); }

private:
    // An absent element, or one of another type, reads as T's default.
    template <typename T>
    T ReadSaveValue(const std::string& name)
    {
        T value = T();
        LoadValue(name, value);
        return value;
    }
};
