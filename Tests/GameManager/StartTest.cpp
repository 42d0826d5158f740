#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include <sys/stat.h>

#include "Audio/AudioSystem.h"
#include "GUI/MainScene.h"
#include "GUI/Widgets/BottomPanelWidget.h"
#include "GUI/Widgets/MainMenuWidget.h"
#include "GUI/Widgets/OptionsWidget.h"
#include "GUI/Widgets/TextBubbleWidget.h"
#include "Scene/Label.h"
#include "Localization/LocalizationSystem.h"
#include "SaveData/SaveDataFile.h"
#include "SaveData/SaveDataManager.h"
#include "Settings/ApplicationConfig.h"
#include "Support/BootedGameFixture.h"

namespace {

class StartTest : public BootedGameFixture
{
protected:
    void SetUp() override
    {
        BootedGameFixture::SetUp();
        RemoveSaves();
    }

    void TearDown() override
    {
        RemoveSaves();
        BootedGameFixture::TearDown();
    }

    // The writable folder, with its slash.
    std::string Folder() const
    {
        return std::filesystem::path(_game.SavePath("Progress")).parent_path().string() + "/";
    }

    // The two saves and whatever of them was set aside.
    void RemoveSaves()
    {
        for (const auto& entry : std::filesystem::directory_iterator(Folder()))
        {
            const std::string name = entry.path().filename().string();
            if (name.rfind("Progress", 0) == 0 || name.rfind("LastChapter", 0) == 0)
                std::filesystem::remove_all(entry.path());
        }
    }

    // A save of that name whose player holds the given coins and a new game's pools, past the tutorial (whose reload
    // sets a music override of its own), at a step of chapter 1 whose load rebuilds nothing, the
    // hero having travelled to the inn. The tree is written whole, whatever the last load left.
    void WriteSave(const char* name, int currency, int chapter = 1, int step = 3)
    {
        CPlot* plot = _manager.GetPlot();
        plot->SetChapter(0);
        plot->SetChapter(chapter);
        plot->SetStep(step);
        CPlayer* player = _manager.GetPlayer();
        // A new game's hero.
        player->ResetStats();
        player->SetCurrentRing(0);
        player->SetCurrentRing(1);
        player->TravelTo(_manager.GetLocationsManager()->Get("InnLocation"), true);
        player->SetCurrency(currency);
        CSaveDataManager::GetInstance()->Save(name);
        ClearQueues();
    }

    static std::string ReadFile(const std::string& path)
    {
        std::ifstream file(path, std::ios::binary);
        std::stringstream bytes;
        bytes << file.rdbuf();
        return bytes.str();
    }

    static void WriteFile(const std::string& path, const std::string& bytes)
    {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }

    // The plain text of a save, and a save's bytes from a plain text.
    static std::string Decipher(std::string bytes)
    {
        CSaveDataFile::DecryptBuffer(&bytes[0], bytes.size());
        return bytes;
    }
    static std::string Encipher(std::string text)
    {
        CSaveDataFile::EncryptBuffer(&text[0], text.size());
        return text;
    }

    // A path as the bubble shows it: below the home folder, from "~".
    static std::string Shown(const std::string& path)
    {
        const std::string home = std::getenv("HOME") != nullptr ? std::getenv("HOME") : "";
        return home.size() > 1 && path.rfind(home + "/", 0) == 0 ? "~" + path.substr(home.size()) : path;
    }

    // The text the centre bubble shows, empty when it is hidden.
    std::string BubbleText() const
    {
        CTextBubbleWidget* bubble = _game.scene->GetTextBubbleWidget();
        if (bubble == nullptr || !bubble->IsVisible() || bubble->GetLabel() == nullptr)
            return std::string();
        return bubble->GetLabel()->getString();
    }
};

// Which save start-up takes: "Progress" before "LastChapter"; the music override only for a first
// run. The coins tell the two saves apart.
TEST_F(StartTest, LoadsProgressElseTheChapterElseStartsAFirstRun)
{
    struct SCase
    {
        bool progress;
        bool lastChapter;
        bool loaded;
        // The coins of the save that was read; a first run reads none (-1: not checked).
        int currency;
        const char* musicOverride;
    };
    const SCase cases[] = {
        {false, false, false, -1, "LocationWastes.ogg"},
        {true, true, true, 100, ""},
        {false, true, true, 200, ""},
        {true, false, true, 100, ""},
    };
    for (const SCase& c : cases)
    {
        RemoveSaves();
        CAudioSystem::ClearMusicOverride();
        if (c.progress)
            WriteSave("Progress", 100);
        if (c.lastChapter)
            WriteSave("LastChapter", 200);
        _manager.GetPlayer()->SetCurrency(5);

        _manager.Start();

        const std::string label = std::string("progress ") + (c.progress ? "yes" : "no") + ", chapter " +
                                  (c.lastChapter ? "yes" : "no");
        if (c.currency >= 0)
        {
            EXPECT_EQ(_manager.GetPlayer()->GetCurrency(), c.currency) << label;
        }
        EXPECT_EQ(_manager.GetPlayer()->GetMusicOverride(), c.musicOverride) << label;
        CMainMenuWidget* menu = _game.scene->GetMainMenuWidget();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->IsProgressLoaded(), c.loaded) << label;
        EXPECT_TRUE(menu->IsVisible()) << label;

        _manager.Restart();
        _game.Step(60);
        ClearQueues();
    }
}

