#include "Settings/ApplicationConfig.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "Audio/AudioSystem.h"
#include "Base/Director.h"
#include "Platform/Desktop/GLViewImpl.h"
#include "Platform/Steam/SteamIntegrationSystem.h"
#include "SaveData/SaveDataManager.h"
#include "Utils/MiscTools.h"
#include "Utils/Utils.h"

namespace
{
const char* const KeyVolumeMaster = "VolumeMaster";
const char* const KeyVolumeSound = "VolumeSound";
const char* const KeyVolumeMusic = "VolumeMusic";
const char* const KeyMuteSound = "MuteSound";
const char* const KeyMuteMusic = "MuteMusic";
const char* const KeyFullScreen = "FullScreen";
const char* const KeyWindowWidth = "WindowWidth";
const char* const KeyWindowHeight = "WindowHeight";
const char* const KeyInvertMouseScroll = "InvertMouseScroll";
const char* const KeyShowSkillTooltips = "ShowSkillTooltips";
const char* const KeyLanguage = "Language";

const int DefaultVolume = 100;
const char* const DefaultLanguage = "ENG";

std::string SettingText(bool value)
{
    return value ? "true" : "false";
}
std::string SettingText(int value)
{
    return std::to_string(value);
}
std::string SettingText(const std::string& value)
{
    return "\"" + value + "\"";
}

const char* KindOf(int32_t type)
{
    switch (type)
    {
    case SAVE_DATA_TYPE_BOOL: return "true or false";
    case SAVE_DATA_TYPE_INT: return "a whole number";
    case SAVE_DATA_TYPE_STRING: return "a text in quotes";
    default: return "a value";
    }
}

// The sentence of the main menu's notice for a value that is not of its key's kind.
const char* NoticeOfKind(int32_t type)
{
    switch (type)
    {
    case SAVE_DATA_TYPE_BOOL: return "SETTINGS_NOT_BOOL";
    case SAVE_DATA_TYPE_INT: return "SETTINGS_NOT_NUMBER";
    default: return "SETTINGS_NOT_TEXT";
    }
}

// One thing of the settings file the game cannot use as it stands: a sentence of the text table and
// its arguments, put into the player's language when the main menu shows it (the table is read
// after the settings).
struct SNotice
{
    const char* key;
    std::string a0, a1, a2;
};

std::vector<SNotice>& Notices()
{
    static std::vector<SNotice> notices;
    return notices;
}

// A player edits this file by hand, and one who starts the game from a desktop sees no terminal:
// each thing is said in one line there and kept for the main menu.
void Tell(const std::string& line, const SNotice& notice)
{
    std::printf("Settings: %s\n", line.c_str());
    std::fflush(stdout);
    Notices().push_back(notice);
}

std::string FilePath()
{
    return "\"" + CSaveDataFile::GetFilePath("config") + "\"";
}

// The element's value when the settings tree holds one of that name and type, else the default.
// One of another type is said: the options never replace it, so it stands until it is removed.
template <typename T>
T ReadSetting(const CSaveData& settings, const std::string& name, const T& fallback)
{
    const ISaveDataElement* element = settings.FindElement(name);
    if (element == nullptr)
    {
        return fallback;
    }
    if (element->GetType() != SSaveDataTypeOf<T>::code)
    {
        Tell(name + " in " + FilePath() + " is not " + KindOf(SSaveDataTypeOf<T>::code) + "; " + SettingText(fallback) +
                 " is used, at every start until that line is removed from the file.",
             {NoticeOfKind(SSaveDataTypeOf<T>::code), name, SettingText(fallback)});
        return fallback;
    }
    return static_cast<const CSaveDataElement<T>*>(element)->GetValue();
}

CSaveData& Settings()
{
    return *CSaveDataManager::GetInstance()->GetConfig();
}

// One line for a value of the settings file that the game cannot use, naming the file as it lies
// on the disk.
void ReportCorrection(const std::string& what, const std::string& stored, const std::string& used)
{
    Tell(what + " " + stored + " in " + FilePath() + " cannot be used; " + used +
             " is used instead, and written back at the next Confirm of the options.",
         {"SETTINGS_CORRECTED", what, stored, used});
}

// The volume as the options' sliders can set it, 0 to 100; false when it had to be moved.
bool ClampVolume(const char* key, int& volume)
{
    const int clamped = std::min(std::max(volume, 0), DefaultVolume);
    if (clamped == volume)
        return true;
    ReportCorrection(key, std::to_string(volume), std::to_string(clamped));
    volume = clamped;
    return false;
}
} // namespace

