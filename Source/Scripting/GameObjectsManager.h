#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Scripting/ScriptsManager.h"

// One object per script of the registry, kept by value in registry order. The list is sized
// once when loading and never again, so the rest of the game may keep plain pointers into it.
template <typename T>
class CGameObjectsManager : public CScriptsManager
{
public:
    CGameObjectsManager() = default;
    ~CGameObjectsManager() override = default;

    void LoadAllScripts() override;
    void LuaLoadGameObject(const std::string& name) override;

    T* Get(const std::string& name);
    std::vector<T>& GetObjects() { return _objects; }
    const std::vector<T>& GetObjects() const { return _objects; }

protected:
    // Loads the object at `index` unless it is loading or loaded already. The mark is set before
    // the text runs: a script that asks for itself, or a cycle of scripts that ask for each other,
    // then stops at the first repeat instead of recursing until the C stack overflows.
    void LoadEntry(size_t index, const std::string& name);

    std::vector<T> _objects;
    std::vector<bool>* _loadedMarks = nullptr;
    std::vector<std::string>* _fileNames = nullptr;
};

template <typename T>
void CGameObjectsManager<T>::LoadAllScripts()
{
    if (!_resources || !_vm)
        return;
    std::vector<std::string> fileNames;
    fileNames.reserve(_resources->size());
    for (const auto& entry : *_resources)
        fileNames.push_back(entry.first + _vm->GetScriptExtension());
    std::vector<bool> loadedMarks(_resources->size(), false);
    _fileNames = &fileNames;
    _loadedMarks = &loadedMarks;
    SetCurrentScriptManager(this);

    _objects = std::vector<T>(_resources->size());
    size_t index = 0;
    for (const auto& entry : *_resources)
    {
        // The loop also retries an entry whose load through "LoadGameObject" failed.
        loadedMarks[index] = true;
        T& object = _objects[index];
        object.Init(entry.first, std::string(), _vm);
        object.InitResourcesTable(_resources);
        object.LoadFromResourcesTable();
        ++index;
    }

    _fileNames = nullptr;
    _loadedMarks = nullptr;
    SetCurrentScriptManager(nullptr);
}

template <typename T>
void CGameObjectsManager<T>::LuaLoadGameObject(const std::string& name)
{
    if (!_fileNames || !_loadedMarks)
        return;
    const std::string fileName = name + _vm->GetScriptExtension();
    for (size_t index = 0; index < _fileNames->size(); ++index)
    {
        if ((*_fileNames)[index] == fileName)
        {
            LoadEntry(index, name);
            return;
        }
    }
}

template <typename T>
void CGameObjectsManager<T>::LoadEntry(size_t index, const std::string& name)
{
    if ((*_loadedMarks)[index])
        return;
    (*_loadedMarks)[index] = true;
    T& object = _objects[index];
    object.Init(name, std::string(), _vm);
    object.InitResourcesTable(_resources);
    object.LoadFromResourcesTable();
}

template <typename T>
T* CGameObjectsManager<T>::Get(const std::string& name)
{
    for (T& object : _objects)
    {
        if (object.GetName() == name)
            return &object;
    }
    return nullptr;
}