// A damaged save: the text of a good one changed, or bytes of no save at all.
struct SDamage
{
    const char* name;
    std::string (*make)(const std::string& goodText);
    // What the console line says is wrong, where the row checks it.
    const char* said = nullptr;
};

std::string Replace(std::string text, const std::string& from, const std::string& to)
{
    const std::size_t at = text.find(from);
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// The top-level chunk of that name, from its name to its closing brace.
std::string ChunkText(const std::string& text, const std::string& name)
{
    const std::string head = name + " = \n{";
    const std::size_t start = text.rfind(head, 0) == 0 ? 0 : text.find("\n" + head) + 1;
    return text.substr(start, text.find("\n}", start) + 2 - start);
}

// The text without the top-level chunk of that name (and the comma that parted it from the next).
std::string WithoutChunk(const std::string& text, const std::string& name)
{
    const std::string chunk = ChunkText(text, name);
    const std::size_t at = text.find(chunk);
    const bool last = at + chunk.size() == text.size();
    // The last chunk takes the comma before it along; any other, the comma after it.
    return last ? text.substr(0, at - 2) : text.substr(0, at) + text.substr(at + chunk.size() + 2);
}

const SDamage Damages[] = {
    {"empty", [](const std::string&) { return std::string(); }},
    {"one byte", [](const std::string& text) { return text.substr(0, 1); }},
    {"random bytes",
     [](const std::string&) {
         std::mt19937 random(7);
         std::string bytes(1000, '\0');
         for (char& byte : bytes)
             byte = static_cast<char>(random() & 0xff);
         return bytes;
     }},
    {"nonsense", [](const std::string&) { return std::string("Dear diary = { today I lost my sword"); }},
    {"wrong top-level types", [](const std::string&) { return std::string("Player = 5,\nPlot = \"Chapter\""); }},
    {"unclosed nesting", [](const std::string&) { return std::string("Plot\n{\n  Chapter = 1,\n  Step = 3,\n  Inner\n  {"); }},
    {"cut before the story",
     [](const std::string& text) { return text.substr(0, text.find("\nPlot")); }},
    {"cut inside the story",
     [](const std::string& text) { return text.substr(0, text.find("Step", text.find("\nPlot"))); }},
    {"chapter digit flipped", [](const std::string& text) { return Replace(text, "Chapter = 1", "Chapter = 0"); }},
    {"chapter as a text", [](const std::string& text) { return Replace(text, "Chapter = 1", "Chapter = \"1\""); }},
    {"step as a truth value", [](const std::string& text) { return Replace(text, "Step = 3", "Step = true"); }},
    {"chapter 99, step -5",
     [](const std::string& text) { return Replace(Replace(text, "Chapter = 1", "Chapter = 99"), "Step = 3", "Step = -5"); }},
    {"largest ints",
     [](const std::string& text) {
         const std::string largest = std::to_string(INT_MAX);
         return Replace(Replace(text, "Chapter = 1", "Chapter = " + largest), "Step = 3", "Step = " + largest);
     }},
    {"unknown place", [](const std::string& text) { return Replace(text, "\"InnLocation\"", "\"NoSuchInn\""); }},
    {"step past the chapter's end", [](const std::string& text) { return Replace(text, "Step = 3", "Step = 40"); }},
    {"step 99", [](const std::string& text) { return Replace(text, "Step = 3", "Step = 99"); }},
    {"an empty hero", [](const std::string& text) { return Replace(text, ChunkText(text, "Player"), "Player = \n{\n\n}"); }},
    {"only the story and an empty hero",
     [](const std::string& text) { return ChunkText(text, "Plot") + ",\nPlayer = \n{\n\n}"; }},
    {"a hero without Willpower", [](const std::string& text) { return Replace(text, " Willpower = ", " Willpowr = "); }},
    {"a hero standing nowhere", [](const std::string& text) { return Replace(text, "CurrentLocation", "PastLocation"); }},
    {"the last brace cut off", [](const std::string& text) { return text.substr(0, text.size() - 1); }},
    {"cut just before a chunk", [](const std::string& text) { return text.substr(0, text.rfind(",\n") + 2); }},
    {"cut inside a chunk's name", [](const std::string& text) { return text.substr(0, text.rfind(",\n") + 5); }},
    {"a flipped byte in a chunk's name",
     [](const std::string& text) { return Replace(text, ChunkText(text, "Inventory"), "H" + ChunkText(text, "Inventory").substr(1)); }, "\"Hnventory\" at its top is no part of a save"},
    {"a UTF-8 byte order mark before it", [](const std::string& text) { return "\xEF\xBB\xBF" + text; }, "at its top is no part of a save"},
    {"no Inventory", [](const std::string& text) { return WithoutChunk(text, "Inventory"); }, "it holds no \"Inventory\""},
    {"no Quests", [](const std::string& text) { return WithoutChunk(text, "Quests"); }, "it holds no \"Quests\""},
    {"no ScriptedEvents", [](const std::string& text) { return WithoutChunk(text, "ScriptedEvents"); }, "it holds no \"ScriptedEvents\""},
    {"no Achievements", [](const std::string& text) { return WithoutChunk(text, "Achievements"); }, "it holds no \"Achievements\""},
    {"no StatisticData", [](const std::string& text) { return WithoutChunk(text, "StatisticData"); }, "it holds no \"StatisticData\""},
    {"cut just after the story",
     // Which chunk is told missing first depends on the order the file holds them in.
     [](const std::string& text) { return text.substr(0, text.find(ChunkText(text, "Plot")) + ChunkText(text, "Plot").size()); }, "it holds no \""},
    {"an unknown name at the top", [](const std::string& text) { return text + ",\nStrangers = \n{\n\n}"; }, "\"Strangers\" at its top is no part of a save"},
    {"the chapter given twice", [](const std::string& text) { return Replace(text, "Chapter = 1", "Chapter = 5,\n  Chapter = 1"); }, "\"Plot\" gives \"Chapter\" twice"},
    {"a second story",
     [](const std::string& text) { return text + ",\n" + Replace(ChunkText(text, "Plot"), "Chapter = 1", "Chapter = 4"); }, "it gives \"Plot\" twice"},
    {"an unknown item in the pack",
     [](const std::string& text) {
         return Replace(text, ChunkText(text, "Inventory"), "Inventory = \n{\n  valuable = \n  {\n    NoSuchJewel = 1\n  }\n}");
     }, "the pack holds \"NoSuchJewel\", which is no item of the game"},
    {"stacks of exhaustion no game leaves",
     [](const std::string& text) { return Replace(text, "Player = \n{\n", "Player = \n{\n  FortitudeExhaustion = -1,\n"); },
     "\"Player/FortitudeExhaustion\" counts -1 stacks, which no game has"},
    {"an unknown quest",
     [](const std::string& text) {
         // Parted by a comma from the quests the chunk already holds, if any.
         const bool none = ChunkText(text, "Quests").find('=', std::string("Quests = ").size()) == std::string::npos;
         return Replace(text, "Quests = \n{", std::string("Quests = \n{\n  QuestOfNoOne = \n  {\n\n  }") + (none ? "" : ","));
     }, "\"Quests\" holds \"QuestOfNoOne\", which the game does not have"},
};

// Each damaged "Progress" is refused and kept aside as it was; the chapter's start is taken and
// the player is told so over the main menu. With both damaged a new game begins, told the same way.
TEST_F(StartTest, ADamagedSaveIsSetAsideAndTheChapterStartOrANewGameTakesItsPlace)
{
    RemoveSaves();
    WriteSave("Progress", 100);
    const std::string goodText = Decipher(ReadFile(_game.SavePath("Progress")));
    ASSERT_NE(goodText.find("Chapter = 1"), std::string::npos) << goodText;
    ASSERT_NE(goodText.find("Step = 3"), std::string::npos) << goodText;
    CLocalizationSystem* texts = CLocalizationSystem::GetInstance();

    for (bool chapterDamaged : {false, true})
    {
        for (const SDamage& damage : Damages)
        {
            const std::string label = std::string(damage.name) + (chapterDamaged ? ", both damaged" : "");
            RemoveSaves();
            CAudioSystem::ClearMusicOverride();
            WriteSave("LastChapter", 200);
            const std::string damaged = Encipher(damage.make(goodText));
            WriteFile(_game.SavePath("Progress"), damaged);
            if (chapterDamaged)
                WriteFile(_game.SavePath("LastChapter"), damaged);
            _manager.GetPlayer()->SetCurrency(5);

            ::testing::internal::CaptureStdout();
            _manager.Start();
            const std::string printed = ::testing::internal::GetCapturedStdout();

            EXPECT_FALSE(std::filesystem::exists(_game.SavePath("Progress"))) << label;
            EXPECT_EQ(ReadFile(Folder() + "Progress.unreadable-1.bak"), damaged) << label;
            EXPECT_NE(printed.find("Progress.sav\" cannot be played"), std::string::npos) << label << ": " << printed;
            if (damage.said != nullptr)
                EXPECT_NE(printed.find(damage.said), std::string::npos) << label << ": " << printed;
            CMainMenuWidget* menu = _game.scene->GetMainMenuWidget();
            ASSERT_NE(menu, nullptr);
            EXPECT_EQ(menu->IsProgressLoaded(), !chapterDamaged) << label;
            EXPECT_EQ(_manager.GetPlayer()->GetCurrency(), chapterDamaged ? 0 : 200) << label;
            const std::string told =
                texts->Get(chapterDamaged ? "SAVE_UNREADABLE_NEW_GAME" : "SAVE_UNREADABLE_CHAPTER_RESTORED") + " " +
                (chapterDamaged ? texts->Get("SAVE_KEPT_BOTH", Shown(Folder()), "Progress.unreadable-1.bak",
                                             "LastChapter.unreadable-1.bak")
                                : texts->Get("SAVE_KEPT_AS", Shown(Folder() + "Progress.unreadable-1.bak")));
            EXPECT_EQ(BubbleText(), told) << label;

            _game.scene->GetTextBubbleWidget()->ForceHide();
            _manager.Restart();
            _game.Step(60);
            ClearQueues();
        }
    }
    RemoveSaves();
}

// The pools a journey wore down come back with the save that holds them; a save written before
// they were kept brings the hero back rested.
TEST_F(StartTest, TheWornPoolsComeBackWithTheSave)
{
    CPlayer* player = _manager.GetPlayer();
    for (const bool kept : {true, false})
    {
        RemoveSaves();
        WriteSave("Progress", 100);
        player->RemoveExhaustion();
        const std::vector<int> rested = {player->GetFortitude(), player->GetDefense(), player->GetWillpower()};
        for (int fight = 0; fight < 3; ++fight)
            player->OnEncounterEnd();
        const std::vector<int> worn = {player->GetFortitude(), player->GetDefense(), player->GetWillpower()};
        ASSERT_NE(worn, rested);
        _manager.GetPlot()->SaveOnStepUpdate();
        if (!kept)
        {
            std::string text = Decipher(ReadFile(_game.SavePath("Progress")));
            for (const char* effect : {"FortitudeExhaustion", "DefenseExhaustion", "WillpowerExhaustion"})
            {
                const std::size_t at = text.find(std::string("  ") + effect + " = ");
                ASSERT_NE(at, std::string::npos) << effect << " in\n" << text;
                text.erase(at, text.find('\n', at) + 1 - at);
            }
            WriteFile(_game.SavePath("Progress"), Encipher(text));
        }
        player->RemoveExhaustion();

        _manager.Start();
        ASSERT_EQ(player->GetCurrency(), 100) << "the save was taken";
        EXPECT_EQ((std::vector<int>{player->GetFortitude(), player->GetDefense(), player->GetWillpower()}),
                  kept ? worn : rested)
            << (kept ? "the save holds the stacks" : "a save without them");
        _manager.Restart();
        _game.Step(60);
        ClearQueues();
    }
    player->RemoveExhaustion();
    RemoveSaves();
}

// A folder where "Progress" should be can be neither read nor replaced by a save: it is moved aside
// like a damaged save, and told so, and the chapter's start is taken.
TEST_F(StartTest, AFolderInPlaceOfTheProgressIsSetAsideAndTheChapterStartTaken)
{
    RemoveSaves();
    WriteSave("LastChapter", 200);
    std::filesystem::create_directory(_game.SavePath("Progress"));
    ::testing::internal::CaptureStdout();
    _manager.Start();
    const std::string printed = ::testing::internal::GetCapturedStdout();
    EXPECT_TRUE(_game.scene->GetMainMenuWidget()->IsProgressLoaded());
    EXPECT_EQ(_manager.GetPlayer()->GetCurrency(), 200);
    EXPECT_EQ(BubbleText(), CLocalizationSystem::GetInstance()->Get("SAVE_UNREADABLE_CHAPTER_RESTORED") + " " +
                                CLocalizationSystem::GetInstance()->Get("SAVE_KEPT_AS", Shown(Folder() + "Progress.unreadable-1.bak")));
    EXPECT_NE(printed.find("Progress.sav\" cannot be played (it is a folder)"), std::string::npos) << printed;
    EXPECT_FALSE(std::filesystem::exists(_game.SavePath("Progress")));
    EXPECT_TRUE(std::filesystem::is_directory(Folder() + "Progress.unreadable-1.bak"));
    _game.scene->GetTextBubbleWidget()->ForceHide();
    _manager.Restart();
    _game.Step(60);
    ClearQueues();
    RemoveSaves();
}

// Start resumes the save that stands further in the story. At step 0 of a chapter only its start
// is written: a run that ends there resumes the new chapter, not the last step of the one before.
TEST_F(StartTest, TheNewerOfProgressAndTheChapterStartIsResumed)
{
    const struct
    {
        int progressChapter, progressStep, chapterChapter, chapterStep;
        int currency; // 100 for "Progress", 200 for "LastChapter"
    } cases[] = {
        {1, 9, 2, 0, 200},
        {4, 10, 5, 0, 200},
        {2, 3, 2, 0, 100},
        {2, 0, 2, 0, 100},
    };
    for (const auto& c : cases)
    {
        RemoveSaves();
        WriteSave("Progress", 100, c.progressChapter, c.progressStep);
        WriteSave("LastChapter", 200, c.chapterChapter, c.chapterStep);
        _manager.Start();
        const std::string label = "progress at " + std::to_string(c.progressChapter) + "." +
                                  std::to_string(c.progressStep) + ", chapter start at " +
                                  std::to_string(c.chapterChapter) + "." + std::to_string(c.chapterStep);
        EXPECT_EQ(_manager.GetPlayer()->GetCurrency(), c.currency) << label;
        const bool chapterTaken = c.currency == 200;
        EXPECT_EQ(_manager.GetPlot()->GetChapter(), chapterTaken ? c.chapterChapter : c.progressChapter) << label;
        EXPECT_EQ(_manager.GetPlot()->GetStep(), chapterTaken ? c.chapterStep : c.progressStep) << label;
        EXPECT_EQ(BubbleText(), "") << label;
        _manager.Restart();
        _game.Step(60);
        ClearQueues();
    }
    RemoveSaves();
}

// A chapter restarted after a lost story fight goes through the start's check: a damaged
// checkpoint is set aside, a missing one is told, and the progress stands in for it; with neither,
// the game stays as it is (an empty tree would leave a hero with nothing).
TEST_F(StartTest, ARestartTakesOnlyACheckedCheckpointAndTellsWhatItCouldNot)
{
    const struct
    {
        const char* name;
        bool checkpointDamaged;
        bool checkpointMissing;
        bool progress;
        int currency;     // what the hero holds after the restart: 5 before it
        const char* told; // the bubble queued, none when empty
    } cases[] = {
        {"good checkpoint", false, false, true, 200, ""},
        {"damaged checkpoint", true, false, true, 100, "SAVE_CHAPTER_START_LOST_PROGRESS_RESTORED"},
        {"missing checkpoint", false, true, true, 100, "SAVE_NO_CHAPTER_START_PROGRESS_RESTORED"},
        {"missing checkpoint, no progress", false, true, false, 5, "SAVE_NO_CHAPTER_START"},
        {"damaged checkpoint, no progress", true, false, false, 5, "SAVE_CHAPTER_START_LOST_NO_PROGRESS"},
    };
    CLocalizationSystem* texts = CLocalizationSystem::GetInstance();
    for (const auto& c : cases)
    {
        RemoveSaves();
        _manager.Start();
        ClearQueues();
        WriteSave("LastChapter", 200);
        if (c.progress)
            WriteSave("Progress", 100);
        if (c.checkpointDamaged)
            WriteFile(_game.SavePath("LastChapter"),
                      Encipher(Replace(Decipher(ReadFile(_game.SavePath("LastChapter"))), "\"InnLocation\"",
                                       "\"NoSuchPlace\"")));
        if (c.checkpointMissing)
            std::filesystem::remove(_game.SavePath("LastChapter"));
        _manager.GetPlayer()->SetCurrency(5);

        ::testing::internal::CaptureStdout();
        _manager.GetPlot()->OnRestartChapter();
        const std::string printed = ::testing::internal::GetCapturedStdout();

        EXPECT_EQ(_manager.GetPlayer()->GetCurrency(), c.currency) << c.name;
        EXPECT_NE(_manager.GetPlayer()->GetCurrentLocation(), nullptr) << c.name;
        if (c.checkpointDamaged)
        {
            EXPECT_TRUE(std::filesystem::exists(Folder() + "LastChapter.unreadable-1.bak")) << c.name;
            EXPECT_NE(printed.find("LastChapter.sav\" cannot be played"), std::string::npos) << c.name << printed;
        }
        std::vector<std::string> bubbles;
        for (const CEventBase* event : EventsOf(GameQueue()))
            if (const auto* bubble = dynamic_cast<const CShowTextBubbleEvent*>(event))
                bubbles.push_back(bubble->Text);
        // A damaged checkpoint is said to be kept, and where; a missing one is not said to be unreadable.
        const std::string kept =
            c.checkpointDamaged ? " " + texts->Get("SAVE_KEPT_AS", Shown(Folder() + "LastChapter.unreadable-1.bak")) : "";
        EXPECT_EQ(bubbles, std::string(c.told).empty() ? std::vector<std::string>{}
                                                       : std::vector<std::string>{texts->Get(c.told) + kept})
            << c.name;
        _manager.Restart();
        _game.Step(60);
        ClearQueues();
    }
    RemoveSaves();
}

// A file that is there but is no save the game wrote (a link to an endless device, a FIFO, a link to
// nothing or round in a circle, one far larger than any save) is not read: the start goes on at
// once, sets it aside untouched and tells it like a damaged one; the chapter's start stands in.
TEST_F(StartTest, AStrangeFileInPlaceOfTheProgressIsSetAsideAndTold)
{
    namespace fs = std::filesystem;
    const struct
    {
        const char* name;
        void (*make)(const std::string& path);
        const char* said;
    } cases[] = {
        {"a link to /dev/zero", [](const std::string& path) { fs::create_symlink("/dev/zero", path); },
         "it is a device, not a file"},
        {"a FIFO", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }, "it is a FIFO, not a file"},
        {"a link to nothing", [](const std::string& path) { fs::create_symlink(path + ".gone", path); },
         "it is a link to a file that is not there"},
        {"a link round in a circle", [](const std::string& path) { fs::create_symlink(path, path); },
         "it is a link that leads round in a circle"},
        {"a file of 300 MB",
         [](const std::string& path) {
             std::ofstream(path, std::ios::binary).put('x');
             fs::resize_file(path, 300u * 1024u * 1024u);
         },
         "it is 314572800 bytes long, far more than any save"},
    };
    CLocalizationSystem* texts = CLocalizationSystem::GetInstance();
    for (const auto& c : cases)
    {
        RemoveSaves();
        WriteSave("LastChapter", 200);
        c.make(_game.SavePath("Progress"));
        _manager.GetPlayer()->SetCurrency(5);

        ::testing::internal::CaptureStdout();
        _manager.Start();
        const std::string printed = ::testing::internal::GetCapturedStdout();

        const std::string aside = Folder() + "Progress.unreadable-1.bak";
        EXPECT_NE(printed.find("Progress.sav\" cannot be played (" + std::string(c.said)), std::string::npos)
            << c.name << ": " << printed;
        EXPECT_FALSE(fs::exists(fs::symlink_status(_game.SavePath("Progress")))) << c.name;
        EXPECT_TRUE(fs::exists(fs::symlink_status(aside))) << c.name;
        EXPECT_TRUE(_game.scene->GetMainMenuWidget()->IsProgressLoaded()) << c.name;
        EXPECT_EQ(_manager.GetPlayer()->GetCurrency(), 200) << c.name;
        EXPECT_EQ(BubbleText(), texts->Get("SAVE_UNREADABLE_CHAPTER_RESTORED") + " " + texts->Get("SAVE_KEPT_AS", Shown(aside)))
            << c.name;

        _game.scene->GetTextBubbleWidget()->ForceHide();
        _manager.Restart();
        _game.Step(60);
        ClearQueues();
    }
    RemoveSaves();
}

