#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Base/Size.h"
#include "Localization/LocalizationSystem.h"

class CSaveData;
struct SSaveReadNote;

class CMainScene;

// The user settings: volumes and mutes, full screen or a window of a chosen size, the wheel
// inversion, the skill-tooltip flag and the language. They live as typed elements of the
// settings tree "config", are read once at start-up and written back by group (audio,
// graphics, general). All state is static; the one object only marks that it was set up.
class CApplicationConfig
{
public:
    // The size of the primary monitor's video mode, (0, 0) without a monitor.
    using ScreenSizeSource = cocos2d::Size (*)();

    static CApplicationConfig* GetInstance();
    // Where the first GetInstance takes the desktop resolution from: the primary monitor's video
    // mode (GetDeviceScreenSize) unless a test hands in its own.
    static void SetScreenSizeSource(ScreenSizeSource source);
    // Fixes the screen size and the window sizes offered for it.
    static void InitResolutions(const cocos2d::Size& screenSize);

    static void InitVolumePointers();
    static void Load();
    // True once after a load that had to bring a value of the file into range (or back to
    // English): the options write every group at their next Confirm, so the file holds what
    // is in force.
    static bool TakeCorrections();
    // Once after a load: what the file held that the game could not use (a name it does not know,
    // a value not of its kind or out of range, an entry the reader skipped, a file not read or cut
    // short) in the player's language, for the main menu; each was said on the terminal as it
    // was found. Empty when the file was as the game writes it.
    static std::string TakeNotice();
    static void SaveAudioConfig();
    static void SaveGraphicsConfig();
    static void SaveGeneralConfig();

    static bool IsMusicMuted();
    static bool IsSoundMuted();
    static void SetMusicMuted(bool muted);
    static void SetSoundMuted(bool muted);

    static bool IsFullscreen();
    // Only stores the flag; UpdateScreen applies it.
    static void SetFullScreen(bool fullscreen);
    static int GetWindowWidth();
    static int GetWindowHeight();
    static cocos2d::Size GetWindowSize();
    // Only stores the size; UpdateScreen applies it.
    static void SetWindowSize(int width, int height);
    static void UpdateScreen();
    static std::vector<cocos2d::Size>& GetAvailableResolutions();

    static bool IsMouseInverted();
    static void SetMouseInverted(bool inverted);

    static CLocalizationSystem::Language GetLanguage();
    static void SetLanguage(CLocalizationSystem::Language language);
    static std::string GetLanguageString();
    static std::vector<std::string> GetAvailableLanguages();

    static void InitMainScene(CMainScene* mainScene);
    static void UpdateMainScene();

    // Deletes the two progress saves; "config" stays.
    static void ResetGameProgress();

    // The audio levels the settings load and save. The options screen binds its sliders to the
    // three volumes, so moving one changes the playing volume at once; a mute multiplier is 0.0
    // while muted and 1.0 otherwise.
    static int* _masterVolumePtr;
    static int* _soundVolumePtr;
    static int* _musicVolumePtr;
    static float* _soundMutePtr;
    static float* _musicMutePtr;

private:
    CApplicationConfig() = default;

    // Says, after the settings are in force, every element of the file and every entry its reader
    // skipped that the game does not use as it stands.
    static void TellWhatIsNotUsed(const CSaveData& settings);
    // One entry the reader skipped, with what stands in its place.
    static void TellNote(const SSaveReadNote& note);
    // The value in force under a name of the settings file as the file writes it, and its kind
    // (an element type) in `type` when given; empty for a name the file does not hold.
    static std::string ValueText(const std::string& name, int32_t* type = nullptr);
    // Brings the window size to one the screen offers; false when it had to.
    static bool ClampWindowSize();
    static void SaveGroup(void (*writeGroup)());
    static void WriteAudioGroup();
    static void WriteGraphicsGroup();
    static void WriteGeneralGroup();

    static CApplicationConfig* _instance;
    static ScreenSizeSource _screenSizeSource;
    static cocos2d::Size _deviceScreenSize;
    static const cocos2d::Size _supportedResolutions[10];
    static std::vector<cocos2d::Size> _availableResolutions;
    static const std::string _supportedLanguages[2];
    static bool _muteMusic;
    static bool _muteSound;
    static bool _fullscreen;
    static int _windowWidth;
    static int _windowHeight;
    static bool _invertScrolling;
    static bool _skillTooltips;
    static CMainScene* _mainScene;
    static bool _corrected;
    static bool _screenMeasured;
};
