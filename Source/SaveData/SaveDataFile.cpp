#include "SaveData/SaveDataFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include "Platform/Windows/WindowsText.h"
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "Platform/FileUtils.h"
#include "Platform/SystemFiles.h"
#include "Utils/PlatformFileUtils.h"
#include "Utils/Utils.h"

namespace
{
// Deeper chunks are skipped on reading, so an edited file cannot exhaust the stack. The game's
// trees are a handful of levels deep.
const int MaxChunkDepth = 64;
const std::size_t NoPosition = static_cast<std::size_t>(-1);

// ---------------------------------------------------------------------------
// Writing

void WriteIndent(std::string& text, int depth)
{
    text.append(static_cast<std::size_t>(depth) * 2, ' ');
}

void WriteFileRecursive(std::string& text, const ISaveDataElement* first, int depth)
{
    for (const ISaveDataElement* element = first; element != nullptr; element = element->GetNext())
    {
        WriteIndent(text, depth);
        text += element->GetName();
        if (element->GetType() != SAVE_DATA_TYPE_SIMPLE)
        {
            text += " = ";
        }
        switch (element->GetType())
        {
        case SAVE_DATA_TYPE_BOOL:
            text += static_cast<const CSaveDataElement<bool>*>(element)->GetValue() ? "true" : "false";
            break;
        case SAVE_DATA_TYPE_INT:
            text += std::to_string(static_cast<const CSaveDataElement<int>*>(element)->GetValue());
            break;
        case SAVE_DATA_TYPE_STRING:
            text += '"';
            text += static_cast<const CSaveDataElement<std::string>*>(element)->GetValue();
            text += '"';
            break;
        case SAVE_DATA_TYPE_CHUNK:
        {
            const CSaveData* chunk = static_cast<const CSaveDataElement<CSaveData*>*>(element)->GetValue();
            text += '\n';
            WriteIndent(text, depth);
            text += "{\n";
            if (chunk != nullptr)
            {
                WriteFileRecursive(text, chunk->GetNextElement(nullptr), depth + 1);
            }
            text += '\n';
            WriteIndent(text, depth);
            text += '}';
            break;
        }
        default:
            // Floats have no text form: the value stays empty and the reader skips the element.
            break;
        }
        if (element->GetNext() != nullptr)
        {
            text += ",\n";
        }
    }
}

// ---------------------------------------------------------------------------
// Reading

bool IsBlank(char character)
{
    return character == ' ' || character == '\t' || character == '\n' || character == '\r';
}

// A byte of a name or a plain value: the writer puts blanks only beside the others.
bool IsWordCharacter(char character)
{
    return !IsBlank(character) && character != '=' && character != ',' && character != '{' && character != '}' &&
           character != '"';
}

// Removes blanks outside double quotes, compacting the buffer in place; returns the new size.
// `closed` tells whether the last quote was closed; `inside` receives the offsets (in the
// compacted text) where a blank stood between two bytes of one word.
std::size_t TrimBuffer(char* buffer, std::size_t size, bool& closed, std::vector<std::size_t>& inside)
{
    bool inQuotes = false;
    bool blankBefore = false;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < size; ++i)
    {
        const char character = buffer[i];
        if (character == '"')
        {
            inQuotes = !inQuotes;
        }
        else if (!inQuotes && IsBlank(character))
        {
            blankBefore = true;
            continue;
        }
        if (blankBefore && kept > 0 && IsWordCharacter(buffer[kept - 1]) && IsWordCharacter(character))
        {
            inside.push_back(kept);
        }
        blankBefore = false;
        buffer[kept++] = character;
    }
    closed = !inQuotes;
    return kept;
}

bool CompareBuffer(const char* text, std::size_t size, const char* word)
{
    const std::size_t wordSize = std::strlen(word);
    return size == wordSize && std::memcmp(text, word, size) == 0;
}

// A name the writer could have written: not empty, and nothing that would change the
// structure of the file when written back.
bool ReadName(const char* text, std::size_t size, std::string& name)
{
    if (size == 0)
    {
        return false;
    }
    for (std::size_t i = 0; i < size; ++i)
    {
        if (text[i] == '"' || text[i] == '{' || text[i] == '}')
        {
            return false;
        }
    }
    name.assign(text, size);
    return true;
}