CApplicationConfig* CApplicationConfig::_instance = nullptr;
CApplicationConfig::ScreenSizeSource CApplicationConfig::_screenSizeSource = GetDeviceScreenSize;
cocos2d::Size CApplicationConfig::_deviceScreenSize;
// 1280 x 720 stands after 1280 x 1024: the options list shows them in this order.
const cocos2d::Size CApplicationConfig::_supportedResolutions[10] = {
    {1024, 768}, {1280, 800}, {1280, 1024}, {1280, 720}, {1360, 768},
    {1366, 768}, {1440, 900}, {1600, 900}, {1680, 1050}, {1920, 1080},
};
std::vector<cocos2d::Size> CApplicationConfig::_availableResolutions;
const std::string CApplicationConfig::_supportedLanguages[2] = {"ENG", "POL"};
int* CApplicationConfig::_masterVolumePtr = nullptr;
int* CApplicationConfig::_soundVolumePtr = nullptr;
int* CApplicationConfig::_musicVolumePtr = nullptr;
float* CApplicationConfig::_soundMutePtr = nullptr;
float* CApplicationConfig::_musicMutePtr = nullptr;
bool CApplicationConfig::_muteMusic = false;
bool CApplicationConfig::_muteSound = false;
bool CApplicationConfig::_fullscreen = true;
int CApplicationConfig::_windowWidth = 0;
int CApplicationConfig::_windowHeight = 0;
bool CApplicationConfig::_invertScrolling = false;
bool CApplicationConfig::_skillTooltips = true;
CMainScene* CApplicationConfig::_mainScene = nullptr;
bool CApplicationConfig::_corrected = false;
bool CApplicationConfig::_screenMeasured = false;

CApplicationConfig* CApplicationConfig::GetInstance()
{
    if (_instance == nullptr)
    {
        _instance = new CApplicationConfig();
        // Start-up creates the audio system first; this only makes sure of it, since the
        // settings write straight into its levels.
        CAudioSystem::GetInstance(false);
        InitVolumePointers();
        InitResolutions(_screenSizeSource());
    }
    return _instance;
}

void CApplicationConfig::SetScreenSizeSource(ScreenSizeSource source)
{
    _screenSizeSource = source != nullptr ? source : GetDeviceScreenSize;
}

void CApplicationConfig::InitResolutions(const cocos2d::Size& screenSize)
{
    // Without a monitor the screen reads as 0 x 0, which would offer no window size and open a
    // window of no size: the first offered size stands in for it.
    const bool noScreen = screenSize.width <= 0.0f || screenSize.height <= 0.0f;
    _screenMeasured = !noScreen;
    _deviceScreenSize = noScreen ? _supportedResolutions[0] : screenSize;
    _availableResolutions.clear();
    for (const cocos2d::Size& size : _supportedResolutions)
    {
        if (size.width <= _deviceScreenSize.width && size.height <= _deviceScreenSize.height)
        {
            _availableResolutions.push_back(size);
        }
    }
}

void CApplicationConfig::InitVolumePointers()
{
    _masterVolumePtr = &CAudioSystem::_masterVolume;
    _soundVolumePtr = &CAudioSystem::_soundVolume;
    _musicVolumePtr = &CAudioSystem::_musicVolume;
    _soundMutePtr = &CAudioSystem::_soundMute;
    _musicMutePtr = &CAudioSystem::_musicMute;
}

