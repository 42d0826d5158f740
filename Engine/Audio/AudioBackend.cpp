#include "Audio/AudioBackend.h"

#include "Audio/AudioEngine.h"
#include "Platform/GLView.h"

namespace cocos2d {
namespace experimental {

AudioBackend::~AudioBackend() {}

void AudioBackend::soundEnded(int audioID)
{
    {
        std::lock_guard<std::mutex> lock(_endedMutex);
        _ended.push_back(audioID);
    }
    // A main loop asleep delivers it now, not at its next due moment.
    GLView::wakeFromAnyThread();
}

bool AudioBackend::hasEnded()
{
    std::lock_guard<std::mutex> lock(_endedMutex);
    return !_ended.empty();
}

void AudioBackend::update()
{
    std::vector<int> ended;
    {
        std::lock_guard<std::mutex> lock(_endedMutex);
        ended.swap(_ended);
    }
    // Outside the lock: a finish callback usually starts the next sound.
    for (int audioID : ended)
    {
        AudioEngine::onSoundFinished(audioID);
    }
}

} // namespace experimental
} // namespace cocos2d