int32_t ReadTypeFromValue(const char* value, std::size_t size)
{
    if (size == 0)
    {
        return SAVE_DATA_TYPE_FLOAT;
    }
    if (value[0] == '"')
    {
        return SAVE_DATA_TYPE_STRING;
    }
    if (CompareBuffer(value, size, "true") || CompareBuffer(value, size, "false"))
    {
        return SAVE_DATA_TYPE_BOOL;
    }
    const std::size_t firstDigit = value[0] == '-' ? 1 : 0;
    if (firstDigit == size)
    {
        return SAVE_DATA_TYPE_FLOAT;
    }
    for (std::size_t i = firstDigit; i < size; ++i)
    {
        if (value[i] < '0' || value[i] > '9')
        {
            return SAVE_DATA_TYPE_FLOAT;
        }
    }
    return SAVE_DATA_TYPE_INT;
}

// False for a number outside the 32-bit signed range.
bool ReadIntValue(const char* value, std::size_t size, int& result)
{
    const bool negative = value[0] == '-';
    const int64_t limit = negative ? -static_cast<int64_t>(INT32_MIN) : INT32_MAX;
    int64_t magnitude = 0;
    for (std::size_t i = negative ? 1 : 0; i < size; ++i)
    {
        magnitude = magnitude * 10 + (value[i] - '0');
        if (magnitude > limit)
        {
            return false;
        }
    }
    result = static_cast<int>(negative ? -magnitude : magnitude);
    return true;
}

// A quoted text with no double quote inside: a lone or stray quote is not a text, and keeping
// one would unbalance the quotes of the next save.
bool ReadStringValue(const char* value, std::size_t size, std::string& result)
{
    if (size < 2 || value[size - 1] != '"' || std::memchr(value + 1, '"', size - 2) != nullptr)
    {
        return false;
    }
    result.assign(value + 1, size - 2);
    return true;
}

bool ReadBoolValue(const char* value, std::size_t size)
{
    return CompareBuffer(value, size, "true");
}

// The index of the "}" that closes the "{" just before `start`, or `size` when it never closes.
std::size_t GetObjectEndIndex(const char* text, std::size_t start, std::size_t size)
{
    bool inQuotes = false;
    std::size_t open = 0;
    for (std::size_t i = start; i < size; ++i)
    {
        const char character = text[i];
        if (character == '"')
        {
            inQuotes = !inQuotes;
        }
        else if (inQuotes)
        {
            continue;
        }
        else if (character == '{')
        {
            ++open;
        }
        else if (character == '}')
        {
            if (open == 0)
            {
                return i;
            }
            --open;
        }
    }
    return size;
}

// What the whole reading shares: the trimmed text, where blanks stood inside words, the notes.
struct SReadContext
{
    const char* start;
    std::vector<std::size_t> blanksInside;
    SaveReadNotes* notes;
};

// A note keeps this much of its element: enough to quote, however long the element.
const std::size_t NoteTextSize = 96;

// The chunk being read. Lookups of long chunks go through an index of the first element of each
// name, so that the reader's find-or-create stays linear however many elements a chunk holds.
class CChunkReader
{
public:
    // `path` is the chunk's place in the tree ("" at the top, else "Player/Locations/").
    CChunkReader(CSaveData& chunk, std::string path, SReadContext& context)
        : _chunk(chunk), _count(chunk.GetElementCount()), _path(std::move(path)), _context(context)
    {
    }

    const std::string& GetPath() const { return _path; }
    SReadContext& GetContext() const { return _context; }

    // An element the tree does not hold as written; `text` is what of it was read.
    void Note(SSaveReadNote::EKind kind, const std::string& name, const char* text, std::size_t size)
    {
        SaveReadNotes* notes = _context.notes;
        if (notes == nullptr || notes->size() >= CSaveDataFile::MaxReadNotes)
        {
            return;
        }
        const std::string chunk = _path.empty() ? std::string() : _path.substr(0, _path.size() - 1);
        notes->push_back({kind, chunk, name, std::string(text, std::min(size, NoteTextSize))});
    }

