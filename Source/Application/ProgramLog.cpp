#include "Application/ProgramLog.h"

const char* const CProgramLog::FILE_NAME = "Galdmere.log";
const char* const CProgramLog::OLD_FILE_NAME = "Galdmere.old.log";
// A long evening's lines are a few hundred kilobytes.
const size_t CProgramLog::MAX_SIZE = 1024 * 1024;

#ifdef _WIN32

#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <thread>

#include "Platform/SystemFiles.h"

namespace {
std::string s_path;
} // namespace

struct CProgramLog::SState
{
    // One of the two standard streams, led through a pipe whose reader copies it on.
    struct SStream
    {
        std::FILE* stream = nullptr;
        int original = -1;
        int readEnd = -1;
        std::thread reader;
    };

    std::string path;
    std::string oldPath;
    size_t maxSize = 0;
    std::mutex lock;
    std::FILE* file = nullptr;
    size_t written = 0;
    SStream streams[2];

    void Append(const char* bytes, size_t size)
    {
        std::lock_guard<std::mutex> hold(lock);
        while (file != nullptr && size > 0)
        {
            // What fits, up to the last whole line that does; a line longer than a whole file is cut.
            size_t part = std::min(size, maxSize - written);
            if (part < size)
            {
                const char* lineEnd = FindLastNewline(bytes, part);
                if (lineEnd != nullptr)
                {
                    part = static_cast<size_t>(lineEnd - bytes) + 1;
                }
                else if (written > 0)
                {
                    part = 0;
                }
            }
            written += std::fwrite(bytes, 1, part, file);
            bytes += part;
            size -= part;
            if (size > 0)
            {
                std::fclose(file);
                cocos2d::SystemFiles::replace(path, oldPath);
                file = cocos2d::SystemFiles::open(path, "wb");
                written = 0;
            }
        }
        // A program that ends abruptly still leaves every line it printed.
        if (file != nullptr)
        {
            std::fflush(file);
        }
    }

    static const char* FindLastNewline(const char* bytes, size_t size)
    {
        for (size_t i = size; i > 0; --i)
        {
            if (bytes[i - 1] == '\n')
            {
                return bytes + i - 1;
            }
        }
        return nullptr;
    }

    void Lead(SStream& into, std::FILE* stream)
    {
        into.stream = stream;
        int ends[2];
        if (_pipe(ends, 4096, _O_BINARY | _O_NOINHERIT) != 0)
        {
            return;
        }
        // A GUI program started from Explorer has no standard streams at all: the stream is given
        // one, so that it has a descriptor to lead into the pipe.
        if (_fileno(stream) < 0)
        {
            std::freopen("NUL", "w", stream);
        }
        const int fd = _fileno(stream);
        into.original = _dup(fd);
        _dup2(ends[1], fd);
        _close(ends[1]);
        // Lines end as they did before: the C library writes a text stream's newlines as CR LF.
        _setmode(fd, _O_TEXT);
        into.readEnd = ends[0];
        into.reader = std::thread([this, &into] {
            char buffer[4096];
            int got = 0;
            while ((got = _read(into.readEnd, buffer, sizeof buffer)) > 0)
            {
                if (into.original >= 0)
                {
                    _write(into.original, buffer, static_cast<unsigned>(got));
                }
                Append(buffer, static_cast<size_t>(got));
            }
        });
    }

    void Release(SStream& stream)
    {
        if (!stream.reader.joinable())
        {
            return;
        }
        std::fflush(stream.stream);
        const int fd = _fileno(stream.stream);
        // The pipe's last writing end goes: its reader reads to the end and stops.
        if (stream.original >= 0)
        {
            _dup2(stream.original, fd);
        }
        else
        {
            _close(fd);
        }
        stream.reader.join();
        _close(stream.readEnd);
        if (stream.original >= 0)
        {
            _close(stream.original);
        }
    }
};

CProgramLog::CProgramLog(const std::string& folder, size_t maxSize) : _state(new SState())
{
    _state->path = folder + FILE_NAME;
    _state->oldPath = folder + OLD_FILE_NAME;
    _state->maxSize = maxSize;
    cocos2d::SystemFiles::remove(_state->oldPath);
    _state->file = cocos2d::SystemFiles::open(_state->path, "wb");
    if (_state->file == nullptr)
    {
        return;
    }
    s_path = _state->path;
    _state->Lead(_state->streams[0], stdout);
    _state->Lead(_state->streams[1], stderr);
}

CProgramLog::~CProgramLog()
{
    for (SState::SStream& stream : _state->streams)
    {
        _state->Release(stream);
    }
    if (_state->file != nullptr)
    {
        std::fclose(_state->file);
    }
    s_path.clear();
    delete _state;
}

std::string CProgramLog::GetPath()
{
    return s_path;
}

#else

struct CProgramLog::SState
{
};

CProgramLog::CProgramLog(const std::string& /*folder*/, size_t /*maxSize*/) : _state(nullptr) {}

CProgramLog::~CProgramLog()
{
    delete _state;
}

std::string CProgramLog::GetPath()
{
    return std::string();
}

#endif
