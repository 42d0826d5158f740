#pragma once

#include "Audio/AudioBackend.h"

#include <map>

namespace cocos2d {
namespace experimental {

// Plays into nothing: any existing file starts and then plays until it is
// stopped, or until finish() stands in for its end.
class NullAudioBackend : public AudioBackend
{
public:
    struct Sound
    {
        std::string path;
        bool loop;
        float volume;
        bool paused;
    };

    bool play(int audioID, const std::string& fullPath, bool loop, float volume) override;
    void setVolume(int audioID, float volume) override;
    void pause(int audioID) override;
    void resume(int audioID) override;
    void stop(int audioID) override;

    // Ends a sound as if it had played to its end (a looping one starts over).
    void finish(int audioID);
    const std::map<int, Sound>& getSounds() const { return _sounds; }

private:
    std::map<int, Sound> _sounds;
};

} // namespace experimental
} // namespace cocos2d