    // A name given a second time in this chunk.
    void NoteTwice(const std::string& name) { Note(SSaveReadNote::NAME_TWICE, name, name.data(), name.size()); }

    bool HasBlankInside(const char* text, std::size_t size) const
    {
        const std::size_t begin = static_cast<std::size_t>(text - _context.start);
        const auto found = std::upper_bound(_context.blanksInside.begin(), _context.blanksInside.end(), begin);
        return found != _context.blanksInside.end() && *found < begin + size;
    }

    ISaveDataElement* Find(const std::string& name)
    {
        if (_count < IndexedChunkSize)
        {
            return _chunk.FindElement(name);
        }
        if (_first.empty())
        {
            for (ISaveDataElement* element = _chunk.GetNextElement(nullptr); element != nullptr;
                 element = element->GetNext())
            {
                _first.emplace(element->GetName(), element);
            }
        }
        const auto found = _first.find(name);
        return found == _first.end() ? nullptr : found->second;
    }

    void Push(ISaveDataElement* element)
    {
        _chunk.PushElement(element);
        ++_count;
        if (!_first.empty())
        {
            _first.emplace(element->GetName(), element);
        }
    }

    template <typename T>
    void Store(const std::string& name, const T& value)
    {
        ISaveDataElement* element = Find(name);
        if (element == nullptr)
        {
            Push(new CSaveDataElement<T>(name, value));
            return;
        }
        NoteTwice(name);
        if (element->GetType() == SSaveDataTypeOf<T>::code)
        {
            static_cast<CSaveDataElement<T>*>(element)->SetValue(value);
        }
    }

private:
    // Below this size a linear search is cheaper than building the index.
    static const uint32_t IndexedChunkSize = 32;

    CSaveData& _chunk;
    uint32_t _count;
    std::string _path;
    SReadContext& _context;
    std::unordered_map<std::string, ISaveDataElement*> _first;
};

void ReadFileRecursive(CChunkReader& reader, const char* text, std::size_t size, int depth, bool& whole);

// A "name = value" element whose name has been read; `element` is its whole text.
void ReadElement(CChunkReader& reader, const std::string& name, const char* element, std::size_t size,
                 std::size_t equals)
{
    const char* value = element + equals + 1;
    const std::size_t valueSize = size - equals - 1;
    switch (ReadTypeFromValue(value, valueSize))
    {
    case SAVE_DATA_TYPE_STRING:
    {
        std::string text;
        if (ReadStringValue(value, valueSize, text))
        {
            reader.Store(name, text);
            return;
        }
        break;
    }
    case SAVE_DATA_TYPE_BOOL:
        reader.Store(name, ReadBoolValue(value, valueSize));
        return;
    case SAVE_DATA_TYPE_INT:
    {
        int number = 0;
        if (ReadIntValue(value, valueSize, number))
        {
            reader.Store(name, number);
        }
        else
        {
            reader.Note(SSaveReadNote::NUMBER_TOO_LARGE, name, element, size);
        }
        return;
    }
    default:
        break;
    }
    reader.Note(SSaveReadNote::NO_VALUE, name, element, size);
}

// An element's whole text; `equals` is the offset of its "=" or NoPosition.
void FinishElement(CChunkReader& reader, const char* element, std::size_t size, std::size_t equals)
{
    std::string name;
    if (!ReadName(element, equals == NoPosition ? size : equals, name))
    {
        reader.Note(SSaveReadNote::BAD_NAME, std::string(), element, size);
        return;
    }
    if (reader.HasBlankInside(element, size))
    {
        reader.Note(SSaveReadNote::BLANK_INSIDE, name, element, size);
    }
    if (equals != NoPosition)
    {
        ReadElement(reader, name, element, size, equals);
        return;
    }
    if (reader.Find(name) == nullptr)
    {
        reader.Push(new CSaveDataSimpleElement(name));
    }
    else
    {
        reader.NoteTwice(name);
    }
}

