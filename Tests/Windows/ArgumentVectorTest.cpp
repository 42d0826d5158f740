#include <gtest/gtest.h>

#include "Application/OptParse.h"
#include "Platform/Windows/WindowsArguments.h"

#include <cctype>
#include <string>
#include <vector>

#include "WindowsTestSupport.h"

namespace
{

// The vector as the entry builds it, freed the way the entry frees it.
struct Vector
{
    explicit Vector(const wchar_t* commandLine) : argv(BuildArgumentVector(commandLine, &argc)) {}
    ~Vector() { FreeArgumentVector(argv, argc); }
    Vector(const Vector&) = delete;
    Vector& operator=(const Vector&) = delete;

    // The arguments after "dummy"; checks the shape every vector has.
    std::vector<std::string> Arguments() const
    {
        std::vector<std::string> arguments;
        EXPECT_NE(argv, nullptr);
        if (argv == nullptr)
        {
            return arguments;
        }
        EXPECT_STREQ(argv[0], "dummy");
        EXPECT_EQ(argv[argc], nullptr);
        for (int i = 1; i < argc; ++i)
        {
            EXPECT_NE(argv[i], nullptr);
            arguments.emplace_back(argv[i] != nullptr ? argv[i] : "(null)");
        }
        return arguments;
    }

    int argc = 0;
    char** argv;
};

struct VectorCase
{
    const wchar_t* commandLine;
    std::vector<std::string> arguments;
};

// The command-line text after the program path, split with the system's quoting rules. Its
// first word is read as a program path would be, so the backslash rules show from the second on.
TEST(ArgumentVector, SplitsTheCommandLineWithTheSystemsRules)
{
    const VectorCase cases[] = {
        {L"-n", {"-n"}},
        {L"--nosound -d", {"--nosound", "-d"}},
        {L"-n    --dummyArg  ", {"-n", "--dummyArg"}},
        {L"\"two words\" plain", {"two words", "plain"}},
        {L"-n \"\"", {"-n", ""}},
        {L"-n a\\\\\"b c\"", {"-n", "a\\b c"}},
        {L"-n say\\\"hi\\\"", {"-n", "say\"hi\""}},
        {L"-n C:\\Games\\Galdmere\\", {"-n", "C:\\Games\\Galdmere\\"}},
    };
    for (const VectorCase& c : cases)
    {
        Vector vector(c.commandLine);
        EXPECT_EQ(vector.Arguments(), c.arguments) << "command line: " << testing::PrintToString(std::wstring(c.commandLine));
        EXPECT_EQ(vector.argc, static_cast<int>(c.arguments.size()) + 1);
    }
}

// For empty text the system gives the program's own path, which is then no option.
TEST(ArgumentVector, EmptyTextGivesDummyAndTheProgramPath)
{
    Vector vector(L"");
    const std::vector<std::string> arguments = vector.Arguments();
    ASSERT_EQ(arguments.size(), 1u);
    std::string path = arguments[0];
    for (char& c : path)
    {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    EXPECT_NE(path.find("testwindows.exe"), std::string::npos) << arguments[0];
}

// The game's option parser reads the vector as the delegate does, permuting it in place.
TEST(ArgumentVector, TheOptionParserReadsIt)
{
    const struct optparse_long options[] = {
        {"nosound", 'n', OPTPARSE_NONE},
        {"dummyArg", 'd', OPTPARSE_NONE},
        {nullptr, 0, OPTPARSE_NONE},
    };
    struct Expected
    {
        const wchar_t* commandLine;
        std::string options;  // the option characters in the order the parser gives them
    };
    const Expected cases[] = {
        {L"", ""},
        {L"-n", "n"},
        {L"word --nosound", "n"},
        {L"-nd \"a b\" --dummyArg", "ndd"},
        {L"--nosound=1", "?"},
        {L"-- -n", ""},
    };
    for (const Expected& c : cases)
    {
        Vector vector(c.commandLine);
        ASSERT_NE(vector.argv, nullptr);
        struct optparse state;
        optparse_init(&state, vector.argv);
        std::string seen;
        int option = 0;
        while ((option = optparse_long(&state, options, nullptr)) != -1)
        {
            seen.push_back(static_cast<char>(option));
        }
        EXPECT_EQ(seen, c.options) << testing::PrintToString(std::wstring(c.commandLine));
    }
}

// UTF-8 whatever the code page: letters the code page has and those it has not alike.
TEST(ArgumentVector, ArgumentsAreUtf8InEveryCodePage)
{
    const VectorCase cases[] = {
        {L"-n \u00e9t\u00e9 \u20ac", {"-n", "\xc3\xa9t\xc3\xa9", "\xe2\x82\xac"}},
        {L"-n \"Gra \u017b\u00f3\u0142\u0107\"", {"-n", "Gra \xc5\xbb\xc3\xb3\xc5\x82\xc4\x87"}},
        {L"-n \u65e5\u672c\u8a9e", {"-n", "\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e"}},
    };
    for (const VectorCase& c : cases)
    {
        Vector vector(c.commandLine);
        EXPECT_EQ(vector.Arguments(), c.arguments) << testing::PrintToString(std::wstring(c.commandLine));
    }
}

// Three bytes per character: the vector holds all of a long argument.
TEST(ArgumentVector, LongArgumentsAreNeverCut)
{
    const std::wstring word(5000, L'\u65e5');
    const std::wstring commandLine = L"-n " + word;
    Vector vector(commandLine.c_str());
    const std::vector<std::string> arguments = vector.Arguments();
    ASSERT_EQ(arguments.size(), 2u);
    EXPECT_EQ(arguments[1].size(), 15000u);
}

TEST(ArgumentVector, FreeingNothingIsHarmless)
{
    FreeArgumentVector(nullptr, 3);
}

} // namespace
