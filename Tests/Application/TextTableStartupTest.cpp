#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "Support/GameHarness.h"

namespace
{

namespace fs = std::filesystem;

struct STableCase
{
    const char* name;
    // Null: no table at all.
    const char* bytes;
};

// A text table that is missing, empty or not the game's ends the start with one line naming it,
// as a missing scene layout does, instead of a game of raw keys. Each start is a process of its
// own: the start-up's services are process-wide.
TEST(TextTableStartup, AnUnreadableTableEndsTheStartWithALineNamingIt)
{
    std::string random(4000, '\0');
    std::mt19937 generator(11);
    for (char& byte : random)
        byte = static_cast<char>(generator() & 0xff);
    const STableCase cases[] = {{"missing", nullptr}, {"empty", ""}, {"random bytes", random.c_str()}};
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    for (const STableCase& c : cases)
    {
        EXPECT_EXIT(
            {
                CGameHarness harness({"Galdmere", "--nosound"});
                const std::string folder = harness.GetResourceRoot() + "Localization";
                fs::remove(folder);
                if (c.bytes != nullptr)
                {
                    fs::create_directories(folder);
                    std::ofstream(folder + "/Localization.dat", std::ios::binary) << c.bytes;
                }
                std::_Exit(harness.Launch(3) ? 1 : 0);
            },
            ::testing::ExitedWithCode(0), "the text table .*Localization/Localization.dat cannot be read")
            << c.name;
    }
}

} // namespace
