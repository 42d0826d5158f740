/*
 * Keeps a record of each sound instead of playing it: play() writes an entry under the id, and the
 * other calls ignore an id without one. Nothing here advances with time, so an entry stays until
 * stop() or finish() removes it.
 */
#include "Audio/NullAudioBackend.h"

#include "Audio/AudioEngine.h"

namespace cocos2d {
namespace experimental {

bool NullAudioBackend::play(int audioID, const std::string& fullPath, bool loop, float volume)
{
    _sounds[audioID] = Sound{fullPath, loop, volume, false};
    return true;
}

void NullAudioBackend::setVolume(int audioID, float volume)
{
    auto found = _sounds.find(audioID);
    if (found != _sounds.end())
    {
        found->second.volume = volume;
    }
}

void NullAudioBackend::pause(int audioID)
{
    auto found = _sounds.find(audioID);
    if (found != _sounds.end())
    {
        found->second.paused = true;
    }
}

void NullAudioBackend::resume(int audioID)
{
    auto found = _sounds.find(audioID);
    if (found != _sounds.end())
    {
        found->second.paused = false;
    }
}

void NullAudioBackend::stop(int audioID)
{
    _sounds.erase(audioID);
}

void NullAudioBackend::finish(int audioID)
{
    auto found = _sounds.find(audioID);
    if (found == _sounds.end() || found->second.loop)
    {
        return;
    }
    // Erased first, so getSounds() no longer lists the sound by the time the engine is told.
    _sounds.erase(found);
    AudioEngine::onSoundFinished(audioID);
}

} // namespace experimental
} // namespace cocos2d