void ReadNestedChunk(CChunkReader& reader, const char* name, std::size_t nameSize, const char* body,
                     std::size_t bodySize, int depth, bool& whole)
{
    std::string chunkName;
    if (!ReadName(name, nameSize, chunkName))
    {
        reader.Note(SSaveReadNote::BAD_NAME, std::string(), name, nameSize);
        return;
    }
    if (depth > MaxChunkDepth)
    {
        reader.Note(SSaveReadNote::TOO_DEEP, chunkName, name, nameSize);
        return;
    }
    if (reader.HasBlankInside(name, nameSize))
    {
        reader.Note(SSaveReadNote::BLANK_INSIDE, chunkName, name, nameSize);
    }
    ISaveDataElement* existing = reader.Find(chunkName);
    if (existing != nullptr)
    {
        reader.NoteTwice(chunkName);
    }
    if (existing != nullptr && existing->GetType() != SAVE_DATA_TYPE_CHUNK)
    {
        // The name belongs to a value: the chunk would belong nowhere.
        return;
    }
    CSaveData* chunk = new CSaveData();
    {
        CChunkReader nestedReader(*chunk, reader.GetPath() + chunkName + "/", reader.GetContext());
        ReadFileRecursive(nestedReader, body, bodySize, depth, whole);
    }
    if (existing == nullptr)
    {
        reader.Push(new CSaveDataElement<CSaveData*>(chunkName, chunk));
    }
    else
    {
        // A later chunk of the same name replaces the earlier one's contents, in its place.
        static_cast<CSaveDataElement<CSaveData*>*>(existing)->SetValue(chunk);
    }
}

// The trimmed text of one chunk's elements, without its braces. A "{" that never closes clears
// `whole`: the writer closes every chunk, so the file was cut short.
void ReadFileRecursive(CChunkReader& reader, const char* text, std::size_t size, int depth, bool& whole)
{
    std::size_t elementStart = 0;
    std::size_t equals = NoPosition;
    bool inQuotes = false;
    // Set once the element was read as a nested chunk (or skipped): the rest up to "," is not read.
    bool elementDone = false;
    // The "}" of the chunk the element was read as, when it was.
    std::size_t chunkClose = NoPosition;
    const auto finish = [&](std::size_t end) {
        if (!elementDone)
        {
            FinishElement(reader, text + elementStart, end - elementStart,
                          equals == NoPosition ? NoPosition : equals - elementStart);
        }
        else if (chunkClose != NoPosition && end > chunkClose + 1)
        {
            reader.Note(SSaveReadNote::TEXT_BESIDE_CHUNK, std::string(), text + chunkClose, end - chunkClose);
        }
    };
    for (std::size_t i = 0; i < size; ++i)
    {
        const char character = text[i];
        if (character == '"')
        {
            inQuotes = !inQuotes;
        }
        else if (inQuotes)
        {
            continue;
        }
        else if (character == '=' && equals == NoPosition)
        {
            equals = i;
        }
        else if (character == ',')
        {
            finish(i);
            elementStart = i + 1;
            equals = NoPosition;
            elementDone = false;
            chunkClose = NoPosition;
        }
        else if (character == '{')
        {
            const std::size_t close = GetObjectEndIndex(text, i + 1, size);
            whole = whole && close < size;
            // A "{" with no name before it, or a second one in the same element, is skipped whole.
            if (!elementDone && equals == NoPosition)
            {
                reader.Note(SSaveReadNote::CHUNK_WITHOUT_NAME, std::string(), text + elementStart, i - elementStart);
            }
            else if (!elementDone)
            {
                if (i != equals + 1)
                {
                    reader.Note(SSaveReadNote::TEXT_BESIDE_CHUNK, std::string(), text + elementStart,
                                i - elementStart);
                }
                ReadNestedChunk(reader, text + elementStart, equals - elementStart, text + i + 1, close - i - 1,
                                depth + 1, whole);
                chunkClose = close;
            }
            elementDone = true;
            i = close;
        }
    }
    // A comma at the end leaves an empty element, as ",," does.
    if (elementStart < size || (size > 0 && text[size - 1] == ','))
    {
        finish(size);
    }
}

