/*
 * Plays the game's sound effects, up to two music tracks at once and the looping ambience of a
 * place, all through static state shared by every method. Requests pass a gate (audio disabled or
 * paused), start a sound in the engine and record its id; finish callbacks free the record and
 * choose what follows. Fades are actions that move a fade level between silence and full, and
 * Update turns those levels into engine volumes, so a fade is heard only while Update keeps being
 * called. GetInstance must run first, because it creates the fade actions and marks the tracking
 * entries free. The player's locks, override and place are read through a table of functions,
 * which is replaced by neutral ones while no player is held.
 */
#include "Audio/AudioSystem.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <cstdio>
#include <new>

#include "Actions/ActionManager.h"
#include "Actions/CallFunc.h"
#include "Actions/DelayTime.h"
#include "Actions/Sequence.h"
#include "Audio/AudioEngine.h"
#include "Audio/FadeInAction.h"
#include "Audio/FadeOutAction.h"
#include "Base/Director.h"
#include "Base/Vector.h"
#include "Utils/MiscTools.h"

using cocos2d::experimental::AudioEngine;

namespace
{
// Played when there is no override and no current location to name a track.
const char* const FallbackMusicTrack = "InnThemeShort.ogg";
const char* const HappyMoodTracks[] = {"EstiesTheme.ogg", "LocationSunny.ogg"};

// Until the game hands in its link and its player, and after that player is gone, the audio system
// sees a player with no locks, no override and no place: music falls back to the default track
// and there is no ambience.
bool NoLock(CPlayer*)
{
    return false;
}
void IgnoreLock(CPlayer*, bool) {}
std::string NoOverride(CPlayer*)
{
    return std::string();
}
void IgnoreOverride(CPlayer*, const std::string&) {}
CLocation* NoPlace(CPlayer*)
{
    return nullptr;
}
bool NotALocation(CLocation*)
{
    return false;
}
std::string NoTrack(CLocation*)
{
    return std::string();
}
std::vector<std::string> NoAmbience(CLocation*)
{
    return {};
}
// Filled by position, so the order must match the members of SAudioPlayerLink. Several neighbours
// share a signature, and two of them swapped would still compile.
const SAudioPlayerLink UnlinkedPlayer = {
    NoLock, IgnoreLock, NoLock, IgnoreLock, NoOverride, IgnoreOverride, NoPlace, NotALocation, NoTrack, NoAmbience,
};

// The first entry holding `value`, or null.
template <std::size_t N>
int* FindEntry(int (&entries)[N], int value)
{
    int* found = std::find(std::begin(entries), std::end(entries), value);
    return found != std::end(entries) ? found : nullptr;
}

// Entries equal to freeEntry hold no sound and are passed over, so the engine is given only ids
// that it handed out.
template <std::size_t N>
void SetVolumeOfLiveEntries(const int (&entries)[N], int freeEntry, float volume)
{
    for (int id : entries)
    {
        if (id != freeEntry)
        {
            AudioEngine::setVolume(id, volume);
        }
    }
}

template <std::size_t N>
bool AnyLiveEntry(const int (&entries)[N], int freeEntry)
{
    return std::any_of(std::begin(entries), std::end(entries), [freeEntry](int id) { return id != freeEntry; });
}
} // namespace

int CAudioSystem::_masterVolume = 100;
int CAudioSystem::_soundVolume = 100;
int CAudioSystem::_musicVolume = 100;
// The mutes are factors in the volume products: 1.0 leaves the level alone and 0.0 silences it,
// without losing the volume that was set.
float CAudioSystem::_soundMute = 1.0f;
float CAudioSystem::_musicMute = 1.0f;
// The target node for every fade and for the ambient sequence. It has to be in place before the
// first of them is added to the action manager.
cocos2d::Node* CAudioSystem::_audioEntity = nullptr;

// The fade levels are written by the fade actions, which hold pointers to them, and read by the
// volume getters. At rest they are 1.0.
float CAudioSystem::_ambientFadeVolume = 1.0f;
float CAudioSystem::_slotFadeVolumes[2] = {1.0f, 1.0f};
float CAudioSystem::_fadeDuration = 3.0f;

// Track name and engine id for each music slot. An empty name together with id 0 marks the slot as
// free.
std::pair<std::string, int> CAudioSystem::_playingMusic[2] = {{std::string(), 0}, {std::string(), 0}};
bool CAudioSystem::_musicPlaying = false;
bool CAudioSystem::_musicSlotZeroFadingIn = false;
bool CAudioSystem::_musicSlotOneFadingIn = false;
bool CAudioSystem::_musicSlotZeroFadingOut = false;
bool CAudioSystem::_musicSlotOneFadingOut = false;
bool CAudioSystem::_musicSlotZeroFadePaused = false;
bool CAudioSystem::_musicSlotOneFadePaused = false;

