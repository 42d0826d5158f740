#include <gtest/gtest.h>

#include "Application/ProgramLog.h"
#include "Platform/SystemFiles.h"
#include "Platform/Windows/WindowsText.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "WindowsTestSupport.h"

namespace
{

// What both standard streams print while the log lives reaches the log file, in the order printed,
// in a folder whose name the code page cannot spell, its lines ended in CR LF; a second start
// replaces the file.
// Past its size the log keeps the newest lines in the file and the part before them in the old
// file, both under the size, and its path is named while it lives only.
TEST(ProgramLog, KeepsBothStreamsLinesInAFileReplacedAtEachStartAndSmall)
{
    const ScratchFolder scratch(L"Log \u017b\u00f3\u0142\u0107");
    std::string folder;
    ASSERT_TRUE(WideToNarrow(scratch.Path().c_str(), CP_UTF8, folder));
    folder += "/";
    const std::string path = folder + CProgramLog::FILE_NAME;
    const std::string oldPath = folder + CProgramLog::OLD_FILE_NAME;
    {
        const CProgramLog log(folder);
        EXPECT_EQ(CProgramLog::GetPath(), path);
        for (int i = 0; i < 20; ++i)
        {
            std::printf("printed on standard output %d\n", i);
            std::fprintf(stderr, "printed on standard error %d\n", i);
        }
    }
    EXPECT_EQ(CProgramLog::GetPath(), "");
    std::string both;
    for (int i = 0; i < 20; ++i)
    {
        both += "printed on standard output " + std::to_string(i) + "\r\nprinted on standard error " + std::to_string(i) + "\r\n";
    }
    const std::string first = ReadWholeFile(path);
    EXPECT_NE(first.find(both), std::string::npos) << first;

    const size_t maxSize = 2000;
    std::string printed;
    {
        const CProgramLog log(folder, maxSize);
        for (int i = 0; i < 100; ++i)
        {
            char line[64];
            std::snprintf(line, sizeof line, "line %03d of the second start\n", i);
            std::printf("%s", line);
            printed += std::string(line, std::strlen(line) - 1) + "\r\n";
        }
    }
    const std::string newest = ReadWholeFile(path);
    const std::string older = ReadWholeFile(oldPath);
    EXPECT_EQ(newest.find("printed on standard output"), std::string::npos) << "the first start's lines stayed";
    EXPECT_NE(newest.find("line 099 of the second start\r\n"), std::string::npos) << newest;
    EXPECT_LE(newest.size(), maxSize);
    EXPECT_LE(older.size(), maxSize);
    EXPECT_GT(older.size(), maxSize / 2);
    // Whole lines, the newest of them, in their order.
    const std::string kept = older + newest;
    ASSERT_LE(kept.size(), printed.size());
    EXPECT_EQ(printed.substr(printed.size() - kept.size()), kept);
    EXPECT_EQ(kept.find("line") % 30, 0u) << kept;
}

} // namespace