// ---------------------------------------------------------------------------
// Files

const cocos2d::FileUtils::Kind SaveFile = {"save", CSaveDataFile::MaxFileSize};
// A save's text meets the key byte for byte only by chance, and never for this long.
const std::size_t MinZeroRun = 8;

std::string TemporaryPath(const std::string& path)
{
    return path + ".tmp";
}

#ifdef _WIN32

bool WriteAndFlush(const std::string& path, const std::string& bytes)
{
    const int file = _wopen(NarrowToWide(path, CP_UTF8).c_str(), _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY,
                            _S_IREAD | _S_IWRITE);
    if (file < 0)
    {
        return false;
    }
    std::size_t written = 0;
    bool ok = true;
    while (ok && written < bytes.size())
    {
        const int count = _write(file, bytes.data() + written, static_cast<unsigned int>(bytes.size() - written));
        ok = count > 0;
        written += ok ? static_cast<std::size_t>(count) : 0;
    }
    ok = ok && _commit(file) == 0;
    return _close(file) == 0 && ok;
}

// The C runtime cannot rename over an existing file: the old file goes first, so a crash
// between the two steps leaves only the complete temporary file, which Load then takes.
bool ReplaceFile(const std::string& from, const std::string& to)
{
    if (!cocos2d::SystemFiles::remove(to) && errno != ENOENT)
    {
        return false;
    }
    return cocos2d::SystemFiles::rename(from, to);
}

void RecoverInterruptedSave(const std::string& path)
{
    const std::string temporary = TemporaryPath(path);
    if (!cocos2d::SystemFiles::isFile(path) && cocos2d::SystemFiles::isFile(temporary))
    {
        cocos2d::SystemFiles::rename(temporary, path);
    }
}

#else

bool WriteAndFlush(const std::string& path, const std::string& bytes)
{
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0)
    {
        return false;
    }
    std::size_t written = 0;
    bool ok = true;
    while (ok && written < bytes.size())
    {
        const ssize_t count = write(file, bytes.data() + written, bytes.size() - written);
        if (count < 0 && errno == EINTR)
        {
            continue;
        }
        ok = count > 0;
        written += ok ? static_cast<std::size_t>(count) : 0;
    }
    ok = ok && fsync(file) == 0;
    const int savedErrno = errno;
    const bool closed = close(file) == 0;
    if (!ok)
    {
        errno = savedErrno;
    }
    return ok && closed;
}

bool ReplaceFile(const std::string& from, const std::string& to)
{
    if (std::rename(from.c_str(), to.c_str()) != 0)
    {
        return false;
    }
    // Make the rename itself durable; a failure here leaves a good file either way.
    const std::size_t slash = to.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : to.substr(0, slash + 1);
    const int directory = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory >= 0)
    {
        fsync(directory);
        close(directory);
    }
    return true;
}

void RecoverInterruptedSave(const std::string&)
{
    // rename() replaces atomically here: an interrupted save never removed the old file.
}

#endif

ESaveResult ResultOfError(int error)
{
    switch (error)
    {
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
    case EFBIG:
        return SAVE_FAILED_DISK_FULL;
    case EACCES:
    case EPERM:
    case EROFS:
        return SAVE_FAILED_NOT_ALLOWED;
    default:
        return SAVE_FAILED_OTHER;
    }
}

