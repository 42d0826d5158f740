#pragma once

// One save file: its name, its path in the writable folder, whether its bytes are enciphered,
// and the tree it holds. The text form is a list of "name = value" elements separated by ",\n",
// nested chunks in braces, two blanks of indentation per level; there is no header, no version
// and no check field. Names must not contain blanks, "=", ",", braces or double quotes, and
// texts must not contain double quotes (nothing is escaped).

#include <cstddef>
#include <string>

#include "SaveData/SaveData.h"

// How a save went: written, or the cause that kept it from the disk.
enum ESaveResult
{
    SAVE_WRITTEN,
    SAVE_FAILED_DISK_FULL,
    SAVE_FAILED_NOT_ALLOWED,
    SAVE_FAILED_NO_FOLDER,
    SAVE_FAILED_OTHER,
};

class CSaveDataFile
{
public:
    explicit CSaveDataFile(const std::string& name);
    // Holds a deep copy of `saveData` (none when it is null).
    CSaveDataFile(const std::string& name, const CSaveData* saveData);
    ~CSaveDataFile();
    CSaveDataFile(const CSaveDataFile&) = delete;
    CSaveDataFile& operator=(const CSaveDataFile&) = delete;

    void SetEncrypted(bool encrypted) { _encrypted = encrypted; }
    bool IsEncrypted() const { return _encrypted; }
    const std::string& GetName() const { return _name; }
    const std::string& GetPath() const { return _path; }
    // Null before the first Load or Clear.
    CSaveData* GetSaveData() const { return _saveData; }

    // Replaces the tree with an empty one.
    void Clear();

    // Reads the file into a new tree; false (and an empty tree) when it cannot be opened or is
    // not a plain file of a save's size (see GetFault).
    bool Load();
    bool Load(const std::string& path);
    // False when the last Load read a text that ends before its last chunk or text closes, or
    // with a comma: the writer never leaves one so, a cut file does.
    bool IsWhole() const { return _whole; }
    // Why the last Load found the file other than the writer leaves one, for a console line
    // ("it is a FIFO", "\"Plot\" holds \"Chapter\" twice"); empty when it was as written, or
    // simply absent. A file that is not read at all (a folder, a device, a FIFO, a link to
    // nothing, one far larger than any save) has a fault too, so that it is told, not taken for
    // a missing one.
    const std::string& GetFault() const { return _fault; }

    // Writes the tree by way of a temporary file in the same folder that is flushed to disk and
    // then renamed over the old file, so an interrupted or failed save leaves the previous file
    // whole. A failure prints one line; the result says whether the file was replaced.
    // Nothing is written when the file holds no tree.
    bool Save();
    // Save, telling why it failed.
    ESaveResult Write();

    static std::string GetFileExtension();
    // The writable folder, the name, ".sav".
    static std::string GetFilePath(const std::string& name);

    // The plain text of a tree, as Save writes it before enciphering.
    static std::string WriteText(const CSaveData& saveData);
    // Parses plain text into `root` (appending to what it holds); false when the text was cut
    // short (see IsWhole). The buffer is trimmed in place. `twice`, when given, receives the
    // path of the first name that a chunk gives twice ("Plot/Chapter"), which the writer never
    // does; the later one wins, as it always has.
    static bool ReadText(char* buffer, std::size_t size, CSaveData& root, std::string* twice = nullptr);

    // No save or settings file of the game comes near this; a larger one is not read.
    static const std::size_t MaxFileSize = 8u * 1024u * 1024u;

    // The repeating-key XOR with TextTools::TextEncryptionKey; its own inverse.
    static void EncryptBuffer(char* buffer, std::size_t size);
    static void DecryptBuffer(char* buffer, std::size_t size);

    // Sets the path from the name in the writable folder as it is now.
    void InitFilePath();

private:
    bool _encrypted;
    bool _whole;
    std::string _fault;
    std::string _name;
    std::string _path;
    CSaveData* _saveData;
};
