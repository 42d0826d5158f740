#pragma once

#include <string>
#include <vector>

class CLocation;
class CPlayer;

// How the audio system reads and writes the player's music choices and its current place. The
// game layer sits above the audio system, so it hands these functions in (CAudioSystem::
// InitPlayerLink) instead of being called by name. Each receives the player (or the location) that
// the audio system holds.
struct SAudioPlayerLink
{
    bool (*GetLocationMusicLock)(CPlayer* player);
    void (*SetLocationMusicLock)(CPlayer* player, bool locked);
    bool (*GetLoopingMusicLock)(CPlayer* player);
    void (*SetLoopingMusicLock)(CPlayer* player, bool locked);
    std::string (*GetMusicOverride)(CPlayer* player);
    void (*SetMusicOverride)(CPlayer* player, const std::string& track);
    // The current place, null before the player has been anywhere; it may be a plain place.
    CLocation* (*GetCurrentLocation)(CPlayer* player);
    bool (*IsLocation)(CLocation* place);
    std::string (*GetMusicTrack)(CLocation* location);
    std::vector<std::string> (*GetAmbientSounds)(CLocation* location);
};
