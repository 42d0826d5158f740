/*
 * Checks WideToNarrow and NarrowToWide against fixed byte sequences in code pages 1252, 932 and
 * UTF-8. The code page is passed with each call, so these cases do not depend on the one the run
 * was started in; only the first test looks at that.
 */
#include <gtest/gtest.h>

#include "Platform/Windows/WindowsText.h"

#include <cstdlib>
#include <string>

#include "WindowsTestSupport.h"

namespace
{

// Without the environment variable ExpectedCodePage returns GetACP() itself, so this can fail only
// when the test command names a code page.
TEST(WindowsText, RunsInTheCodePageTheTestCommandAsksFor)
{
    EXPECT_EQ(GetACP(), ExpectedCodePage());
}

struct NarrowCase
{
    const char* what;
    UINT codePage;
    std::wstring wide;
    std::string narrow;
    // The expected return value: false once a character had to be replaced, though the rest is
    // still converted.
    bool exact;
};

// Several code pages need more bytes than the text has wide characters; none may be cut short, and
// a character a code page cannot spell is never swapped for a near-looking one.
TEST(WindowsText, WideToNarrowSpellsEachCodePageExactly)
{
    const NarrowCase cases[] = {
        {"empty", 1252, L"", "", true},
        {"ASCII is kept in every code page", 932, L"Progress.sav -n", "Progress.sav -n", true},
        {"euro sign in 1252", 1252, L"\u20ac5", "\x80" "5", true},
        {"accents in 1252", 1252, L"\u00e9t\u00e9", "\xe9t\xe9", true},
        {"Cyrillic has no form in 1252", 1252, L"\u0416a", "?a", false},
        {"no best fit: A with macron is not written as A", 1252, L"\u0100", "?", false},
        {"two bytes per character in 932", 932, L"\u65e5\u672c\u8a9e", "\x93\xfa\x96\x7b\x8c\xea", true},
        {"three bytes per character in UTF-8", CP_UTF8, L"\u65e5\u672c", "\xe6\x97\xa5\xe6\x9c\xac", true},
        {"an unpaired surrogate has no UTF-8 form", CP_UTF8, std::wstring(1, wchar_t(0xD800)) + L"a",
         "\xef\xbf\xbd" "a", false},
    };
    for (const NarrowCase& c : cases)
    {
        // The old content must be gone afterwards, in the empty case too.
        std::string narrow = "left over";
        const bool exact = WideToNarrow(c.wide.c_str(), c.codePage, narrow);
        EXPECT_EQ(narrow, c.narrow) << c.what;
        EXPECT_EQ(exact, c.exact) << c.what;
    }
}

// The character takes two bytes in 932 and three in UTF-8, so 100000 of them give 200000 and
// 300000 bytes. A buffer sized by the count of wide characters would cut both short.
TEST(WindowsText, LongTextIsConvertedWholeBothWays)
{
    const std::wstring wide(100000, L'\u65e5');
    std::string narrow;
    ASSERT_TRUE(WideToNarrow(wide.c_str(), 932, narrow));
    EXPECT_EQ(narrow.size(), 200000u);
    EXPECT_EQ(NarrowToWide(narrow, 932), wide);
    ASSERT_TRUE(WideToNarrow(wide.c_str(), CP_UTF8, narrow));
    EXPECT_EQ(narrow.size(), 300000u);
    EXPECT_EQ(NarrowToWide(narrow, CP_UTF8), wide);
}

TEST(WindowsText, NarrowToWideReadsTheCodePage)
{
    EXPECT_EQ(NarrowToWide("", 1252), L"");
    EXPECT_EQ(NarrowToWide("C:/Saves/\x80.sav", 1252), L"C:/Saves/\u20ac.sav");
    EXPECT_EQ(NarrowToWide("\x93\xfa\x96\x7b", 932), L"\u65e5\u672c");
}

} // namespace
