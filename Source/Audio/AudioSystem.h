#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Audio/AudioPlayerLink.h"

namespace cocos2d
{
class ActionManager;
class Node;
class Sequence;
} // namespace cocos2d

class CFadeInAction;
class CFadeOutAction;
class CLocation;
class CPlayer;

// Everything the game sounds: music in two slots with fades and optional looping, one-shot
// effects, and the current location's ambience as a timed block of overlapping sounds. Volumes
// are recomputed from the user's levels, the mutes and the fade levels and re-applied every frame.
// All state is static; the one object only marks that the system was set up. Main thread only:
// the engine's finish callbacks and the fade actions call back on it.
class CAudioSystem
{
public:
    // One entry of a location's ambient block.
    struct AmbientTrack
    {
        uint32_t offset;      // whole seconds from the start of the block
        std::string fileName;
        int audioId;          // always -1: the playing ids live in _playingAmbient
    };

    // The first call fixes for the whole run whether audio is off; later calls ignore it.
    static CAudioSystem* GetInstance(bool disabled);
    static bool IsEnabled();
    // Sound was wanted but no output could be opened: the game plays silently, and the audio
    // settings say so.
    static void SetNoOutput(bool noOutput);
    static bool HasNoOutput();
    // Where the player's music choices and current place are read; see SAudioPlayerLink.
    static void InitPlayerLink(const SAudioPlayerLink& link);
    // Keeps the first player it is given.
    static void InitPlayer(CPlayer* player);
    // A player that is destroyed lets go of the audio system, which then sees no player (as
    // before InitPlayer) until the next one is given: a game started again in the same process
    // must not have its sound read the old game's player.
    static void ReleasePlayer(CPlayer* player);

    // Window focus lost and regained.
    static void PauseAllAudio();
    static void ResumeAllAudio();
    static void Update(float delta);

    static void PlayEffect(const std::string& fileName);

    // The slot the track went to, or -1 when audio is off or paused or both slots are busy.
    static int PlayMusic(const std::string& trackName, bool loop);
    static void StopMusic(int slot);
    static void PlayLocationMusic();
    // Fades every busy slot to silence, then stops it, or pauses it to be faded back in.
    static void FadeMusicOut(bool pause);
    static void FadeMusicIn(const std::string& trackName, bool loop);
    static void FadePausedMusicIn();
    static void FadePausedMusicIn(int slot);
    static void CrossFadeMusic(const std::string& trackName, bool loop);

    static void LockLocationMusic();
    static void UnlockLocationMusic();
    static void LockLoopingMusic();
    static void UnlockLoopingMusic();
    static void SetMusicOverride(const std::string& trackName);
    static void ClearMusicOverride();

    static bool IsMusicPlaying();
    static bool IsAmbientPlaying();
    static bool IsHappyMood();

    static void PlayLocationAmbient();
    // Fades the ambience out, then starts the ambience of the player's current location.
    static void FadeAmbientOut();
    static void StopAllAmbient();

    // The user's levels in whole percent, written by the settings and the option sliders.
    static int _masterVolume;
    static int _soundVolume;
    static int _musicVolume;
    // 0.0 while muted, 1.0 otherwise.
    static float _soundMute;
    static float _musicMute;

    // The node every fade and the ambient sequence run on; the main scene creates it and keeps it
    // out of the scene graph.
    static cocos2d::Node* _audioEntity;

private:
    static constexpr int MaxTrackedSounds = 100;
    static constexpr int FreeEntry = -1;

    // The per-slot flags, actions and callbacks, so that the two slots share one body of logic.
    struct SSlotControl
    {
        bool& fadingIn;
        bool& fadingOut;
        bool& fadePaused;
        CFadeInAction*& fadeIn;
        CFadeOutAction*& fadeOut;
        std::function<void()>& stopCallback;
        std::function<void()>& pauseCallback;
    };

    CAudioSystem() = default;

    static SSlotControl Slot(int slot);
    // The game's link while a player is held, else the view of no player at all.
    static const SAudioPlayerLink& PlayerLink();
    static bool IsGated();
    // The player's current place when it is a location, else null.
    static CLocation* GetCurrentLocation();
    static int FindFreeMusicSlot();

    static bool IsMusicSlotFree(int slot);
    static void ClearMusicSlot(int slot);
    static float GetFinalEffectsVolume();
    static float GetFinalAmbientVolume();
    static float GetFinalMusicVolume(int slot);
    static void UpdateEffectsVolume();
    static void UpdateAmbientVolume();
    static void UpdateMusicVolume(int slot);
    static void UpdateFadeDuration();
    static void PlayAmbient(const std::string& fileName);
    static std::vector<AmbientTrack> _newAmbientBlock(const std::vector<std::string>& entries);
    static void SetAmbientSequence(cocos2d::Sequence* sequence);
    static void BeginAmbientSequence();
    static void EndAmbientSequence();
    static void FinishEffect(int audioId, const std::string& fileName);
    static void FinishMusic(int audioId, const std::string& trackName, int slot, bool loop);
    static void FinishAmbient(int audioId, const std::string& fileName);
    static void PauseFadeMusic(int slot);
    static void RunFadeIn(int slot);
    static void EndMusicFadeOut(int slot, bool pause);
    static void EndMusicFadeIn(int slot);
    static void StopSlotZeroMusicAndResetFade();
    static void StopSlotOneMusicAndResetFade();
    static void PauseSlotZeroMusicAndResetFade();
    static void PauseSlotOneMusicAndResetFade();
    static void FinishSlotZeroFadeIn();
    static void FinishSlotOneFadeIn();
    static void StopAmbientAndResetFade();

    static float _ambientFadeVolume;
    static float _slotFadeVolumes[2];
    static float _fadeDuration;

    static std::pair<std::string, int> _playingMusic[2];
    static bool _musicPlaying;
    static bool _musicSlotZeroFadingIn;
    static bool _musicSlotOneFadingIn;
    static bool _musicSlotZeroFadingOut;
    static bool _musicSlotOneFadingOut;
    static bool _musicSlotZeroFadePaused;
    static bool _musicSlotOneFadePaused;

    static int _playingEffects[MaxTrackedSounds];

    static int _playingAmbient[MaxTrackedSounds];
    static std::vector<AmbientTrack> _ambientBlock;
    static cocos2d::Sequence* _ambientSequence;
    static bool _ambientSequenceRunning;
    static bool _ambientPlaying;
    static bool _ambientFadingOut;

    static bool _disabled;
    static bool _noOutput;
    static bool _paused;

    static CFadeOutAction* _ambientFadeOutAction;
    static CFadeOutAction* _musicSlotZeroFadeOutAction;
    static CFadeOutAction* _musicSlotOneFadeOutAction;
    static CFadeInAction* _musicSlotZeroFadeInAction;
    static CFadeInAction* _musicSlotOneFadeInAction;
    static std::function<void()> _musicSlotZeroFadeStopCallback;
    static std::function<void()> _musicSlotOneFadeStopCallback;
    static std::function<void()> _musicSlotZeroFadePauseCallback;
    static std::function<void()> _musicSlotOneFadePauseCallback;

    static cocos2d::ActionManager* _actionManager;
    static SAudioPlayerLink _playerLink;
    static CPlayer* _playerRef;
    static CAudioSystem* _instance;
};
