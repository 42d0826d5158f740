/*
 * Holds the game's saved state as one tree in memory and moves it to and from save files, next to
 * a separate settings file. Participants each answer for a top-level branch, matched by chunk
 * name: saving makes sure the branches exist and writes the tree, and loading swaps in a new tree
 * and has the participants re-read it. Reading and applying are separate steps, so that a caller
 * can put a tree through FindFault before it replaces the game's. Save and SaveConfig report a
 * failed write to one shared listener.
 */
#include "SaveData/SaveDataManager.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>

#include "Platform/FileUtils.h"
#include "SaveData/SaveDataInterface.h"
#include "Utils/PlatformFileUtils.h"

CSaveDataManager* CSaveDataManager::_instance = nullptr;

CSaveDataManager* CSaveDataManager::GetInstance()
{
    if (_instance == nullptr)
    {
        _instance = new CSaveDataManager();
    }
    return _instance;
}

// Members are initialised in the order the header declares them, not in the order of this list.
// _configFile is built from _configName, so the header must keep _configName above it.
CSaveDataManager::CSaveDataManager()
    : _currentSaveName("default"),
      _configName("config"),
      // The game tree is there from the start; Init makes it afresh.
      _saveData(new CSaveData()),
      _configFile(_configName),
      _autosaveKey("Autosave"),
      _autosave(false)
{
}

void CSaveDataManager::Init()
{
    // Chunk pointers obtained from GetSaveData belong to the tree deleted here, so none may be
    // kept across Init.
    delete _saveData;
    _saveData = new CSaveData();
    // Only this file object touches "config", so the settings are never enciphered.
    _configFile.SetEncrypted(false);
    // The settings are read where the save files are listed: the writable folder of this
    // start-up, not the one of whoever first asked for the manager.
    _configFile.InitFilePath();
    CSaveDataFile::RemoveLeftovers(cocos2d::FileUtils::getInstance()->getWritablePath());
    LoadConfig();
    LoadSaveDataFiles();
}

void CSaveDataManager::LoadConfig()
{
    // What cannot be read is said here; the settings then say each value they cannot use.
    const bool read = _configFile.Load();
    // The folder case is tested first and the cases exclude each other, so at most one line is
    // printed. A missing file matches none of them: it is not read but has no fault either, as on
    // a first start.
    const std::string& path = _configFile.GetPath();
    if (cocos2d::FileUtils::getInstance()->isDirectoryExist(path))
    {
        std::printf("Settings: \"%s\" is a folder, not the settings file; every setting takes its default, and "
                    "none can be saved until the folder is moved away.\n",
                    path.c_str());
    }
    else if (read && !_configFile.IsWhole())
    {
        std::printf("Settings: \"%s\" ends inside a value or a brace: it was cut short or damaged; what could "
                    "be read of it is used, and the other settings take their defaults.\n",
                    path.c_str());
    }
    else if (!read && !_configFile.GetFault().empty())
    {
        // A FIFO, a device, a link to nothing or a huge file would stall the start. What a file
        // that was read holds amiss, the settings say entry by entry.
        std::printf("Settings: \"%s\" is not read (%s); every setting takes its default.\n", path.c_str(),
                    _configFile.GetFault().c_str());
    }
    // Redirected output may be buffered; flushing brings the message out before the settings
    // loader runs.
    std::fflush(stdout);
    const ISaveDataElement* autosave = _configFile.GetSaveData()->FindElement(_autosaveKey);
    // The type is checked because the cast below does not check it. A missing or differently typed
    // element leaves the flag as it was, which is false after construction.
    if (autosave != nullptr && autosave->GetType() == SAVE_DATA_TYPE_BOOL)
    {
        _autosave = static_cast<const CSaveDataElement<bool>*>(autosave)->GetValue();
    }
    if (_userSettingsLoader)
    {
        _userSettingsLoader();
    }
}

void CSaveDataManager::LoadSaveDataFiles()
{
    std::vector<std::string> files;
    PlatformFileUtils::FindAllFiles(files, cocos2d::FileUtils::getInstance()->getWritablePath(),
                                    CSaveDataFile::GetFileExtension());
    const std::size_t extensionSize = CSaveDataFile::GetFileExtension().size();
    // The list mirrors the folder: a second listing replaces the first instead of doubling it.
    _slotNames.clear();
    for (const std::string& file : files)
    {
        // Relies on each listed name ending in the extension. With ".sav", the 17 characters of
        // "SaveDataSlot2.sav" are cut to the 13 of "SaveDataSlot2".
        const std::string name = file.substr(0, file.size() - extensionSize);
        if (!IsReservedName(name))
        {
            _slotNames.push_back(name);
        }
    }
}