void CApplicationConfig::Load()
{
    const CSaveData& settings = Settings();

    // A hand-edited file may hold anything: what the options could not have set is brought into
    // their range, said once, and written back at the next Confirm.
    _corrected = false;
    Notices().clear();
    *_masterVolumePtr = ReadSetting(settings, KeyVolumeMaster, DefaultVolume);
    *_soundVolumePtr = ReadSetting(settings, KeyVolumeSound, DefaultVolume);
    *_musicVolumePtr = ReadSetting(settings, KeyVolumeMusic, DefaultVolume);
    _corrected |= !ClampVolume(KeyVolumeMaster, *_masterVolumePtr);
    _corrected |= !ClampVolume(KeyVolumeSound, *_soundVolumePtr);
    _corrected |= !ClampVolume(KeyVolumeMusic, *_musicVolumePtr);

    // An unmuted setting leaves the multiplier as the audio system has it.
    _muteSound = ReadSetting(settings, KeyMuteSound, false);
    _muteMusic = ReadSetting(settings, KeyMuteMusic, false);
    if (_muteSound)
    {
        *_soundMutePtr = 0.0f;
    }
    if (_muteMusic)
    {
        *_musicMutePtr = 0.0f;
    }

    _fullscreen = ReadSetting(settings, KeyFullScreen, true);
    _windowWidth = ReadSetting(settings, KeyWindowWidth, static_cast<int>(_deviceScreenSize.width));
    _windowHeight = ReadSetting(settings, KeyWindowHeight, static_cast<int>(_deviceScreenSize.height));
    _corrected |= !ClampWindowSize();

    _invertScrolling = ReadSetting(settings, KeyInvertMouseScroll, false);
    _skillTooltips = ReadSetting(settings, KeyShowSkillTooltips, true);

    // This is also where the platform layer is first started.
    std::string language = DefaultLanguage;
    if (CSteamIntegrationSystem* steam = CSteamIntegrationSystem::GetInstance())
    {
        language = steam->GetLanguageString();
    }
    language = ReadSetting(settings, KeyLanguage, language);
    // Only the languages the table has a column of are offered; another shows no readable text.
    const std::vector<std::string> offered = GetAvailableLanguages();
    if (std::find(offered.begin(), offered.end(), language) == offered.end())
    {
        ReportCorrection(KeyLanguage, CSaveDataFile::Quote(language), SettingText(std::string(DefaultLanguage)));
        language = DefaultLanguage;
        _corrected = true;
    }
    CLocalizationSystem::Language value = CLocalizationSystem::ENG;
    TypeConverter::FromString(value, language);
    CLocalizationSystem::GetInstance()->SetLanguage(value);

    TellWhatIsNotUsed(settings);
}

void CApplicationConfig::TellWhatIsNotUsed(const CSaveData& settings)
{
    CSaveDataManager* manager = CSaveDataManager::GetInstance();
    // The save manager's own flag lives in the same file, so its kind is said here too.
    ReadSetting(settings, manager->GetAutosaveKey(), false);

    // The file as a whole: the save manager has said why on the terminal.
    const CSaveDataFile& file = manager->GetConfigFile();
    if (!file.IsWhole())
    {
        Notices().push_back({"SETTINGS_CUT_SHORT"});
    }
    else if (!file.GetFault().empty() && file.GetNotes().empty())
    {
        Notices().push_back({"SETTINGS_NOT_READ"});
    }

    // An element the reader kept though it noted it (a blank inside its name) is told by its note.
    const SaveReadNotes& notes = file.GetNotes();
    const auto noted = [&notes](const std::string& name) {
        return std::any_of(notes.begin(), notes.end(), [&name](const SSaveReadNote& note) { return note.name == name; });
    };
    for (const ISaveDataElement* element = settings.GetNextElement(nullptr); element != nullptr;
         element = element->GetNext())
    {
        if (ValueText(element->GetName()).empty() && !noted(element->GetName()))
        {
            Tell(FilePath() + " holds " + CSaveDataFile::Quote(element->GetName()) +
                     ", which is no setting of the game; it is left out.",
                 {"SETTINGS_UNKNOWN_NAME", CSaveDataFile::Quote(element->GetName())});
        }
    }

    // What the reader skipped, with what stands for it: the setting's value as it is now in force.
    for (auto note = notes.begin(); note != notes.end(); ++note)
    {
        // An entry can hold more than one fault (a blank inside and no value): it is told once.
        const auto same = [&note](const SSaveReadNote& other) { return other.text == note->text && other.name == note->name; };
        if (std::any_of(notes.begin(), note, same))
        {
            continue;
        }
        TellNote(*note);
    }
}

