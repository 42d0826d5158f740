/*
 * Checks the text table: parsing its comma-separated rows, choosing the cell for the current
 * language, filling numbered placeholders, and reading the enciphered file. The table and
 * placeholder tests load literal text straight from memory, while the file tests encipher text
 * into a temporary directory and load it through the normal path. The last tests run against the
 * built resource, when the build supplies its path, and compare it with its source and with the
 * script registries. Failed lookups have visible forms that the tests tell apart: a key in angle
 * brackets means no such row, and "<empty>" means a row without text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

#include "Localization/LocalizationSystem.h"
#include "Scripting/LuaDataSource.h"
#include "Utils/MiscTools.h"
#include "Utils/Utils.h"

namespace
{
// Binary mode keeps carriage returns, so bytes can be compared exactly. A file that cannot be
// opened gives an empty string.
std::string ReadFile(const std::string& path)
{
    std::ifstream input(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(input)), std::istreambuf_iterator<char>());
}

using Language = CLocalizationSystem::Language;

// One lookup in a table of its own; the name also becomes part of the test's name, so it must stay
// unique after punctuation is replaced.
struct SLookupCase
{
    const char* name;
    const char* table;
    Language language;
    const char* key;
    const char* expected;
};

// In a row the key is cell 0, cell 1 is not a language, English is cell 2 and Polish cell 3.
// "K,,Hello,Witaj" thus gives "Hello" or "Witaj". The first row fixes the number of columns: after
// "K,,a" there are three, so the row for L loses "extra" and "more".
const SLookupCase LookupCases[] = {
    {"found", "K,,Hello,Witaj\n", CLocalizationSystem::ENG, "K", "Hello"},
    {"second language", "K,,Hello,Witaj\n", CLocalizationSystem::POL, "K", "Witaj"},
    {"unknown key", "K,,Hello\n", CLocalizationSystem::ENG, "CLOG_ATTACK", "<CLOG_ATTACK>"},
    {"last matching row wins", "K,,First\nL,,Other\nK,,Second", CLocalizationSystem::ENG, "K", "Second"},
    {"empty cell", "K,,\nL,,x", CLocalizationSystem::ENG, "K", "<empty>"},
    {"empty quoted cell", "K,,\"\",x", CLocalizationSystem::ENG, "K", "<empty>"},
    {"language 0 shows the key", "K,,Hello", CLocalizationSystem::LANGUAGE_KEYS, "K", "K"},
    {"key compared exactly", "Key,,Hello", CLocalizationSystem::ENG, "key", "<key>"},
    {"quoted comma and line break", "K,,\"a, b\nc\",x\nL,,y", CLocalizationSystem::ENG, "K", "a, b\nc"},
    {"quoted cell keeps its carriage return", "K,,\"a\r\nb\"", CLocalizationSystem::ENG, "K", "a\r\nb"},
    {"carriage return ends the row", "K,,Hello\r\nL,,World\r\n", CLocalizationSystem::ENG, "K", "Hello"},
    {"carriage return of the last row", "K,,Hello\r\nL,,World\r\n", CLocalizationSystem::ENG, "L", "World"},
    {"cells beyond the first row's count are cut", "K,,a\nL,,b,extra,more", CLocalizationSystem::ENG, "L", "b"},
    // A language column the table lacks, and a short row, read as empty cells.
    {"language beyond the columns", "K,,Hello,Witaj\n", CLocalizationSystem::SPA, "K", "<empty>"},
    {"short row", "K,,a,b\nL,,c\n", CLocalizationSystem::POL, "L", "<empty>"},
    {"row with only a key", "K,,a\nL\nM,,c", CLocalizationSystem::ENG, "M", "c"},
    {"stray quote late in the file", "K,,Hello\nL,,Wor\"ld\n", CLocalizationSystem::ENG, "K", "Hello"},
};

class LookupTest : public ::testing::TestWithParam<SLookupCase>
{
};

TEST_P(LookupTest, ReturnsTheCellOfTheCurrentLanguage)
{
    const SLookupCase& c = GetParam();
    CLocalizationSystem table;
    const std::string text = c.table;
    table.LoadTable(text.data(), static_cast<uint32_t>(text.size()));
    table.SetLanguage(c.language);
    EXPECT_EQ(table.Get(c.key), c.expected);
    // Passing arguments to a text without placeholders must change nothing, and that includes the
    // bracketed results for a missing key or empty cell.
    EXPECT_EQ(table.Get(c.key, "x", "y"), c.expected) << "no placeholder, nothing to fill";
}

INSTANTIATE_TEST_SUITE_P(Table, LookupTest, ::testing::ValuesIn(LookupCases),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in
                             // parameter names, so "second language" becomes "second_language".
                             std::string name = info.param.name;
                             for (char& c : name)
                             {
                                 // The cast is needed because isalnum is undefined for negative
                                 // values, which a plain char can hold.
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                 {
                                     c = '_';
                                 }
                             }
                             return name;
                         });

// A text and what it becomes when three arguments are given.
struct SPlaceholderCase
{
    const char* text;
    const char* filled; // with the arguments "A", "B", "C", the rest empty
};

// Braces that hold no number count as argument 0, so "{}" and "{x}" both give "A". A number
// outside the arguments, such as 12 or -1, leaves nothing in its place, and a "{" that is never
// closed is dropped.
const SPlaceholderCase PlaceholderCases[] = {
    {"{0} meets {1}", "A meets B"},
    {"Hello {0}!", "Hello A!"},
    {"{1}{0}", "BA"},
    {"{} takes the first", "A takes the first"},
    {"{12} and {-1} vanish", " and  vanish"},
    {"{x} is not a number", "A is not a number"},
    {"ends with {", "ends with "},
    {"no placeholders", "no placeholders"},
    // A "}" that closes no "{" stays text and leaves the other placeholders alone.
    {"a } b {2}", "a } b C"},
    {"{1} } {0}", "B } A"},
    {"}", "}"},
};

class PlaceholderTest : public ::testing::TestWithParam<SPlaceholderCase>
{
};

TEST_P(PlaceholderTest, FillsNumberedArguments)
{
    const SPlaceholderCase& c = GetParam();
    // The quotes keep a comma in a case's text from ending the cell; the text itself must not
    // contain a double quote.
    const std::string text = std::string("K,,\"") + c.text + "\"";
    CLocalizationSystem table;
    table.LoadTable(text.data(), static_cast<uint32_t>(text.size()));
    EXPECT_EQ(table.Get("K", "A", "B", "C"), c.filled);
    EXPECT_EQ(table.Get("K"), c.text) << "without arguments the text stands as written";
}

// Without a name generator GoogleTest numbers these cases, so a failure is found by its position
// in the list.
INSTANTIATE_TEST_SUITE_P(Table, PlaceholderTest, ::testing::ValuesIn(PlaceholderCases));

TEST(LocalizationTable, TrailingLineBreakMakesNoExtraRow)
{
    CLocalizationSystem table;
    const std::string text = "K,,a\nL,,b\n";
    table.LoadTable(text.data(), static_cast<uint32_t>(text.size()));
    EXPECT_EQ(table.GetRowCount(), 2u);
    EXPECT_EQ(table.GetColumnCount(), 3u);
    // A false third row would have an empty key and answer this lookup with "<empty>"; "<>" shows
    // that no such row exists.
    EXPECT_EQ(table.Get(""), "<>");
}

// The record tells the two failures apart: a missing key has none, while an empty cell has one
// whose text is the marker.
TEST(LocalizationTable, EmptyCellAndUnknownKeyThroughTheRecord)
{
    CLocalizationSystem table;
    const std::string text = "K,,\nL,,x";
    table.LoadTable(text.data(), static_cast<uint32_t>(text.size()));
    EXPECT_EQ(table.GetRecord("missing"), nullptr);
    const STextRecord* empty = table.GetRecord("K");
    ASSERT_NE(empty, nullptr);
    EXPECT_STREQ(empty->text, "<empty>");
    EXPECT_EQ(table.Get("K", "a"), "<empty>");
}

// Each segment is a stretch of plain text plus the argument that follows it. "Hello " is 6
// characters from 0, followed by argument 0; "{0}" covers positions 6 to 8, so "!" starts at 9,
// and -1 says that no argument follows.
TEST(LocalizationTable, SegmentsOfAPlaceholderText)
{
    STextRecord record;
    record.text = "Hello {0}!";
    record.Parse();
    ASSERT_EQ(record.segments.size(), 2u);
    EXPECT_EQ(record.segments[0].start, 0u);
    EXPECT_EQ(record.segments[0].length, 6u);
    EXPECT_EQ(record.segments[0].placeholderIndex, 0);
    EXPECT_EQ(record.segments[1].start, 9u);
    EXPECT_EQ(record.segments[1].length, 1u);
    EXPECT_EQ(record.segments[1].placeholderIndex, -1);
}

// Gives each test a resource root of its own on disk, with the "Localization" directory that the
// loader looks in.
class LocalizationFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id keeps test processes running at the same time out of each other's files.
        _root = std::filesystem::temp_directory_path() /
                ("galdmere-localization-" + std::to_string(::getpid()));
        std::filesystem::create_directories(_root / "Localization");
    }
    void TearDown() override { std::filesystem::remove_all(_root); }

    // Enciphers each byte with the key byte at the same position, starting the key again when it
    // runs out, which is the pattern the loader undoes.
    void WriteEnciphered(const std::string& text)
    {
        std::string bytes = text;
        for (size_t i = 0; i < bytes.size(); ++i)
        {
            bytes[i] = TextTools::EncryptCharacter(
                bytes[i], TextTools::TextEncryptionKey[i % TextTools::TextEncryptionKeyLength]);
        }
        // The temporary stream is closed at the end of this statement, so the whole file is on
        // disk before a test loads it.
        std::ofstream(_root / "Localization" / "Localization.dat", std::ios::binary) << bytes;
    }

    std::filesystem::path _root;
};

TEST_F(LocalizationFileTest, ReadsAndDeciphersTheTableFile)
{
    // Longer than the key, so that the key's repetition is exercised.
    WriteEnciphered("KEY,NOTE,ENG,POL\nCLOG_ATTACK,,\"{0} attacks, fiercely!\",{0} atakuje!\n");
    // The English cell is quoted because of its comma, so this covers deciphering, quoting and
    // filling a placeholder together.
    CLocalizationSystem table;
    table.LoadText(_root.c_str());
    EXPECT_EQ(table.Get("CLOG_ATTACK", "The wolf"), "The wolf attacks, fiercely!");
    table.SetLanguage(CLocalizationSystem::POL);
    EXPECT_EQ(table.Get("CLOG_ATTACK", "Wilk"), "Wilk atakuje!");
}

// A table cut short plays with what it holds, and says so: cut inside a row or inside a quoted
// cell. A whole table, with or without its last line break, says nothing.
TEST_F(LocalizationFileTest, ATableCutShortIsSaid)
{
    // Every row has four quoted cells, and row A is complete in each of the cuts below.
    const std::string whole = "\"KEY\",\"NOTE\",\"ENG\",\"POL\"\n\"A\",\"\",\"One\",\"Jeden\"\n\"B\",\"\",\"Two\",\"Dwa\"\n";
    // The cuts fall at different points of row B: after "Two" with the quotes closed but one cell
    // short, just after the opening quote of the last cell, and after only two cells. Dropping
    // just the final line break still leaves a complete table.
    const struct
    {
        std::string text;
        bool complete;
    } cases[] = {
        {whole, true},
        {whole.substr(0, whole.size() - 1), true},
        {whole.substr(0, whole.rfind(',')), false},
        {whole.substr(0, whole.rfind("Dwa")), false},
        {whole.substr(0, whole.rfind(",\"Two")), false},
    };
    for (const auto& c : cases)
    {
        WriteEnciphered(c.text);
        CLocalizationSystem table;
        ::testing::internal::CaptureStdout();
        table.LoadText(_root.c_str());
        const std::string printed = ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(table.IsComplete(), c.complete) << c.text;
        // The notice must appear exactly when the table is incomplete, so a whole table that
        // prints it fails as well.
        EXPECT_EQ(printed.find("cut short") != std::string::npos, !c.complete) << printed;
        // Rows before the cut stay usable.
        EXPECT_EQ(table.Get("A"), "One") << c.text;
    }
}

TEST_F(LocalizationFileTest, MissingFileGivesKeysInAngleBrackets)
{
    // The directory is never created, so nothing is loaded and each lookup falls back to the
    // bracketed key, with or without arguments.
    CLocalizationSystem table;
    ::testing::internal::CaptureStdout();
    table.LoadText((_root / "nowhere").c_str());
    // The start-up ends without the table and says so itself.
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(table.Get("CLOG_ATTACK"), "<CLOG_ATTACK>");
    EXPECT_EQ(table.Get("CLOG_ATTACK", "x"), "<CLOG_ATTACK>");
    EXPECT_EQ(table.GetRecord("CLOG_ATTACK"), nullptr);
}

TEST(LocalizationSystem, SingletonStartsInEnglish)
{
    CLocalizationSystem* instance = CLocalizationSystem::GetInstance();
    EXPECT_EQ(instance, CLocalizationSystem::GetInstance());
    // The language is read from a fresh object, because the shared instance may already have been
    // switched by other code in the process.
    EXPECT_EQ(CLocalizationSystem().GetLanguage(), CLocalizationSystem::ENG);
}

// The resource the build enciphers from the CSV source deciphers to the same bytes, and every key
// of the shipped table has an English text.
TEST(LocalizationResource, BuiltTableMatchesItsSource)
{
#if defined(GALDMERE_TABLE_SOURCE) && defined(GALDMERE_TABLE_RESOURCE)
    // Both paths come from the build as macros. Without them the test is skipped, and the empty
    // variables in the other branch only keep the rest compiling.
    const std::string resource = GALDMERE_TABLE_RESOURCE;
    const std::string csv = ReadFile(GALDMERE_TABLE_SOURCE);
    std::string dat = ReadFile(resource);
#else
    GTEST_SKIP() << "built without the paths of the table source and resource";
    const std::string resource, csv;
    std::string dat;
#endif
    // Checked first because two unreadable files would both be empty and compare as equal.
    ASSERT_FALSE(csv.empty());
    for (size_t i = 0; i < dat.size(); ++i)
    {
        dat[i] = TextTools::DecryptCharacter(
            dat[i], TextTools::TextEncryptionKey[i % TextTools::TextEncryptionKeyLength]);
    }
    ASSERT_EQ(dat, csv) << "the enciphered resource is stale, missing or enciphered differently";

    CLocalizationSystem table;
    // LoadText takes the resource root, the path before "/Localization/".
    table.LoadText(resource.substr(0, resource.rfind("/Localization/")).c_str());
    // Seven columns are the key, the unused second cell and five languages.
    EXPECT_EQ(table.GetColumnCount(), 7u) << "a column per language";
    size_t keys = 0;
    size_t lineStart = 0;
    while (lineStart < csv.size())
    {
        // For a last line without a break, find returns npos and min turns that into the end of
        // the text. Splitting at line breaks works only while no cell contains one; the quote
        // check below stops on a line that begins in the middle of a cell.
        const size_t lineEnd = std::min(csv.find('\n', lineStart), csv.size());
        const std::string line = csv.substr(lineStart, lineEnd - lineStart);
        lineStart = lineEnd + 1;
        ASSERT_EQ(line.front(), '"') << "every cell of the source is quoted: " << line;
        // The key lies between the first two quotes: in a line starting "A","" the second quote is
        // at 2, so one character is taken from position 1.
        const std::string key = line.substr(1, line.find('"', 1) - 1);
        const std::string english = table.Get(key.c_str());
        EXPECT_NE(english, "<empty>") << key;
        EXPECT_NE(english, "<" + key + ">") << key;
        ++keys;
    }
    // The simple line split and the table's own parser must agree on the number of rows, the
    // heading row included.
    EXPECT_EQ(keys, table.GetRowCount());
    EXPECT_EQ(table.Get("CLOG_ATTACK", "The wolf"), "The wolf attacks!");
}

// The exploration screen names every destination it offers by the key of its script: each
// location, place and merchant has an English name, so no "<Key>" reaches its buttons or header.
TEST(LocalizationResource, EveryDestinationOfTheExplorationScreenHasAName)
{
#if defined(GALDMERE_TABLE_RESOURCE)
    const std::string resource = GALDMERE_TABLE_RESOURCE;
#else
    GTEST_SKIP() << "built without the path of the table resource";
    const std::string resource;
#endif
    // A resource that fails to load cannot pass unnoticed, since every name would then come back
    // as its key in brackets.
    CLocalizationSystem table;
    table.LoadText(resource.substr(0, resource.rfind("/Localization/")).c_str());
    for (const LuaData::ScriptRegistry* registry : {&LuaData::_locations, &LuaData::_places, &LuaData::_merchants})
    {
        // An empty registry would let the loop below succeed without checking a single name.
        ASSERT_FALSE(registry->empty());
        for (const auto& script : *registry)
        {
            const std::string name = table.Get(script.first.c_str());
            EXPECT_NE(name, "<" + script.first + ">") << script.first;
            EXPECT_NE(name, "<empty>") << script.first;
        }
    }
}
} // namespace
