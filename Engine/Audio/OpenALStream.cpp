/*
 * Plays a file through a small ring of OpenAL buffers. open() readies the decoder, the source and
 * the first buffers, start() sets it going, and pump() must then be called often enough to refill
 * what has been played. Only fill() decodes, and once it runs out the queue drains until pump()
 * returns false. The flags for file, source and buffers tell the destructor how far open() got.
 */
#include "Audio/OpenALStream.h"

#include "Audio/VorbisFile.h"

#include <vorbis/vorbisfile.h>

namespace cocos2d {
namespace experimental {

OpenALStream::OpenALStream()
    : _file(new OggVorbis_File())
    , _fileOpen(false)
    , _source(0)
    , _buffers{}
    , _hasSource(false)
    , _hasBuffers(false)
    , _format(AL_FORMAT_MONO16)
    , _rate(0)
    , _bytesPerFrame(2)
    , _loop(false)
    , _decodedAll(false)
    , _paused(false)
{
}

OpenALStream::~OpenALStream()
{
    if (_hasSource)
    {
        alSourceStop(_source);
        // Buffers still queued on a source cannot be deleted.
        alSourcei(_source, AL_BUFFER, 0);
        alDeleteSources(1, &_source);
    }
    if (_hasBuffers)
    {
        alDeleteBuffers(kBufferCount, _buffers);
    }
    if (_fileOpen)
    {
        ov_clear(_file.get());
    }
}

std::unique_ptr<OpenALStream> OpenALStream::open(const std::string& path, bool loop, float volume)
{
    std::unique_ptr<OpenALStream> stream(new OpenALStream());
    stream->_loop = loop;
    if (!stream->openFile(path))
    {
        return nullptr;
    }
    // Clears an error left by earlier calls, so the check below sees only this one's.
    alGetError();
    alGenSources(1, &stream->_source);
    if (alGetError() != AL_NO_ERROR)
    {
        return nullptr;
    }
    stream->_hasSource = true;
    alGenBuffers(kBufferCount, stream->_buffers);
    if (alGetError() != AL_NO_ERROR)
    {
        return nullptr;
    }
    stream->_hasBuffers = true;
    // Plain stereo output: the sound does not move with a listener.
    alSourcei(stream->_source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(stream->_source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    alSourcef(stream->_source, AL_GAIN, volume);
    int queued = 0;
    for (ALuint buffer : stream->_buffers)
    {
        // A short file fills fewer than all four buffers; the rest are never queued, so pump()
        // does not meet them.
        if (!stream->fill(buffer))
        {
            break;
        }
        alSourceQueueBuffers(stream->_source, 1, &buffer);
        ++queued;
    }
    if (queued == 0 || alGetError() != AL_NO_ERROR)
    {
        return nullptr;
    }
    return stream;
}

bool OpenALStream::openFile(const std::string& path)
{
    if (!openVorbisFile(path, _file.get()))
    {
        return false;
    }
    _fileOpen = true;
    const vorbis_info* info = ov_info(_file.get(), -1);
    if (info == nullptr || info->rate <= 0 || (info->channels != 1 && info->channels != 2))
    {
        return false;
    }
    _format = info->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    // Two bytes a sample: a stereo frame is 4 bytes and the chunk 8192 * 4 = 32768.
    _bytesPerFrame = 2 * info->channels;
    _rate = static_cast<ALsizei>(info->rate);
    _chunk.resize(static_cast<size_t>(kFramesPerBuffer) * _bytesPerFrame);
    return true;
}

bool OpenALStream::fill(ALuint buffer)
{
    size_t filled = 0;
    bool rewound = false;
    // ov_read may return far less than asked, so reads pile up until the chunk is full. A looping
    // file rewinds inside this loop, which joins its end and its start in one buffer without a
    // gap.
    while (!_decodedAll && filled < _chunk.size())
    {
        int section = 0;
        // Little-endian, 16-bit, signed: what the OpenAL formats above expect.
        const long got = ov_read(_file.get(), _chunk.data() + filled, static_cast<int>(_chunk.size() - filled), 0, 2,
                                 1, &section);
        if (got > 0)
        {
            filled += static_cast<size_t>(got);
            rewound = false;
        }
        else if (got == OV_HOLE)
        {
            // A gap in the data; decoding goes on after it.
            continue;
        }
        else if (got == 0 && _loop && !rewound && ov_pcm_seek(_file.get(), 0) == 0)
        {
            // Rewinding twice without a sample in between means an empty file.
            rewound = true;
        }
        else
        {
            // Also reached on a read error or a failed rewind; the flag stays set, so later calls
            // return false without touching the file.
            _decodedAll = true;
        }
    }
    // Whole frames only.
    filled -= filled % static_cast<size_t>(_bytesPerFrame);
    if (filled == 0)
    {
        return false;
    }
    alBufferData(buffer, _format, _chunk.data(), static_cast<ALsizei>(filled), _rate);
    return true;
}

void OpenALStream::start()
{
    alSourcePlay(_source);
}

void OpenALStream::setVolume(float volume)
{
    alSourcef(_source, AL_GAIN, volume);
}

void OpenALStream::pause()
{
    _paused = true;
    alSourcePause(_source);
}

void OpenALStream::resume()
{
    // alSourcePlay on a source already playing would start its queue over, so only a paused one is
    // played.
    if (_paused)
    {
        _paused = false;
        alSourcePlay(_source);
    }
}

bool OpenALStream::pump()
{
    // A paused source is not AL_PLAYING and can still have buffers queued, so the restart below
    // would undo the pause.
    if (_paused)
    {
        return true;
    }
    ALint processed = 0;
    alGetSourcei(_source, AL_BUFFERS_PROCESSED, &processed);
    for (; processed > 0; --processed)
    {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(_source, 1, &buffer);
        // A buffer that gets no data stays off the queue, which is how the queue shrinks to
        // nothing at the end.
        if (fill(buffer))
        {
            alSourceQueueBuffers(_source, 1, &buffer);
        }
    }
    ALint state = AL_STOPPED;
    ALint queued = 0;
    alGetSourcei(_source, AL_SOURCE_STATE, &state);
    alGetSourcei(_source, AL_BUFFERS_QUEUED, &queued);
    if (state == AL_PLAYING)
    {
        return true;
    }
    if (queued > 0)
    {
        // The output caught up with the decoder (a stalled process): play on.
        alSourcePlay(_source);
        return true;
    }
    return false;
}

} // namespace experimental
} // namespace cocos2d