void CApplicationConfig::TellNote(const SSaveReadNote& note)
{
    int32_t type = SAVE_DATA_TYPE_STRING;
    const std::string used = ValueText(note.name, &type);
    if (note.text.empty() && note.name.empty())
    {
        Tell(FilePath() + ": " + note.Describe() + "; it is left out.", {"SETTINGS_EMPTY_ENTRY"});
    }
    else if (note.kind == SSaveReadNote::NAME_TWICE)
    {
        Tell(FilePath() + ": " + note.Describe() + "; the later is used.", {"SETTINGS_NAME_TWICE", CSaveDataFile::Quote(note.name)});
    }
    else if (!used.empty() && note.kind == SSaveReadNote::NO_VALUE && note.text.find('"') == std::string::npos)
    {
        // What a player most likely wrote (a text without its quotes, "yes" for true): the kind
        // the setting takes is what he needs to know. An entry with quotes is shown as it stands.
        Tell(FilePath() + ": " + note.Describe() + "; " + note.name + " is " + KindOf(type) + ", and stays " + used + ".",
             {NoticeOfKind(type), note.name, used});
    }
    else if (!used.empty())
    {
        Tell(FilePath() + ": " + note.Describe() + "; " + note.name + " stays " + used + ".",
             {"SETTINGS_LINE_SKIPPED", CSaveDataFile::Quote(note.text), note.name, used});
    }
    else
    {
        Tell(FilePath() + ": " + note.Describe() + "; it is left out.", {"SETTINGS_LINE_LEFT_OUT", CSaveDataFile::Quote(note.text)});
    }
}

std::string CApplicationConfig::ValueText(const std::string& name, int32_t* type)
{
    // Every name the settings file may hold, with its kind and the value in force under it.
    CSaveDataManager* manager = CSaveDataManager::GetInstance();
    const struct
    {
        const char* name;
        int32_t type;
        std::string value;
    } known[] = {
        {KeyVolumeMaster, SAVE_DATA_TYPE_INT, SettingText(*_masterVolumePtr)},
        {KeyVolumeSound, SAVE_DATA_TYPE_INT, SettingText(*_soundVolumePtr)},
        {KeyVolumeMusic, SAVE_DATA_TYPE_INT, SettingText(*_musicVolumePtr)},
        {KeyMuteSound, SAVE_DATA_TYPE_BOOL, SettingText(_muteSound)},
        {KeyMuteMusic, SAVE_DATA_TYPE_BOOL, SettingText(_muteMusic)},
        {KeyFullScreen, SAVE_DATA_TYPE_BOOL, SettingText(_fullscreen)},
        {KeyWindowWidth, SAVE_DATA_TYPE_INT, SettingText(_windowWidth)},
        {KeyWindowHeight, SAVE_DATA_TYPE_INT, SettingText(_windowHeight)},
        {KeyInvertMouseScroll, SAVE_DATA_TYPE_BOOL, SettingText(_invertScrolling)},
        {KeyShowSkillTooltips, SAVE_DATA_TYPE_BOOL, SettingText(_skillTooltips)},
        {KeyLanguage, SAVE_DATA_TYPE_STRING, SettingText(GetLanguageString())},
        {manager->GetAutosaveKey().c_str(), SAVE_DATA_TYPE_BOOL, SettingText(manager->GetAutosave())},
    };
    for (const auto& setting : known)
    {
        if (name == setting.name)
        {
            if (type != nullptr)
            {
                *type = setting.type;
            }
            return setting.value;
        }
    }
    return std::string();
}