// Writes `bytes` to a temporary file beside `path`, flushes it to disk and renames it over `path`.
ESaveResult WriteFileSafely(const std::string& path, const std::string& bytes)
{
    cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
    const std::size_t slash = path.find_last_of("/\\");
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    // The folder is made when the game first asks for it; it may have gone since, or never have
    // been made at all.
    if (!folder.empty() && !files->isDirectoryExist(folder) && !files->createDirectory(folder))
    {
        const int error = errno;
        std::printf("Save data: could not write \"%s\": its folder could not be made (%s).\n", path.c_str(),
                    std::strerror(error));
        std::fflush(stdout);
        return SAVE_FAILED_NO_FOLDER;
    }
    const std::string temporary = TemporaryPath(path);
    if (WriteAndFlush(temporary, bytes) && ReplaceFile(temporary, path))
    {
        return SAVE_WRITTEN;
    }
    const int error = errno;
    cocos2d::SystemFiles::remove(temporary);
    const bool kept = files->isFileExist(path);
    std::printf("Save data: could not write \"%s\" (%s); %s.\n", path.c_str(), std::strerror(error),
                kept ? "the previous file is kept" : "there was no previous file");
    std::fflush(stdout);
    return ResultOfError(error);
}
} // namespace

std::string SSaveReadNote::Describe() const
{
    const std::string where = chunk.empty() ? "it" : CSaveDataFile::Quote(chunk);
    switch (kind)
    {
    case NAME_TWICE:
        return where + " gives " + CSaveDataFile::Quote(name) + " twice";
    case BAD_NAME:
        return text.empty() ? where + " holds an empty element"
                            : where + " holds " + CSaveDataFile::Quote(text) + ", whose name no game writes";
    case NO_VALUE:
        return where + " holds " + CSaveDataFile::Quote(text) + ", which is no value";
    case NUMBER_TOO_LARGE:
        return where + " holds " + CSaveDataFile::Quote(text) + ", a number beyond 32 bits";
    case CHUNK_WITHOUT_NAME:
        return text.empty() ? where + " holds a chunk with no name"
                            : where + " holds a chunk with no name after " + CSaveDataFile::Quote(text);
    case TEXT_BESIDE_CHUNK:
        return where + " holds " + CSaveDataFile::Quote(text) + " beside a chunk";
    case TOO_DEEP:
        return where + " holds " + CSaveDataFile::Quote(name) + ", nested deeper than any save";
    case BLANK_INSIDE:
        return where + " holds " + CSaveDataFile::Quote(text) + " with a blank inside a name or a value";
    }
    return where + " holds " + CSaveDataFile::Quote(text);
}

CSaveDataFile::CSaveDataFile(const std::string& name) : _encrypted(true), _whole(true), _name(name), _saveData(nullptr)
{
    InitFilePath();
}

CSaveDataFile::CSaveDataFile(const std::string& name, const CSaveData* saveData)
    : _encrypted(true), _whole(true), _name(name), _saveData(saveData != nullptr ? new CSaveData(*saveData) : nullptr)
{
    InitFilePath();
}

CSaveDataFile::~CSaveDataFile()
{
    delete _saveData;
}

void CSaveDataFile::InitFilePath()
{
    _path = GetFilePath(_name);
}

void CSaveDataFile::Clear()
{
    delete _saveData;
    _saveData = new CSaveData();
}

bool CSaveDataFile::Load()
{
    return Load(_path);
}

bool CSaveDataFile::Load(const std::string& path)
{
    _whole = true;
    _fault.clear();
    _notes.clear();
    RecoverInterruptedSave(path);
    std::string bytes;
    const bool read = cocos2d::FileUtils::readFile(path, SaveFile, bytes, _fault);
    Clear();
    if (!read)
    {
        return false;
    }
    // Zero bytes decipher to the key itself, which a save's text never spells for long: a run of
    // them (what a crash can leave) is the file's fault, told as zeros rather than as what they
    // decipher to.
    std::size_t zerosAt = 0;
    std::size_t zeros = 0;
    if (_encrypted)
    {
        for (std::size_t at = 0, run = 0; at < bytes.size(); ++at)
        {
            run = bytes[at] == '\0' ? run + 1 : 0;
            if (run > zeros)
            {
                zeros = run;
                zerosAt = at + 1 - run;
            }
        }
        DecryptBuffer(&bytes[0], bytes.size());
    }
    // The mark some editors write before a plain text (Windows' Notepad did) is no part of a name.
    else if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0)
    {
        bytes.erase(0, 3);
    }
    _whole = ReadText(&bytes[0], bytes.size(), *_saveData, &_notes);
    if (zeros >= MinZeroRun)
    {
        _fault = "it holds " + std::to_string(zeros) + " zero bytes from byte " + std::to_string(zerosAt) +
                 " on, which no save has";
    }
    else if (!_whole)
    {
        _fault = "a chunk or a text of it never closes: it was cut short";
    }
    else if (!_notes.empty())
    {
        _fault = _notes.front().Describe();
        if (_notes.size() == MaxReadNotes)
        {
            _fault += ", and more";
        }
        else if (_notes.size() > 1)
        {
            _fault += ", and " + std::to_string(_notes.size() - 1) + " more";
        }
    }
    return true;
}

