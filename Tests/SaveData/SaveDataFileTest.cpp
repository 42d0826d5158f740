/*
 * Pins the save format from both sides: the exact text the writer makes of a tree, and the tree
 * and notes the reader makes of good, odd and broken text. The parser cases go through Reread,
 * which needs no file; others save and load real files in a folder that is emptied before each
 * test. Those check enciphering, the reasons given for files that are refused or damaged, and that
 * a failed write leaves the earlier save as it was. Trees are compared whole, messages about files
 * mostly by a fragment.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "SaveData/SaveDataFile.h"
#include "SaveDataTestFolder.h"
#include "Utils/MiscTools.h"

namespace
{
// Parses plain text and writes the tree back: the writer (pinned byte for byte below) shows
// each element's kind, so this is a compact picture of what the reader made of the text. The
// reader's notes, when asked for, come out one per line.
std::string Reread(std::string text, std::string* notes = nullptr)
{
    CSaveData root;
    SaveReadNotes read;
    // The address is that of the function's own copy; for an empty text &text[0] still points at
    // the closing null, and the size passed is 0.
    CSaveDataFile::ReadText(&text[0], text.size(), root, &read);
    if (notes != nullptr)
    {
        notes->clear();
        for (const SSaveReadNote& note : read)
        {
            *notes += (notes->empty() ? "" : "\n") + note.Describe();
        }
    }
    return CSaveDataFile::WriteText(root);
}

class SaveDataFileTest : public ::testing::Test
{
protected:
    // Tests share names such as Slot, so a save or a .tmp folder left by one would change the
    // result of another.
    void SetUp() override { SaveDataTestFolder::Empty(); }
};
} // namespace

TEST_F(SaveDataFileTest, WriterTextIsExact)
{
    CSaveData root;
    CSaveData* plot = root.GetChunk("Plot");
    plot->SetValue("Chapter", 2);
    plot->SetValue("TutorialActive", false);
    root.GetChunk("Quests")->GetChunk("QuestBrawl")->SetValue("Received", true);
    // The comma goes between elements and not after the last, each level indents by two blanks,
    // and a blank stays after the = that comes before a brace.
    EXPECT_EQ(CSaveDataFile::WriteText(root), "Plot = \n"
                                              "{\n"
                                              "  Chapter = 2,\n"
                                              "  TutorialActive = false\n"
                                              "},\n"
                                              "Quests = \n"
                                              "{\n"
                                              "  QuestBrawl = \n"
                                              "  {\n"
                                              "    Received = true\n"
                                              "  }\n"
                                              "}");

    CSaveData kinds;
    kinds.SetValue("Name", "A text, with {all} = kinds");
    kinds.SetValue("Debt", -42);
    kinds.SetValue("Marker");
    kinds.SetValue("Ratio", 0.5f);
    // Asking for a chunk that is not there makes it; an empty one is written with a blank line
    // between its braces.
    kinds.GetChunk("Empty");
    EXPECT_EQ(CSaveDataFile::WriteText(kinds),
              "Name = \"A text, with {all} = kinds\",\nDebt = -42,\nMarker,\nRatio = ,\nEmpty = \n{\n\n}");
    EXPECT_EQ(CSaveDataFile::WriteText(CSaveData()), "");
}

// The tree is built by the reader's rules; each element the writer could not have written is
// noted beside it, so that a file holding one is told instead of played.
TEST_F(SaveDataFileTest, ReaderCases)
{
    // Commas split the text into elements, so ",, A = 1,," has five, of which four are empty and
    // noted. A comma just before a closing brace leaves one empty element in the same way.
    struct SCase
    {
        const char* what;
        // The number cases stand on both sides of the limit: 2147483647 and -2147483648 are kept,
        // while one step further either way drops the element with a note instead of wrapping or
        // clamping it.
        const char* input;
        // The tree as the writer gives it back, so an element the reader dropped is simply absent.
        const char* tree;
        // The notes in reading order, one per line. Empty means that nothing was noted, which does
        // not prove a whole text: a brace that never closes gives no note, and for a file the cut
        // is told by GetFault.
        const char* notes;
    };
    // Blanks outside quotes are dropped before an element is judged, so Count = 2 50 becomes 250,
    // noted because the blank lay inside the value. A second element of the same name and kind
    // takes the first one's place: N = 1, O = 0, N = 2 gives N = 2, O = 0. A repeated chunk
    // replaces the whole content and is not merged, so Q loses A and B and keeps C = 4. When the
    // kinds differ the first stays: M = 1 survives both true and a text. A repeat is noted whether
    // it wins or not.
    const SCase cases[] = {
        {"blanks, tabs and CR LF", "Plot = \r\n{\r\n\tChapter =  2 ,\r\n\t TutorialActive\t=false\r\n}\r\n",
         "Plot = \n{\n  Chapter = 2,\n  TutorialActive = false\n}", ""},
        {"texts keep their insides", "Say = \"a, b = {c} d\", Tab = \"\t\"",
         "Say = \"a, b = {c} d\",\nTab = \"\t\"", ""},
        {"bool words", "A = true, B = false, C = tree, D = fakes, E = True, F = truee", "A = true,\nB = false",
         "it holds \"C=tree\", which is no value\nit holds \"D=fakes\", which is no value\n"
         "it holds \"E=True\", which is no value\nit holds \"F=truee\", which is no value"},
        {"ints", "A = -12, B = 12-, C = 1.5, D = -, E = , F = 007, G = 1a", "A = -12,\nF = 7",
         "it holds \"B=12-\", which is no value\nit holds \"C=1.5\", which is no value\n"
         "it holds \"D=-\", which is no value\nit holds \"E=\", which is no value\n"
         "it holds \"G=1a\", which is no value"},
        {"empty text", "T = \"\"", "T = \"\"", ""},
        {"a later duplicate wins in place", "N = 1, O = 0, N = 2", "N = 2,\nO = 0", "it gives \"N\" twice"},
        {"a duplicate of another kind is dropped", "M = 1, M = true, M = \"x\"", "M = 1",
         "it gives \"M\" twice\nit gives \"M\" twice"},
        {"name-only anywhere", "First, Mid = 1, Middle, Last", "First,\nMid = 1,\nMiddle,\nLast", ""},
        {"name-only twice", "X, X, X = 1", "X", "it gives \"X\" twice\nit gives \"X\" twice"},
        {"nested duplicates", "Q = { A = 1, B = 2 }, R = 1, Q = { C = 3, C = 4 }", "Q = \n{\n  C = 4\n},\nR = 1",
         "it gives \"Q\" twice\n\"Q\" gives \"C\" twice"},
        {"a chunk under a value's name", "V = 1, V = { A = 1 }, W = 2", "V = 1,\nW = 2", "it gives \"V\" twice"},
        {"empty chunk", "E = {}", "E = \n{\n\n}", ""},
        {"nothing", "", "", ""},
        {"blanks only", " \r\n\t ", "", ""},
        {"stray commas", ",, A = 1,,", "A = 1",
         "it holds an empty element\nit holds an empty element\nit holds an empty element\n"
         "it holds an empty element"},
        {"a comma closing a chunk", "P = { A = 1, }", "P = \n{\n  A = 1\n}", "\"P\" holds an empty element"},
        {"ints outside 32 bits",
         "Big = 2147483648, Small = -2147483649, Max = 2147483647, Min = -2147483648, "
         "Huge = 99999999999999999999999, After = 1",
         "Max = 2147483647,\nMin = -2147483648,\nAfter = 1",
         "it holds \"Big=2147483648\", a number beyond 32 bits\n"
         "it holds \"Small=-2147483649\", a number beyond 32 bits\n"
         "it holds \"Huge=99999999999999999999999\", a number beyond 32 bits"},
        {"a lone quote at the end", "A = 1, B = \"", "A = 1", "it holds \"B=\\\"\", which is no value"},
        {"quotes inside a text", "A = \"x\"y\"z\", B = 2", "B = 2",
         "it holds \"A=\\\"x\\\"y\\\"z\\\"\", which is no value"},
        {"an unclosed text", "A = 1, B = \"abc", "A = 1", "it holds \"B=\\\"abc\", which is no value"},
        {"a brace that never closes", "A = 1, P = { B = 2, C = { D = 3",
         "A = 1,\nP = \n{\n  B = 2,\n  C = \n  {\n    D = 3\n  }\n}", ""},
        {"a brace without a name", "A = 1, P { B = 2 }, { C = 3 }, D = 4", "A = 1,\nD = 4",
         "it holds a chunk with no name after \"P\"\nit holds a chunk with no name"},
        {"more than a chunk", "P = x { A = 1 }, Q = { B = 2 } y, R = { C = 3 } { D = 4 }",
         "P = \n{\n  A = 1\n},\nQ = \n{\n  B = 2\n},\nR = \n{\n  C = 3\n}",
         "it holds \"P=x\" beside a chunk\nit holds \"}y\" beside a chunk\n"
         "it holds \"}{D=4}\" beside a chunk"},
        {"stray closing braces", "A = 1 }, B}, C = 2", "C = 2",
         "it holds \"A=1}\", which is no value\nit holds \"B}\", whose name no game writes"},
        {"names the writer cannot write", "\"Q\" = 1, R\"x\" = 2, S = 3, P = { { = 1 } }", "S = 3,\nP = \n{\n\n}",
         "it holds \"\\\"Q\\\"=1\", whose name no game writes\nit holds \"R\\\"x\\\"=2\", whose name no game writes\n"
         "\"P\" holds a chunk with no name"},
        {"blanks inside a word", "Tough Formidable = 1, Count = 2 50, Flag = tr ue, P = { In ner = { } }",
         "ToughFormidable = 1,\nCount = 250,\nFlag = true,\nP = \n{\n  Inner = \n  {\n\n  }\n}",
         "it holds \"ToughFormidable=1\" with a blank inside a name or a value\n"
         "it holds \"Count=250\" with a blank inside a name or a value\n"
         "it holds \"Flag=true\" with a blank inside a name or a value\n"
         "\"P\" holds \"Inner\" with a blank inside a name or a value"},
        {"quoted briefly", "\x01Lead\x7f\xc3\xb3 = x, P = { Q = { A123456789B123456789C123456789D123456789E = y } }",
         "P = \n{\n  Q = \n  {\n\n  }\n}",
         "it holds \"\\x01Lead\\x7F\\xC3\\xB3=x\", which is no value\n"
         "\"P/Q\" holds \"A123456789B123456789C123456789D123456789...\", which is no value"},
    };
    // A note begins with the place: "it" for the top level, "P" for a chunk, "P/Q" for a chunk
    // within it. What it quotes is cut after 40 characters, so the long A123456789 name loses its
    // E=y to three dots, and bytes such as 01 and C3 are spelled \x01 and \xC3.
    for (const SCase& c : cases)
    {
        std::string notes;
        EXPECT_EQ(Reread(c.input, &notes), c.tree) << c.what;
        EXPECT_EQ(notes, c.notes) << c.what;
    }
}

TEST_F(SaveDataFileTest, DeepNestingIsBoundedAndTheRestIsKept)
{
    // Deep enough that a reader recursing once per brace without a limit would be likely to run
    // out of stack.
    const int levels = 200000;
    std::string text = "Deep = ";
    for (int i = 0; i < levels; ++i)
    {
        text += "{ L = ";
    }
    text += "{ Bottom = 1 }";
    text.append(levels, '}');
    text += ", After = 1";
    const std::string tree = Reread(text);
    EXPECT_EQ(tree.substr(0, 7), "Deep = ");
    // These 11 characters are the comma, the line break and After = 1. They show that the reader
    // passed over the levels beyond its bound, found the matching end and went on at the top
    // level; Bottom lay too deep and is gone.
    EXPECT_EQ(tree.substr(tree.size() - 11), ",\nAfter = 1");
    EXPECT_EQ(tree.find("Bottom"), std::string::npos);

    // The reader keeps what it can write and read again unchanged.
    EXPECT_EQ(Reread(tree), tree);
}

TEST_F(SaveDataFileTest, CipherIsARepeatingXorOfTheSameLength)
{
    // The text runs past one length of the key, so a cipher that did not start the key over would
    // not match.
    std::string text = "Plot = \n{\n  Chapter = 2,\n  Name = \"a rather long text past the key\"\n}";
    std::string bytes = text;
    CSaveDataFile::EncryptBuffer(&bytes[0], bytes.size());
    EXPECT_EQ(bytes, SaveDataTestFolder::Xor(text));
    CSaveDataFile::DecryptBuffer(&bytes[0], bytes.size());
    EXPECT_EQ(bytes, text);
}

TEST_F(SaveDataFileTest, SavedFilesReadBackEncipheredOrPlain)
{
    CSaveData tree;
    tree.GetChunk("Player")->SetValue("Name", "Hero");
    tree.GetChunk("Player")->SetValue("Gold", 120);
    const std::string text = CSaveDataFile::WriteText(tree);

    CSaveDataFile secret("Secret", &tree);
    // The name gets the save folder in front and .sav behind. Enciphering is on until SetEncrypted
    // turns it off, as the two files read back here show.
    EXPECT_EQ(secret.GetPath(), SaveDataTestFolder::Path() + "Secret.sav");
    EXPECT_TRUE(secret.Save());
    EXPECT_EQ(SaveDataTestFolder::Read("Secret.sav"), SaveDataTestFolder::Xor(text));

    CSaveDataFile plain("Plain", &tree);
    plain.SetEncrypted(false);
    EXPECT_TRUE(plain.Save());
    EXPECT_EQ(SaveDataTestFolder::Read("Plain.sav"), text);

    CSaveDataFile reader("Secret");
    // An object made without a tree has none until Load builds it, so the pointer must not be
    // followed before that.
    EXPECT_EQ(reader.GetSaveData(), nullptr);
    ASSERT_TRUE(reader.Load());
    EXPECT_EQ(CSaveDataFile::WriteText(*reader.GetSaveData()), text);
    // A save is written under the .tmp name and then renamed, so a finished one leaves no such
    // file.
    EXPECT_FALSE(SaveDataTestFolder::Exists("Secret.sav.tmp"));
}

TEST_F(SaveDataFileTest, MissingEmptyAndUnreadableFiles)
{
    CSaveDataFile missing("Missing");
    EXPECT_FALSE(missing.Load());
    // A failed Load still leaves an empty tree, so it can be asked for elements afterwards.
    ASSERT_NE(missing.GetSaveData(), nullptr);
    EXPECT_EQ(missing.GetSaveData()->GetElementCount(), 0u);

    SaveDataTestFolder::Write("Empty.sav", "");
    CSaveDataFile empty("Empty");
    // An empty file is a save of nothing and loads, where a missing one does not.
    EXPECT_TRUE(empty.Load());
    EXPECT_EQ(empty.GetSaveData()->GetElementCount(), 0u);

    ASSERT_EQ(mkdir((SaveDataTestFolder::Path() + "Folder.sav").c_str(), 0755), 0);
    CSaveDataFile folder("Folder");
    EXPECT_FALSE(folder.Load());
    EXPECT_EQ(folder.GetSaveData()->GetElementCount(), 0u);

    // No tree was given and neither Load nor Clear was called, so there is nothing to write, and
    // no empty file may appear in its place.
    CSaveDataFile nothing("Nothing");
    EXPECT_FALSE(nothing.Save());
    EXPECT_FALSE(SaveDataTestFolder::Exists("Nothing.sav"));

    CSaveDataFile cleared("Cleared");
    // Clear makes an empty tree, which can be saved and gives a file of zero bytes.
    cleared.Clear();
    EXPECT_TRUE(cleared.Save());
    EXPECT_EQ(SaveDataTestFolder::Read("Cleared.sav"), "");
}

// What no game writes is said, for saves and the settings alike: a file that is no plain file of a
// save's size is not read at all (a FIFO or a device would never end, a huge file would stall the
// start), and one that is read is said to be cut short or to give a name twice.
TEST_F(SaveDataFileTest, WhatNoGameWritesIsSaidAndAStrangeFileIsNotRead)
{
    namespace fs = std::filesystem;
    const std::string path = SaveDataTestFolder::Path() + "Odd.sav";
    // Each case makes one thing at the same path and says what Load must return and GetFault must
    // tell. A missing file is the one refusal here that carries no fault.
    const struct
    {
        const char* name;
        void (*make)(const std::string& path);
        bool read;
        // A fragment the fault must contain; empty means that there must be no fault.
        const char* fault;
    } cases[] = {
        {"a good file", [](const std::string& p) { std::ofstream(p) << "A = 1,\nB = \n{\n  C = 2\n}"; }, true, ""},
        {"no file", [](const std::string&) {}, false, ""},
        {"a folder", [](const std::string& p) { fs::create_directory(p); }, false, "it is a folder"},
        {"a FIFO", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }, false, "it is a FIFO, not a file"},
        {"a link to /dev/zero", [](const std::string& p) { fs::create_symlink("/dev/zero", p); }, false,
         "it is a device, not a file"},
        {"a link to nothing", [](const std::string& p) { fs::create_symlink(p + ".gone", p); }, false,
         "it is a link to a file that is not there"},
        {"a link to itself", [](const std::string& p) { fs::create_symlink(p, p); }, false,
         "it is a link that leads round in a circle"},
        {"one byte past the bound",
         [](const std::string& p) {
             // The resize needs an existing file, so one byte is written first. The stream is a
             // temporary and is closed by the end of this statement, before the size is changed.
             std::ofstream(p).put('x');
             fs::resize_file(p, CSaveDataFile::MaxFileSize + 1);
         },
         false, "far more than any save"},
        {"cut short", [](const std::string& p) { std::ofstream(p) << "A = 1,\nB = \n{\n  C = 2"; }, true,
         "it was cut short"},
        {"a key twice", [](const std::string& p) { std::ofstream(p) << "B = \n{\n  C = 5,\n  C = 1\n}"; }, true,
         "\"B\" gives \"C\" twice"},
        {"a chunk twice", [](const std::string& p) { std::ofstream(p) << "B = \n{\n}, B = \n{\n  C = 1\n}"; }, true,
         "it gives \"B\" twice"},
        {"a bare name twice", [](const std::string& p) { std::ofstream(p) << "A, A"; }, true, "it gives \"A\" twice"},
        {"a value that is none", [](const std::string& p) { std::ofstream(p) << "A = 1,\nB = \n{\n  C = 5x2\n}"; },
         true, "\"B\" holds \"C=5x2\", which is no value"},
        {"two notes", [](const std::string& p) { std::ofstream(p) << "A = x,\nB = 1,\nB = 2,\nC"; }, true,
         "it holds \"A=x\", which is no value, and 1 more"},
        {"more notes than are kept",
         [](const std::string& p) {
             std::ofstream file(p);
             // The first X is new and each later one repeats it, which gives ten times as many
             // notes as are kept. With the list full the fault ends in "and more" without a
             // number, unlike the case before, where two notes give "and 1 more".
             for (std::size_t i = 0; i < 10 * CSaveDataFile::MaxReadNotes; ++i)
                 file << "X,\n";
             file << "X";
         },
         true, "it gives \"X\" twice, and more"},
    };
    for (const auto& c : cases)
    {
        // Clears what the last case made, be it a folder, a FIFO or a link. A link is removed
        // itself and not what it points to, so /dev/zero is left alone.
        fs::remove_all(path);
        c.make(path);
        CSaveDataFile file("Odd");
        // The cases write plain text, which deciphering would garble.
        file.SetEncrypted(false);
        EXPECT_EQ(file.Load(), c.read) << c.name;
        // An empty string is found in any text, so this check says nothing for a case without a
        // fault; the next one requires the fault to be empty there.
        EXPECT_NE(file.GetFault().find(c.fault), std::string::npos) << c.name << ": " << file.GetFault();
        EXPECT_EQ(file.GetFault().empty(), std::string(c.fault).empty()) << c.name << ": " << file.GetFault();
        // Not read means nothing of it is taken; read, the later of two names wins as it always has.
        if (!c.read)
            EXPECT_EQ(file.GetSaveData()->GetElementCount(), 0u) << c.name;
        // A fault of a file that was read is its first note, or its cut.
        EXPECT_EQ(file.GetNotes().empty(), !c.read || std::string(c.fault).find("it was cut short") != std::string::npos ||
                                               std::string(c.fault).empty())
            << c.name;
    }
    fs::remove_all(path);
}

TEST_F(SaveDataFileTest, FailedSaveKeepsThePreviousFileAndSaysSo)
{
    CSaveData first;
    first.SetValue("Version", 1);
    CSaveDataFile original("Slot", &first);
    ASSERT_TRUE(original.Save());
    const std::string before = SaveDataTestFolder::Read("Slot.sav");

    // A folder in the way of the temporary file makes the write fail.
    ASSERT_EQ(mkdir((SaveDataTestFolder::Path() + "Slot.sav.tmp").c_str(), 0755), 0);
    CSaveData second;
    second.SetValue("Version", 2);
    CSaveDataFile update("Slot", &second);
    ::testing::internal::CaptureStdout();
    EXPECT_NE(update.Write(), SAVE_WRITTEN);
    const std::string printed = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(SaveDataTestFolder::Read("Slot.sav"), before);
    EXPECT_NE(printed.find("Slot.sav"), std::string::npos) << printed;
    EXPECT_NE(printed.find("the previous file is kept"), std::string::npos) << printed;
    // The first line break is also the last character, so the whole message is one line.
    EXPECT_EQ(printed.find('\n'), printed.size() - 1) << printed;

    // Without a previous file nothing is said to be kept.
    ASSERT_EQ(mkdir((SaveDataTestFolder::Path() + "New.sav.tmp").c_str(), 0755), 0);
    CSaveDataFile fresh("New", &second);
    ::testing::internal::CaptureStdout();
    EXPECT_FALSE(fresh.Save());
    const std::string freshLine = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(freshLine.find("kept"), std::string::npos) << freshLine;
    EXPECT_NE(freshLine.find("there was no previous file"), std::string::npos) << freshLine;
}

TEST_F(SaveDataFileTest, AFolderThatCannotBeMadeIsNamedAsTheCause)
{
    // A missing folder is made again; one blocked by a file cannot be.
    CSaveData tree;
    tree.SetValue("Version", 2);
    // A name may hold a folder: Gone is made below the save folder before the file is written.
    CSaveDataFile remade("Gone/Slot", &tree);
    EXPECT_EQ(remade.Write(), SAVE_WRITTEN);
    EXPECT_TRUE(SaveDataTestFolder::Exists("Gone/Slot.sav"));

    // Written without .sav, so it takes the very name the folder would need.
    SaveDataTestFolder::Write("Blocker", "a file where the folder should be");
    CSaveDataFile blocked("Blocker/Slot", &tree);
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(blocked.Write(), SAVE_FAILED_NO_FOLDER);
    const std::string printed = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(printed.find("its folder could not be made"), std::string::npos) << printed;
}

TEST_F(SaveDataFileTest, LeftoverTemporaryFileIsReplaced)
{
    // The leftover has 24 characters and the new save 11, so a write that did not first empty the
    // file would leave old text at the end.
    SaveDataTestFolder::Write("Slot.sav.tmp", "half a save from a crash");
    CSaveData tree;
    tree.SetValue("Version", 3);
    CSaveDataFile file("Slot", &tree);
    file.SetEncrypted(false);
    EXPECT_TRUE(file.Save());
    EXPECT_EQ(SaveDataTestFolder::Read("Slot.sav"), "Version = 3");
    EXPECT_FALSE(SaveDataTestFolder::Exists("Slot.sav.tmp"));
}

// Zero bytes decipher to the key: a save that is zeros (as a crash can leave one), wholly or from
// some byte on, is told by its zeros, and no line carries what they decipher to.
TEST_F(SaveDataFileTest, ASaveOfZeroBytesIsToldByItsZeros)
{
    // Enciphering keeps the length, here 30 bytes, so in the second case the added zeros begin at
    // byte 30.
    const std::string good = SaveDataTestFolder::Xor("Player = \n{\n  Currency = 250\n}");
    const struct
    {
        const char* name;
        // A string with its own length, because a C string would end at the first zero byte.
        std::string bytes;
        const char* fault;
    } cases[] = {
        {"all zeros", std::string(20219, '\0'), "it holds 20219 zero bytes from byte 0 on, which no save has"},
        {"zeros after a good part", good + std::string(4096, '\0'), "zero bytes from byte"},
        {"zeros then a good part", std::string(64, '\0') + good, "it holds 64 zero bytes from byte 0 on"},
    };
    const std::string key(TextTools::TextEncryptionKey, 8);
    for (const auto& c : cases)
    {
        SaveDataTestFolder::Write("Zeros.sav", c.bytes);
        CSaveDataFile file("Zeros");
        // Load succeeds all the same: the file could be read, and the fault is what tells that its
        // content is no save.
        EXPECT_TRUE(file.Load()) << c.name;
        EXPECT_NE(file.GetFault().find(c.fault), std::string::npos) << c.name << ": " << file.GetFault();
        // Zero XOR the key is the key itself, so a message quoting the deciphered text would print
        // it.
        EXPECT_EQ(file.GetFault().find(key), std::string::npos) << c.name << ": " << file.GetFault();
    }
}
