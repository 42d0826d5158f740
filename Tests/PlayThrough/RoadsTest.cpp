// Both roads of the story played by the bot from the main menu, with three seeds each (the bot's
// and the game's rolls come from the seed, so a road is the same every run). Until the content and
// the interface let a road through, it stops somewhere: the list below names that place, so that
// the test command stays green while the road stops there and turns red when it stops earlier
// (something broke) or gets further (move the row forward). A row goes when its road reaches its
// ending. Under the sanitizers, whose builds run many times slower, the first seed of each road is
// played through the tutorial and the first trade, the code every road runs first.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <tuple>

#include "Support/PlayBot.h"
#include "Support/Sanitized.h"

namespace
{

struct SExpectedStop
{
    const char* ending;
    unsigned int seed;
    int chapter;
    int step;
    const char* why;
};

const char* const NO_SILVER_FOR_MARBANC =
    "the hero comes to Marbanc without silver (the chalice went into the exorcism at 4.29), and the bot does not go "
    "to buy or find a chalice or a silver ring: it hands over the mandrake root alone";
const char* const NO_DIAMOND_FOR_MARBANC =
    "the hero comes to Marbanc the second time without the black diamond, which the bot does not go to buy or find";
// On the alternate road the bot loses the fight against the Lady at 1.9 (the content means her to
// fall about one time in thirty; the bot beat her in one of ninety seeded tries), so that road goes
// on as the ordinary one.

const SExpectedStop EXPECTED_STOPS[] = {
    {"ordinary", 1, 6, 12, NO_SILVER_FOR_MARBANC},  {"ordinary", 2, 6, 12, NO_SILVER_FOR_MARBANC},
    {"ordinary", 3, 6, 12, NO_SILVER_FOR_MARBANC},  {"alternate", 1, 6, 12, NO_SILVER_FOR_MARBANC},
    {"alternate", 2, 6, 16, NO_DIAMOND_FOR_MARBANC}, {"alternate", 3, 6, 12, NO_SILVER_FOR_MARBANC},
};

const SExpectedStop* FindExpectedStop(const std::string& ending, unsigned int seed)
{
    for (const SExpectedStop& stop : EXPECTED_STOPS)
    {
        if (ending == stop.ending && seed == stop.seed)
            return &stop;
    }
    return nullptr;
}

std::string At(int chapter, int step)
{
    return "chapter " + std::to_string(chapter) + " step " + std::to_string(step);
}

std::string Road(const SBotResult& result)
{
    std::string text;
    for (const std::string& line : result.road)
        text += "  " + line + "\n";
    return text;
}

class RoadsTest : public ::testing::TestWithParam<std::tuple<const char*, unsigned int>>
{
};

TEST_P(RoadsTest, PlaysFromTheMainMenuToTheEndingOrTheExpectedStop)
{
    SBotOptions options;
    options.ending = std::get<0>(GetParam());
    options.seed = std::get<1>(GetParam());
#ifdef GALDMERE_SANITIZED
    if (options.seed != 1)
        GTEST_SKIP() << "under the sanitizers only the first seed of each road is played";
    options.untilChapter = 1;
    options.untilStep = 0;
#endif
    const SBotResult result = CPlayBot::PlayInChild(options);
    const std::string story = Road(result) + result.Summary();
    ASSERT_NE(result.outcome, SBotResult::BOOT_FAILED) << story;
    ASSERT_NE(result.outcome, SBotResult::CRASHED) << story;
#ifdef GALDMERE_SANITIZED
    EXPECT_TRUE(result.Succeeded(options.ending)) << "the " << options.ending << " road stops in the tutorial:\n"
                                                  << story;
    return;
#endif

    const SExpectedStop* expected = FindExpectedStop(options.ending, options.seed);
    if (result.Succeeded(options.ending))
    {
        EXPECT_EQ(expected, nullptr) << "the " << options.ending
                                     << " road reaches its ending now: take its row out of the expected stops\n"
                                     << story;
        return;
    }
    ASSERT_NE(expected, nullptr) << "the " << options.ending << " road stalls:\n" << story;
    const auto reached = std::make_pair(result.chapter, result.step);
    const auto listed = std::make_pair(expected->chapter, expected->step);
    EXPECT_FALSE(reached < listed) << "the " << options.ending << " road now stops earlier, at "
                                   << At(result.chapter, result.step) << ", than its expected stop at "
                                   << At(expected->chapter, expected->step) << ":\n"
                                   << story;
    EXPECT_FALSE(listed < reached) << "the " << options.ending << " road gets further now, to "
                                   << At(result.chapter, result.step) << ": move its expected stop forward from "
                                   << At(expected->chapter, expected->step) << "\n"
                                   << story;
    if (reached == listed)
    {
        RecordProperty("expected_stop", At(expected->chapter, expected->step) + ": " + expected->why);
        std::printf("The %s road (seed %u) stops where it is expected to, at %s (%s). The bot says: %s\n",
                    options.ending.c_str(), options.seed, At(expected->chapter, expected->step).c_str(), expected->why,
                    result.cause.c_str());
    }
}

INSTANTIATE_TEST_SUITE_P(BothEndings, RoadsTest,
                         ::testing::Combine(::testing::Values("ordinary", "alternate"), ::testing::Values(1u, 2u, 3u)),
                         [](const ::testing::TestParamInfo<RoadsTest::ParamType>& info) {
                             return std::string(std::get<0>(info.param)) + "_seed" +
                                    std::to_string(std::get<1>(info.param));
                         });

} // namespace
