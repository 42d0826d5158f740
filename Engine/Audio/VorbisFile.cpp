/*
 * Opens a sound file through FileUtils and hands the handle to libvorbisfile with four small
 * callbacks over the C file calls. On success the decoder owns the handle, and ov_clear closes it
 * through closeFile; on failure it is closed here.
 */
#include "Audio/VorbisFile.h"

#include "Platform/FileUtils.h"

#include <vorbis/vorbisfile.h>

#include <cstdio>

namespace cocos2d {
namespace experimental {

namespace {

size_t readFile(void* data, size_t size, size_t count, void* file)
{
    return std::fread(data, size, count, static_cast<std::FILE*>(file));
}

int seekFile(void* file, ogg_int64_t offset, int whence)
{
#ifdef _WIN32
    // A long has 32 bits on Windows, so plain fseek could not carry the decoder's 64-bit offset.
    return _fseeki64(static_cast<std::FILE*>(file), offset, whence);
#else
    return fseeko(static_cast<std::FILE*>(file), static_cast<off_t>(offset), whence);
#endif
}

int closeFile(void* file)
{
    return std::fclose(static_cast<std::FILE*>(file));
}

long tellFile(void* file)
{
    return std::ftell(static_cast<std::FILE*>(file));
}

} // namespace

// The game's longest piece of music is a few megabytes.
const FileUtils::Kind SoundFile = {"sound", 256u * 1024u * 1024u};

bool openVorbisFile(const std::string& path, OggVorbis_File* file)
{
    std::string fault;
    std::FILE* handle = FileUtils::openToRead(path, SoundFile, fault);
    if (handle == nullptr)
    {
        return false;
    }
    // The order is fixed by ov_callbacks: read, seek, close, tell.
    const ov_callbacks callbacks = {readFile, seekFile, closeFile, tellFile};
    if (ov_open_callbacks(handle, file, nullptr, 0, callbacks) != 0)
    {
        // Not taken over by the decoder on failure.
        std::fclose(handle);
        return false;
    }
    return true;
}

} // namespace experimental
} // namespace cocos2d
