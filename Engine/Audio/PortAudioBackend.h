#pragma once

#include "Audio/AudioBackend.h"

#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace cocos2d {
namespace experimental {

// Sound through PortAudio's default output (on Windows its MME output, which every Windows has),
// Ogg Vorbis files decoded by libvorbisfile. One output stream mixes every sound: PortAudio's
// thread decodes and mixes under the lock; the sounds that ended are reported from update(),
// which the director calls on the main thread, so finish callbacks never run anywhere else.
class PortAudioBackend : public AudioBackend
{
public:
    // Null when PortAudio has no output to open (a machine without a sound device).
    static PortAudioBackend* create();
    ~PortAudioBackend() override;

    bool play(int audioID, const std::string& fullPath, bool loop, float volume) override;
    void setVolume(int audioID, float volume) override;
    void pause(int audioID) override;
    void resume(int audioID) override;
    void stop(int audioID) override;

    struct Voice;

    // Adds `frames` stereo frames of every playing sound to `out` (PortAudio's thread).
    void mix(float* out, unsigned long frames);

private:
    explicit PortAudioBackend(void* stream);

    void* _stream;
    std::mutex _mutex;
    std::map<int, std::unique_ptr<Voice>> _voices;
};

} // namespace experimental
} // namespace cocos2d
