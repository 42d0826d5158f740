#pragma once

#include <AL/al.h>

#include <memory>
#include <string>
#include <vector>

struct OggVorbis_File;

namespace cocos2d {
namespace experimental {

// One sound playing from an Ogg Vorbis file on its own OpenAL source. The
// file is decoded a few buffers ahead of the output and the played buffers
// are filled again, so a long track never sits in memory whole and a short
// effect simply ends after its first buffer. Not thread-safe: the backend
// serialises every call.
class OpenALStream
{
public:
    // Null when the file is no Ogg Vorbis file of one or two channels, or
    // when OpenAL has no source left.
    static std::unique_ptr<OpenALStream> open(const std::string& path, bool loop, float volume);
    ~OpenALStream();
    OpenALStream(const OpenALStream&) = delete;
    OpenALStream& operator=(const OpenALStream&) = delete;

    void start();
    void setVolume(float volume);
    void pause();
    void resume();
    // Hands played buffers back to the decoder and restarts an output that
    // ran dry; false once the last sample has been played.
    bool pump();

private:
    static constexpr int kBufferCount = 4;
    // Sample frames per buffer: about a fifth of a second at 44.1 kHz.
    static constexpr long kFramesPerBuffer = 8192;

    OpenALStream();
    bool openFile(const std::string& path);
    // Decodes the next part of the file into a buffer; false when nothing is left.
    bool fill(ALuint buffer);

    std::unique_ptr<OggVorbis_File> _file;
    bool _fileOpen;
    ALuint _source;
    ALuint _buffers[kBufferCount];
    bool _hasSource;
    bool _hasBuffers;
    ALenum _format;
    ALsizei _rate;
    int _bytesPerFrame;
    bool _loop;
    bool _decodedAll;
    bool _paused;
    std::vector<char> _chunk;
};

} // namespace experimental
} // namespace cocos2d
