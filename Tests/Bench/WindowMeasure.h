#pragma once

// Measures of the game in a real window, shared by the window benchmarks: the process's CPU time
// and memory, and frames run as the application loop runs them (the rest of the 1/60 s waited
// out).

#include <sys/resource.h>
#include <time.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "cocos2d.h"

namespace BenchWindow
{

using Clock = std::chrono::steady_clock;

inline double Seconds(Clock::duration duration)
{
    return std::chrono::duration<double>(duration).count();
}

// A field of /proc/self/status in megabytes ("VmRSS" resident now, "VmHWM" its peak).
inline double StatusMegabytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
    {
        if (line.rfind(field + ":", 0) == 0)
            return std::stod(line.substr(field.size() + 1)) / 1024.0;
    }
    return 0.0;
}

inline double ResidentMegabytes()
{
    return StatusMegabytes("VmRSS");
}

// User and system time of every thread of the process (the GL driver's too).
inline double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

inline double ThreadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// One frame as the application loop runs it: the frame, then the wait for the next (the rest of
// the 1/60 s, or a sleep while nothing can change).
inline void RunFrame()
{
    cocos2d::Director::getInstance()->runFrame();
}

// Runs frames until `done` says so or the time is up; false when the time ran out.
inline bool RunUntil(double limitSeconds, const std::function<bool()>& done)
{
    const Clock::time_point start = Clock::now();
    while (Seconds(Clock::now() - start) < limitSeconds)
    {
        RunFrame();
        if (done())
            return true;
    }
    return false;
}

// What `seconds` of frames with nobody touching anything cost.
struct SIdle
{
    // CPU time of the whole process per second of wall time (1: one core).
    double cpuShare = 0.0;
    unsigned int frames = 0;
    unsigned int drawn = 0;
    // Of the drawn frames, those drawn in parts of the window, and the window's area drawn in all,
    // in whole windows.
    unsigned int drawnInParts = 0;
    double windowsDrawn = 0.0;
};

inline SIdle MeasureIdle(double seconds)
{
    cocos2d::Director* director = cocos2d::Director::getInstance();
    const unsigned int framesBefore = director->getTotalFrames();
    const unsigned int drawnBefore = director->getDrawnFrames();
    const unsigned int partsBefore = director->getPartlyDrawnFrames();
    const double windowsBefore = director->getDrawnWindows();
    const double cpuBefore = CpuSeconds();
    const Clock::time_point start = Clock::now();
    RunUntil(seconds, [] { return false; });
    SIdle idle;
    idle.cpuShare = (CpuSeconds() - cpuBefore) / Seconds(Clock::now() - start);
    idle.frames = director->getTotalFrames() - framesBefore;
    idle.drawn = director->getDrawnFrames() - drawnBefore;
    idle.drawnInParts = director->getPartlyDrawnFrames() - partsBefore;
    idle.windowsDrawn = director->getDrawnWindows() - windowsBefore;
    return idle;
}

} // namespace BenchWindow
