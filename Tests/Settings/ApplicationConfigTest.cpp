/*
 * Starts the settings from a config.sav in a temporary folder and checks the values in force, the
 * printed lines, the menu notice and the file written back. The fixture points the writable path
 * at that folder, sets the screen to 1920 x 1080 and registers a loader; StartWith then writes the
 * file and calls Init on the save manager, which runs the loader. Settings, volumes and language
 * are reached through statics and singletons that outlive a test, so SetUp must put back what a
 * load does not. One table lists parsed values, another lists files edited by hand.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "Platform/FileUtils.h"
#include "SaveData/SaveDataManager.h"
#include "Settings/ApplicationConfig.h"

namespace
{
namespace fs = std::filesystem;

// Each test starts from a writable folder of its own holding the given "config" (or none) and
// runs the save manager's start-up with the settings wired in, as the program does.
class ApplicationConfigTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id keeps test processes running at the same time out of each other's
        // folders. The folder is wiped first in case a run that died left one behind.
        _folder = fs::temp_directory_path() / ("galdmere-settings-" + std::to_string(::getpid()));
        fs::remove_all(_folder);
        fs::create_directories(_folder);
        cocos2d::FileUtils::getInstance()->setWritablePath(_folder.string() + "/");
        CApplicationConfig::GetInstance();
        // This screen is where the 1920 x 1080 in the load table comes from. It has to be set
        // before a load, because window sizes are checked against the resulting list, and tests
        // that change the screen rely on this line to restore it for the next one.
        CApplicationConfig::InitResolutions(cocos2d::Size(1920, 1080));
        // Multipliers belong to the audio system and outlive a settings load.
        CApplicationConfig::SetSoundMuted(false);
        CApplicationConfig::SetMusicMuted(false);
        // The lambda captures nothing, so the singleton may keep it after this test object is
        // gone.
        CSaveDataManager::GetInstance()->SetUserSettingsLoader([] {
            CApplicationConfig::GetInstance();
            CApplicationConfig::Load();
        });
    }
    void TearDown() override { fs::remove_all(_folder); }

    // Replaces the whole file. Binary mode keeps line ends and a byte-order mark as given, and the
    // temporary stream closes at the end of the statement, so the text is written out before
    // anything reads it.
    void WriteFile(const std::string& name, const std::string& text)
    {
        std::ofstream(_folder / name, std::ios::binary) << text;
    }
    std::string ReadConfig() const
    {
        std::ifstream input(_folder / "config.sav", std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(input)), std::istreambuf_iterator<char>());
    }
    // Null writes nothing but also deletes nothing: a config.sav already in the folder is then the
    // one read, which the read-back test uses for its second start.
    void StartWith(const char* config)
    {
        if (config != nullptr)
        {
            WriteFile("config.sav", config);
        }
        CSaveDataManager::GetInstance()->Init();
    }

    fs::path _folder;
};

struct SLoadCase
{
    const char* name;
    const char* config; // null: no settings file
    int volumeMaster, volumeSound, volumeMusic;
    bool muteSound, muteMusic;
    // 0 where the mute flag for the same channel is true, 1 where it is false.
    float soundMultiplier, musicMultiplier;
    bool fullscreen;
    int windowWidth, windowHeight;
    bool inverted;
    const char* language;
};

// Volumes are held to 0..100: -5 becomes 0, 101 and 2147483647 become 100. A value of the wrong
// type gives that key its default. Window sizes end on one the screen offers: 1600 x 1000 gives
// 1600 x 900, 5000 x 3000 gives 1920 x 1080, while 1 x 1, zero and negative sizes give 1024 x 768.
const SLoadCase LoadCases[] = {
    {"no file", nullptr, 100, 100, 100, false, false, 1, 1, true, 1920, 1080, false, "ENG"},
    {"empty file", "", 100, 100, 100, false, false, 1, 1, true, 1920, 1080, false, "ENG"},
    {"only music muted", "MuteMusic = true", 100, 100, 100, false, true, 1, 0, true, 1920, 1080, false, "ENG"},
    {"every key set",
     "VolumeMaster = 40,\nVolumeSound = 0,\nVolumeMusic = 250,\nMuteSound = true,\nMuteMusic = false,\n"
     "FullScreen = false,\nWindowWidth = 1280,\nWindowHeight = 720,\nInvertMouseScroll = true,\n"
     "ShowSkillTooltips = false,\nLanguage = \"POL\",\nAutosave = true",
     40, 0, 100, true, false, 0, 1, false, 1280, 720, true, "POL"},
    {"every key of the wrong type",
     "VolumeMaster = \"50\",\nVolumeSound = true,\nVolumeMusic = Music,\nMuteSound = 1,\nMuteMusic = \"true\",\n"
     "FullScreen = 0,\nWindowWidth = \"1280\",\nWindowHeight = false,\nInvertMouseScroll = 1,\n"
     "Language = 3",
     100, 100, 100, false, false, 1, 1, true, 1920, 1080, false, "ENG"},
    {"unknown language falls back to English", "Language = \"Klingon\"", 100, 100, 100, false, false, 1, 1,
     true, 1920, 1080, false, "ENG"},
    {"a language without a column falls back to English", "Language = \"GER\"", 100, 100, 100, false, false, 1,
     1, true, 1920, 1080, false, "ENG"},
    {"volumes out of range", "VolumeMaster = -5,\nVolumeSound = 2147483647,\nVolumeMusic = 101", 0, 100, 100,
     false, false, 1, 1, true, 1920, 1080, false, "ENG"},
    {"no window size", "FullScreen = false,\nWindowWidth = 0,\nWindowHeight = 0", 100, 100, 100, false, false, 1,
     1, false, 1024, 768, false, "ENG"},
    {"negative window size", "FullScreen = false,\nWindowWidth = -1280,\nWindowHeight = -720", 100, 100, 100,
     false, false, 1, 1, false, 1024, 768, false, "ENG"},
    {"one pixel", "FullScreen = false,\nWindowWidth = 1,\nWindowHeight = 1", 100, 100, 100, false, false, 1, 1,
     false, 1024, 768, false, "ENG"},
    {"larger than the screen", "FullScreen = false,\nWindowWidth = 5000,\nWindowHeight = 3000", 100, 100, 100,
     false, false, 1, 1, false, 1920, 1080, false, "ENG"},
    {"the largest ints", "FullScreen = false,\nWindowWidth = 2147483647,\nWindowHeight = 2147483647", 100, 100,
     100, false, false, 1, 1, false, 1920, 1080, false, "ENG"},
    {"a size the list does not offer", "FullScreen = false,\nWindowWidth = 1600,\nWindowHeight = 1000", 100, 100,
     100, false, false, 1, 1, false, 1600, 900, false, "ENG"},
    {"full screen with a bad size", "WindowWidth = 32767,\nWindowHeight = 40000", 100, 100, 100, false, false, 1,
     1, true, 1920, 1080, false, "ENG"},
};

// Takes WithParamInterface rather than TestWithParam, because the latter derives from
// testing::Test itself and the fixture already does.
class LoadTest : public ApplicationConfigTest, public ::testing::WithParamInterface<SLoadCase>
{
};

// Each table row gets a fixture of its own, so SetUp resets the folder, the screen and the mutes
// between rows.
TEST_P(LoadTest, ReadsEveryKeyOrItsDefault)
{
    const SLoadCase& c = GetParam();
    StartWith(c.config);
    EXPECT_EQ(*CApplicationConfig::_masterVolumePtr, c.volumeMaster);
    EXPECT_EQ(*CApplicationConfig::_soundVolumePtr, c.volumeSound);
    EXPECT_EQ(*CApplicationConfig::_musicVolumePtr, c.volumeMusic);
    EXPECT_EQ(CApplicationConfig::IsSoundMuted(), c.muteSound);
    EXPECT_EQ(CApplicationConfig::IsMusicMuted(), c.muteMusic);
    EXPECT_EQ(*CApplicationConfig::_soundMutePtr, c.soundMultiplier);
    EXPECT_EQ(*CApplicationConfig::_musicMutePtr, c.musicMultiplier);
    EXPECT_EQ(CApplicationConfig::IsFullscreen(), c.fullscreen);
    EXPECT_EQ(CApplicationConfig::GetWindowWidth(), c.windowWidth);
    EXPECT_EQ(CApplicationConfig::GetWindowHeight(), c.windowHeight);
    EXPECT_EQ(CApplicationConfig::GetWindowSize(), cocos2d::Size(c.windowWidth, c.windowHeight));
    EXPECT_EQ(CApplicationConfig::IsMouseInverted(), c.inverted);
    EXPECT_EQ(CApplicationConfig::GetLanguageString(), c.language);
}

// Turns a row's name into a test name, for which GoogleTest accepts only letters, digits and
// underscores: "no file" becomes no_file. Names must stay unique after that, so two rows may not
// differ in punctuation alone.
INSTANTIATE_TEST_SUITE_P(Table, LoadTest, ::testing::ValuesIn(LoadCases), [](const auto& info) {
    std::string name = info.param.name;
    for (char& ch : name)
    {
        // The cast matters where char is signed: isalnum has undefined behaviour for a negative
        // value other than EOF.
        if (!std::isalnum(static_cast<unsigned char>(ch)))
        {
            ch = '_';
        }
    }
    return name;
});

// A value that had to be corrected is said once, naming the file as it lies on the disk, and the
// next save of the settings writes every group with the values in force.
TEST_F(ApplicationConfigTest, CorrectedValuesAreSaidOnceAndWrittenBack)
{
    ::testing::internal::CaptureStdout();
    // Four keys need correcting but three lines are due, as width and height are reported together
    // as 99999 x 0; the other two are the volume and the language.
    StartWith("FullScreen = false,\nWindowWidth = 99999,\nWindowHeight = 0,\nVolumeMusic = 400,\n"
              "Language = \"XXX\"");
    const std::string printed = ::testing::internal::GetCapturedStdout();
    const std::string file = (_folder / "config.sav").string();
    std::size_t lines = 0;
    for (std::size_t at = printed.find(file); at != std::string::npos; at = printed.find(file, at + 1))
        ++lines;
    EXPECT_EQ(lines, 3u) << printed;
    EXPECT_NE(printed.find("99999 x 0"), std::string::npos) << printed;
    EXPECT_NE(printed.find("\"XXX\""), std::string::npos) << printed;

    // Taking the flag also clears it, so the second call returns false.
    EXPECT_TRUE(CApplicationConfig::TakeCorrections());
    EXPECT_FALSE(CApplicationConfig::TakeCorrections());
    CApplicationConfig::SaveAudioConfig();
    CApplicationConfig::SaveGraphicsConfig();
    CApplicationConfig::SaveGeneralConfig();
    const std::string written = ReadConfig();
    EXPECT_NE(written.find("WindowWidth = 1024"), std::string::npos) << written;
    EXPECT_NE(written.find("WindowHeight = 768"), std::string::npos) << written;
    EXPECT_NE(written.find("VolumeMusic = 100"), std::string::npos) << written;
    EXPECT_NE(written.find("Language = \"ENG\""), std::string::npos) << written;

    // Read again, the file needs no correction and nothing is said.
    ::testing::internal::CaptureStdout();
    CSaveDataManager::GetInstance()->Init();
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_FALSE(CApplicationConfig::TakeCorrections());
}

// What the settings cannot use is said once each, naming the file: a value of another type with
// its key, a file cut short, a folder in the file's place.
TEST_F(ApplicationConfigTest, UnusableSettingsAreSaidNamingTheFileAndTheKey)
{
    const struct
    {
        const char* name;
        const char* config; // null: a folder named config.sav
        std::vector<std::string> said;
        // Texts that must not appear: VolumeSound = 50 is usable, so a message naming that key
        // would be a false alarm.
        std::vector<std::string> unsaid;
    } cases[] = {
        {"values of other types",
         "WindowWidth = \"wide\",\nVolumeMaster = true,\nLanguage = 3,\nMuteSound = 1,\nVolumeSound = 50",
         {"WindowWidth in ", "VolumeMaster in ", "Language in ", "MuteSound in ", "is not a whole number",
          "is not a text in quotes", "is not true or false"},
         {"VolumeSound"}},
        {"a brace that never closes", "VolumeMusic = 40,\nBroken = \n{\n  Inner = 1", {"ends inside a value or a brace"}, {}},
        {"a folder", nullptr, {"is a folder, not the settings file"}, {}},
    };
    for (const auto& c : cases)
    {
        // The rows put either a file or a folder under this name, and remove_all deletes both
        // kinds.
        fs::remove_all(_folder / "config.sav");
        if (c.config == nullptr)
            fs::create_directory(_folder / "config.sav");
        ::testing::internal::CaptureStdout();
        // For the folder row config is null, so StartWith writes nothing and Init meets the
        // folder.
        StartWith(c.config);
        const std::string printed = ::testing::internal::GetCapturedStdout();
        EXPECT_NE(printed.find((_folder / "config.sav").string()), std::string::npos) << c.name << ": " << printed;
        for (const std::string& text : c.said)
            EXPECT_NE(printed.find(text), std::string::npos) << c.name << ": " << text << " in " << printed;
        for (const std::string& text : c.unsaid)
            EXPECT_EQ(printed.find(text), std::string::npos) << c.name << ": " << text << " in " << printed;
    }
    fs::remove_all(_folder / "config.sav");
}

// The file starts with one element and no comma after it, so saving has to add one before the five
// audio keys. Each later save leaves the earlier text in place and appends its own group: three
// graphics keys, then three general ones.
TEST_F(ApplicationConfigTest, GroupsAreAppendedInKeyOrderAfterWhatTheFileHolds)
{
    StartWith("Autosave = true");
    CApplicationConfig::SetSoundMuted(true);
    *CApplicationConfig::_musicVolumePtr = 35;
    CApplicationConfig::SaveAudioConfig();
    EXPECT_EQ(ReadConfig(), "Autosave = true,\nVolumeMaster = 100,\nVolumeSound = 100,\nVolumeMusic = 35,\n"
                            "MuteSound = true,\nMuteMusic = false")
        << "only the audio group is written";

    CApplicationConfig::SetFullScreen(false);
    CApplicationConfig::SetWindowSize(1280, 720);
    CApplicationConfig::SaveGraphicsConfig();
    CApplicationConfig::SetMouseInverted(true);
    CApplicationConfig::SaveGeneralConfig();
    EXPECT_EQ(ReadConfig(), "Autosave = true,\nVolumeMaster = 100,\nVolumeSound = 100,\nVolumeMusic = 35,\n"
                            "MuteSound = true,\nMuteMusic = false,\nFullScreen = false,\nWindowWidth = 1280,\n"
                            "WindowHeight = 720,\nInvertMouseScroll = true,\nShowSkillTooltips = true,\n"
                            "Language = \"ENG\"");
}

TEST_F(ApplicationConfigTest, SavedSettingsReadBackAtTheNextStart)
{
    StartWith(nullptr);
    *CApplicationConfig::_masterVolumePtr = 70;
    CApplicationConfig::SetMusicMuted(true);
    CApplicationConfig::SetFullScreen(false);
    // This has to be a size the 1920 x 1080 screen offers; another would be corrected at the next
    // load and the comparison below would fail.
    CApplicationConfig::SetWindowSize(1366, 768);
    CApplicationConfig::SetMouseInverted(true);
    CApplicationConfig::SetLanguage(CLocalizationSystem::POL);
    CApplicationConfig::SaveAudioConfig();
    CApplicationConfig::SaveGraphicsConfig();
    CApplicationConfig::SaveGeneralConfig();

    // A fresh start: everything in memory back to what a first run would have.
    CApplicationConfig::SetMusicMuted(false);
    // Null keeps the file on disk, so this start reads what the three saves wrote.
    StartWith(nullptr);
    EXPECT_EQ(*CApplicationConfig::_masterVolumePtr, 70);
    EXPECT_TRUE(CApplicationConfig::IsMusicMuted());
    EXPECT_EQ(*CApplicationConfig::_musicMutePtr, 0.0f);
    EXPECT_FALSE(CApplicationConfig::IsFullscreen());
    EXPECT_EQ(CApplicationConfig::GetWindowSize(), cocos2d::Size(1366, 768));
    EXPECT_TRUE(CApplicationConfig::IsMouseInverted());
    EXPECT_EQ(CApplicationConfig::GetLanguage(), CLocalizationSystem::POL);
    EXPECT_EQ(CLocalizationSystem::GetInstance()->GetLanguage(), CLocalizationSystem::POL);
}

// The two unusable values are treated differently. "loud" is a text where a number belongs, so the
// element is left alone and the 20 in memory is not written. "Klingon" has the right type but
// names no language, so it is replaced in place, which is why Language stays second, ahead of the
// appended VolumeSound.
TEST_F(ApplicationConfigTest, SavingLeavesMistypedElementsAsTheyAre)
{
    StartWith("VolumeMaster = \"loud\",\nLanguage = \"Klingon\"");
    *CApplicationConfig::_masterVolumePtr = 20;
    CApplicationConfig::SaveAudioConfig();
    CApplicationConfig::SaveGeneralConfig();
    const std::string text = ReadConfig();
    // The unknown language fell back to English, which is what is written.
    EXPECT_EQ(text.rfind("VolumeMaster = \"loud\",\nLanguage = \"ENG\",\nVolumeSound = 100,", 0), 0u) << text;
    EXPECT_EQ(text.find("VolumeMaster = 20"), std::string::npos);
}

// Only the presence of the saves is checked, so their content is a dummy x. default.sav must
// survive, and the settings must come through byte for byte.
TEST_F(ApplicationConfigTest, ResetGameProgressDeletesOnlyTheProgressSaves)
{
    StartWith("MuteSound = true");
    WriteFile("Progress.sav", "x");
    WriteFile("LastChapter.sav", "x");
    WriteFile("default.sav", "x");
    CApplicationConfig::ResetGameProgress();
    EXPECT_FALSE(fs::exists(_folder / "Progress.sav"));
    EXPECT_FALSE(fs::exists(_folder / "LastChapter.sav"));
    EXPECT_TRUE(fs::exists(_folder / "default.sav"));
    EXPECT_EQ(ReadConfig(), "MuteSound = true");

    CApplicationConfig::ResetGameProgress(); // nothing left to delete
    EXPECT_EQ(ReadConfig(), "MuteSound = true");
}

struct SScreenCase
{
    float width, height;
    std::vector<cocos2d::Size> offered;
};

TEST_F(ApplicationConfigTest, OfferedWindowSizesFitTheScreen)
{
    // Vectors compare in order, so the expected lists follow this sequence, in which 1280 x 1024
    // stands before 1280 x 720.
    const std::vector<cocos2d::Size> all = {{1024, 768},  {1280, 800}, {1280, 1024}, {1280, 720},
                                            {1360, 768},  {1366, 768}, {1440, 900},  {1600, 900},
                                            {1680, 1050}, {1920, 1080}};
    // A size is offered when both sides fit: at 1366 x 768 the entry 1280 x 800 drops out because
    // 800 exceeds 768, though its width fits. At 1000 x 700 even 1024 x 768 is too large, so the
    // list is empty, and 2560 x 1440 adds nothing beyond 1920 x 1080.
    const SScreenCase cases[] = {
        {1366, 768, {{1024, 768}, {1280, 720}, {1360, 768}, {1366, 768}}},
        {1000, 700, {}},
        {1920, 1080, all},
        {2560, 1440, all},
        // No monitor: the first offered size stands in for the screen.
        {0, 0, {{1024, 768}}},
    };
    for (const SScreenCase& c : cases)
    {
        CApplicationConfig::InitResolutions(cocos2d::Size(c.width, c.height));
        EXPECT_EQ(CApplicationConfig::GetAvailableResolutions(), c.offered) << c.width << " x " << c.height;
    }
}

TEST_F(ApplicationConfigTest, WithoutAMonitorTheWindowDefaultsToTheFirstOfferedSize)
{
    // Overrides the screen from SetUp and must come before the load, which takes the default for
    // the missing window size from it.
    CApplicationConfig::InitResolutions(cocos2d::Size(0, 0));
    StartWith("FullScreen = false");
    EXPECT_EQ(CApplicationConfig::GetWindowSize(), cocos2d::Size(1024, 768));
}

TEST_F(ApplicationConfigTest, MuteSettersDriveTheAudioMultipliers)
{
    StartWith(nullptr);
    CApplicationConfig::SetSoundMuted(true);
    EXPECT_EQ(*CApplicationConfig::_soundMutePtr, 0.0f);
    EXPECT_EQ(*CApplicationConfig::_musicMutePtr, 1.0f);
    CApplicationConfig::SetSoundMuted(false);
    EXPECT_EQ(*CApplicationConfig::_soundMutePtr, 1.0f);
    // Saving follows the multiplier, whoever changed it.
    *CApplicationConfig::_musicMutePtr = 0.0f;
    // Nothing called SetMusicMuted here: the multiplier of 0 alone makes the save write MuteMusic
    // = true, and IsMusicMuted agrees afterwards.
    CApplicationConfig::SaveAudioConfig();
    EXPECT_TRUE(CApplicationConfig::IsMusicMuted());
    EXPECT_NE(ReadConfig().find("MuteMusic = true"), std::string::npos);
}

// A plain TEST without the fixture, since the list of languages needs no folder and no load.
TEST(ApplicationConfig, OffersEnglishAndPolish)
{
    EXPECT_EQ(CApplicationConfig::GetAvailableLanguages(), (std::vector<std::string>{"ENG", "POL"}));
}
} // namespace

namespace
{
// A raw settings file, the language it must lead to and whether the player must be told. The last
// two are independent: "two commas" still gives POL but is reported, and "the language twice"
// takes the later entry, POL, and is reported too.
struct SHandEditCase
{
    const char* name;
    // A std::string with a length of its own, because the UTF-16 row holds zero bytes: 2 bytes of
    // byte-order mark and 16 characters of 2 bytes make the 34 passed there, while a plain C
    // string would end right after the L.
    std::string config;
    // The language in force after the start.
    const char* language;
    // False for a file the game reads as meant: nothing is said.
    bool told;
};

// What a player writes by hand into the settings file. Each thing the game cannot use as written
// is said in a line of the terminal and in the main menu's notice; a file it reads as meant is said
// nothing of.
const SHandEditCase HandEditCases[] = {
    {"as the README says", "Language = \"POL\"", "POL", false},
    {"a byte-order mark before it", "\xEF\xBB\xBFLanguage = \"POL\"", "POL", false},
    {"Windows line ends and tabs", "\tLanguage = \"POL\",\r\nFullScreen = false\r\n", "POL", false},
    {"no quotes", "Language = POL", "ENG", true},
    {"single quotes", "Language = 'POL'", "ENG", true},
    {"typographic quotes", "Language = \xE2\x80\x9CPOL\xE2\x80\x9D", "ENG", true},
    {"a misspelt name", "Languag = \"POL\"", "ENG", true},
    {"a name in small letters", "language = \"POL\"", "ENG", true},
    {"a # line above", "# my settings\nLanguage = \"POL\"", "ENG", true},
    {"a semicolon after it", "Language = \"POL\";", "ENG", true},
    {"semicolons between lines", "FullScreen = false;\nLanguage = \"POL\"", "ENG", true},
    {"no =", "Language \"POL\"", "ENG", true},
    {"a name alone", "Language", "ENG", true},
    {"no comma between lines", "Language = \"POL\"\nFullScreen = false", "ENG", true},
    {"two commas", "Language = \"POL\",,\nFullScreen = false", "POL", true},
    {"an unclosed quote", "Language = \"POL", "ENG", true},
    {"a language of no column", "Language = \"GER\"", "ENG", true},
    {"a language in small letters", "Language = \"pol\"", "ENG", true},
    {"an empty language", "Language = \"\"", "ENG", true},
    {"a language as a number", "Language = 3", "ENG", true},
    {"a language as a chunk", "Language = { POL }", "ENG", true},
    {"the language twice", "Language = \"ENG\",\nLanguage = \"POL\"", "POL", true},
    {"a number beyond 32 bits", "Language = \"POL\",\nVolumeMusic = 99999999999", "POL", true},
    {"a volume beyond the slider", "Language = \"POL\",\nVolumeMusic = 400", "POL", true},
    {"a volume with a point", "VolumeMusic = 50.5", "ENG", true},
    {"a volume in quotes", "VolumeMusic = \"50\"", "ENG", true},
    {"a window size the screen lacks", "WindowWidth = 1000,\nWindowHeight = 700", "ENG", true},
    {"Autosave as a text", "Autosave = \"yes\"", "ENG", true},
    {"a mute as a word of its own", "MuteMusic = yes", "ENG", true},
    {"a mute in capitals", "MuteMusic = True", "ENG", true},
    {"a mute as a number", "MuteMusic = 1", "ENG", true},
    {"a blank inside a name", "Full Screen = false", "ENG", true},
    {"saved as UTF-16 by Notepad", std::string("\xFF\xFEL\0a\0n\0g\0u\0a\0g\0e\0 \0=\0 \0\"\0P\0O\0L\0\"\0", 34), "ENG", true},
};
} // namespace

// All rows share one test and one SetUp, so the totals and the listing at the end cover them
// together, and each round must clear the file of the one before.
TEST_F(ApplicationConfigTest, EveryHandEditTheGameCannotUseIsToldOnTheTerminalAndInTheMenu)
{
#if defined(GALDMERE_TABLE_RESOURCE)
    // When the build supplies the path of the text table, the part before /Localization/ is the
    // folder handed to LoadText.
    const std::string resource = GALDMERE_TABLE_RESOURCE;
    CLocalizationSystem* texts = CLocalizationSystem::GetInstance();
    texts->LoadText(resource.substr(0, resource.rfind("/Localization/")).c_str());
#endif
    int told = 0;
    int silent = 0;
    std::string seen;
    for (const SHandEditCase& c : HandEditCases)
    {
        fs::remove_all(_folder / "config.sav");
        // Writes the file directly instead of through StartWith, whose const char* would end at
        // the first zero byte of the UTF-16 row.
        WriteFile("config.sav", c.config);
        ::testing::internal::CaptureStdout();
        CSaveDataManager::GetInstance()->Init();
        const std::string printed = ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(CApplicationConfig::GetLanguageString(), c.language) << c.name;
        // The notice is made in the language the file chose, as the menu shows it.
        const std::string notice = CApplicationConfig::TakeNotice();
        EXPECT_EQ(CApplicationConfig::TakeNotice(), "") << c.name << ": told once";
        // Terminal and menu must both agree with the table, in either direction: a silent row may
        // give neither a line nor a notice.
        EXPECT_EQ(printed.find("Settings: ") != std::string::npos, c.told) << c.name << ": " << printed;
        EXPECT_EQ(!notice.empty(), c.told) << c.name << ": " << notice;
        EXPECT_EQ(notice.find("<"), std::string::npos) << c.name << ": every sentence is in the table: " << notice;
        // One line for each thing, none of them cut by a raw line break of the file.
        for (std::size_t at = 0; at < printed.size(); at = printed.find('\n', at) + 1)
            EXPECT_EQ(printed.compare(at, 10, "Settings: "), 0) << c.name << ": " << printed;
        (printed.empty() ? silent : told) += 1;
        // Builds a listing for a person to read at the end of the run; no check depends on it.
        seen += std::string("  ") + c.name + " (" + c.language + "): " + (notice.empty() ? "-" : notice) + "\n";
    }
    std::printf("What the main menu tells of each hand-edited settings file:\n%s", seen.c_str());
    std::printf("told: %d, silent: %d\n", told, silent);
    // The singleton outlives this test, and the rows that end in POL switch its language.
    CLocalizationSystem::GetInstance()->SetLanguage(CLocalizationSystem::ENG);
}