int CAudioSystem::_playingEffects[MaxTrackedSounds] = {};

int CAudioSystem::_playingAmbient[MaxTrackedSounds] = {};
// The ambient entries now in use. They are kept when the block starts over and cleared by
// StopAllAmbient, which is what makes the next start ask the location again.
std::vector<CAudioSystem::AmbientTrack> CAudioSystem::_ambientBlock;
cocos2d::Sequence* CAudioSystem::_ambientSequence = nullptr;
// Stays true after the last entry of the sequence has been started; only EndAmbientSequence lowers
// it.
bool CAudioSystem::_ambientSequenceRunning = false;
bool CAudioSystem::_ambientPlaying = false;
bool CAudioSystem::_ambientFadingOut = false;

bool CAudioSystem::_disabled = false;
bool CAudioSystem::_noOutput = false;
bool CAudioSystem::_paused = false;

CFadeOutAction* CAudioSystem::_ambientFadeOutAction = nullptr;
CFadeOutAction* CAudioSystem::_musicSlotZeroFadeOutAction = nullptr;
CFadeOutAction* CAudioSystem::_musicSlotOneFadeOutAction = nullptr;
CFadeInAction* CAudioSystem::_musicSlotZeroFadeInAction = nullptr;
CFadeInAction* CAudioSystem::_musicSlotOneFadeInAction = nullptr;
std::function<void()> CAudioSystem::_musicSlotZeroFadeStopCallback;
std::function<void()> CAudioSystem::_musicSlotOneFadeStopCallback;
std::function<void()> CAudioSystem::_musicSlotZeroFadePauseCallback;
std::function<void()> CAudioSystem::_musicSlotOneFadePauseCallback;

// Taken with the program's static data, before the entry function runs.
cocos2d::ActionManager* CAudioSystem::_actionManager = cocos2d::Director::getInstance()->getActionManager();
SAudioPlayerLink CAudioSystem::_playerLink = UnlinkedPlayer;
CPlayer* CAudioSystem::_playerRef = nullptr;
CAudioSystem* CAudioSystem::_instance = nullptr;

// --- Set-up ------------------------------------------------------------------------------------

CAudioSystem* CAudioSystem::GetInstance(bool disabled)
{
    // Only the first call has any effect: a later call gets the same instance and its disabled
    // argument is ignored.
    if (_instance != nullptr)
    {
        return _instance;
    }
    _instance = new (std::nothrow) CAudioSystem();
    _disabled = disabled;

    // These must be assigned before the fade-out actions below copy them as finish callbacks.
    // FadeMusicOut later picks between the stop and the pause version.
    _musicSlotZeroFadeStopCallback = StopSlotZeroMusicAndResetFade;
    _musicSlotOneFadeStopCallback = StopSlotOneMusicAndResetFade;
    _musicSlotZeroFadePauseCallback = PauseSlotZeroMusicAndResetFade;
    _musicSlotOneFadePauseCallback = PauseSlotOneMusicAndResetFade;

    // Made once and run again for every fade; they exist even with audio off.
    _ambientFadeOutAction = CFadeOutAction::create(_fadeDuration, &_ambientFadeVolume);
    // Fade-out and fade-in of one slot share the same level, so each slot has a single fade factor
    // whichever direction it moves in.
    _musicSlotZeroFadeOutAction = CFadeOutAction::create(_fadeDuration, &_slotFadeVolumes[0]);
    _musicSlotOneFadeOutAction = CFadeOutAction::create(_fadeDuration, &_slotFadeVolumes[1]);
    _musicSlotZeroFadeInAction = CFadeInAction::create(_fadeDuration, &_slotFadeVolumes[0]);
    _musicSlotOneFadeInAction = CFadeInAction::create(_fadeDuration, &_slotFadeVolumes[1]);
    // create returns an object that the autorelease pool would let go. The extra reference keeps
    // each action alive between fades, when the action manager does not hold it.
    _ambientFadeOutAction->retain();
    _musicSlotZeroFadeOutAction->retain();
    _musicSlotOneFadeOutAction->retain();
    _musicSlotZeroFadeInAction->retain();
    _musicSlotOneFadeInAction->retain();
    _ambientFadeOutAction->setFinishCallback(StopAmbientAndResetFade);
    _musicSlotZeroFadeOutAction->setFinishCallback(_musicSlotZeroFadeStopCallback);
    _musicSlotOneFadeOutAction->setFinishCallback(_musicSlotOneFadeStopCallback);
    _musicSlotZeroFadeInAction->setFinishCallback(FinishSlotZeroFadeIn);
    _musicSlotOneFadeInAction->setFinishCallback(FinishSlotOneFadeIn);

    // From here on a free place is recognised by FreeEntry, which FindEntry searches for when a
    // new sound needs one.
    std::fill(std::begin(_playingEffects), std::end(_playingEffects), FreeEntry);
    std::fill(std::begin(_playingAmbient), std::end(_playingAmbient), FreeEntry);
    return _instance;
}

