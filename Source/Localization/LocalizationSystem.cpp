#include "Localization/LocalizationSystem.h"

#include <cstdio>

#include "Platform/FileUtils.h"

#include "Utils/MiscTools.h"
#include "Utils/Utils.h"

CLocalizationSystem* CLocalizationSystem::_instance = nullptr;

namespace
{
const char* const TablePath = "/Localization/Localization.dat";
const char* const EmptyText = "<empty>";

// No table the game ships comes near this.
const cocos2d::FileUtils::Kind TableFile = {"text table", 64u * 1024u * 1024u};

// What a look-up yields for a key that no row has.
std::string KeyInBrackets(const char* key)
{
    return "<" + std::string(key != nullptr ? key : "") + ">";
}
} // namespace

CLocalizationSystem* CLocalizationSystem::GetInstance()
{
    if (_instance == nullptr)
    {
        _instance = new CLocalizationSystem();
    }
    return _instance;
}

CLocalizationSystem::CLocalizationSystem()
    : _language(ENG), _bufferLength(0), _rowCount(0), _columnCount(0), _complete(true), _emptyText(EmptyText)
{
    _emptyRecord.text = _emptyText;
}

CLocalizationSystem::Language CLocalizationSystem::GetLanguage() const
{
    return _language;
}

void CLocalizationSystem::SetLanguage(Language language)
{
    _language = language;
}

void CLocalizationSystem::LoadText(const char* resourceRoot)
{
    std::string bytes;
    const std::string root = resourceRoot != nullptr ? resourceRoot : "";
    const std::string path = (!root.empty() && root.back() == '/' ? root.substr(0, root.size() - 1) : root) + TablePath;
    // Nothing is said here of a file not read: the start-up cannot go on without the table, and
    // says so in its own line, with the reason kept here.
    _complete = true;
    if (!cocos2d::FileUtils::readFile(path, TableFile, bytes, _readFault))
    {
        return;
    }
    for (size_t index = 0; index < bytes.size(); ++index)
    {
        bytes[index] = TextTools::DecryptCharacter(
            bytes[index], TextTools::TextEncryptionKey[index % TextTools::TextEncryptionKeyLength]);
    }
    LoadTable(bytes.data(), static_cast<uint32_t>(bytes.size()));
    if (!_complete)
    {
        std::printf("Text: the text table %s ends inside its row %u: it was cut short; the texts of the rows "
                    "after it show their key in angle brackets.\n",
                    path.c_str(), _rowCount);
        std::fflush(stdout);
    }
}

void CLocalizationSystem::LoadTable(const char* text, uint32_t length)
{
    _table.clear();
    _rowOfKey.clear();
    _rowCount = 0;
    _columnCount = 0;
    _buffer.assign(text, text + length);
    _buffer.push_back('\0');
    _bufferLength = length;
    ParseBuffer();
}

std::string CLocalizationSystem::Get(const char* key)
{
    const STextRecord* record = GetRecord(key);
    return record != nullptr ? record->Get() : KeyInBrackets(key);
}

std::string CLocalizationSystem::Get(const char* key, const std::string& a0, const std::string& a1,
                                     const std::string& a2, const std::string& a3,
                                     const std::string& a4, const std::string& a5,
                                     const std::string& a6, const std::string& a7,
                                     const std::string& a8, const std::string& a9)
{
    const STextRecord* record = GetRecord(key);
    return record != nullptr ? record->Get(a0, a1, a2, a3, a4, a5, a6, a7, a8, a9) : KeyInBrackets(key);
}

STextRecord* CLocalizationSystem::GetRecord(const char* key)
{
    if (_table.empty() || key == nullptr)
    {
        return nullptr;
    }
    const auto found = _rowOfKey.find(std::string_view(key));
    return found != _rowOfKey.end() ? CellOrEmpty(found->second) : nullptr;
}

