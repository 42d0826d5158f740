#pragma once

#include <string>

#include "SaveData/SaveDataInterface.h"
#include "Scripting/GameObjectsManager.h"

// A manager whose objects keep saved state: after loading, every object that the script does not
// mark "Ignore" becomes a child participant, so its chunk nests inside the manager's chunk.
template <typename T>
class CSaveDataObjectsManager : public CGameObjectsManager<T>, public CSaveDataInterface
{
public:
    explicit CSaveDataObjectsManager(const std::string& chunkName)
        : CSaveDataInterface(chunkName)
    {
    }
    ~CSaveDataObjectsManager() override = default;

    // Each object's branch is named after its script: one that names no saved object of the game
    // (a changed byte, another game's file) would be dropped by the load.
    std::string FindLoadFault(const CSaveData& chunk, const CSaveData&) const override
    {
        for (const ISaveDataElement* element = chunk.GetNextElement(nullptr); element != nullptr;
             element = element->GetNext())
        {
            bool known = false;
            for (const CSaveDataInterface* child : _children)
                known = known || child->GetChunkName() == element->GetName();
            if (!known || element->GetType() != SAVE_DATA_TYPE_CHUNK)
                return "\"" + GetChunkName() + "\" holds \"" + element->GetName() + "\", which the game does not have";
        }
        return std::string();
    }

    void LoadAllScripts() override
    {
        CGameObjectsManager<T>::LoadAllScripts();
        for (T& object : this->_objects)
        {
            if (!object.GetIgnore())
                object.RegisterSaveDataInterface(this);
        }
    }
};
