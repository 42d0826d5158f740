/*
 * Keeps a table of live sounds by id and passes requests on to the current backend, which does the
 * playing. play2d() enters a sound once the backend has accepted it; stop() takes it out silently,
 * while onSoundFinished() takes it out and calls the finish callback. Ends reach the engine
 * through update(), which lets the backend deliver them. Requests for an id not in the table do
 * nothing, so callers may hold on to ids of finished sounds.
 */
#include "Audio/AudioEngine.h"

#include "Actions/Action.h"

#include "Audio/NullAudioBackend.h"
#include "Audio/VorbisFile.h"
#include "Platform/FileUtils.h"

#include <cstdio>
#include <set>
#include <vector>

namespace cocos2d {
namespace experimental {

namespace {
// Owned here: created on first use or handed over through setBackend(), which deletes the one
// before.
AudioBackend* s_backend = nullptr;
int s_nextAudioID = 0;
} // namespace

std::map<int, AudioEngine::Sound>& AudioEngine::sounds()
{
    // Never destroyed: the game's static data may still stop sounds while the process exits.
    static std::map<int, Sound>* playing = new std::map<int, Sound>();
    return *playing;
}

AudioBackend* AudioEngine::getBackend()
{
    if (s_backend == nullptr)
    {
        s_backend = new NullAudioBackend();
    }
    return s_backend;
}

void AudioEngine::setBackend(AudioBackend* backend)
{
    // Stopping goes through the old backend, so it has to come before the delete.
    stopAll();
    delete s_backend;
    s_backend = backend;
}

void AudioEngine::end()
{
    setBackend(nullptr);
}

int AudioEngine::play2d(const std::string& filePath, bool loop, float volume)
{
    std::string fullPath = FileUtils::getInstance()->fullPathForFilename(filePath);
    if (fullPath.empty())
    {
        return INVALID_AUDIO_ID;
    }
    // The number is used up even when the backend refuses the sound.
    int audioID = s_nextAudioID++;
    if (!getBackend()->play(audioID, fullPath, loop, volume))
    {
        // A file that is there but cannot be played is said once; it stays silent.
        static std::set<std::string> reported;
        if (reported.insert(fullPath).second)
        {
            // A file not read at all is said with why, which the backend does not pass on.
            std::string fault;
            if (std::FILE* file = FileUtils::openToRead(fullPath, experimental::SoundFile, fault))
                std::fclose(file);
            std::printf("Audio: the sound file \"%s\" cannot be played%s; it stays silent.\n", fullPath.c_str(),
                        fault.empty() ? "" : (" (" + fault + ")").c_str());
            std::fflush(stdout);
        }
        return INVALID_AUDIO_ID;
    }
    sounds()[audioID] = Sound{filePath, volume, false, nullptr};
    return audioID;
}

void AudioEngine::setFinishCallback(int audioID, const std::function<void(int, const std::string&)>& callback)
{
    auto found = sounds().find(audioID);
    if (found != sounds().end())
    {
        found->second.finishCallback = callback;
    }
}

void AudioEngine::setVolume(int audioID, float volume)
{
    auto found = sounds().find(audioID);
    if (found != sounds().end() && found->second.volume != volume)
    {
        found->second.volume = volume;
        getBackend()->setVolume(audioID, volume);
    }
}

float AudioEngine::getVolume(int audioID)
{
    auto found = sounds().find(audioID);
    return found != sounds().end() ? found->second.volume : 0.0f;
}

void AudioEngine::pause(int audioID)
{
    auto found = sounds().find(audioID);
    if (found != sounds().end() && !found->second.paused)
    {
        found->second.paused = true;
        getBackend()->pause(audioID);
    }
}

void AudioEngine::pauseAll()
{
    for (auto& entry : sounds())
    {
        // pause() changes the entry but adds or erases none, so the walk stays valid.
        pause(entry.first);
    }
}

void AudioEngine::resume(int audioID)
{
    auto found = sounds().find(audioID);
    if (found != sounds().end() && found->second.paused)
    {
        found->second.paused = false;
        getBackend()->resume(audioID);
    }
}

void AudioEngine::resumeAll()
{
    for (auto& entry : sounds())
    {
        resume(entry.first);
    }
}

void AudioEngine::stop(int audioID)
{
    auto found = sounds().find(audioID);
    if (found != sounds().end())
    {
        // Taken out first, so an end the backend reports later finds no entry and the callback is
        // not run.
        sounds().erase(found);
        getBackend()->stop(audioID);
    }
}

void AudioEngine::stopAll()
{
    // stop() erases from the map, which would break a walk over it, so the ids are copied first.
    std::vector<int> ids;
    for (auto& entry : sounds())
    {
        ids.push_back(entry.first);
    }
    for (int audioID : ids)
    {
        stop(audioID);
    }
}

bool AudioEngine::isPlaying(int audioID)
{
    auto found = sounds().find(audioID);
    // False for a paused sound, though it is still in the table.
    return found != sounds().end() && !found->second.paused;
}

void AudioEngine::update()
{
    if (s_backend != nullptr)
    {
        s_backend->update();
    }
}

float AudioEngine::getQuietTime()
{
    // An undelivered end asks for a frame at once; sounds still playing do not, as their end wakes
    // the loop.
    return s_backend != nullptr && s_backend->hasEnded() ? 0.0f : Action::kForever;
}

void AudioEngine::onSoundFinished(int audioID)
{
    auto found = sounds().find(audioID);
    // The sound may have been stopped between reaching its end and the delivery.
    if (found == sounds().end())
    {
        return;
    }
    // Forgotten before the call: the callback often starts the next sound.
    Sound finished = found->second;
    sounds().erase(found);
    if (finished.finishCallback)
    {
        finished.finishCallback(audioID, finished.filePath);
    }
}

} // namespace experimental
} // namespace cocos2d
