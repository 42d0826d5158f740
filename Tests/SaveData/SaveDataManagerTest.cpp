/*
 * Drives the save manager, one instance for the whole process, against a temporary folder. Values
 * set on registered participants go into the manager's tree, Save writes that tree to a named
 * file, and Load reads it back and runs the participants' load hooks, which append to one shared
 * log that the tests compare. The participants are registered once and outlive the tests, so a
 * test must set or reset the state it relies on. Other tests check a tree against the fields the
 * game knows, the settings file, autosave at exit, slot names and leftover temporary files.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Platform/FileUtils.h"
#include "SaveData/SaveDataInterface.h"
#include "SaveData/SaveDataManager.h"
#include "SaveDataTestFolder.h"
#include "Utils/MiscTools.h"

namespace
{
// Built on first use and shared by the participants below, so the entries keep the order in which
// hooks ran across objects. A test clears it just before the load it wants to look at.
std::vector<std::string>& Log()
{
    static std::vector<std::string> log;
    return log;
}

// A top-level participant keeping one int, the way the game's participants keep their state.
class CCounterParticipant : public CSaveDataInterface
{
public:
    explicit CCounterParticipant(const std::string& name) : CSaveDataInterface(name) {}

    // The count is zeroed before reading because LoadValue leaves its argument alone when the name
    // is missing. Without the reset, loading a save that has no Count would keep the number of the
    // game before it.
    void OnLoadData() override
    {
        Log().push_back("load " + _chunkName);
        _count = 0;
        LoadValue("Count", _count);
    }
    void OnLoadDataFinished() override { Log().push_back("finished " + _chunkName); }

    // Sets the member and the tree together, so a following Save stores the new number without a
    // separate step that collects state.
    void SetCount(int count)
    {
        _count = count;
        SaveValue("Count", count);
    }

    int _count = 0;
};

// Logs its load but not its finish, which is why one load of the four participants gives seven
// lines (four loads and three finishes) and not eight.
class CChildParticipant : public CSaveDataInterface
{
public:
    explicit CChildParticipant(const std::string& name) : CSaveDataInterface(name) {}
    void OnLoadData() override { Log().push_back("load " + _chunkName); }
};

// The order of the calls in the constructor is the load order the tests expect: Inventory, then
// Player with Fortitude beneath it, then Plot. Moving a call changes the expected logs.
struct SParticipants
{
    CCounterParticipant inventory{"Inventory"};
    CCounterParticipant player{"Player"};
    CChildParticipant stat{"Fortitude"};
    CCounterParticipant plot{"Plot"};

    SParticipants()
    {
        inventory.RegisterSaveDataInterface();
        player.RegisterSaveDataInterface();
        stat.RegisterSaveDataInterface(&player);
        plot.RegisterSaveDataInterface();
    }
};

// Registered once for the whole process, as the game manager does at start-up.
SParticipants& Participants()
{
    // Never deleted, so the registered objects last until the process ends and no static
    // destructor takes them away while the manager may still know them.
    static SParticipants* participants = new SParticipants();
    return *participants;
}

// Keeps the lines that end in one of the four names, in their order, and drops those of
// participants a single test adds, such as Gone.
std::vector<std::string> OwnLines(const std::vector<std::string>& log)
{
    std::vector<std::string> own;
    for (const std::string& line : log)
    {
        for (const char* name : {"Inventory", "Player", "Fortitude", "Plot"})
        {
            // The size test comes first because the subtraction is unsigned and would wrap for a
            // line shorter than the name. For "load Plot" the comparison starts at 9 - 4 = 5 and
            // finds "Plot".
            if (line.size() > std::string(name).size() && line.compare(line.size() - std::string(name).size(), std::string::npos, name) == 0)
            {
                own.push_back(line);
            }
        }
    }
    return own;
}

class SaveDataManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The folder is emptied before Init, so that Init finds no settings or slots of an earlier
        // test. The log is cleared last, so nothing the setup itself causes reaches the test.
        SaveDataTestFolder::Empty();
        _manager = CSaveDataManager::GetInstance();
        _manager->Init();
        Participants();
        Log().clear();
    }

    // Fetched, not owned. What one test leaves in it, such as the autosave setting, is still there
    // for the next.
    CSaveDataManager* _manager = nullptr;
};
} // namespace

TEST_F(SaveDataManagerTest, LoadRereadsParticipantsInRegistrationOrder)
{
    SParticipants& game = Participants();
    game.player.SetCount(3);
    game.plot.SetCount(9);
    _manager->Save("Progress");
    // Changes the value after the save, so that finding 3 again below proves it came from the file
    // and not from memory.
    game.player.SetCount(4);

    EXPECT_TRUE(_manager->Load("Progress"));
    // Player finishes only after Fortitude has loaded, so a participant's finish hook can count on
    // its children having been read.
    EXPECT_EQ(OwnLines(Log()), (std::vector<std::string>{"load Inventory", "finished Inventory", "load Player",
                                                        "load Fortitude", "finished Player", "load Plot",
                                                        "finished Plot"}));
    EXPECT_EQ(game.player._count, 3);
    EXPECT_EQ(game.plot._count, 9);

    // A missing save still empties the tree and runs every cascade.
    Log().clear();
    EXPECT_FALSE(_manager->Load("LastChapter"));
    EXPECT_EQ(OwnLines(Log()).size(), 7u);
    EXPECT_EQ(game.player._count, 0);
    EXPECT_EQ(_manager->GetSaveData("Player")->GetElementCount(), 0u);
}

// A tree is held to what the participants' loads read: each field of the kind its load asks for,
// each child's branch by the child's own, and nothing else.
TEST_F(SaveDataManagerTest, ATreeHoldsOnlyTheFieldsTheLoadsRead)
{
    Participants();
    _manager->Apply(CSaveData());
    // FindFault judges a tree by the fields the loads ask for, so the cases mean nothing unless
    // the manager knows all of them. That is why this is an assertion and not an expectation.
    ASSERT_TRUE(_manager->KnowsEveryField());
    const std::string good = "Inventory = { Count = 1 }, Player = { Count = 2, Fortitude = {} }, Plot = { Count = 3 }";
    // The literal of the last case is split after \x01 because a hex escape takes in every hex
    // digit that follows. The C of Count is one, so the unsplit text would start with character
    // 0x1C and go on with "ount".
    const struct
    {
        std::string tree;
        // The whole message expected, or an empty string where the tree is accepted. An empty
        // chunk is accepted, so a missing field is no fault.
        const char* fault;
    } cases[] = {
        {good, ""},
        {"Inventory = {}, Player = {}, Plot = {}", ""},
        {"Inventory = { Count = 1 }, Player = {}, Plot = { Count = 3, Extra = 2 }",
         "\"Plot\" holds \"Extra\", which the game does not have"},
        {"Inventory = { Count = true }, Player = {}, Plot = {}", "\"Inventory/Count\" is not a number"},
        {"Inventory = {}, Player = { Count = \"2\" }, Plot = {}", "\"Player/Count\" is not a number"},
        {"Inventory = {}, Player = { Fortitude = 1 }, Plot = {}", "\"Player/Fortitude\" is not a chunk"},
        {"Inventory = {}, Player = { Fortitude = { Count = 1 } }, Plot = {}",
         "\"Player/Fortitude\" holds \"Count\", which the game does not have"},
        {std::string("Inventory = {}, Player = {}, Plot = { \x01") + "Count = 3 }",
         "\"Plot\" holds \"\\x01Count\", which the game does not have"},
    };
    for (const auto& c : cases)
    {
        // Copied because the reader is handed a pointer to non-const text. The case itself stays
        // as written for the failure message.
        std::string text = c.tree;
        CSaveData tree;
        CSaveDataFile::ReadText(&text[0], text.size(), tree);
        EXPECT_EQ(_manager->FindFault(tree), c.fault) << c.tree;
    }
}

TEST_F(SaveDataManagerTest, SecondLoadReplacesTheFirst)
{
    SParticipants& game = Participants();
    game.player.SetCount(1);
    _manager->GetSaveData("OnlyInFirst")->SetValue("Here", true);
    _manager->Save("First");
    // There is no file named Second yet, so this load fails but still empties the tree. What is
    // saved as Second below therefore holds Plot's 2 and nothing that was set for First.
    _manager->Load("Second");
    game.plot.SetCount(2);
    _manager->Save("Second");

    ASSERT_TRUE(_manager->Load("First"));
    ASSERT_TRUE(_manager->Load("Second"));
    EXPECT_EQ(game.player._count, 0);
    EXPECT_EQ(game.plot._count, 2);
    // The elements are counted instead of testing for null, since GetSaveData hands out an empty
    // chunk for a name the tree lacks.
    EXPECT_EQ(_manager->GetSaveData("OnlyInFirst")->GetElementCount(), 0u);
}

TEST_F(SaveDataManagerTest, ADestroyedParticipantIsNotReadAgain)
{
    // A second game in the same process: the first game's participant is gone before the load.
    auto gone = std::make_unique<CCounterParticipant>("Gone");
    gone->RegisterSaveDataInterface();
    gone->SetCount(5);
    _manager->Save("Twice");
    // Destroyed after its 5 was written, so the file still has a Gone branch while no object is
    // left to read it. The load has to go by the living participants, and a registration left
    // behind would make it call a dead object.
    gone.reset();

    Log().clear();
    ASSERT_TRUE(_manager->Load("Twice"));
    for (const std::string& line : Log())
        EXPECT_EQ(line.find("Gone"), std::string::npos) << line;
    EXPECT_EQ(OwnLines(Log()).size(), 7u) << "the game's own participants are still read";
}

TEST_F(SaveDataManagerTest, SettingsArePlainAndSavesEnciphered)
{
    _manager->GetConfig()->SetValue("VolumeMaster", 80);
    _manager->SaveConfig();
    EXPECT_EQ(SaveDataTestFolder::Read("config.sav"), "VolumeMaster = 80");

    Participants().plot.SetCount(5);
    _manager->Save("Progress");
    const std::string progress = SaveDataTestFolder::Read("Progress.sav");
    // XOR with the same key undoes itself, so the helper that enciphers also gives back the plain
    // text. Only Plot's branch is looked for, whatever else the tree holds at this point.
    const std::string deciphered = SaveDataTestFolder::Xor(progress);
    EXPECT_NE(deciphered.find("Plot = \n{\n  Count = 5\n}"), std::string::npos) << deciphered;

    _manager->Clear();
    // Read gives an empty string for a missing file as well, so this check is what tells an empty
    // save that was written from none at all.
    EXPECT_TRUE(SaveDataTestFolder::Exists("default.sav"));
    EXPECT_EQ(SaveDataTestFolder::Read("default.sav"), "");
}

TEST_F(SaveDataManagerTest, AutosaveAtExitOnlyWhenTheSettingIsTrue)
{
    struct SCase
    {
        const char* config;
        bool autosave;
    };
    // Only the bool true turns autosave on. The number 1 and the quoted "true" are values of other
    // kinds and count as if the setting were absent.
    const SCase cases[] = {
        {"Autosave = true", true},
        {"Autosave = false", false},
        {"", false},
        {"Autosave = 1", false},
        {"Autosave = \"true\"", false},
    };
    for (const SCase& c : cases)
    {
        // Must come before the folder is emptied, because SetAutosave itself writes config.sav, as
        // the end of this test shows, and each case has to start from its own file.
        _manager->SetAutosave(false);
        SaveDataTestFolder::Empty();
        SaveDataTestFolder::Write("config.sav", c.config);
        bool settingsLoaded = false;
        // Records that the loader ran during Init and that the settings tree could already be
        // reached at that moment.
        _manager->SetUserSettingsLoader([&] { settingsLoaded = _manager->GetConfig() != nullptr; });
        _manager->Init();
        // The lambda refers to a local of this pass of the loop. Left in place, it would write to
        // a dead variable at the next Init.
        _manager->SetUserSettingsLoader(nullptr);

        EXPECT_TRUE(settingsLoaded) << c.config;
        EXPECT_EQ(_manager->GetAutosave(), c.autosave) << c.config;
        _manager->OnApplicationExit();
        // The folder held only config.sav before Init, so a default.sav found now shows that a
        // save was made, and its absence that none was.
        EXPECT_EQ(SaveDataTestFolder::Exists("default.sav"), c.autosave) << c.config;
    }

    SaveDataTestFolder::Empty();
    _manager->Init();
    _manager->SetAutosave(true);
    EXPECT_EQ(SaveDataTestFolder::Read("config.sav"), "Autosave = true");
    _manager->SetAutosave(false);
}

TEST_F(SaveDataManagerTest, StartUpReadsTheSettingsOfTheWritableFolderAsItIsThen)
{
    // The manager was created with the program's folder; a start-up in the same process that
    // moved the writable folder (a second game of the tests) reads and writes the new one.
    _manager->SetAutosave(false);
    const std::string moved = SaveDataTestFolder::Path() + "Moved/";
    std::filesystem::create_directories(moved);
    // Autosave was just turned off in the manager, so a true read after Init can only come from
    // this file.
    SaveDataTestFolder::Write("Moved/config.sav", "Autosave = true");
    cocos2d::FileUtils::getInstance()->setWritablePath(moved);
    _manager->Init();
    const bool autosave = _manager->GetAutosave();
    // This write has to land in the moved folder, where the last check reads it. The value Init
    // found was put aside first, as this call overwrites it.
    _manager->SetAutosave(false);
    cocos2d::FileUtils::getInstance()->setWritablePath(SaveDataTestFolder::Path());
    // Run again once the old path is back, so that the tests after this one work in the common
    // folder.
    _manager->Init();

    EXPECT_TRUE(autosave);
    EXPECT_EQ(SaveDataTestFolder::Read("Moved/config.sav"), "Autosave = false");
}

// A settings file that is not read is said in one line (every setting at its default), which a
// FIFO in its place would otherwise hold the start on forever. What a file that is read holds amiss
// (a value that is none, skipped; a name given twice, the later used) is left to the settings,
// which know the names and say each entry with what stands for it.
TEST_F(SaveDataManagerTest, StrangeSettingsAreSaidInOneLine)
{
    const struct
    {
        const char* name;
        // True puts a named pipe where config.sav belongs, and the text of the case is then not
        // used.
        bool fifo;
        const char* text;
        bool autosave;
        // Text the captured output must contain. An empty one means that Init may not print a
        // single line.
        const char* said;
    } cases[] = {
        {"a FIFO", true, "", false, "is not read (it is a FIFO, not a file); every setting takes its default"},
        {"no value", false, "Autosave = yes", false, ""},
        {"a name twice", false, "Autosave = false,\nAutosave = true", true, ""},
    };
    for (const auto& c : cases)
    {
        SaveDataTestFolder::Empty();
        const std::string config = SaveDataTestFolder::Path() + "config.sav";
        if (c.fifo)
            ASSERT_EQ(mkfifo(config.c_str(), 0644), 0);
        else
            SaveDataTestFolder::Write("config.sav", c.text);
        ::testing::internal::CaptureStdout();
        _manager->Init();
        const std::string said = ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(_manager->GetAutosave(), c.autosave) << c.name;
        // An empty string is found in any output, so for the quiet cases this check cannot fail.
        // The newline count after it is what demands silence.
        EXPECT_NE(said.find(c.said), std::string::npos) << c.name << ": " << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), std::string(c.said).empty() ? 0 : 1) << c.name << ": " << said;
        // Removed at once, since opening a FIFO that has no partner at the other end blocks, and
        // SetAutosave after the loop writes config.sav.
        std::filesystem::remove(config);
    }
    _manager->SetAutosave(false);
    SaveDataTestFolder::Empty();
    _manager->Init();
}

TEST_F(SaveDataManagerTest, DeleteRemovesOnlyTheFile)
{
    Participants().player.SetCount(6);
    _manager->Save("Progress");
    _manager->Delete("Progress");
    // Nothing was ever saved under this name. Deleting it must pass quietly and leave the rest
    // alone.
    _manager->Delete("NeverSaved");
    EXPECT_FALSE(SaveDataTestFolder::Exists("Progress.sav"));
    // Deleting touches neither the participants nor the tree, which is why the next Save can write
    // the 6 again without another SetCount.
    EXPECT_EQ(Participants().player._count, 6);

    _manager->Save("Progress");
    ASSERT_TRUE(_manager->Load("Progress"));
    EXPECT_EQ(Participants().player._count, 6);
}

TEST_F(SaveDataManagerTest, SlotNames)
{
    for (const char* file : {"Progress.sav", "LastChapter.sav", "default.sav", "config.sav", "notes.txt",
                             "Progress.sav.tmp", "SaveDataSlot3.sav"})
    {
        SaveDataTestFolder::Write(file, "");
    }
    _manager->Init();
    // Three of the seven files are slots: default.sav and config.sav are the manager's own, and
    // the other two do not end in .sav. The names come without the ending and in alphabetical
    // order.
    EXPECT_EQ(_manager->GetSlotNames(), (std::vector<std::string>{"LastChapter", "Progress", "SaveDataSlot3"}));

    EXPECT_EQ(_manager->GetSlotName(3), "SaveDataSlot3");
    // SaveDataSlot3 is taken, so a suffix is added, while slot 4 is free and keeps the plain name.
    EXPECT_EQ(_manager->GetUniqueSlotName(3), "SaveDataSlot3-1");
    EXPECT_EQ(_manager->GetUniqueSlotName(4), "SaveDataSlot4");

    // Filled with x so that a missing terminator would show. Six bytes take five letters and the
    // terminator, which cuts Progress to Progr, and a size of 0 leaves the buffer as it was.
    char buffer[6] = {'x', 'x', 'x', 'x', 'x', 'x'};
    _manager->SlotNameToBuffer("Progress", buffer, sizeof(buffer));
    EXPECT_STREQ(buffer, "Progr");
    _manager->SlotNameToBuffer("Progress", buffer, 0);
    EXPECT_STREQ(buffer, "Progr");

    // Three renames that must be refused: config is reserved, Progress is already a slot, and
    // index 7 lies beyond the three slots.
    _manager->BufferToSlotName("config", 0);
    _manager->BufferToSlotName("Progress", 0);
    _manager->BufferToSlotName("Renamed", 7);
    EXPECT_EQ(_manager->GetSlotNames()[0], "LastChapter");
    // Index 0 is LastChapter. An accepted rename changes the list and the file on disk together.
    _manager->BufferToSlotName("Renamed", 0);
    EXPECT_EQ(_manager->GetSlotNames()[0], "Renamed");
    EXPECT_TRUE(SaveDataTestFolder::Exists("Renamed.sav"));
    EXPECT_FALSE(SaveDataTestFolder::Exists("LastChapter.sav"));
}

// A save cut off while it was written leaves its temporary file; the next start removes every one
// of them and nothing else, and keeps the saves beside them.
TEST_F(SaveDataManagerTest, AStartRemovesWhatCutOffSavesLeft)
{
    Participants().player.SetCount(4);
    _manager->Save("Progress");
    // Only the first three end in .sav.tmp. The last two end in .tmp alone and must survive the
    // start.
    for (const char* file : {"Progress.sav.tmp", "LastChapter.sav.tmp", "config.sav.tmp", "notes.tmp", "Progress.tmp"})
    {
        SaveDataTestFolder::Write(file, "half a save");
    }
    _manager->Init();
    for (const char* file : {"Progress.sav.tmp", "LastChapter.sav.tmp", "config.sav.tmp"})
    {
        EXPECT_FALSE(SaveDataTestFolder::Exists(file)) << file;
    }
    EXPECT_TRUE(SaveDataTestFolder::Exists("notes.tmp"));
    EXPECT_TRUE(SaveDataTestFolder::Exists("Progress.tmp"));
    ASSERT_TRUE(_manager->Load("Progress"));
    EXPECT_EQ(Participants().player._count, 4);
}
