/*
 * Shares one map of streams between the calling thread and a worker, both under the same mutex.
 * play() opens and starts a stream, and the worker pumps it on each round until pump() says it has
 * ended, then reports and erases it. The worker runs from the constructor to the destructor, which
 * joins it before the streams, the context and the device go, in that order.
 */
#include "Audio/OpenALAudioBackend.h"

#include "Audio/AudioEngine.h"
#include "Audio/OpenALStream.h"

#include <AL/alc.h>

#include <chrono>

namespace cocos2d {
namespace experimental {

namespace {

// How often the worker looks at the streams: well inside one buffer's length.
constexpr std::chrono::milliseconds kServiceInterval(10);

} // namespace

OpenALAudioBackend* OpenALAudioBackend::create()
{
    ALCdevice* device = alcOpenDevice(nullptr);
    if (device == nullptr)
    {
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    // OpenAL's current context belongs to the whole process, so the worker's calls on the streams
    // use this one too.
    if (context == nullptr || alcMakeContextCurrent(context) != ALC_TRUE)
    {
        if (context != nullptr)
        {
            alcDestroyContext(context);
        }
        alcCloseDevice(device);
        return nullptr;
    }
    return new OpenALAudioBackend(device, context);
}

OpenALAudioBackend::OpenALAudioBackend(ALCdevice* device, ALCcontext* context)
    : _device(device), _context(context), _quit(false)
{
    _worker = std::thread(&OpenALAudioBackend::runStreams, this);
}

OpenALAudioBackend::~OpenALAudioBackend()
{
    {
        // Set under the lock, so the worker cannot test _quit, miss the change and then sleep past
        // the notify.
        std::lock_guard<std::mutex> lock(_mutex);
        _quit = true;
    }
    _wake.notify_all();
    _worker.join();
    _streams.clear();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
    alcCloseDevice(_device);
}

bool OpenALAudioBackend::play(int audioID, const std::string& fullPath, bool loop, float volume)
{
    std::lock_guard<std::mutex> lock(_mutex);
    // Opening also decodes the first buffers, and the worker waits for the lock meanwhile.
    std::unique_ptr<OpenALStream> stream = OpenALStream::open(fullPath, loop, volume);
    if (!stream)
    {
        return false;
    }
    stream->start();
    _streams[audioID] = std::move(stream);
    return true;
}

void OpenALAudioBackend::setVolume(int audioID, float volume)
{
    std::lock_guard<std::mutex> lock(_mutex);
    auto found = _streams.find(audioID);
    if (found != _streams.end())
    {
        found->second->setVolume(volume);
    }
}

void OpenALAudioBackend::pause(int audioID)
{
    std::lock_guard<std::mutex> lock(_mutex);
    auto found = _streams.find(audioID);
    if (found != _streams.end())
    {
        found->second->pause();
    }
}

void OpenALAudioBackend::resume(int audioID)
{
    std::lock_guard<std::mutex> lock(_mutex);
    auto found = _streams.find(audioID);
    if (found != _streams.end())
    {
        found->second->resume();
    }
}

void OpenALAudioBackend::stop(int audioID)
{
    std::lock_guard<std::mutex> lock(_mutex);
    // Destroying the stream silences its source; soundEnded() is not called, so a stopped sound is
    // not reported as finished.
    _streams.erase(audioID);
}

void OpenALAudioBackend::runStreams()
{
    std::unique_lock<std::mutex> lock(_mutex);
    while (!_quit)
    {
        for (auto it = _streams.begin(); it != _streams.end();)
        {
            if (it->second->pump())
            {
                ++it;
                continue;
            }
            soundEnded(it->first);
            it = _streams.erase(it);
        }
        // The wait gives up the mutex, which is when the other calls get their turn; setting _quit
        // ends it early.
        _wake.wait_for(lock, kServiceInterval, [this] { return _quit; });
    }
}

} // namespace experimental
} // namespace cocos2d
