#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Localization/LocalizationLanguage.h"
#include "Localization/TextRecord.h"

// Turns the localisation keys stored throughout the game into texts of the current language.
// The enciphered table is read once at start-up; its cells point into the one deciphered buffer.
class CLocalizationSystem : public CLocalizationLanguage
{
public:
    static CLocalizationSystem* GetInstance();

    // Public so that a caller (a test, a tool) can hold a table of its own.
    CLocalizationSystem();
    CLocalizationSystem(const CLocalizationSystem&) = delete;
    CLocalizationSystem& operator=(const CLocalizationSystem&) = delete;

    Language GetLanguage() const;
    // Texts fetched afterwards come from the new column; the table is untouched.
    void SetLanguage(Language language);

    // Reads resourceRoot + "/Localization/Localization.dat", deciphers and parses it. Without
    // the file no table exists and every look-up yields the key in angle brackets.
    void LoadText(const char* resourceRoot);
    // Why the last LoadText read no file ("it is a FIFO, not a file"); empty when it read one, or
    // when there was none.
    const std::string& GetReadFault() const { return _readFault; }
    // Takes a copy of an already deciphered table text and parses it.
    void LoadTable(const char* text, uint32_t length);

    // The key's text in the current language with its placeholders as they stand; "<key>" for an
    // unknown key, "<empty>" for an empty cell.
    std::string Get(const char* key);
    // The same with {0} to {9} filled from the arguments.
    std::string Get(const char* key, const std::string& a0, const std::string& a1 = std::string(),
                    const std::string& a2 = std::string(), const std::string& a3 = std::string(),
                    const std::string& a4 = std::string(), const std::string& a5 = std::string(),
                    const std::string& a6 = std::string(), const std::string& a7 = std::string(),
                    const std::string& a8 = std::string(), const std::string& a9 = std::string());
    // The cell of the last row with the key, the shared empty record for an empty cell, or null.
    STextRecord* GetRecord(const char* key);

    // Splits the deciphered buffer into rows and cells.
    void ParseBuffer();
    // Prints the table, one row per line, each cell followed by " | ".
    void Dump() const;

    uint32_t GetRowCount() const { return _rowCount; }
    // False when the table read ends inside a row or a quoted cell, as a file cut short does.
    bool IsComplete() const { return _complete; }
    uint32_t GetColumnCount() const { return _columnCount; }

private:
    void CountCells();
    void StartCell(uint32_t column, uint32_t row, char* text);
    void SplitCells();
    STextRecord* CellOrEmpty(uint32_t row);

    Language _language;
    // The deciphered file with a 0 byte after it; the cells point into it, so it is never
    // resized once parsed.
    std::vector<char> _buffer;
    uint32_t _bufferLength;
    // One array of rows per column.
    std::vector<std::vector<STextRecord>> _table;
    // The last row of each key; the views point into the buffer.
    std::unordered_map<std::string_view, uint32_t> _rowOfKey;
    STextRecord _emptyRecord;
    uint32_t _rowCount;
    uint32_t _columnCount;
    bool _complete;
    std::string _readFault;
    const char* _emptyText;

    static CLocalizationSystem* _instance;
};