bool CAudioSystem::IsEnabled()
{
    return !_disabled;
}

void CAudioSystem::SetNoOutput(bool noOutput)
{
    // Only recorded for HasNoOutput. IsGated does not consult it, so sounds are still requested
    // from the engine.
    _noOutput = noOutput;
}

bool CAudioSystem::HasNoOutput()
{
    return _noOutput;
}

void CAudioSystem::InitPlayerLink(const SAudioPlayerLink& link)
{
    _playerLink = link;
}

void CAudioSystem::InitPlayer(CPlayer* player)
{
    // The first player stays until it is released; a second one handed in meanwhile is ignored.
    if (_playerRef == nullptr)
    {
        _playerRef = player;
    }
}

void CAudioSystem::ReleasePlayer(CPlayer* player)
{
    // Only the player that is held can clear the reference, so the end of another player object
    // leaves the link working. Afterwards PlayerLink answers with the neutral functions.
    if (_playerRef == player)
    {
        _playerRef = nullptr;
    }
}

// --- Helpers -----------------------------------------------------------------------------------

CAudioSystem::SSlotControl CAudioSystem::Slot(int slot)
{
    // Gathers one slot's flags, actions and callbacks so that the music code is written once for
    // both. Callers assign through the result (control.fadingOut = true) and rely on that reaching
    // the static flags. Any number other than 0 selects slot one, so callers check the range
    // first.
    if (slot == 0)
    {
        return {_musicSlotZeroFadingIn,         _musicSlotZeroFadingOut,     _musicSlotZeroFadePaused,
                _musicSlotZeroFadeInAction,     _musicSlotZeroFadeOutAction, _musicSlotZeroFadeStopCallback,
                _musicSlotZeroFadePauseCallback};
    }
    return {_musicSlotOneFadingIn,         _musicSlotOneFadingOut,     _musicSlotOneFadePaused,
            _musicSlotOneFadeInAction,     _musicSlotOneFadeOutAction, _musicSlotOneFadeStopCallback,
            _musicSlotOneFadePauseCallback};
}

bool CAudioSystem::IsGated()
{
    // Requests that meet this gate are dropped, not queued: an effect asked for during a pause is
    // not played after it. StopMusic and StopAllAmbient do not check it and work at any time.
    return _disabled || _paused;
}

const SAudioPlayerLink& CAudioSystem::PlayerLink()
{
    // Choosing the whole table here means callers never test for a missing player; the neutral
    // functions ignore the null they are given.
    return _playerRef != nullptr ? _playerLink : UnlinkedPlayer;
}

CLocation* CAudioSystem::GetCurrentLocation()
{
    CLocation* place = PlayerLink().GetCurrentLocation(_playerRef);
    // Null is tested before IsLocation is asked. A plain place gives null as well, so callers see
    // either a real location or nothing.
    return place != nullptr && PlayerLink().IsLocation(place) ? place : nullptr;
}

int CAudioSystem::FindFreeMusicSlot()
{
    // Slot 0 is preferred; -1 means that both slots are taken. A fade-paused track still counts as
    // taking its slot.
    if (IsMusicSlotFree(0))
    {
        return 0;
    }
    return IsMusicSlotFree(1) ? 1 : -1;
}

bool CAudioSystem::IsMusicSlotFree(int slot)
{
    // A slot number other than 0 or 1 names no track.
    if (slot < 0 || slot > 1)
    {
        return true;
    }
    // An out-of-range slot counts as free above, so StopMusic and PauseFadeMusic return before
    // they index the array with it.
    return _playingMusic[slot].first.empty() && _playingMusic[slot].second == 0;
}

void CAudioSystem::ClearMusicSlot(int slot)
{
    _playingMusic[slot] = {std::string(), 0};
}

// --- Volumes -----------------------------------------------------------------------------------

float CAudioSystem::GetFinalEffectsVolume()
{
    // The factors multiply, so any one of them at 0 silences the result whatever the others are.
    return GetFractionalValue(_soundVolume) * GetFractionalValue(_masterVolume) * _soundMute;
}

