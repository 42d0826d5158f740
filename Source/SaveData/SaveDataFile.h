#pragma once

// One save file: its name, its path in the writable folder, whether its bytes are enciphered,
// and the tree it holds. The text form is a list of "name = value" elements separated by ",\n",
// nested chunks in braces, two blanks of indentation per level; there is no header, no version
// and no check field. Names must not contain blanks, "=", ",", braces or double quotes, and
// texts must not contain double quotes (nothing is escaped).

#include <cstddef>
#include <string>
#include <vector>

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

// One element of a read text that the tree does not hold as written. The writer never leaves one;
// a damaged or hand-edited file does. The reader still builds the tree by its rules (the element
// is skipped, or of a name given twice the later is kept); the note says where and what.
struct SSaveReadNote
{
    enum EKind
    {
        NAME_TWICE,         // a name its chunk gives a second time
        NO_VALUE,           // after its "=" no bool, number or text (also a text holding a quote)
        NUMBER_TOO_LARGE,   // a number outside the 32-bit signed range
        BAD_NAME,           // an empty element, or a name with a quote or a brace
        CHUNK_WITHOUT_NAME, // a "{" with no "name =" before it
        TEXT_BESIDE_CHUNK,  // something between a chunk's "=" and "{", or after its "}"
        TOO_DEEP,           // a chunk nested deeper than the reader goes
        BLANK_INSIDE,       // a blank within a name or a value (blanks elsewhere are dropped)
    };
    EKind kind;
    // The path of the chunk that holds the element ("" at the top, "Player/Locations").
    std::string chunk;
    // The element's name as far as it could be read; empty when it has none.
    std::string name;
    // The element as read, blanks outside texts removed (a nested chunk's body left out).
    std::string text;

    // Says it in a few words for a console line ("\"Plot\" gives \"Chapter\" twice", "\"Plot\"
    // holds \"Chapter=2x5\", which is no value"), quoting briefly: control and non-ASCII bytes
    // escaped, long texts cut.
    std::string Describe() const;
};

using SaveReadNotes = std::vector<SSaveReadNote>;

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
    // ("it is a FIFO", "\"Plot\" gives \"Chapter\" twice", the first of its notes); empty when it
    // was as written, or simply absent. A file that is not read at all (a folder, a device, a FIFO, a link to
    // nothing, one far larger than any save) has a fault too, so that it is told, not taken for
    // a missing one.
    const std::string& GetFault() const { return _fault; }
    // Every element the last Load skipped or could not read, in the order of the file (the first
    // MaxReadNotes of them); empty for a file as the writer leaves one, and for one not read.
    const SaveReadNotes& GetNotes() const { return _notes; }

    // Writes the tree by way of a temporary file in the same folder that is flushed to disk and
    // then renamed over the old file, so an interrupted or failed save leaves the previous file
    // whole. A failure prints one line; the result says whether the file was replaced.
    // Nothing is written when the file holds no tree.
    bool Save();
    // Save, telling why it failed.
    ESaveResult Write();

    // What saves cut off while they were written left in the folder (each the temporary file it
    // was written to) is taken as the save where the old file had already gone, else removed:
    // nothing else ever reads or removes it.
    static void RemoveLeftovers(const std::string& folder);
    // A name or text of a file for a console line: in double quotes, control and non-ASCII bytes
    // (a byte-order mark too) as "\xNN", a quote as "\"", cut after a few tens of bytes, so that no
    // line carries a whole damaged file.
    static std::string Quote(const std::string& text);

    static std::string GetFileExtension();
    // The writable folder, the name, ".sav".
    static std::string GetFilePath(const std::string& name);

    // The plain text of a tree, as Save writes it before enciphering.
    static std::string WriteText(const CSaveData& saveData);
    // Parses plain text into `root` (appending to what it holds); false when the text was cut
    // short (see IsWhole). The buffer is trimmed in place. `notes`, when given, receives every
    // element that the tree does not hold as written (see SSaveReadNote).
    static bool ReadText(char* buffer, std::size_t size, CSaveData& root, SaveReadNotes* notes = nullptr);

    // A file of junk could hold millions of notes; past these few, the first ones say enough.
    static const std::size_t MaxReadNotes = 64;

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
    SaveReadNotes _notes;
    std::string _name;
    std::string _path;
    CSaveData* _saveData;
};
