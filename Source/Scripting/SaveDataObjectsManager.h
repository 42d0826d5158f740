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
