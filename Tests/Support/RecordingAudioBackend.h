#pragma once

#include <map>
#include <string>
#include <vector>

#include "Audio/AudioBackend.h"
#include "Audio/AudioEngine.h"

// A sound output that plays nothing and remembers what it was asked: the files played, in order,
// and every sound by its id, with its last volume and whether it is paused or stopped. A test can
// end a sound as if it had played out.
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

    // A new recorder in place of the audio engine's output (the engine owns it from then on).
    static CRecordingAudioBackend* Install()
    {
        auto* backend = new CRecordingAudioBackend();
        cocos2d::experimental::AudioEngine::setBackend(backend);
        return backend;
    }

    bool play(int audioID, const std::string& fullPath, bool loop, float volume) override
    {
        SSound sound;
        sound.file = fullPath.substr(fullPath.find_last_of('/') + 1);
        sound.loop = loop;
        sound.volume = volume;
        _sounds[audioID] = sound;
        _played.push_back(sound.file);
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

    // The files played since the last take, in order.
    const std::vector<std::string>& Played() const { return _played; }
    std::vector<std::string> TakePlayed()
    {
        std::vector<std::string> played;
        played.swap(_played);
        return played;
    }
    // The same, joined by spaces.
    std::string TakeJoined()
    {
        std::string text;
        for (const std::string& file : TakePlayed())
            text += (text.empty() ? "" : " ") + file;
        return text;
    }
    // How often the file was played since the last take.
    int TimesPlayed(const std::string& file) const
    {
        int count = 0;
        for (const std::string& played : _played)
            count += played == file ? 1 : 0;
        return count;
    }

    // The id of the latest live sound of that file, or -1.
    int LiveId(const std::string& file) const
    {
        int found = -1;
        for (const auto& entry : _sounds)
        {
            if (entry.second.file == file && entry.second.live)
                found = entry.first;
        }
        return found;
    }
    int LiveCount() const
    {
        int count = 0;
        for (const auto& entry : _sounds)
            count += entry.second.live ? 1 : 0;
        return count;
    }
    const SSound& Sound(int audioID) { return _sounds[audioID]; }
    const std::map<int, SSound>& Sounds() const { return _sounds; }

private:
    std::map<int, SSound> _sounds;
    std::vector<std::string> _played;
};
