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
#include <thread>

#include "Platform/SystemFiles.h"

namespace {
std::string s_path;
} // namespace

struct CProgramLog::SState
{
    std::string path;
    std::string oldPath;
    size_t maxSize = 0;
    std::FILE* file = nullptr;
    size_t written = 0;
    // Both standard streams write into one pipe, so that the lines stay in the order in which
    // they were printed; its reader writes them into the file and on to where standard output
    // went before (standard error's place where there was no standard output).
    int readEnd = -1;
    int originals[2] = {-1, -1};
    int onward = -1;
    std::thread reader;

    void Append(const char* bytes, size_t size)
    {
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

    // A stream of the C library, led into the pipe's writing end.
    void Lead(std::FILE* stream, int writeEnd, int& original)
    {
        // A GUI program started from Explorer has no standard streams at all: the stream is given
        // one, so that it has a descriptor to lead into the pipe.
        if (_fileno(stream) < 0)
        {
            std::freopen("NUL", "w", stream);
        }
        const int fd = _fileno(stream);
        original = _dup(fd);
        _dup2(writeEnd, fd);
        // Lines end as they did before: the C library writes a text stream's newlines as CR LF.
        _setmode(fd, _O_TEXT);
    }

    void Start()
    {
        int ends[2];
        if (_pipe(ends, 4096, _O_BINARY | _O_NOINHERIT) != 0)
        {
            return;
        }
        Lead(stdout, ends[1], originals[0]);
        Lead(stderr, ends[1], originals[1]);
        _close(ends[1]);
        readEnd = ends[0];
        onward = originals[0] >= 0 ? originals[0] : originals[1];
        reader = std::thread([this] {
            char buffer[4096];
            int got = 0;
            while ((got = _read(readEnd, buffer, sizeof buffer)) > 0)
            {
                if (onward >= 0)
                {
                    _write(onward, buffer, static_cast<unsigned>(got));
                }
                Append(buffer, static_cast<size_t>(got));
            }
        });
    }

    void Stop()
    {
        if (!reader.joinable())
        {
            return;
        }
        // The pipe's writing ends go, the streams back where they were: the reader reads to the
        // end and stops.
        std::FILE* streams[2] = {stdout, stderr};
        for (int i = 0; i < 2; ++i)
        {
            std::fflush(streams[i]);
            const int fd = _fileno(streams[i]);
            if (originals[i] >= 0)
            {
                _dup2(originals[i], fd);
            }
            else
            {
                _close(fd);
            }
        }
        reader.join();
        _close(readEnd);
        for (int original : originals)
        {
            if (original >= 0)
            {
                _close(original);
            }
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
    _state->Start();
}

CProgramLog::~CProgramLog()
{
    _state->Stop();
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
