/*
 * Points file descriptors 1 and 2 at one file and keeps duplicates of the old ones, so that what
 * is written below the C++ streams lands there too. TakeLines reads the file from its own offset
 * and holds back an unfinished tail, while Print goes round the redirection through the saved
 * descriptor. A negative _file means that nothing was redirected, and each method checks for it
 * first.
 */
#include "Support/OutputCapture.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>

COutputCapture::COutputCapture(const std::string& fileName)
    : _file(-1), _savedOutput(-1), _savedError(-1), _readOffset(0)
{
    // Text still buffered here was printed before the capture; unflushed, it would come out in the
    // file.
    std::fflush(stdout);
    std::fflush(stderr);
    std::cout.flush();
    // Appending, so that the writes of both streams land in order at the end of the file.
    _file = ::open(fileName.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_APPEND, 0600);
    if (_file < 0)
        return;
    _savedOutput = ::dup(STDOUT_FILENO);
    _savedError = ::dup(STDERR_FILENO);
    ::dup2(_file, STDOUT_FILENO);
    ::dup2(_file, STDERR_FILENO);
}

COutputCapture::~COutputCapture()
{
    if (_file < 0)
        return;
    std::fflush(stdout);
    std::fflush(stderr);
    std::cout.flush();
    ::dup2(_savedOutput, STDOUT_FILENO);
    ::dup2(_savedError, STDERR_FILENO);
    ::close(_savedOutput);
    ::close(_savedError);
    ::close(_file);
}

std::vector<std::string> COutputCapture::TakeLines()
{
    std::vector<std::string> lines;
    if (_file < 0)
        return lines;
    std::fflush(stdout);
    std::fflush(stderr);
    std::cout.flush();
    char buffer[4096];
    for (;;)
    {
        // Reading at an explicit offset leaves alone the file position that the writers share.
        const ssize_t count = ::pread(_file, buffer, sizeof(buffer), _readOffset);
        if (count <= 0)
            break;
        _readOffset += count;
        _partial.append(buffer, static_cast<size_t>(count));
    }
    size_t start = 0;
    // With "ab\ncd\ne" the lines are "ab" and "cd", start ends at 6 and "e" stays for the next
    // call.
    for (size_t end = _partial.find('\n'); end != std::string::npos; end = _partial.find('\n', start))
    {
        lines.push_back(_partial.substr(start, end - start));
        start = end + 1;
    }
    _partial.erase(0, start);
    for (const std::string& line : lines)
    {
        _recent.push_back(line);
        if (_recent.size() > RECENT_LINES)
            _recent.pop_front();
    }
    return lines;
}

void COutputCapture::Print(const std::string& text)
{
    const int target = _file >= 0 ? _savedOutput : STDOUT_FILENO;
    // Text that stdio still buffers was printed earlier and has to come out before this direct
    // write.
    if (_file < 0)
        std::fflush(stdout);
    size_t written = 0;
    while (written < text.size())
    {
        const ssize_t count = ::write(target, text.data() + written, text.size() - written);
        if (count <= 0)
            break;
        written += static_cast<size_t>(count);
    }
}
