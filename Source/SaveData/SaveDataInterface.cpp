#include "SaveData/SaveDataInterface.h"

#include "SaveData/SaveDataManager.h"

CSaveDataInterface::CSaveDataInterface() : _loadingData(false), _registered(false), _parent(nullptr)
{
}

CSaveDataInterface::CSaveDataInterface(const std::string& chunkName)
    : _chunkName(chunkName), _loadingData(false), _registered(false), _parent(nullptr)
{
}

CSaveDataInterface::~CSaveDataInterface()
{
    if (_registered && _parent == nullptr)
        CSaveDataManager::GetInstance()->UnregisterSaveDataInterface(this);
}

void CSaveDataInterface::LoadData()
{
    if (!_registered)
    {
        return;
    }
    _loadingData = true;
    OnLoadData();
    GeneratedOnLoadData();
    LoadChildsData();
    _loadingData = false;
}

const std::string& CSaveDataInterface::GetChunkName() const
{
    return _chunkName;
}

void CSaveDataInterface::OnRegisterSaveDataInterface()
{
    GeneratedOnRegisterSaveDataInterface();
}

void CSaveDataInterface::LoadChildsData()
{
    for (CSaveDataInterface* child : _children)
    {
        child->LoadData();
    }
}

bool CSaveDataInterface::IsLoadingData() const
{
    for (const CSaveDataInterface* participant = this; participant != nullptr; participant = participant->_parent)
    {
        if (participant->_loadingData)
        {
            return true;
        }
    }
    return false;
}

void CSaveDataInterface::RegisterSaveDataInterface()
{
    if (_registered)
    {
        return;
    }
    CSaveDataManager::GetInstance()->RegisterSaveDataInterface(this);
    _registered = true;
    OnRegisterSaveDataInterface();
}

void CSaveDataInterface::RegisterSaveDataInterface(CSaveDataInterface* parent)
{
    if (_registered || parent == nullptr)
    {
        return;
    }
    _parent = parent;
    parent->_children.push_back(this);
    _registered = true;
    OnRegisterSaveDataInterface();
}

CSaveData* CSaveDataInterface::GetDataChunk()
{
    if (_parent != nullptr)
    {
        return _parent->GetDataChunk()->GetChunk(GetChunkName());
    }
    return CSaveDataManager::GetInstance()->GetSaveData(GetChunkName());
}

CSaveData* CSaveDataInterface::GetDataChunk(const std::string& name)
{
    return GetDataChunk()->GetChunk(name);
}