void CSaveDataManager::RegisterSaveDataInterface(CSaveDataInterface* participant)
{
    // Duplicates are not filtered: a participant registered twice would load twice in Apply.
    _participants.push_back(participant);
}

void CSaveDataManager::UnregisterSaveDataInterface(CSaveDataInterface* participant)
{
    // Takes out every occurrence and keeps the order of the rest. Apply walks this list while
    // calling participants, so neither registering nor unregistering may happen from inside their
    // load calls.
    _participants.erase(std::remove(_participants.begin(), _participants.end(), participant), _participants.end());
}

CSaveData* CSaveDataManager::GetSaveData(const std::string& name)
{
    return _saveData->GetChunk(name);
}

CSaveData* CSaveDataManager::GetConfig()
{
    if (_configFile.GetSaveData() == nullptr)
    {
        _configFile.Clear();
    }
    return _configFile.GetSaveData();
}

void CSaveDataManager::SaveConfig()
{
    // Called for its effect alone: it gives the file a tree to write if it has none yet.
    GetConfig();
    const ESaveResult result = _configFile.Write();
    if (result != SAVE_WRITTEN && _saveFailureListener)
    {
        _saveFailureListener(_configName, result);
    }
}

void CSaveDataManager::SetAutosave(bool autosave)
{
    _autosave = autosave;
    GetConfig()->SetValue(_autosaveKey, autosave);
    SaveConfig();
}

void CSaveDataManager::Save(const std::string& name)
{
    // A participant that has written nothing yet (a pack still empty) still has its branch, as the
    // check of a save asks of every participant.
    if (_saveData != nullptr)
        for (const CSaveDataInterface* participant : _participants)
            _saveData->GetChunk(participant->GetChunkName());
    // Stands in when there is no game tree. It is declared before the file object so that it
    // outlives it.
    CSaveData empty;
    CSaveDataFile file(name, _saveData != nullptr ? _saveData : &empty);
    const ESaveResult result = file.Write();
    if (result != SAVE_WRITTEN && _saveFailureListener)
    {
        _saveFailureListener(name, result);
    }
}

void CSaveDataManager::Save()
{
    Save(_currentSaveName);
}

bool CSaveDataManager::Load(const std::string& name)
{
    CSaveData tree;
    const bool read = Read(name, tree);
    // Runs even after a failed read, so the participants then load from whatever Read left in the
    // tree. FindFault is not consulted here; a caller that wants to refuse a save calls Read,
    // FindFault and Apply itself.
    Apply(std::move(tree));
    return read;
}

bool CSaveDataManager::Read(const std::string& name, CSaveData& tree, std::string* fault) const
{
    CSaveDataFile file(name);
    const bool read = file.Load();
    // Taken whether or not the read succeeded, since a file can be read and still have a fault.
    if (fault != nullptr)
    {
        *fault = file.GetFault();
    }
    tree.Clear();
    tree.Swap(*file.GetSaveData());
    return read;
}

void CSaveDataManager::Apply(CSaveData&& tree)
{
    if (_saveData == nullptr)
    {
        _saveData = new CSaveData();
    }
    // Only the contents change, while the tree object stays the same. Clearing before the swap is
    // what leaves the caller's tree empty afterwards.
    _saveData->Clear();
    _saveData->Swap(tree);
    // Each participant finishes completely before the next one starts, in registration order, so
    // OnLoadDataFinished cannot count on later participants having loaded.
    for (CSaveDataInterface* participant : _participants)
    {
        participant->LoadData();
        participant->OnLoadDataFinished();
    }
}

std::string CSaveDataManager::FindFault(const CSaveData& tree) const
{
    for (const ISaveDataElement* element = tree.GetNextElement(nullptr); element != nullptr;
         element = element->GetNext())
    {
        const auto owner = std::find_if(_participants.begin(), _participants.end(), [element](const CSaveDataInterface* p) {
            return p->GetChunkName() == element->GetName();
        });
        if (owner == _participants.end())
        {
            return CSaveDataFile::Quote(element->GetName()) + " at its top is no part of a save";
        }
        // The unchecked cast in the second loop depends on this test: by then every top-level
        // element is known to be a chunk.
        if (element->GetType() != SAVE_DATA_TYPE_CHUNK)
        {
            return CSaveDataFile::Quote(element->GetName()) + " is not a chunk";
        }
    }
    // Every participant's branch is written by the first save of a game, so one that is missing
    // was lost; each participant then says what its load could not resolve.
    for (const CSaveDataInterface* participant : _participants)
    {
        const ISaveDataElement* element = tree.FindElement(participant->GetChunkName());
        const CSaveData* chunk =
            element != nullptr ? static_cast<const CSaveDataElement<CSaveData*>*>(element)->GetValue() : nullptr;
        if (chunk == nullptr)
        {
            return "it holds no \"" + participant->GetChunkName() + "\"";
        }
        // Participants are asked in registration order and the first fault ends the search, so
        // further faults stay unreported.
        const std::string fault = participant->FindChunkFault(*chunk, tree, participant->GetChunkName());
        if (!fault.empty())
        {
            return fault;
        }
    }
    return std::string();
}

