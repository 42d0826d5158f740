#pragma once

#include <cstddef>
#include <string>

// On Windows a GUI program's lines reach no console, so a player or a maintainer who must report
// a fault would have nothing to send: while one of these lives, everything the program prints on
// standard output and standard error is also written to a log file, which each start replaces,
// in the order in which it was printed. The lines also go on to where standard output went before
// (a pipe or a file the program was started with), standard error's lines with them.
// Past MAX_SIZE bytes the file becomes OLD_FILE_NAME and a new one is begun, so that the two
// never hold more than the last two parts of a run. Elsewhere it does nothing: a Linux program's lines reach
// its terminal or the desktop session's journal, which is where that platform keeps them.
class CProgramLog
{
public:
    static const char* const FILE_NAME;
    static const char* const OLD_FILE_NAME;
    static const size_t MAX_SIZE;

    // `folder` ends in "/"; the log is FILE_NAME in it. A file that cannot be made leaves no log.
    explicit CProgramLog(const std::string& folder, size_t maxSize = MAX_SIZE);
    // Every line printed so far is in the file when this returns, within a second whatever else
    // still holds the streams (a thread printing, a process started meanwhile), so that a quit
    // never leaves the process behind.
    ~CProgramLog();
    CProgramLog(const CProgramLog&) = delete;
    CProgramLog& operator=(const CProgramLog&) = delete;

    // The log being written, with "/" between its parts; empty when there is none.
    static std::string GetPath();

private:
    struct SState;
    SState* _state;
};