std::string CApplicationConfig::TakeNotice()
{
    std::vector<SNotice> notices;
    notices.swap(Notices());
    if (notices.empty())
    {
        return std::string();
    }
    // Below the menu's buttons there is room for four lines: the first thing and how many more
    // (the terminal has every one). Mended, the next start tells the next.
    const std::size_t shown = 1;
    CLocalizationSystem* texts = CLocalizationSystem::GetInstance();
    std::string text = texts->Get("SETTINGS_NOTICE", "config" + CSaveDataFile::GetFileExtension());
    for (std::size_t i = 0; i < notices.size() && i < shown; ++i)
    {
        text += " " + texts->Get(notices[i].key, notices[i].a0, notices[i].a1, notices[i].a2);
    }
    if (notices.size() > shown)
    {
        text += " " + texts->Get("SETTINGS_NOTICE_MORE", std::to_string(notices.size() - shown));
    }
    return text;
}

bool CApplicationConfig::ClampWindowSize()
{
    // Without a monitor to measure (a headless run) any size of the table may be meant for the
    // screen the program will meet; with one, only the sizes that fit it.
    const std::vector<cocos2d::Size> allowed =
        _screenMeasured ? _availableResolutions
                        : std::vector<cocos2d::Size>(std::begin(_supportedResolutions), std::end(_supportedResolutions));
    const auto offered = [&allowed](const cocos2d::Size& size) {
        return std::find(allowed.begin(), allowed.end(), size) != allowed.end();
    };
    const cocos2d::Size stored(static_cast<float>(_windowWidth), static_cast<float>(_windowHeight));
    // The default, the screen's own size, stands when the screen is smaller than any offered size.
    const cocos2d::Size screen(static_cast<float>(static_cast<int>(_deviceScreenSize.width)),
                               static_cast<float>(static_cast<int>(_deviceScreenSize.height)));
    if (offered(stored) || (allowed.empty() && stored == screen))
        return true;
    // The largest offered size that the stored one holds, else the smallest offered.
    cocos2d::Size used = allowed.empty() ? screen : allowed.front();
    for (const cocos2d::Size& size : allowed)
        if (size.width <= stored.width && size.height <= stored.height && size.width * size.height > used.width * used.height)
            used = size;
    const auto text = [](const cocos2d::Size& size) {
        return std::to_string(static_cast<int>(size.width)) + " x " + std::to_string(static_cast<int>(size.height));
    };
    ReportCorrection("WindowWidth x WindowHeight", std::to_string(_windowWidth) + " x " + std::to_string(_windowHeight),
                     text(used));
    _windowWidth = static_cast<int>(used.width);
    _windowHeight = static_cast<int>(used.height);
    return false;
}

bool CApplicationConfig::TakeCorrections()
{
    const bool corrected = _corrected;
    _corrected = false;
    return corrected;
}

void CApplicationConfig::SaveGroup(void (*writeGroup)())
{
    // Find-or-create per key: a missing key is appended, one of another type is left alone.
    writeGroup();
    CSaveDataManager::GetInstance()->SaveConfig();
}

void CApplicationConfig::WriteAudioGroup()
{
    CSaveData& settings = Settings();
    settings.SetValue(KeyVolumeMaster, *_masterVolumePtr);
    settings.SetValue(KeyVolumeSound, *_soundVolumePtr);
    settings.SetValue(KeyVolumeMusic, *_musicVolumePtr);
    _muteSound = *_soundMutePtr < 1.0f;
    _muteMusic = *_musicMutePtr < 1.0f;
    settings.SetValue(KeyMuteSound, _muteSound);
    settings.SetValue(KeyMuteMusic, _muteMusic);
}