float CAudioSystem::GetFinalAmbientVolume()
{
    // The ambience has no level of its own: it follows the sound volume and mute.
    return GetFractionalValue(_masterVolume) * _ambientFadeVolume * GetFractionalValue(_soundVolume) * _soundMute;
}

float CAudioSystem::GetFinalMusicVolume(int slot)
{
    // The slot must be 0 or 1. Each slot has its own fade level, which lets one track sink while
    // the other rises during a cross-fade.
    return GetFractionalValue(_masterVolume) * _slotFadeVolumes[slot] * GetFractionalValue(_musicVolume) *
           _musicMute;
}

void CAudioSystem::UpdateEffectsVolume()
{
    SetVolumeOfLiveEntries(_playingEffects, FreeEntry, GetFinalEffectsVolume());
}

void CAudioSystem::UpdateAmbientVolume()
{
    SetVolumeOfLiveEntries(_playingAmbient, FreeEntry, GetFinalAmbientVolume());
}

void CAudioSystem::UpdateMusicVolume(int slot)
{
    // Needs a taken slot, since the id of a free one is 0 and names no track; Update checks this
    // first.
    AudioEngine::setVolume(_playingMusic[slot].second, GetFinalMusicVolume(slot));
}

void CAudioSystem::UpdateFadeDuration()
{
    // The five actions are made once with the first duration, so a changed _fadeDuration has to be
    // passed on to them.
    _ambientFadeOutAction->setDuration(_fadeDuration);
    _musicSlotZeroFadeOutAction->setDuration(_fadeDuration);
    _musicSlotOneFadeOutAction->setDuration(_fadeDuration);
    _musicSlotZeroFadeInAction->setDuration(_fadeDuration);
    _musicSlotOneFadeInAction->setDuration(_fadeDuration);
}

void CAudioSystem::Update(float)
{
    // The fade actions are given only the level variables, not the sounds. This is where the
    // levels, and any changed volume or mute, reach sounds already playing.
    UpdateAmbientVolume();
    for (int slot = 0; slot < 2; ++slot)
    {
        if (!IsMusicSlotFree(slot))
        {
            UpdateMusicVolume(slot);
        }
    }
    UpdateEffectsVolume();
    UpdateFadeDuration();
}

// --- Focus -------------------------------------------------------------------------------------

void CAudioSystem::PauseAllAudio()
{
    if (!_paused)
    {
        // The flag does two jobs: it makes a repeated pause or resume do nothing, and through
        // IsGated it keeps new sounds from starting while the rest are silent.
        AudioEngine::pauseAll();
        _paused = true;
    }
}

void CAudioSystem::ResumeAllAudio()
{
    if (_paused)
    {
        AudioEngine::resumeAll();
        _paused = false;
    }
}

// --- Effects -----------------------------------------------------------------------------------

void CAudioSystem::PlayEffect(const std::string& fileName)
{
    if (IsGated())
    {
        return;
    }
    const int id = AudioEngine::play2d(fileName, false, GetFinalEffectsVolume());
    if (id == AudioEngine::INVALID_AUDIO_ID)
    {
        return;
    }
    // With every entry taken the effect still plays, only its volume is no longer followed.
    if (int* entry = FindEntry(_playingEffects, FreeEntry))
    {
        *entry = id;
    }
    AudioEngine::setFinishCallback(id, [fileName](int audioId, const std::string&) { FinishEffect(audioId, fileName); });
}

void CAudioSystem::FinishEffect(int audioId, const std::string&)
{
    // An effect that found no free entry when it started is not found here either, and nothing
    // needs to be freed.
    if (int* entry = FindEntry(_playingEffects, audioId))
    {
        *entry = FreeEntry;
    }
}

// --- Music -------------------------------------------------------------------------------------

int CAudioSystem::PlayMusic(const std::string& trackName, bool loop)
{
    if (IsGated())
    {
        return -1;
    }
    // At most two tracks exist at once, which is enough for one to fade out while its successor
    // fades in.
    const int slot = FindFreeMusicSlot();
    if (slot < 0)
    {
        printf("Audio System: ERROR playing MUSIC track \"%s\". No free slots. Track Skipped.\n", trackName.c_str());
        return -1;
    }
    // Never looped by the engine: FinishMusic decides what follows the track.
    const int id = AudioEngine::play2d(trackName, false, GetFinalMusicVolume(slot));
    if (id == AudioEngine::INVALID_AUDIO_ID)
    {
        printf("Audio System: ERROR playing MUSIC track \"%s\". Track skipped.\n", trackName.c_str());
        return slot;
    }
    _playingMusic[slot] = {trackName, id};
    // The slot and the loop choice are copied into the callback, because the slot record alone
    // does not say whether the track should repeat.
    AudioEngine::setFinishCallback(id, [trackName, slot, loop](int audioId, const std::string&) {
        FinishMusic(audioId, trackName, slot, loop);
    });
    printf("Audio System: STARTED playing MUSIC track \"%s\" in slot [%d].\n", trackName.c_str(), slot);
    _musicPlaying = true;
    return slot;
}