bool CSaveDataFile::Save()
{
    return Write() == SAVE_WRITTEN;
}

ESaveResult CSaveDataFile::Write()
{
    if (_saveData == nullptr)
    {
        return SAVE_FAILED_OTHER;
    }
    std::string text = WriteText(*_saveData);
    if (_encrypted)
    {
        EncryptBuffer(&text[0], text.size());
    }
    return WriteFileSafely(_path, text);
}

void CSaveDataFile::RemoveLeftovers(const std::string& folder)
{
    const std::string leftover = TemporaryPath(GetFileExtension());
    std::vector<std::string> names;
    PlatformFileUtils::FindAllFiles(names, folder, TemporaryPath(""));
    for (const std::string& name : names)
    {
        if (name.size() > leftover.size() && name.compare(name.size() - leftover.size(), leftover.size(), leftover) == 0)
        {
            const std::string path = folder + name.substr(0, name.size() - TemporaryPath("").size());
            RecoverInterruptedSave(path);
            cocos2d::FileUtils::getInstance()->removeFile(TemporaryPath(path));
        }
    }
}

std::string CSaveDataFile::Quote(const std::string& text)
{
    const std::size_t shown = 40;
    std::string quoted;
    for (std::size_t i = 0; i < text.size() && i < shown; ++i)
    {
        const unsigned char byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x20 || byte >= 0x7f)
        {
            char escaped[8];
            std::snprintf(escaped, sizeof(escaped), "\\x%02X", byte);
            quoted += escaped;
        }
        else
        {
            if (byte == '"' || byte == '\\')
            {
                quoted += '\\';
            }
            quoted += static_cast<char>(byte);
        }
    }
    if (text.size() > shown)
    {
        quoted += "...";
    }
    return "\"" + quoted + "\"";
}

std::string CSaveDataFile::GetFileExtension()
{
    return ".sav";
}

std::string CSaveDataFile::GetFilePath(const std::string& name)
{
    return cocos2d::FileUtils::getInstance()->getWritablePath() + name + GetFileExtension();
}

std::string CSaveDataFile::WriteText(const CSaveData& saveData)
{
    std::string text;
    WriteFileRecursive(text, saveData.GetNextElement(nullptr), 0);
    return text;
}

bool CSaveDataFile::ReadText(char* buffer, std::size_t size, CSaveData& root, SaveReadNotes* notes)
{
    bool whole = true;
    SReadContext context{buffer, {}, notes};
    const std::size_t trimmed = TrimBuffer(buffer, size, whole, context.blanksInside);
    CChunkReader reader(root, std::string(), context);
    ReadFileRecursive(reader, buffer, trimmed, 0, whole);
    // The writer puts a comma only between two elements, never after the last.
    return whole && (trimmed == 0 || buffer[trimmed - 1] != ',');
}

void CSaveDataFile::EncryptBuffer(char* buffer, std::size_t size)
{
    for (std::size_t i = 0; i < size; ++i)
    {
        const char key = TextTools::TextEncryptionKey[i % TextTools::TextEncryptionKeyLength];
        buffer[i] = TextTools::EncryptCharacter(buffer[i], key);
    }
}

void CSaveDataFile::DecryptBuffer(char* buffer, std::size_t size)
{
    for (std::size_t i = 0; i < size; ++i)
    {
        const char key = TextTools::TextEncryptionKey[i % TextTools::TextEncryptionKeyLength];
        buffer[i] = TextTools::DecryptCharacter(buffer[i], key);
    }
}