void CApplicationConfig::WriteGraphicsGroup()
{
    CSaveData& settings = Settings();
    settings.SetValue(KeyFullScreen, _fullscreen);
    settings.SetValue(KeyWindowWidth, _windowWidth);
    settings.SetValue(KeyWindowHeight, _windowHeight);
}

void CApplicationConfig::WriteGeneralGroup()
{
    CSaveData& settings = Settings();
    settings.SetValue(KeyInvertMouseScroll, _invertScrolling);
    settings.SetValue(KeyShowSkillTooltips, _skillTooltips);
    settings.SetValue(KeyLanguage, GetLanguageString());
}

void CApplicationConfig::SaveAudioConfig()
{
    SaveGroup(WriteAudioGroup);
}

void CApplicationConfig::SaveGraphicsConfig()
{
    SaveGroup(WriteGraphicsGroup);
}

void CApplicationConfig::SaveGeneralConfig()
{
    SaveGroup(WriteGeneralGroup);
}

bool CApplicationConfig::IsMusicMuted()
{
    return _muteMusic;
}

bool CApplicationConfig::IsSoundMuted()
{
    return _muteSound;
}

void CApplicationConfig::SetMusicMuted(bool muted)
{
    _muteMusic = muted;
    *_musicMutePtr = muted ? 0.0f : 1.0f;
}

void CApplicationConfig::SetSoundMuted(bool muted)
{
    _muteSound = muted;
    *_soundMutePtr = muted ? 0.0f : 1.0f;
}

bool CApplicationConfig::IsFullscreen()
{
    return _fullscreen;
}

void CApplicationConfig::SetFullScreen(bool fullscreen)
{
    _fullscreen = fullscreen;
}

int CApplicationConfig::GetWindowWidth()
{
    return _windowWidth;
}

int CApplicationConfig::GetWindowHeight()
{
    return _windowHeight;
}

cocos2d::Size CApplicationConfig::GetWindowSize()
{
    return cocos2d::Size(static_cast<float>(_windowWidth), static_cast<float>(_windowHeight));
}

void CApplicationConfig::SetWindowSize(int width, int height)
{
    _windowWidth = width;
    _windowHeight = height;
}

void CApplicationConfig::UpdateScreen()
{
    // Headless runs have a view without a window, which has no mode to switch.
    auto* view = dynamic_cast<cocos2d::GLViewImpl*>(cocos2d::Director::getInstance()->getOpenGLView());
    if (view == nullptr)
    {
        return;
    }
    if (_fullscreen)
    {
        view->setFullscreen();
    }
    else
    {
        view->setWindowed(_windowWidth, _windowHeight);
    }
}

std::vector<cocos2d::Size>& CApplicationConfig::GetAvailableResolutions()
{
    return _availableResolutions;
}

bool CApplicationConfig::IsMouseInverted()
{
    return _invertScrolling;
}

void CApplicationConfig::SetMouseInverted(bool inverted)
{
    _invertScrolling = inverted;
}

CLocalizationSystem::Language CApplicationConfig::GetLanguage()
{
    return CLocalizationSystem::GetInstance()->GetLanguage();
}

void CApplicationConfig::SetLanguage(CLocalizationSystem::Language language)
{
    CLocalizationSystem::GetInstance()->SetLanguage(language);
}

std::string CApplicationConfig::GetLanguageString()
{
    std::string text;
    TypeConverter::ToString(GetLanguage(), text);
    return text;
}

std::vector<std::string> CApplicationConfig::GetAvailableLanguages()
{
    return std::vector<std::string>(std::begin(_supportedLanguages), std::end(_supportedLanguages));
}

void CApplicationConfig::InitMainScene(CMainScene* mainScene)
{
    _mainScene = mainScene;
}

void CApplicationConfig::UpdateMainScene()
{
    // Would have every widget read its texts again (CMainScene::RefreshText); nothing changes
    // the language after start-up, and the main scene is a later part of the game.
}

void CApplicationConfig::ResetGameProgress()
{
    CSaveDataManager::GetInstance()->Delete("LastChapter");
    CSaveDataManager::GetInstance()->Delete("Progress");
}
