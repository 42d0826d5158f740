#pragma once

#include "Audio/AudioBackend.h"

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace cocos2d {
namespace experimental {

class OpenALStream;

// Sound through OpenAL Soft's default device, Ogg Vorbis files decoded by
// libvorbisfile. A worker thread keeps every stream's buffers filled and
// notices the sounds that ended; they are reported from update(), which the
// director calls on the main thread, so finish callbacks never run anywhere
// else.
class OpenALAudioBackend : public AudioBackend
{
public:
    // Null when OpenAL has no device to open (a machine without a sound card).
    static OpenALAudioBackend* create();
    ~OpenALAudioBackend() override;

    bool play(int audioID, const std::string& fullPath, bool loop, float volume) override;
    void setVolume(int audioID, float volume) override;
    void pause(int audioID) override;
    void resume(int audioID) override;
    void stop(int audioID) override;

private:
    OpenALAudioBackend(ALCdevice_struct* device, ALCcontext_struct* context);
    void runStreams();

    ALCdevice_struct* _device;
    ALCcontext_struct* _context;
    std::mutex _mutex;
    std::condition_variable _wake;
    bool _quit;
    std::map<int, std::unique_ptr<OpenALStream>> _streams;
    std::thread _worker;
};

} // namespace experimental
} // namespace cocos2d