void CAudioSystem::FinishMusic(int, const std::string& trackName, int slot, bool loop)
{
    // Cleared first, so that the test below sees only the other slot and a repeated track can find
    // this one free.
    ClearMusicSlot(slot);
    // Mid cross-fade the other slot carries on; nothing follows this track.
    if (!IsMusicSlotFree(0) || !IsMusicSlotFree(1))
    {
        return;
    }
    // Must fall before PlayLocationMusic is called, which starts nothing while it is set.
    _musicPlaying = false;
    printf("Audio System: FINISHED playing MUSIC track \"%s\" in slot [%d].\n", trackName.c_str(), slot);
    // The looping lock overrules the track's own wish to repeat: once the current pass ends, the
    // location's music takes over.
    if (!loop || PlayerLink().GetLoopingMusicLock(_playerRef))
    {
        PlayLocationMusic();
    }
    else
    {
        PlayMusic(trackName, true);
    }
}

void CAudioSystem::PlayLocationMusic()
{
    // The location lock does not stop a track that is playing. It only prevents location music
    // from being chosen, so a track that ends without repeating is followed by silence.
    if (_disabled || PlayerLink().GetLocationMusicLock(_playerRef) || _paused)
    {
        return;
    }
    // The override comes first, then the location's track, then the fallback.
    std::string track = PlayerLink().GetMusicOverride(_playerRef);
    if (track.empty())
    {
        CLocation* location = GetCurrentLocation();
        track = location != nullptr ? PlayerLink().GetMusicTrack(location) : FallbackMusicTrack;
    }
    if (_musicPlaying)
    {
        printf("Audio System: SKIPPED playing music track. Music is already playing.\n");
        return;
    }
    // Not looped, so FinishMusic comes back here at the end of the track and the choice is made
    // again. A new place or override is thus picked up without stopping the current track.
    PlayMusic(track, false);
}

void CAudioSystem::StopMusic(int slot)
{
    if (IsMusicSlotFree(slot))
    {
        return;
    }
    // The record is cleared only after the id and the name have been used for the stop and the
    // message.
    AudioEngine::stop(_playingMusic[slot].second);
    printf("Audio System: FORCE STOPPED playing MUSIC track \"%s\" in slot [%d].\n",
           _playingMusic[slot].first.c_str(), slot);
    ClearMusicSlot(slot);
    Slot(slot).fadePaused = false;
    // Stopping one half of a cross-fade leaves the other track sounding, so the flag falls only
    // when both slots are free.
    if (IsMusicSlotFree(0) && IsMusicSlotFree(1))
    {
        _musicPlaying = false;
    }
}

void CAudioSystem::PauseFadeMusic(int slot)
{
    if (IsMusicSlotFree(slot))
    {
        return;
    }
    // The slot keeps its name and id, because FadePausedMusicIn needs the id to resume the track.
    // Until then new music can only use the other slot, and _musicPlaying stays true.
    AudioEngine::pause(_playingMusic[slot].second);
    printf("Audio System: FADE-PAUSED MUSIC track \"%s\" in slot [%d].\n", _playingMusic[slot].first.c_str(), slot);
    Slot(slot).fadePaused = true;
}

void CAudioSystem::FadeMusicOut(bool pause)
{
    if (IsGated())
    {
        return;
    }
    for (int slot = 0; slot < 2; ++slot)
    {
        SSlotControl control = Slot(slot);
        // A slot already fading out is left alone: its action is still with the action manager and
        // must not be added a second time.
        if (IsMusicSlotFree(slot) || control.fadingOut)
        {
            continue;
        }
        if (pause && control.fadePaused)
        {
            // A pausing fade-out that finds slot 0 paused already leaves the music alone.
            if (slot == 0)
            {
                return;
            }
            continue;
        }
        // The same action serves both kinds of fade-out, so the callback is set anew each time.
        // With pause false a fade-paused track also passes through here and is stopped at the end,
        // not kept.
        control.fadeOut->setFinishCallback(pause ? control.pauseCallback : control.stopCallback);
        _actionManager->addAction(control.fadeOut, _audioEntity, false);
        control.fadingOut = true;
    }
}

