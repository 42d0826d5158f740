#include "Audio/PortAudioBackend.h"

#include "Audio/AudioEngine.h"
#include "Audio/VorbisFile.h"

#include <portaudio.h>
#include <vorbis/vorbisfile.h>

#include <cstring>

namespace cocos2d {
namespace experimental {

namespace {

constexpr double kOutputRate = 44100.0;

} // namespace

// One sound: decoded a block at a time and stepped to the output's rate between two neighbouring
// frames, which is plenty for the game's music and effects.
struct PortAudioBackend::Voice
{
    OggVorbis_File file;
    bool opened = false;
    bool loop = false;
    float volume = 1.0f;
    bool paused = false;
    bool ended = false;
    int channels = 1;
    // Source frames per output frame.
    double step = 1.0;
    // Where the output stands between `current` and `next`.
    double fraction = 0.0;
    float current[2] = {0.0f, 0.0f};
    float next[2] = {0.0f, 0.0f};
    // The decoder's last block, one array per channel.
    float** block = nullptr;
    long blockFrames = 0;
    long blockAt = 0;

    ~Voice()
    {
        if (opened)
        {
            ov_clear(&file);
        }
    }

    // The next source frame into `frame`; false once the file is done.
    bool readFrame(float* frame)
    {
        bool rewound = false;
        while (blockAt >= blockFrames)
        {
            int section = 0;
            const long got = ov_read_float(&file, &block, 4096, &section);
            if (got > 0)
            {
                blockFrames = got;
                blockAt = 0;
            }
            else if (got == OV_HOLE)
            {
                continue;
            }
            // Rewinding twice without a frame in between means an empty file.
            else if (got == 0 && loop && !rewound && ov_pcm_seek(&file, 0) == 0)
            {
                rewound = true;
            }
            else
            {
                return false;
            }
        }
        frame[0] = block[0][blockAt];
        frame[1] = block[channels > 1 ? 1 : 0][blockAt];
        ++blockAt;
        return true;
    }

    // Adds this sound to the output; marks it ended after its last frame.
    void mixInto(float* out, unsigned long frames)
    {
        for (unsigned long i = 0; i < frames && !ended; ++i)
        {
            const float t = static_cast<float>(fraction);
            out[2 * i] += volume * (current[0] + (next[0] - current[0]) * t);
            out[2 * i + 1] += volume * (current[1] + (next[1] - current[1]) * t);
            fraction += step;
            while (fraction >= 1.0 && !ended)
            {
                fraction -= 1.0;
                current[0] = next[0];
                current[1] = next[1];
                if (!readFrame(next))
                {
                    ended = true;
                }
            }
        }
    }
};

namespace {

int mixCallback(const void* /*input*/, void* output, unsigned long frames, const PaStreamCallbackTimeInfo* /*time*/,
                PaStreamCallbackFlags /*flags*/, void* backend)
{
    float* out = static_cast<float*>(output);
    std::memset(out, 0, frames * 2 * sizeof(float));
    static_cast<PortAudioBackend*>(backend)->mix(out, frames);
    return paContinue;
}

} // namespace

PortAudioBackend* PortAudioBackend::create()
{
    if (Pa_Initialize() != paNoError)
    {
        return nullptr;
    }
    if (Pa_GetDefaultOutputDevice() == paNoDevice)
    {
        Pa_Terminate();
        return nullptr;
    }
    // The stream's callback needs the backend, which needs the stream: made first, then opened.
    PortAudioBackend* backend = new PortAudioBackend(nullptr);
    PaStream* stream = nullptr;
    if (Pa_OpenDefaultStream(&stream, 0, 2, paFloat32, kOutputRate, paFramesPerBufferUnspecified, mixCallback,
                             backend) != paNoError ||
        Pa_StartStream(stream) != paNoError)
    {
        if (stream != nullptr)
        {
            Pa_CloseStream(stream);
        }
        delete backend;
        return nullptr;
    }
    backend->_stream = stream;
    return backend;
}

PortAudioBackend::PortAudioBackend(void* stream) : _stream(stream) {}

PortAudioBackend::~PortAudioBackend()
{
    if (_stream != nullptr)
    {
        Pa_StopStream(_stream);
        Pa_CloseStream(_stream);
    }
    _voices.clear();
    Pa_Terminate();
}

bool PortAudioBackend::play(int audioID, const std::string& fullPath, bool loop, float volume)
{
    std::unique_ptr<Voice> voice(new Voice());
    voice->opened = openVorbisFile(fullPath, &voice->file);
    if (!voice->opened)
    {
        return false;
    }
    const vorbis_info* info = ov_info(&voice->file, -1);
    if (info == nullptr || info->rate <= 0 || (info->channels != 1 && info->channels != 2))
    {
        return false;
    }
    voice->channels = info->channels;
    voice->step = static_cast<double>(info->rate) / kOutputRate;
    voice->loop = loop;
    voice->volume = volume;
    // The first frame stands ready; the output starts from it.
    if (!voice->readFrame(voice->next))
    {
        return false;
    }
    std::lock_guard<std::mutex> lock(_mutex);
    _voices[audioID] = std::move(voice);
    return true;
}

void PortAudioBackend::setVolume(int audioID, float volume)
{
    std::lock_guard<std::mutex> lock(_mutex);
    auto found = _voices.find(audioID);
    if (found != _voices.end())
    {
        found->second->volume = volume;
    }
}

void PortAudioBackend::pause(int audioID)
{
    std::lock_guard<std::mutex> lock(_mutex);
    auto found = _voices.find(audioID);
    if (found != _voices.end())
    {
        found->second->paused = true;
    }
}

void PortAudioBackend::resume(int audioID)
{
    std::lock_guard<std::mutex> lock(_mutex);
    auto found = _voices.find(audioID);
    if (found != _voices.end())
    {
        found->second->paused = false;
    }
}

void PortAudioBackend::stop(int audioID)
{
    std::unique_ptr<Voice> stopped;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        auto found = _voices.find(audioID);
        if (found == _voices.end())
        {
            return;
        }
        stopped = std::move(found->second);
        _voices.erase(found);
    }
}

void PortAudioBackend::mix(float* out, unsigned long frames)
{
    std::lock_guard<std::mutex> lock(_mutex);
    for (auto it = _voices.begin(); it != _voices.end();)
    {
        if (!it->second->paused)
        {
            it->second->mixInto(out, frames);
        }
        if (it->second->ended)
        {
            soundEnded(it->first);
            it = _voices.erase(it);
        }
        else
        {
            ++it;
        }
    }
}

} // namespace experimental
} // namespace cocos2d