// What is told names only the saves that were there: a damaged progress with no chapter's start
// beside it begins a new game without naming one; a damaged chapter's start beside a good
// progress is told over the resumed game, kept as the progress would be.
TEST_F(StartTest, WhatIsToldNamesOnlyTheSavesThatWereThere)
{
    CLocalizationSystem* texts = CLocalizationSystem::GetInstance();
    const struct
    {
        const char* damaged;
        const char* good;
        const char* told;
        int currency;
    } cases[] = {
        {"Progress", nullptr, "SAVE_UNREADABLE_NO_CHAPTER_NEW_GAME", 0},
        {"LastChapter", "Progress", "SAVE_CHAPTER_START_UNREADABLE_PROGRESS_RESUMED", 100},
        {"LastChapter", nullptr, "SAVE_CHAPTER_START_UNREADABLE_NEW_GAME", 0},
    };
    for (const auto& c : cases)
    {
        RemoveSaves();
        if (c.good != nullptr)
            WriteSave(c.good, 100);
        WriteFile(_game.SavePath(c.damaged), "damaged");
        _manager.GetPlayer()->SetCurrency(5);
        ::testing::internal::CaptureStdout();
        _manager.Start();
        ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(_manager.GetPlayer()->GetCurrency(), c.currency) << c.told;
        EXPECT_EQ(BubbleText(), texts->Get(c.told) + " " +
                                    texts->Get("SAVE_KEPT_AS", Shown(Folder() + c.damaged + ".unreadable-1.bak")))
            << c.told;
        EXPECT_EQ(ReadFile(Folder() + c.damaged + ".unreadable-1.bak"), "damaged") << c.told;
        _game.scene->GetTextBubbleWidget()->ForceHide();
        _manager.Restart();
        _game.Step(60);
        ClearQueues();
    }
    RemoveSaves();
}

