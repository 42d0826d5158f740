/*
 * Checks the cipher step, the timestamp, the scroll percentage and the file search. TimestampOf
 * rebuilds the timestamp's format for a given time as a reference for GetTimestamp, and the file
 * search runs on a temporary folder that the test fills and removes again.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Utils/PlatformFileUtils.h"
#include "Utils/Utils.h"

namespace
{
std::string TimestampOf(std::time_t when)
{
    std::tm local = {};
    localtime_r(&when, &local);
    char text[64];
    // tm_year counts from 1900 and tm_mon from 0, hence the two corrections. Plain %d writes no
    // leading zeros.
    std::snprintf(text, sizeof(text), "%d-%d-%d-%d-%d-%d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                  local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

// Stands in for the list widget: the two readings the scroll step takes from it.
struct SFakeList
{
    struct SSize
    {
        float width;
        float height;
    };
    float percent;
    float innerHeight;
    SSize getInnerContainerSize() const { return {100.0f, innerHeight}; }
    float getScrolledPercentVertical() const { return percent; }
};
} // namespace

TEST(UtilsTest, CipherStepIsItsOwnInverse)
{
    // Goes through all byte values, including those that are negative as a signed char. XOR with
    // the same key undoes itself: 'A' (0x41) with '7' (0x37) gives 0x76, and 0x76 with 0x37 gives
    // 0x41 again.
    for (int c = 0; c < 256; ++c)
    {
        const char character = static_cast<char>(c);
        const char once = TextTools::EncryptCharacter(character, '7');
        EXPECT_EQ(once, static_cast<char>(c ^ '7'));
        EXPECT_EQ(TextTools::DecryptCharacter(once, '7'), character);
    }
}

TEST(UtilsTest, TimestampIsLocalTimeWithoutLeadingZeros)
{
    // The second may change while GetTimestamp runs, so the stamp may match the time before or the
    // time after the call.
    const std::time_t before = std::time(nullptr);
    const std::string stamp = GetTimestamp();
    const std::time_t after = std::time(nullptr);
    EXPECT_TRUE(stamp == TimestampOf(before) || stamp == TimestampOf(after)) << stamp;

    std::tm evening = {};
    evening.tm_year = 2026 - 1900;
    evening.tm_mon = 0;
    evening.tm_mday = 5;
    evening.tm_hour = 18;
    evening.tm_min = 7;
    evening.tm_sec = 9;
    // Leaves it to mktime to find out whether daylight saving applies; a fixed answer could shift
    // the hour.
    evening.tm_isdst = -1;
    EXPECT_EQ(TimestampOf(std::mktime(&evening)), "2026-1-5-18-7-9");
}

TEST(UtilsTest, ScrollPercentStaysWithinBounds)
{
    struct SCase
    {
        float percent;
        float delta;
        bool inverted;
        float expected;
    };
    // The delta counts as a share of the inner height: 100 of 1000 is 10 points, added to 50 or,
    // inverted, taken from it. Results are held between 0 and 100.
    const SCase cases[] = {
        {50.0f, 100.0f, false, 60.0f}, {50.0f, 100.0f, true, 40.0f}, {95.0f, 100.0f, false, 100.0f},
        {5.0f, -100.0f, false, 0.0f},  {5.0f, 100.0f, true, 0.0f},   {100.0f, 0.0f, false, 100.0f},
    };
    for (const SCase& c : cases)
    {
        SFakeList list{c.percent, 1000.0f};
        EXPECT_FLOAT_EQ(CalculateScrollPercent(&list, c.delta, c.inverted), c.expected)
            << c.percent << " " << c.delta << " " << c.inverted;
    }
}

TEST(UtilsTest, FindAllFilesListsFilesAndLinksByExtension)
{
    // mkdtemp replaces the X's in place, so this has to be a writable array.
    char pattern[] = "/tmp/galdmere-utils-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string folder = std::string(pattern) + "/";
    for (const char* file : {"Progress.sav", "LastChapter.sav", "a.b.sav", "config.txt", "sav", "Progress.sav.tmp"})
    {
        std::ofstream(folder + file) << "x";
    }
    // A directory is left out even if its name matches, while a link to a file is listed.
    ASSERT_EQ(mkdir((folder + "Folder.sav").c_str(), 0755), 0);
    ASSERT_EQ(symlink("Progress.sav", (folder + "Link.sav").c_str()), 0);

    // Found names join those already in the list, and the whole list is then sorted by character
    // code, so capitals come before "a.b.sav".
    std::vector<std::string> names = {"zz.sav", "Aa.sav"};
    PlatformFileUtils::FindAllFiles(names, folder, ".sav");
    EXPECT_EQ(names, (std::vector<std::string>{"Aa.sav", "LastChapter.sav", "Link.sav", "Progress.sav", "a.b.sav",
                                               "zz.sav"}));

    // For a missing folder the list is not even sorted.
    std::vector<std::string> untouched = {"b", "a"};
    PlatformFileUtils::FindAllFiles(untouched, folder + "missing/", ".sav");
    EXPECT_EQ(untouched, (std::vector<std::string>{"b", "a"}));

    std::error_code error;
    std::filesystem::remove_all(pattern, error);
}