void CAudioSystem::EndMusicFadeOut(int slot, bool pause)
{
    SSlotControl control = Slot(slot);
    // Without a fade-out under way there is nothing to finish, so a stray call cannot stop or
    // pause the track.
    if (!control.fadingOut)
    {
        return;
    }
    if (pause)
    {
        PauseFadeMusic(slot);
    }
    else
    {
        StopMusic(slot);
    }
    // The action must leave the manager before FadeMusicOut can add it again.
    _actionManager->removeAction(control.fadeOut);
    control.fadingOut = false;
    // Full level again for the slot's next track. The old one is already stopped or paused, so the
    // next Update cannot make it heard again.
    _slotFadeVolumes[slot] = 1.0f;
}

void CAudioSystem::StopSlotZeroMusicAndResetFade()
{
    EndMusicFadeOut(0, false);
}

void CAudioSystem::StopSlotOneMusicAndResetFade()
{
    EndMusicFadeOut(1, false);
}

void CAudioSystem::PauseSlotZeroMusicAndResetFade()
{
    EndMusicFadeOut(0, true);
}

void CAudioSystem::PauseSlotOneMusicAndResetFade()
{
    EndMusicFadeOut(1, true);
}

void CAudioSystem::RunFadeIn(int slot)
{
    SSlotControl control = Slot(slot);
    _actionManager->addAction(control.fadeIn, _audioEntity, false);
    control.fadingIn = true;
}

void CAudioSystem::FadeMusicIn(const std::string& trackName, bool loop)
{
    if (IsGated())
    {
        return;
    }
    // Looked up before playing because the level must be 0.0 when PlayMusic computes the starting
    // volume. PlayMusic repeats the search and, as nothing is taken in between, arrives at the
    // same slot.
    const int freeSlot = FindFreeMusicSlot();
    if (freeSlot < 0)
    {
        printf("Audio System: ERROR fading in MUSIC track \"%s\". No free slots. Track Skipped.\n",
               trackName.c_str());
        return;
    }
    // Silent at the start; the fade-in raises the level.
    _slotFadeVolumes[freeSlot] = 0.0f;
    const int slot = PlayMusic(trackName, loop);
    if ((slot == 0 || slot == 1) && !Slot(slot).fadingIn)
    {
        RunFadeIn(slot);
        return;
    }
    // A fade-in still running on the slot goes on raising its level from 0.0.
    printf("Audio System: SKIPPED fading in MUSIC track \"%s\". Music already fading in, or invalid slot.\n",
           trackName.c_str());
}

void CAudioSystem::EndMusicFadeIn(int slot)
{
    SSlotControl control = Slot(slot);
    if (!control.fadingIn)
    {
        return;
    }
    // Reached when the fade-in completes. The level stays where the fade left it, and the paused
    // mark is dropped, so a later pausing fade-out will act on this slot again.
    _actionManager->removeAction(control.fadeIn);
    control.fadingIn = false;
    control.fadePaused = false;
}

void CAudioSystem::FinishSlotZeroFadeIn()
{
    EndMusicFadeIn(0);
}

void CAudioSystem::FinishSlotOneFadeIn()
{
    EndMusicFadeIn(1);
}

void CAudioSystem::FadePausedMusicIn()
{
    for (int slot = 0; slot < 2; ++slot)
    {
        if (!IsMusicSlotFree(slot))
        {
            FadePausedMusicIn(slot);
        }
    }
}

void CAudioSystem::FadePausedMusicIn(int slot)
{
    if (slot < 0 || slot > 1)
    {
        return;
    }
    SSlotControl control = Slot(slot);
    // Only a slot paused by a fade-out qualifies. The fadingIn test matters because the paused
    // mark is still set during the fade-in, and a second call would otherwise restart the level at
    // 0.0.
    if (!control.fadePaused || control.fadingIn || IsGated())
    {
        return;
    }
    // The fade-paused flag stays until the fade-in ends.
    _slotFadeVolumes[slot] = 0.0f;
    AudioEngine::resume(_playingMusic[slot].second);
    RunFadeIn(slot);
}

void CAudioSystem::CrossFadeMusic(const std::string& trackName, bool loop)
{
    if (IsGated())
    {
        return;
    }
    // Three cases: with both slots free the track simply fades in; with one taken that one fades
    // out as the new one fades in; with both taken nothing changes and the request is dropped.
    const bool anyBusy = !IsMusicSlotFree(0) || !IsMusicSlotFree(1);
    const bool anyFree = IsMusicSlotFree(0) || IsMusicSlotFree(1);
    if (anyBusy)
    {
        if (!anyFree)
        {
            printf("Audio System: ERROR cross fading MUSIC track \"%s\". No free slots.\n", trackName.c_str());
            return;
        }
        // This only begins the fade; the old track holds its slot until the fade ends. If it sits
        // in slot 0, the new track therefore goes to slot 1.
        FadeMusicOut(false);
    }
    FadeMusicIn(trackName, loop);
}

