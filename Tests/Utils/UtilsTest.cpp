#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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
std::time_t LocalTime(int year, int month, int day, int hour, int minute, int second)
{
    std::tm local = {};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1;
    return std::mktime(&local);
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
    for (int c = 0; c < 256; ++c)
    {
        const char character = static_cast<char>(c);
        const char once = TextTools::EncryptCharacter(character, '7');
        EXPECT_EQ(once, static_cast<char>(c ^ '7'));
        EXPECT_EQ(TextTools::DecryptCharacter(once, '7'), character);
    }
}

// The screenshots are named with it: in time order, the texts sort in the same order, where a
// number gains a digit too (the ninth month before the tenth, nine o'clock before ten).
TEST(UtilsTest, TimestampIsLocalTimeThatSortsInTimeOrder)
{
    const struct
    {
        std::time_t when;
        const char* text;
    } cases[] = {
        {LocalTime(2026, 1, 5, 18, 7, 9), "2026-01-05-18-07-09"},
        {LocalTime(2026, 9, 30, 9, 59, 59), "2026-09-30-09-59-59"},
        {LocalTime(2026, 9, 30, 10, 0, 0), "2026-09-30-10-00-00"},
        {LocalTime(2026, 10, 1, 0, 0, 0), "2026-10-01-00-00-00"},
        {LocalTime(2026, 12, 17, 21, 7, 26), "2026-12-17-21-07-26"},
        {LocalTime(2026, 12, 17, 21, 10, 3), "2026-12-17-21-10-03"},
    };
    std::vector<std::string> stamps;
    for (const auto& c : cases)
    {
        EXPECT_EQ(GetTimestamp(c.when), c.text);
        stamps.push_back(GetTimestamp(c.when));
    }
    EXPECT_TRUE(std::is_sorted(stamps.begin(), stamps.end()));

    const std::time_t before = std::time(nullptr);
    const std::string now = GetTimestamp();
    const std::time_t after = std::time(nullptr);
    EXPECT_TRUE(now == GetTimestamp(before) || now == GetTimestamp(after)) << now;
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
    char pattern[] = "/tmp/galdmere-utils-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string folder = std::string(pattern) + "/";
    for (const char* file : {"Progress.sav", "LastChapter.sav", "a.b.sav", "config.txt", "sav", "Progress.sav.tmp"})
    {
        std::ofstream(folder + file) << "x";
    }
    ASSERT_EQ(mkdir((folder + "Folder.sav").c_str(), 0755), 0);
    ASSERT_EQ(symlink("Progress.sav", (folder + "Link.sav").c_str()), 0);

    std::vector<std::string> names = {"zz.sav", "Aa.sav"};
    PlatformFileUtils::FindAllFiles(names, folder, ".sav");
    EXPECT_EQ(names, (std::vector<std::string>{"Aa.sav", "LastChapter.sav", "Link.sav", "Progress.sav", "a.b.sav",
                                               "zz.sav"}));

    std::vector<std::string> untouched = {"b", "a"};
    PlatformFileUtils::FindAllFiles(untouched, folder + "missing/", ".sav");
    EXPECT_EQ(untouched, (std::vector<std::string>{"b", "a"}));

    std::error_code error;
    std::filesystem::remove_all(pattern, error);
}