bool CSaveDataManager::KnowsEveryField() const
{
    // True as well when no participant is registered.
    return std::all_of(_participants.begin(), _participants.end(),
                       [](const CSaveDataInterface* participant) { return participant->KnowsItsFields(); });
}

std::string CSaveDataManager::SetAside(const std::string& name) const
{
    cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
    const std::string path = CSaveDataFile::GetFilePath(name);
    const std::string stem = files->getWritablePath() + name + ".unreadable-";
    // Takes the first free number from 1 to 999: if "default.unreadable-1.bak" and
    // "default.unreadable-2.bak" exist, "default" goes to number 3. A failed rename ends the
    // search instead of trying the next number.
    for (int number = 1; number < 1000; ++number)
    {
        const std::string aside = stem + std::to_string(number) + ".bak";
        if (files->isFileExist(aside) || files->isDirectoryExist(aside))
        {
            continue;
        }
        return files->renameFile(path, aside) ? aside : std::string();
    }
    return std::string();
}

void CSaveDataManager::Load()
{
    Load(_currentSaveName);
}

void CSaveDataManager::Delete(const std::string& name)
{
    cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
    const std::string path = CSaveDataFile::GetFilePath(name);
    // The slot stays listed until LoadSaveDataFiles runs again.
    if (files->isFileExist(path))
    {
        files->removeFile(path);
    }
}

void CSaveDataManager::Clear()
{
    // Works on a file object of its own, so the game tree in memory keeps its contents.
    CSaveDataFile file(_currentSaveName);
    file.Clear();
    file.Save();
}

void CSaveDataManager::OnApplicationExit()
{
    if (_autosave)
    {
        Save();
    }
}

std::string CSaveDataManager::GetSlotName(uint32_t index) const
{
    return "SaveDataSlot" + std::to_string(index);
}

std::string CSaveDataManager::GetUniqueSlotName(uint32_t index) const
{
    std::string name = GetSlotName(index);
    if (std::find(_slotNames.begin(), _slotNames.end(), name) != _slotNames.end())
    {
        name += "-1";
    }
    return name;
}

void CSaveDataManager::SlotNameToBuffer(const std::string& name, char* buffer, uint32_t bufferSize) const
{
    // Without room for the terminator nothing is written. The test also keeps bufferSize - 1 below
    // from wrapping round to a huge count.
    if (bufferSize == 0)
    {
        return;
    }
    // One byte is kept for the terminator: a buffer of 8 receives "SaveDat" from "SaveDataSlot2".
    const std::size_t count = std::min<std::size_t>(name.size(), bufferSize - 1);
    std::memcpy(buffer, name.data(), count);
    buffer[count] = '\0';
}

void CSaveDataManager::BufferToSlotName(const char* name, uint32_t slotIndex)
{
    // The name must not be null, as a std::string cannot be built from a null pointer.
    const std::string newName = name;
    // Refuses an index past the list, the two reserved names and any name already listed, the
    // slot's own included, so that two slots never share a file.
    if (slotIndex >= _slotNames.size() || IsReservedName(newName) ||
        std::find(_slotNames.begin(), _slotNames.end(), newName) != _slotNames.end())
    {
        return;
    }
    // The old path comes from the list entry, so the entry may change only after this call.
    cocos2d::FileUtils::getInstance()->renameFile(CSaveDataFile::GetFilePath(_slotNames[slotIndex]),
                                                  CSaveDataFile::GetFilePath(newName));
    _slotNames[slotIndex] = newName;
}

bool CSaveDataManager::IsReservedName(const std::string& name) const
{
    // Compares exactly, case included. Both the listing and the renaming ask here, which keeps
    // these two names out of the slot list.
    return name == _currentSaveName || name == _configName;
}