// A save set aside never replaces an earlier one: each takes the next free name.
TEST_F(StartTest, EachDamagedSaveIsKeptUnderANameOfItsOwn)
{
    RemoveSaves();
    for (int round = 1; round <= 3; ++round)
    {
        WriteFile(_game.SavePath("Progress"), "damaged " + std::to_string(round));
        ::testing::internal::CaptureStdout();
        _manager.Start();
        ::testing::internal::GetCapturedStdout();
        _game.scene->GetTextBubbleWidget()->ForceHide();
        _manager.Restart();
        _game.Step(60);
        ClearQueues();
    }
    for (int round = 1; round <= 3; ++round)
        EXPECT_EQ(ReadFile(Folder() + "Progress.unreadable-" + std::to_string(round) + ".bak"),
                  "damaged " + std::to_string(round));
    RemoveSaves();
}

} // namespace

namespace {

class SaveFailureTest : public StartTest
{
protected:
    // The texts of the bubbles waiting on the game queue.
    std::vector<std::string> QueuedBubbles() const
    {
        std::vector<std::string> texts;
        for (const CEventBase* event : EventsOf(GameQueue()))
            if (const auto* bubble = dynamic_cast<const CShowTextBubbleEvent*>(event))
                texts.push_back(bubble->Text);
        return texts;
    }
};

// A save that cannot be written is told once per kind of failure: a full disk (the temporary file
// leads to /dev/full, whose every write fails so), and a file that cannot be made.
TEST_F(SaveFailureTest, EachKindOfFailedSaveIsToldOnce)
{
    RemoveSaves();
    _manager.Start();
    ClearQueues();
    CLocalizationSystem* texts = CLocalizationSystem::GetInstance();
    std::filesystem::create_symlink("/dev/full", _game.SavePath("Progress") + ".tmp");

    ::testing::internal::CaptureStdout();
    _manager.GetPlot()->SaveOnStepUpdate();
    _manager.GetPlot()->SaveOnStepUpdate();
    const std::string printed = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(QueuedBubbles(), std::vector<std::string>{texts->Get("SAVE_FAILED_DISK_FULL")});
    EXPECT_NE(printed.find("No space left on device"), std::string::npos) << printed;
    EXPECT_NE(printed.find("there was no previous file"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("kept"), std::string::npos) << printed;

    // Another kind is told too, once.
    std::filesystem::create_directory(_game.SavePath("LastChapter") + ".tmp");
    ::testing::internal::CaptureStdout();
    _manager.GetPlot()->SaveChapter();
    _manager.GetPlot()->SaveChapter();
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(QueuedBubbles(),
              (std::vector<std::string>{texts->Get("SAVE_FAILED_DISK_FULL"), texts->Get("SAVE_FAILED")}));

    // With room again the save is written and nothing more is said.
    std::filesystem::remove(_game.SavePath("Progress") + ".tmp");
    _manager.GetPlot()->SaveOnStepUpdate();
    EXPECT_TRUE(std::filesystem::exists(_game.SavePath("Progress")));
    EXPECT_EQ(QueuedBubbles().size(), 2u);

    // The settings are told apart from the progress, at once (the options may hold the game
    // queue), and once per kind too.
    const std::string config = _game.SavePath("config");
    for (int time = 0; time < 2; ++time)
    {
        // A failed write removes its temporary file: the full disk is set up again.
        std::filesystem::create_symlink("/dev/full", config + ".tmp");
        ::testing::internal::CaptureStdout();
        CApplicationConfig::SaveAudioConfig();
        const std::string said = ::testing::internal::GetCapturedStdout();
        EXPECT_NE(said.find("config.sav\" (No space left on device)"), std::string::npos) << said;
        EXPECT_EQ(BubbleText(), time == 0 ? texts->Get("SETTINGS_SAVE_FAILED_DISK_FULL") : "") << time;
        if (time == 0)
        {
            // It stands where the screen in front keeps a bubble.
            const cocos2d::ui::Widget* face = _game.scene->GetTextBubbleWidget()->GetBackground();
            ASSERT_NE(face, nullptr);
            const cocos2d::Size size = face->getContentSize();
            const cocos2d::Vec2 centre = face->convertToWorldSpace(cocos2d::Vec2(0.5f * size.width, 0.5f * size.height));
            cocos2d::Rect room;
            ASSERT_TRUE(_game.scene->PlaceFor(EOverlay::NOTICE, room));
            EXPECT_NEAR(centre.x, room.getMidX(), 1.0f);
            EXPECT_NEAR(centre.y, room.getMidY(), 1.0f);
        }
        _game.scene->GetTextBubbleWidget()->ForceHide();
    }
    // The room is the options' while they show, the menu's while it shows, else the bottom bar's;
    // each is moved apart from the others here, as all three lie in one place.
    const auto roomOf = [](CWidget* screen) {
        std::vector<cocos2d::Node*> pending{screen->GetRootNode()};
        while (!pending.empty())
        {
            cocos2d::Node* node = pending.back();
            pending.pop_back();
            if (node->leavesRoomFor("notice"))
                return node;
            for (cocos2d::Node* child : node->getChildren())
                pending.push_back(child);
        }
        return static_cast<cocos2d::Node*>(nullptr);
    };
    const auto asked = [this] {
        cocos2d::Rect room;
        EXPECT_TRUE(_game.scene->PlaceFor(EOverlay::NOTICE, room));
        return cocos2d::Vec2(room.getMidX(), room.getMidY());
    };
    CWidget* const fronts[] = {_game.scene->GetOptionsWidget(), _game.scene->GetMainMenuWidget()};
    std::vector<cocos2d::Vec2> moved;
    for (CWidget* front : fronts)
    {
        front->ForceHide();
        ASSERT_NE(roomOf(front), nullptr);
        roomOf(front)->setPositionY(roomOf(front)->getPositionY() + 100.0f * static_cast<float>(moved.size() + 1));
        moved.push_back(roomOf(front)->getPosition());
    }
    ASSERT_NE(roomOf(_game.scene->GetBottomPanelWidget()), nullptr);
    const cocos2d::Vec2 bar = roomOf(_game.scene->GetBottomPanelWidget())->getPosition();
    EXPECT_EQ(asked(), bar);
    for (size_t index = 0; index < moved.size(); ++index)
    {
        CWidget* front = fronts[index];
        front->Show();
        EXPECT_EQ(asked(), moved[index]);
        EXPECT_NE(asked(), bar);
        // Closing, it gives the room up.
        _game.Step(60);
        front->Hide();
        _game.Step(1);
        EXPECT_EQ(asked(), bar);
        front->ForceHide();
    }
    EXPECT_EQ(QueuedBubbles().size(), 2u);

    _manager.Restart();
    _game.Step(60);
    ClearQueues();
    RemoveSaves();
}

} // namespace
