#include <gtest/gtest.h>

#include "Application/ProgramLog.h"
#include "Platform/SystemFiles.h"
#include "Platform/Windows/WindowsText.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "WindowsTestSupport.h"

namespace
{

std::wstring HelperPath()
{
    wchar_t self[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring path(self, length);
    return path.substr(0, path.find_last_of(L"\\/") + 1) + L"QuittingProgram.exe";
}

// A quit under the log ends the process at once, every time, while another thread still prints and
// a process started meanwhile outlives it: one handed the system's standard handles and what may be
// inherited (the log's pipe once was, and the quit waited for that process to end), or one that
// holds a copy of the log's pipe, whose end then never comes. The log holds every
// line up to the last, which reaches the program's own standard output too.
TEST(ProgramLog, AQuitEndsTheProcessWithinASecondWhateverOutlivesIt)
{
    const ScratchFolder scratch(L"Quit \u017b\u00f3\u0142\u0107");
    std::string folder;
    ASSERT_TRUE(WideToNarrow(scratch.Path().c_str(), CP_UTF8, folder));
    const struct
    {
        const char* what;
        const wchar_t* holder;
    } outlivers[] = {
        {"a process handed the system's standard handles", L"handles"},
        {"a process holding a copy of the standard output's handle", L"copy"},
    };
    for (const auto& outliver : outlivers)
    {
        DWORD longest = 0;
        for (int quit = 1; quit <= 20; ++quit)
        {
            SCOPED_TRACE(testing::Message() << outliver.what << ", quit " << quit);
            // Each outliver lives until its quit has been looked at.
            const std::wstring eventName =
                L"Local\\GaldmereQuitTest-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(quit);
            const HANDLE release = CreateEventW(nullptr, TRUE, FALSE, eventName.c_str());
            ASSERT_NE(release, nullptr);
            const std::wstring printedPath = scratch.Path() + L"\\printed.txt";
            SECURITY_ATTRIBUTES inheritable = {sizeof inheritable, nullptr, TRUE};
            const HANDLE printed =
                CreateFileW(printedPath.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            &inheritable, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
            ASSERT_NE(printed, INVALID_HANDLE_VALUE);
            std::wstring command =
                L"\"" + HelperPath() + L"\" \"" + scratch.Path() + L"\" " + eventName + L" " + outliver.holder;
            STARTUPINFOW startup = {};
            startup.cb = sizeof startup;
            startup.dwFlags = STARTF_USESTDHANDLES;
            startup.hStdOutput = printed;
            startup.hStdError = printed;
            PROCESS_INFORMATION process = {};
            const bool started =
                CreateProcessW(nullptr, &command[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process);
            CloseHandle(printed);
            ASSERT_TRUE(started) << "QuittingProgram.exe cannot be started beside the tests";
            CloseHandle(process.hThread);
            // The program quits once its thread has printed a few lines.
            const bool gone = WaitForSingleObject(process.hProcess, 5000) == WAIT_OBJECT_0;
            DWORD quitTime = 0;
            GetExitCodeProcess(process.hProcess, &quitTime);
            if (!gone)
            {
                TerminateProcess(process.hProcess, 1);
            }
            CloseHandle(process.hProcess);
            SetEvent(release);
            CloseHandle(release);
            ASSERT_TRUE(gone) << "the process was still there 5 seconds after its start";
            EXPECT_LT(quitTime, 1000u) << "the quit took " << quitTime << " ms";
            longest = std::max(longest, quitTime);

            const std::string log = ReadWholeFile(folder + "/" + CProgramLog::FILE_NAME);
            for (const char* line : {"the program runs\r\n", "a thread's line 1\r\n", "the program quits\r\n"})
            {
                EXPECT_NE(log.find(line), std::string::npos) << "not in the log: " << line << log.substr(0, 300);
            }
            std::string onward;
            ASSERT_TRUE(WideToNarrow(printedPath.c_str(), CP_UTF8, onward));
            EXPECT_NE(ReadWholeFile(onward).find("the program quits\r\n"), std::string::npos) << "not printed onward";
        }
        std::printf("%s: the longest of 20 quits took %lu ms\n", outliver.what, static_cast<unsigned long>(longest));
    }
}

} // namespace
