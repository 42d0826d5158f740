#pragma once

#include <cstdio>
#include <deque>
#include <string>
#include <vector>

// Takes the process's standard output and standard error into one file for as long as it lives,
// so that a run can read, line by line and in the order they were written, what the game printed
// on either. What the owner itself wants seen goes to the original standard output through Print.
// One capture at a time per process.
class COutputCapture
{
public:
    // Starts capturing into the file, which is created or emptied.
    explicit COutputCapture(const std::string& fileName);
    // Restores both outputs.
    ~COutputCapture();
    COutputCapture(const COutputCapture&) = delete;
    COutputCapture& operator=(const COutputCapture&) = delete;

    bool IsCapturing() const { return _file >= 0; }
    // The lines completed since the last call (a line still being written waits for its end).
    std::vector<std::string> TakeLines();
    // The most recent lines taken, oldest first.
    const std::deque<std::string>& GetRecentLines() const { return _recent; }
    // Writes to the original standard output at once.
    void Print(const std::string& text);

    static constexpr size_t RECENT_LINES = 30;

private:
    int _file;
    int _savedOutput;
    int _savedError;
    long _readOffset;
    std::string _partial;
    std::deque<std::string> _recent;
};
