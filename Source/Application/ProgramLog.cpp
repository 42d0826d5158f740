#include "Application/ProgramLog.h"

const char* const CProgramLog::FILE_NAME = "Galdmere.log";
const char* const CProgramLog::OLD_FILE_NAME = "Galdmere.old.log";
// A long evening's lines are a few hundred kilobytes.
const size_t CProgramLog::MAX_SIZE = 1024 * 1024;

#ifdef _WIN32

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdio>

#include "Platform/SystemFiles.h"

namespace {
std::string s_path;

// How long the quit waits for the reader to reach the pipe's end, and then for each attempt to
// wake it: the process must be gone within a second of the quit, whatever the reader is doing.
const DWORD ReaderPatience = 250;
const DWORD WakePatience = 50;
const int WakeAttempts = 10;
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
    HANDLE reader = nullptr;
    // Set when the quit can wait no longer: the reader takes what is in the pipe and ends.
    std::atomic<bool> stopping{false};
    // The reader could not be ended; it keeps this state until the process ends around it.
    bool abandoned = false;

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
        // No process started later gets a copy of the writing end: one that outlived the program
        // would keep the pipe's end from coming.
        SetHandleInformation(reinterpret_cast<HANDLE>(_get_osfhandle(fd)), HANDLE_FLAG_INHERIT, 0);
        // Lines end as they did before: the C library writes a text stream's newlines as CR LF.
        _setmode(fd, _O_TEXT);
    }

    // The reader's thread. It waits in the system's own calls, holding none of the C library's
    // locks, so that the quit can wake it.
    static DWORD WINAPI Read(void* self)
    {
        SState& state = *static_cast<SState*>(self);
        const HANDLE in = reinterpret_cast<HANDLE>(_get_osfhandle(state.readEnd));
        const HANDLE out = state.onward >= 0 ? reinterpret_cast<HANDLE>(_get_osfhandle(state.onward)) : INVALID_HANDLE_VALUE;
        char buffer[4096];
        for (;;)
        {
            DWORD waiting = 0;
            if (state.stopping && (!PeekNamedPipe(in, nullptr, 0, nullptr, &waiting, nullptr) || waiting == 0))
            {
                break;
            }
            DWORD got = 0;
            if (!ReadFile(in, buffer, sizeof buffer, &got, nullptr))
            {
                // Woken by the quit; anything else is the pipe's end.
                if (GetLastError() == ERROR_OPERATION_ABORTED)
                {
                    continue;
                }
                break;
            }
            if (out != INVALID_HANDLE_VALUE)
            {
                DWORD sent = 0;
                WriteFile(out, buffer, got, &sent, nullptr);
            }
            state.Append(buffer, got);
        }
        return 0;
    }

    void Start()
    {
        int ends[2];
        if (_pipe(ends, 4096, _O_BINARY | _O_NOINHERIT) != 0)
        {
            return;
        }
        // Only the C library's streams lead into the pipe. The system's standard handles stay where
        // they were: they are handed to processes started later (by the program, a library or the
        // system), and such a copy of the writing end, in a process that outlives the program,
        // would keep the pipe's end from coming at the quit.
        const HANDLE systemOutput = GetStdHandle(STD_OUTPUT_HANDLE);
        const HANDLE systemError = GetStdHandle(STD_ERROR_HANDLE);
        Lead(stdout, ends[1], originals[0]);
        Lead(stderr, ends[1], originals[1]);
        SetStdHandle(STD_OUTPUT_HANDLE, systemOutput);
        SetStdHandle(STD_ERROR_HANDLE, systemError);
        _close(ends[1]);
        readEnd = ends[0];
        onward = originals[0] >= 0 ? originals[0] : originals[1];
        reader = CreateThread(nullptr, 0, &Read, this, 0, nullptr);
    }

    void Stop()
    {
        if (reader == nullptr)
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
        // A writing end held elsewhere (a write of another thread still under way, a copy in
        // another process) keeps the end from coming: the reader then takes what the pipe holds
        // and is woken out of its wait. One that cannot be woken is left to the process's end.
        if (WaitForSingleObject(reader, ReaderPatience) == WAIT_TIMEOUT)
        {
            stopping = true;
            bool ended = false;
            for (int i = 0; i < WakeAttempts && !ended; ++i)
            {
                CancelSynchronousIo(reader);
                ended = WaitForSingleObject(reader, WakePatience) != WAIT_TIMEOUT;
            }
            if (!ended)
            {
                abandoned = true;
                return;
            }
        }
        CloseHandle(reader);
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
    s_path.clear();
    if (_state->abandoned)
    {
        return;
    }
    if (_state->file != nullptr)
    {
        std::fclose(_state->file);
    }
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
