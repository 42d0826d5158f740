#pragma once

#include <mutex>
#include <string>
#include <vector>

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
    // Once per frame, on the main thread: delivers the sounds that ended since.
    virtual void update();
    // Whether sounds ended that update() has not delivered yet.
    bool hasEnded();

protected:
    // A sound played to its end; may be called on any thread.
    void soundEnded(int audioID);

private:
    std::mutex _endedMutex;
    std::vector<int> _ended;
};

} // namespace experimental
} // namespace cocos2d
