#pragma once

#include <string>

namespace cocos2d {
namespace experimental {

// What the audio engine asks of a sound output. Calls come on the main
// thread; a backend reports a sound that reached its end through
// AudioEngine::onSoundFinished, also on the main thread.
class AudioBackend
{
public:
    virtual ~AudioBackend();

    // Starts a sound under the given id; false when it cannot play.
    virtual bool play(int audioID, const std::string& fullPath, bool loop, float volume) = 0;
    virtual void setVolume(int audioID, float volume) = 0;
    virtual void pause(int audioID) = 0;
    virtual void resume(int audioID) = 0;
    virtual void stop(int audioID) = 0;
    // Once per frame: a backend may deliver finished sounds here.
    virtual void update();
};

} // namespace experimental
} // namespace cocos2d
