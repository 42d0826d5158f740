// Both roads of the story played by the bot from the main menu to their endings, with three
// seeds each in English (and on the ordinary road a seed that once walled the bot in) and the
// first seed of each in Polish (the bot's and the game's rolls come
// from the seed, so a road is the same every run). Every screen the road shows is looked at by the
// screen inspector: any fault on it fails the road, and the road prints how many it met.
// The seeds keep a rule, not a pick: the ordinary road is played on seeds 1, 2 and 3 whatever they
// bring; the alternate road on the first three seeds on which the hero beats the Lady at 1.9. The
// content means her to fall rarely, and on any other seed that road is the ordinary one; which
// seeds they are follows every change to the fights, so Tools/alternate-seeds.sh finds them, says
// when they are no longer the ones in AlternateSeeds.h, and writes the new ones in with --write. Under the sanitizers, whose builds run many times slower, the first seed of each road is
// played through the tutorial and the first trade, the code every road runs first.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <tuple>

#include "AlternateSeeds.h"
#include "Support/PlayBot.h"
#include "Support/Sanitized.h"

namespace
{

std::string Road(const SBotResult& result)
{
    std::string text;
    for (const std::string& line : result.road)
        text += "  " + line + "\n";
    return text;
}

// Seed 60: a better accessory took away the leave to wear the hero's armour, and the equipment
// screen would not close.
const unsigned int ORDINARY_SEEDS[] = {1, 2, 3, 60};

class RoadsTest : public ::testing::TestWithParam<std::tuple<const char*, unsigned int, bool>>
{
};

TEST_P(RoadsTest, PlaysFromTheMainMenuToItsEnding)
{
    SBotOptions options;
    // A road is bounded by frames, which a loaded machine does not stretch (a whole road takes
    // about half a million); the test's time limit only catches a hang.
    options.frameLimit = 1500000;
    options.ending = std::get<0>(GetParam());
    options.seed = std::get<1>(GetParam());
    const bool polish = std::get<2>(GetParam());
    if (polish)
        options.settings = "Language = \"POL\"";
#ifdef GALDMERE_SANITIZED
    if (polish || (options.seed != ORDINARY_SEEDS[0] && options.seed != ALTERNATE_SEEDS[0]))
        GTEST_SKIP() << "under the sanitizers only the first seed of each road is played, in English";
    options.untilChapter = 1;
    options.untilStep = 0;
#endif
    const SBotResult result = CPlayBot::PlayInChild(options);
    const std::string story = Road(result) + result.Summary();
    ASSERT_NE(result.outcome, SBotResult::BOOT_FAILED) << story;
    ASSERT_NE(result.outcome, SBotResult::CRASHED) << story;
    EXPECT_TRUE(result.Succeeded(options.ending)) << "the " << options.ending << " road stops:\n" << story;
    std::string faults;
    for (const std::string& finding : result.findings)
        faults += "  " + finding + "\n";
    EXPECT_TRUE(faults.empty()) << "the " << options.ending << " road shows screens with faults:\n" << faults;
    std::printf("The %s road (seed %u, %s): %s in %lld frames, %.1f s; screen faults: %zu on %lld screens\n",
                options.ending.c_str(), options.seed, polish ? "Polish" : "English",
                result.Succeeded(options.ending) ? "done" : "stopped", static_cast<long long>(result.frames),
                result.seconds, result.findings.size(), result.screensInspected);
}

// The alternate seeds' script and the benchmarks play without looking at the screens: a road
// ends there too, once back at the main menu (it waited for a look that never came).
TEST(RoadsWithoutTheInspector, EndAtTheMainMenuAsTheyDoWithIt)
{
#ifdef GALDMERE_SANITIZED
    GTEST_SKIP() << "played whole only in the ordinary build";
#endif
    SBotOptions options;
    options.frameLimit = 1500000;
    options.ending = "alternate";
    options.seed = ALTERNATE_SEEDS[0];
    options.inspectScreens = false;
    const SBotResult result = CPlayBot::PlayInChild(options);
    EXPECT_TRUE(result.Succeeded(options.ending)) << Road(result) << result.Summary();
}

std::string RoadName(const ::testing::TestParamInfo<RoadsTest::ParamType>& info)
{
    return std::string(std::get<0>(info.param)) + "_seed" + std::to_string(std::get<1>(info.param)) +
           (std::get<2>(info.param) ? "_polish" : "");
}

INSTANTIATE_TEST_SUITE_P(Ordinary, RoadsTest,
                         ::testing::Combine(::testing::Values("ordinary"), ::testing::ValuesIn(ORDINARY_SEEDS),
                                            ::testing::Values(false)),
                         RoadName);
INSTANTIATE_TEST_SUITE_P(Alternate, RoadsTest,
                         ::testing::Combine(::testing::Values("alternate"), ::testing::ValuesIn(ALTERNATE_SEEDS),
                                            ::testing::Values(false)),
                         RoadName);
// One road to each ending in Polish, whose texts are longer.
INSTANTIATE_TEST_SUITE_P(OrdinaryPolish, RoadsTest,
                         ::testing::Combine(::testing::Values("ordinary"), ::testing::Values(ORDINARY_SEEDS[0]),
                                            ::testing::Values(true)),
                         RoadName);
INSTANTIATE_TEST_SUITE_P(AlternatePolish, RoadsTest,
                         ::testing::Combine(::testing::Values("alternate"), ::testing::Values(ALTERNATE_SEEDS[0]),
                                            ::testing::Values(true)),
                         RoadName);

} // namespace