bool CAudioSystem::IsMusicPlaying()
{
    return _musicPlaying;
}

bool CAudioSystem::IsHappyMood()
{
    // Judged by the names in the slots, so a track that is fading out or fade-paused still counts.
    for (const auto& playing : _playingMusic)
    {
        for (const char* track : HappyMoodTracks)
        {
            if (playing.first == track)
            {
                return true;
            }
        }
    }
    return false;
}

// --- Locks and override: stored on the player, so they are saved with it -----------------------

void CAudioSystem::LockLocationMusic()
{
    // Without a player this does nothing, because the neutral setter ignores it. The lock is
    // looked at the next time PlayLocationMusic runs.
    PlayerLink().SetLocationMusicLock(_playerRef, true);
}

void CAudioSystem::UnlockLocationMusic()
{
    PlayerLink().SetLocationMusicLock(_playerRef, false);
}

void CAudioSystem::LockLoopingMusic()
{
    // Read by FinishMusic when a track ends, so a repeating track still plays its current pass to
    // the end.
    PlayerLink().SetLoopingMusicLock(_playerRef, true);
}

void CAudioSystem::UnlockLoopingMusic()
{
    PlayerLink().SetLoopingMusicLock(_playerRef, false);
}

void CAudioSystem::SetMusicOverride(const std::string& trackName)
{
    // Does not interrupt what is playing; the override is used at the next choice of location
    // music.
    PlayerLink().SetMusicOverride(_playerRef, trackName);
}

void CAudioSystem::ClearMusicOverride()
{
    // An empty name is what PlayLocationMusic reads as no override.
    PlayerLink().SetMusicOverride(_playerRef, std::string());
}

// --- Ambience ----------------------------------------------------------------------------------

bool CAudioSystem::IsAmbientPlaying()
{
    return _ambientPlaying;
}

std::vector<CAudioSystem::AmbientTrack> CAudioSystem::_newAmbientBlock(const std::vector<std::string>& entries)
{
    std::vector<AmbientTrack> block;
    block.reserve(entries.size());
    for (const std::string& entry : entries)
    {
        // An entry that cannot be read keeps offset 0 and no file; its sound then fails to start.
        AmbientTrack track{0, std::string(), -1};
        StringParser::ParseOffsetTrack(entry, track.fileName, track.offset);
        block.push_back(track);
    }
    return block;
}

void CAudioSystem::SetAmbientSequence(cocos2d::Sequence* sequence)
{
    // The new sequence is retained before the old one is released, so passing the one already held
    // cannot destroy it. Null just lets go of the current one.
    if (sequence != nullptr)
    {
        sequence->retain();
    }
    if (_ambientSequence != nullptr)
    {
        _ambientSequence->release();
    }
    _ambientSequence = sequence;
}

void CAudioSystem::PlayLocationAmbient()
{
    if (IsGated())
    {
        return;
    }
    CLocation* location = GetCurrentLocation();
    if (_ambientPlaying)
    {
        printf("Audio System: SKIPPED playing ambient block. Ambient is already playing.\n");
        return;
    }
    // A block that is not empty is reused whatever the location; only a cleared one is rebuilt.
    if (_ambientBlock.empty())
    {
        if (location == nullptr)
        {
            return;
        }
        _ambientBlock = _newAmbientBlock(PlayerLink().GetAmbientSounds(location));
        if (!_ambientBlock.empty())
        {
            printf("Audio System: Created new ambient block.\n");
        }
    }

    cocos2d::Vector<cocos2d::FiniteTimeAction*> actions;
    uint32_t previousOffset = 0;
    // Offsets count from the start of the block, while a sequence runs its steps one after
    // another, so each delay is the difference from the offset before. Offsets 0, 5 and 12 give:
    // play, wait 5, play, wait 7, play.
    for (const AmbientTrack& track : _ambientBlock)
    {
        if (track.offset != 0)
        {
            // In float: an offset below the one before gives a negative delay, which waits not at all.
            actions.pushBack(cocos2d::DelayTime::create(static_cast<float>(track.offset) -
                                                        static_cast<float>(previousOffset)));
        }
        // The callback carries its own copy of the name and does not depend on the block's entry
        // still being there.
        const std::string fileName = track.fileName;
        actions.pushBack(cocos2d::CallFunc::create([fileName]() { PlayAmbient(fileName); }));
        previousOffset = track.offset;
    }
    SetAmbientSequence(actions.empty() ? nullptr : cocos2d::Sequence::create(actions));

    // An empty block gives no sequence, and the playing flag stays down, so a later call can try
    // again.
    if (!_ambientBlock.empty() && !_ambientSequenceRunning)
    {
        BeginAmbientSequence();
        // Raised at once, even when the first entry is due later, so a second call in the meantime
        // does not build another sequence.
        _ambientPlaying = true;
    }
    printf("Audio System: STARTED playing ambient block.\n");
}

