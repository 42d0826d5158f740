/*
 * Tests command line reading on two levels: the application's ParseOptions, judged by its answer
 * and by what it prints, and the optparse calls beneath, judged by their results and state. The
 * argument vectors are mutable because optparse reorders the pointers it is given. A parse starts
 * with optparse_init, and optparse_long is then called until it answers -1.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Application/AppDelegate.h"
#include "Application/OptParse.h"

namespace
{

// A mutable, null-ended argument vector over owned strings, as main receives it.
class CArgs
{
public:
    explicit CArgs(std::vector<std::string> args) : _args(std::move(args))
    {
        for (std::string& arg : _args)
        {
            // The pointers lead into the strings of _args, so that vector must not change after
            // this, and a copied CArgs would still point into the first one's strings.
            _argv.push_back(arg.data());
        }
        _argv.push_back(nullptr);
    }
    char** argv() { return _argv.data(); }

private:
    std::vector<std::string> _args;
    std::vector<char*> _argv;
};

struct SParseCase
{
    const char* name;
    std::vector<std::string> args;
    bool noSound;
    const char* out;
    const char* err;
};

const char* const Dummy = "Dummy command line argument supplied.\n";

// An error does not end the parsing: "--volume=3" is reported, and the "-n" after it still turns
// the sound off. A flag given a value is refused, so "--nosound=1" leaves the sound on.
const SParseCase ParseCases[] = {
    {"no_arguments", {"galdmere"}, false, "", ""},
    {"long_nosound", {"galdmere", "--nosound"}, true, "", ""},
    {"short_n", {"galdmere", "-n"}, true, "", ""},
    {"cluster_prints_dummy_once", {"galdmere", "-nd"}, true, Dummy, ""},
    {"dummy_once_per_occurrence", {"galdmere", "--dummyArg", "--dummyArg"}, false,
     "Dummy command line argument supplied.\nDummy command line argument supplied.\n", ""},
    {"value_to_flag", {"galdmere", "--nosound=1"}, false, "", "galdmere: option takes no arguments -- 'nosound'\n"},
    {"unknown_long_keeps_value", {"galdmere", "--volume=3", "-n"}, true, "",
     "galdmere: invalid option -- 'volume=3'\n"},
    {"unknown_letter", {"galdmere", "-x"}, false, "", "galdmere: invalid option -- 'x'\n"},
    {"prefix_is_not_a_match", {"galdmere", "--nosou"}, false, "", "galdmere: invalid option -- 'nosou'\n"},
    {"dash_dash_ends_options", {"galdmere", "--", "-n", "--dummyArg"}, false, "", ""},
    {"word_before_option_is_skipped", {"galdmere", "save1", "-n"}, true, "", ""},
    {"lone_dash_is_a_word", {"galdmere", "-", "--nosound"}, true, "", ""},
    // The letters after a bad one are dropped with it; the next argument is read afresh.
    {"bad_letter_in_cluster", {"galdmere", "-xn", "-d"}, false, Dummy, "galdmere: invalid option -- 'x'\n"},
    {"program_name_from_vector", {"dummy", "--what"}, false, "", "dummy: invalid option -- 'what'\n"},
};

class ParseOptionsTest : public ::testing::TestWithParam<SParseCase>
{
};

TEST_P(ParseOptionsTest, SetsSoundAndPrintsWhatTheOptionsAsk)
{
    const SParseCase& c = GetParam();
    CArgs args(c.args);
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const bool noSound = AppDelegate::ParseOptions(args.argv());
    // Both captures end before the first check, because googletest prints failures to stdout and
    // they would otherwise be swallowed.
    const std::string err = ::testing::internal::GetCapturedStderr();
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(noSound, c.noSound);
    EXPECT_EQ(out, c.out);
    EXPECT_EQ(err, c.err);
}

// These become part of the test names, so a row's name must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, ParseOptionsTest, ::testing::ValuesIn(ParseCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ParseOptions, EmptyVectorReadsNothing)
{
    char* argv[] = {nullptr};
    EXPECT_FALSE(AppDelegate::ParseOptions(argv));
    EXPECT_FALSE(AppDelegate::ParseOptions(nullptr));
}

// The entry with the null name ends the table. The index reported for a match counts from 0, so
// level is 1 and colour is 2.
const struct optparse_long Table[] = {
    {"nosound", 'n', OPTPARSE_NONE},
    {"level", 'l', OPTPARSE_REQUIRED},
    {"colour", 'c', OPTPARSE_OPTIONAL},
    {nullptr, 0, OPTPARSE_NONE},
};

TEST(OptParse, SkippedWordsCollectBehindTheOptionsInOrder)
{
    CArgs args({"p", "one", "-n", "two", "--level", "3", "three"});
    struct optparse state;
    optparse_init(&state, args.argv());
    std::vector<int> results;
    int result = 0;
    while ((result = optparse_long(&state, Table, nullptr)) != -1)
    {
        results.push_back(result);
    }
    EXPECT_EQ(results, (std::vector<int>{'n', 'l'}));
    const std::vector<std::string> order(args.argv(), args.argv() + 7);
    EXPECT_EQ(order, (std::vector<std::string>{"p", "-n", "--level", "3", "one", "two", "three"}));
    // The program name, "-n", "--level" and its "3" take places 0 to 3, so the first skipped word
    // stands at 4.
    EXPECT_EQ(state.next_index, 4);
    EXPECT_STREQ(optparse_arg(&state), "one");
}

TEST(OptParse, ArgumentsOfLongAndShortOptions)
{
    CArgs args({"p", "--level=7", "-l", "8", "-l9", "-cred", "-c", "--colour=blue", "--level"});
    struct optparse state;
    optparse_init(&state, args.argv());
    int index = -2;
    struct SStep
    {
        int result;
        const char* arg;
        int index;
    };
    // A required argument may be attached or be the next word. An optional one must be attached,
    // so the bare "-c" gives null and leaves "--colour=blue" to be read as an option. The last
    // "--level" has nothing after it and gives '?', yet still reports its index.
    const SStep steps[] = {{'l', "7", 1}, {'l', "8", 1}, {'l', "9", 1}, {'c', "red", 2},
                           {'c', nullptr, 2}, {'c', "blue", 2}, {'?', nullptr, 1}};
    for (const SStep& step : steps)
    {
        EXPECT_EQ(optparse_long(&state, Table, &index), step.result);
        EXPECT_STREQ(state.option_arg, step.arg);
        EXPECT_EQ(index, step.index);
    }
    EXPECT_STREQ(state.error_text, "option requires an argument -- 'level'");
    EXPECT_EQ(optparse_long(&state, Table, &index), -1);
}

TEST(OptParse, LongErrorTextIsCutTo63Characters)
{
    const std::string name(70, 'q');
    CArgs args({"p", "--" + name});
    struct optparse state;
    optparse_init(&state, args.argv());
    EXPECT_EQ(optparse_long(&state, Table, nullptr), '?');
    const std::string text = state.error_text;
    // The name is shortened, not the ending: the opening "invalid option -- '" takes 19 characters
    // and the closing quote one, which leaves 43 of the 70 letters.
    EXPECT_EQ(text.size(), 63u);
    EXPECT_EQ(text.back(), '\'');
    EXPECT_EQ(text.rfind("invalid option -- 'qqq", 0), 0u);
}

} // namespace
