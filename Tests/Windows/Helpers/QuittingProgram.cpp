// Stands in for the game at its quit, under its log, for the quit test (QuitTest.cpp):
//   QuittingProgram FOLDER EVENT HOLDER  the log in FOLDER; while it lives a thread prints and a
//                                 process is started that outlives the program: it is handed the
//                                 system's standard handles, inheriting what may be inherited (as a
//                                 library or the system may start one), and with HOLDER "copy" it
//                                 is given a copy of the standard output's handle too. Then the
//                                 program prints its last line and quits, the thread still
//                                 printing. The exit code is the quit's time in milliseconds.
//   QuittingProgram --outlive EVENT      the started process: it lives until the named event is set
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <atomic>
#include <cstdio>
#include <cwchar>
#include <memory>
#include <string>
#include <thread>

#include "Application/ProgramLog.h"
#include "Platform/Windows/WindowsText.h"

namespace
{

int Outlive(const wchar_t* event)
{
    const HANDLE quit = OpenEventW(SYNCHRONIZE, FALSE, event);
    if (quit != nullptr)
    {
        WaitForSingleObject(quit, 60000);
        CloseHandle(quit);
    }
    return 0;
}

HANDLE StartOutliver(const wchar_t* event)
{
    wchar_t self[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring command = L"\"" + std::wstring(self) + L"\" --outlive " + event;
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION process = {};
    if (!CreateProcessW(nullptr, &command[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process))
    {
        return nullptr;
    }
    CloseHandle(process.hThread);
    return process.hProcess;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc == 3 && std::wcscmp(argv[1], L"--outlive") == 0)
    {
        return Outlive(argv[2]);
    }
    std::string folder;
    if (argc != 4 || !WideToNarrow(argv[1], CP_UTF8, folder))
    {
        return -1;
    }
    std::atomic<bool> done{false};
    std::atomic<int> lines{0};
    std::thread printer;
    auto log = std::make_unique<CProgramLog>(folder + "/");
    std::printf("the program runs\n");
    const HANDLE outliver = StartOutliver(argv[2]);
    if (outliver == nullptr)
    {
        std::printf("no process could be started\n");
    }
    else if (std::wcscmp(argv[3], L"copy") == 0)
    {
        HANDLE copy = nullptr;
        DuplicateHandle(GetCurrentProcess(), reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stdout))), outliver, &copy,
                        0, FALSE, DUPLICATE_SAME_ACCESS);
    }
    printer = std::thread([&done, &lines] {
        for (int line = 0; !done; ++line)
        {
            std::fprintf(stderr, "a thread's line %d\n", line);
            lines = line;
            Sleep(1);
        }
    });
    // The quit comes while the thread prints.
    while (lines < 3)
    {
        Sleep(1);
    }
    std::printf("the program quits\n");
    const ULONGLONG quitting = GetTickCount64();
    log.reset();
    done = true;
    printer.join();
    return static_cast<int>(GetTickCount64() - quitting);
}