void CAudioSystem::BeginAmbientSequence()
{
    if (_ambientSequenceRunning)
    {
        return;
    }
    if (_ambientSequence == nullptr)
    {
        printf("Audio System: ERROR beginning new ambient sequence. Sequence not constructed.\n");
        return;
    }
    // The sequence is rebuilt for every start, unlike the fade actions, which are reused.
    _actionManager->addAction(_ambientSequence, _audioEntity, false);
    _ambientSequenceRunning = true;
    printf("Audio System: BEGAN new ambient sequence.\n");
}

void CAudioSystem::EndAmbientSequence()
{
    if (!_ambientSequenceRunning)
    {
        return;
    }
    // Taken from the manager before our reference is dropped. Entries not yet due are then never
    // started.
    _actionManager->removeAction(_ambientSequence);
    _ambientSequenceRunning = false;
    SetAmbientSequence(nullptr);
    printf("Audio System: ENDED ambient sequence.\n");
}

void CAudioSystem::PlayAmbient(const std::string& fileName)
{
    if (IsGated())
    {
        return;
    }
    const int id = AudioEngine::play2d(fileName, false, GetFinalAmbientVolume());
    if (id == AudioEngine::INVALID_AUDIO_ID)
    {
        printf("Audio System: ERROR playing AMBIENT track \"%s\". Track skipped.\n", fileName.c_str());
    }
    else
    {
        // With every entry taken the sound still plays, but it does not follow volume changes or
        // fades, and StopAllAmbient does not reach it.
        if (int* entry = FindEntry(_playingAmbient, FreeEntry))
        {
            *entry = id;
        }
        AudioEngine::setFinishCallback(id, [fileName](int audioId, const std::string&) {
            FinishAmbient(audioId, fileName);
        });
        printf("Audio System: STARTED playing AMBIENT track \"%s\".\n", fileName.c_str());
    }
    _ambientPlaying = true;
}

void CAudioSystem::FinishAmbient(int audioId, const std::string& fileName)
{
    if (int* entry = FindEntry(_playingAmbient, audioId))
    {
        *entry = FreeEntry;
    }
    printf("Audio System: FINISHED playing AMBIENT track \"%s\".\n", fileName.c_str());
    // Other sounds of the block keep it going. With entries at 0 and 30 and a first sound lasting
    // 10 seconds, nothing sounds at 10, so the block starts over there and the second entry is not
    // reached.
    if (AnyLiveEntry(_playingAmbient, FreeEntry))
    {
        return;
    }
    // The block counts as over once nothing of it sounds; the entries still due are dropped
    // and it starts again from the top.
    printf("Audio System: FINISHED playing ambient block.\n");
    // Both flags must be down before PlayLocationAmbient, which skips while _ambientPlaying is set
    // and begins a sequence only when none is running. The block itself is kept and reused.
    EndAmbientSequence();
    _ambientPlaying = false;
    PlayLocationAmbient();
}

void CAudioSystem::FadeAmbientOut()
{
    if (IsGated() || _ambientFadingOut || !_ambientPlaying)
    {
        return;
    }
    // Its finish callback is StopAmbientAndResetFade, so this fade ends by starting the ambience
    // of wherever the player is by then.
    _actionManager->addAction(_ambientFadeOutAction, _audioEntity, false);
    _ambientFadingOut = true;
}

void CAudioSystem::StopAmbientAndResetFade()
{
    if (!_ambientFadingOut)
    {
        return;
    }
    // Also clears the block, so the call at the end builds a new one from the current location.
    StopAllAmbient();
    _actionManager->removeAction(_ambientFadeOutAction);
    _ambientFadingOut = false;
    // Restored before the new ambience starts, since PlayAmbient takes its starting volume from
    // this level.
    _ambientFadeVolume = 1.0f;
    PlayLocationAmbient();
}

void CAudioSystem::StopAllAmbient()
{
    for (int& id : _playingAmbient)
    {
        if (id != FreeEntry)
        {
            AudioEngine::stop(id);
            id = FreeEntry;
        }
    }
    // Without this, entries still waiting in the sequence would start sounding after the stop.
    EndAmbientSequence();
    _ambientPlaying = false;
    _ambientBlock.clear();
    printf("Audio System: STOPPED all ambient.\n");
    printf("Audio System: CLEARED ambient block.\n");
}
