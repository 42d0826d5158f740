#pragma once

// The process-wide owner of everything saved: the game tree that the participants write into,
// the top-level participants in registration order, and the settings file "config".
// Nothing reaches the disk except through Save, SaveConfig, Clear and SetAutosave.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "SaveData/SaveData.h"
#include "SaveData/SaveDataFile.h"

class CSaveDataInterface;

class CSaveDataManager
{
public:
    static CSaveDataManager* GetInstance();

    // Start-up, once: an empty game tree, what cut-off saves left removed, the plain settings
    // file read, the save files listed.
    void Init();
    // Reads "config" and its flag "Autosave", then lets the user settings read the rest.
    void LoadConfig();
    // Lists the save files of the writable folder as slot names; reads none of them.
    void LoadSaveDataFiles();

    // The user settings live above this module; start-up hands in the call that loads them
    // (CApplicationConfig::GetInstance()->Load()), which LoadConfig makes after reading "config".
    void SetUserSettingsLoader(std::function<void()> loader) { _userSettingsLoader = std::move(loader); }

    void RegisterSaveDataInterface(CSaveDataInterface* participant);
    // A top-level participant that is destroyed leaves the list, so that a load after it (a game
    // started again in the same process) does not reach into it.
    void UnregisterSaveDataInterface(CSaveDataInterface* participant);
    // The game tree's top-level chunk of that name, created on first use.
    CSaveData* GetSaveData(const std::string& name);
    CSaveData* GetConfig();
    // The settings file as it was last read: its fault and the entries its reader skipped.
    const CSaveDataFile& GetConfigFile() const { return _configFile; }
    // The name of the settings element that holds the autosave flag.
    const std::string& GetAutosaveKey() const { return _autosaveKey; }
    void SaveConfig();

    bool GetAutosave() const { return _autosave; }
    void SetAutosave(bool autosave);

    // Told of every save (the settings "config" included) that could not be written, with its
    // name and cause; the game tells the player (this module shows nothing).
    void SetSaveFailureListener(std::function<void(const std::string&, ESaveResult)> listener)
    {
        _saveFailureListener = std::move(listener);
    }

    // Writes the whole game tree, enciphered, to "<name>.sav".
    void Save(const std::string& name);
    void Save();
    // Replaces the game tree by the save of that name (empty when it is missing) and lets every
    // top-level participant re-read its branch; true when the file was read.
    bool Load(const std::string& name);
    void Load();
    // The two halves of Load: reading a save into a tree of the caller's without touching the
    // game (false when the file cannot be read), and making a tree the game tree, every
    // participant re-reading its branch (the tree is taken over, not copied: it is left empty).
    // `fault`, when given, receives why the file is not as the game writes one
    // (CSaveDataFile::GetFault), empty when it is, or when there is no file.
    bool Read(const std::string& name, CSaveData& tree, std::string* fault = nullptr) const;
    void Apply(CSaveData&& tree);
    // What keeps a read tree from being played: a top-level element that is no participant's
    // branch, a participant's branch that is missing or not a chunk, or what a participant finds in
    // its branch (CSaveDataInterface::FindChunkFault); empty when nothing does. Said in file terms,
    // for a console line.
    std::string FindFault(const CSaveData& tree) const;
    // Whether every participant has loaded once, and so knows the fields FindFault holds it to.
    bool KnowsEveryField() const;
    // Moves the save out of the game's way under a name of its own ("<name>.unreadable-N.bak",
    // never one that exists), so that a damaged file is neither read again nor overwritten; the
    // new path, or empty when it could not be moved.
    std::string SetAside(const std::string& name) const;
    // Removes "<name>.sav"; the tree in memory and the slot names are kept.
    void Delete(const std::string& name);
    // Writes an empty save "default".
    void Clear();
    void OnApplicationExit();
    void DebugDraw() {}

    const std::vector<std::string>& GetSlotNames() const { return _slotNames; }
    std::string GetSlotName(uint32_t index) const;
    std::string GetUniqueSlotName(uint32_t index) const;
    void SlotNameToBuffer(const std::string& name, char* buffer, uint32_t bufferSize) const;
    void BufferToSlotName(const char* name, uint32_t slotIndex);

private:
    CSaveDataManager();

    bool IsReservedName(const std::string& name) const;

    const std::string _currentSaveName;
    const std::string _configName;
    std::vector<CSaveDataInterface*> _participants;
    CSaveData* _saveData;
    CSaveDataFile _configFile;
    const std::string _autosaveKey;
    bool _autosave;
    std::vector<std::string> _slotNames;
    std::function<void()> _userSettingsLoader;
    std::function<void(const std::string&, ESaveResult)> _saveFailureListener;

    static CSaveDataManager* _instance;
};