STextRecord* CLocalizationSystem::CellOrEmpty(uint32_t row)
{
    // A language whose column the table lacks reads as an empty cell, as does a short row.
    const int column = static_cast<int>(_language);
    if (column < 0 || static_cast<uint32_t>(column) >= _columnCount)
    {
        return &_emptyRecord;
    }
    STextRecord& cell = _table[column][row];
    return cell.IsEmpty() ? &_emptyRecord : &cell;
}

void CLocalizationSystem::ParseBuffer()
{
    if (_buffer.empty())
    {
        return;
    }
    CountCells();
    _table.assign(_columnCount, std::vector<STextRecord>(_rowCount));
    SplitCells();
    for (uint32_t row = 0; row < _rowCount; ++row)
    {
        for (uint32_t column = 0; column < _columnCount; ++column)
        {
            _table[column][row].Parse();
        }
    }
    // Every text is looked up by key, many each frame in a fight: index the key column once.
    // When a key is present twice, the later row wins.
    _rowOfKey.clear();
    _rowOfKey.reserve(_rowCount);
    for (uint32_t row = 0; row < _rowCount; ++row)
    {
        if (const char* key = _table[0][row].text)
        {
            _rowOfKey[std::string_view(key)] = row;
        }
    }
}

void CLocalizationSystem::CountCells()
{
    // Commas of the first row fix the column count, line breaks outside quotes the row count.
    // A line break that ends the file closes the last row instead of opening an empty one.
    _rowCount = 1;
    _columnCount = 1;
    bool inQuotes = false;
    for (uint32_t index = 0; index < _bufferLength; ++index)
    {
        const char character = _buffer[index];
        if (character == '"')
        {
            inQuotes = !inQuotes;
        }
        else if (!inQuotes && character == ',' && _rowCount == 1)
        {
            ++_columnCount;
        }
        else if (!inQuotes && character == '\n' && index + 1 < _bufferLength)
        {
            ++_rowCount;
        }
    }
}

void CLocalizationSystem::StartCell(uint32_t column, uint32_t row, char* text)
{
    // Cells beyond the first row's count, or rows past the last, have no record to start.
    if (column < _columnCount && row < _rowCount)
    {
        _table[column][row].text = text;
    }
}

void CLocalizationSystem::SplitCells()
{
    // Starts outside quotes whatever the counting pass ended with, so that one unbalanced quote
    // cannot turn the reading of the whole table inside out.
    char* const bytes = _buffer.data();
    bool inQuotes = false;
    uint32_t column = 0;
    uint32_t row = 0;
    // The cells of the row that ends the table: a table cut short ends inside a row or a quote.
    uint32_t lastRowCells = 1;
    const bool endsWithBreak = _bufferLength > 0 && bytes[_bufferLength - 1] == '\n';
    StartCell(0, 0, bytes);
    for (uint32_t index = 0; index < _bufferLength; ++index)
    {
        char& character = bytes[index];
        if (character == '"')
        {
            if (inQuotes)
            {
                character = '\0';
            }
            else
            {
                StartCell(column, row, bytes + index + 1);
            }
            inQuotes = !inQuotes;
        }
        else if (inQuotes)
        {
            continue;
        }
        else if (character == ',')
        {
            character = '\0';
            ++column;
            StartCell(column, row, bytes + index + 1);
        }
        else if (character == '\r')
        {
            character = '\0';
        }
        else if (character == '\n')
        {
            character = '\0';
            lastRowCells = column + 1;
            ++row;
            column = 0;
            StartCell(0, row, bytes + index + 1);
        }
    }
    if (!endsWithBreak)
        lastRowCells = column + 1;
    _complete = !inQuotes && lastRowCells >= _columnCount;
}

void CLocalizationSystem::Dump() const
{
    for (uint32_t row = 0; row < _rowCount; ++row)
    {
        for (uint32_t column = 0; column < _columnCount; ++column)
        {
            const char* text = _table[column][row].text;
            std::printf("%s | ", text != nullptr ? text : "");
        }
        std::printf("\n");
    }
}
