#pragma once

#include <map>
#include <string>

#include "Audio/AudioBackend.h"
#include "Audio/AudioEngine.h"

// A sound output that remembers every sound it was asked to play, with its last volume and
// whether it is paused or stopped, and lets a test end a sound as if it had played out.
class CRecordingAudioBackend : public cocos2d::experimental::AudioBackend
{
public:
    struct SSound
    {
        std::string file;  // the name without its folder
        bool loop = false;
        float volume = 0.0f;
        bool paused = false;
        bool live = true;
    };

    bool play(int audioID, const std::string& fullPath, bool loop, float volume) override
    {
        SSound sound;
        sound.file = fullPath.substr(fullPath.find_last_of('/') + 1);
        sound.loop = loop;
        sound.volume = volume;
        _sounds[audioID] = sound;
        return true;
    }
    void setVolume(int audioID, float volume) override { _sounds[audioID].volume = volume; }
    void pause(int audioID) override { _sounds[audioID].paused = true; }
    void resume(int audioID) override { _sounds[audioID].paused = false; }
    void stop(int audioID) override { _sounds[audioID].live = false; }

    // The sound reached its end: the engine runs its finish callback.
    void Finish(int audioID)
    {
        _sounds[audioID].live = false;
        cocos2d::experimental::AudioEngine::onSoundFinished(audioID);
    }

    // The id of the latest live sound of that file, or -1.
    int LiveId(const std::string& file) const
    {
        int found = -1;
        for (const auto& entry : _sounds)
        {
            if (entry.second.file == file && entry.second.live)
            {
                found = entry.first;
            }
        }
        return found;
    }
    int TimesPlayed(const std::string& file) const
    {
        int count = 0;
        for (const auto& entry : _sounds)
        {
            count += entry.second.file == file ? 1 : 0;
        }
        return count;
    }
    int LiveCount() const
    {
        int count = 0;
        for (const auto& entry : _sounds)
        {
            count += entry.second.live ? 1 : 0;
        }
        return count;
    }
    const SSound& Sound(int audioID) { return _sounds[audioID]; }
    const std::map<int, SSound>& Sounds() const { return _sounds; }

private:
    std::map<int, SSound> _sounds;
};
