/*
 * Checks the helpers of Utils/MiscTools.h against fixed tables: enumeration texts, track offsets,
 * path pieces, Roman numerals, random integers, fractions, skill sounds and the text key. TextOf
 * and ValueOf wrap the two directions of the type converter and start from a value that a lookup
 * must overwrite. The random tests share one static generator, so a test that expects certain
 * draws seeds it first, and again before each new sequence.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>

#include "Utils/MiscTools.h"

namespace
{
// The text starts as "stale", so a converter that writes nothing for an unknown value is caught.
// The cast requires a value within the enumeration's range.
template <typename TEnum>
std::string TextOf(int value)
{
    std::string text = "stale";
    TypeConverter::ToString(static_cast<TEnum>(value), text);
    return text;
}

template <typename TEnum>
int ValueOf(const std::string& text)
{
    // Starts away from 0, so that a result of 0 for an unknown text proves that the converter
    // wrote it.
    TEnum value = static_cast<TEnum>(3);
    TypeConverter::FromString(value, text);
    return static_cast<int>(value);
}
} // namespace

TEST(TypeConverterTest, EveryTextRoundTripsAndUnknownsFallBack)
{
    // The index is the enumerator's value, so a text must stand at the place of its value for both
    // directions to agree.
    const char* const itemTypes[] = {"undefined", "weapon", "garb", "accessory", "valuable", "misc", "usable"};
    for (int value = 0; value < 7; ++value)
    {
        EXPECT_EQ(TextOf<EItemType>(value), itemTypes[value]);
        EXPECT_EQ(ValueOf<EItemType>(itemTypes[value]), value);
    }
    EXPECT_EQ(TextOf<EItemSubtype>(ITEM_SUBTYPE_OPENABLE), "openable");
    EXPECT_EQ(ValueOf<EItemSubtype>("jewellery"), 9);
    EXPECT_EQ(TextOf<EEnemyType>(ENEMY_TYPE_EVIL_SPIRIT), "EvilSpirit");
    EXPECT_EQ(ValueOf<EEnemyType>("Witch"), 10);
    EXPECT_EQ(TextOf<EAwardType>(AWARD_TYPE_CURRENCY), "Currency");
    EXPECT_EQ(ValueOf<EAwardType>("PassiveSkill"), 2);

    // Values outside a table give the enumeration's fallback text. Only values within an
    // enumeration's range (the smallest bit field that holds its enumerators: 0 to 7 for the
    // seven item types) can be held by it; any other is undefined behaviour, not a test case.
    EXPECT_EQ(TextOf<EItemType>(7), "undefined");
    EXPECT_EQ(TextOf<EItemSubtype>(11), "undefined");
    // The fallback differs between the enumerations, even in its capital letter, so the texts
    // can't be shared.
    EXPECT_EQ(TextOf<EEnemyType>(11), "Generic");
    EXPECT_EQ(TextOf<EAwardType>(5), "Undefined");

    // Matching is exact and case-sensitive; anything unknown reads as 0.
    EXPECT_EQ(ValueOf<EItemType>("Weapon"), 0);
    EXPECT_EQ(ValueOf<EItemType>("weapon "), 0);
    EXPECT_EQ(ValueOf<EItemType>(""), 0);
    EXPECT_EQ(ValueOf<EEnemyType>("human"), 0);
    EXPECT_EQ(ValueOf<EAwardType>("item"), 0);
}

// ENG reads as 2, POL as 3 and FRE as 5. The values 0, 1 and 7 have no text of their own, so they
// do not survive a round trip: 7 gives an empty text, which reads back as 0.
TEST(TypeConverterTest, LanguagesUseTableColumns)
{
    using Language = CLocalizationLanguage::Language;
    EXPECT_EQ(TextOf<Language>(0), "");
    EXPECT_EQ(TextOf<Language>(1), "");
    EXPECT_EQ(TextOf<Language>(7), "");
    EXPECT_EQ(TextOf<Language>(CLocalizationLanguage::ENG), "ENG");
    EXPECT_EQ(TextOf<Language>(CLocalizationLanguage::SPA), "SPA");
    EXPECT_EQ(ValueOf<Language>("ENG"), 2);
    EXPECT_EQ(ValueOf<Language>("POL"), 3);
    EXPECT_EQ(ValueOf<Language>("FRE"), 5);
    EXPECT_EQ(ValueOf<Language>("eng"), 0);
    EXPECT_EQ(ValueOf<Language>(""), 0);
}

TEST(StringParserTest, ParseOffsetTrack)
{
    // For an entry that must fail, offset and file are not compared; the test then checks that its
    // own starting values are still there.
    struct SCase
    {
        const char* entry;
        bool parsed;
        uint32_t offset;
        const char* file;
    };
    // Three pieces are hours, minutes and seconds: 1 * 3600 + 2 * 60 + 3 = 3723. Two pieces are
    // minutes and seconds, so "[02:75]" gives 120 + 75 = 195. A single-digit first piece or a
    // wrong separator fails the entry, while an empty file name is accepted.
    const SCase cases[] = {
        {"[00:10]bats1.ogg", true, 10, "bats1.ogg"},
        {"[00:10]bird5_eagle_owl.ogg", true, 10, "bird5_eagle_owl.ogg"},
        {"[01:02:03]wind.ogg", true, 3723, "wind.ogg"},
        {"[02:75]late.ogg", true, 195, "late.ogg"},  // no range check on seconds
        {"[00:7x]a.ogg", true, 7, "a.ogg"},          // a piece stops at its first non-digit
        {"[00:10]", true, 10, ""},
        {"[0:10]short.ogg", false, 0, ""},
        {"00:10]bats1.ogg", false, 0, ""},
        {"[00-10]bats1.ogg", false, 0, ""},
        {"[01:02-03]bats1.ogg", false, 0, ""},
        {"[00:10bats1.ogg", false, 0, ""},
        {"bats1.ogg", false, 0, ""},
        {"", false, 0, ""},
    };
    for (const SCase& c : cases)
    {
        std::string file = "unchanged";
        uint32_t offset = 999;
        // A rejected entry must leave both outputs alone, even when its time was readable, as in
        // "[00:10bats1.ogg".
        StringParser::ParseOffsetTrack(c.entry, file, offset);
        if (c.parsed)
        {
            EXPECT_EQ(offset, c.offset) << c.entry;
            EXPECT_EQ(file, c.file) << c.entry;
        }
        else
        {
            EXPECT_EQ(offset, 999u) << c.entry;
            EXPECT_EQ(file, "unchanged") << c.entry;
        }
    }
}

TEST(PathToolsTest, ExtensionLastDirAndParent)
{
    // The extension runs from the last dot and includes it, so "a.b.sav" gives ".sav" and "name."
    // gives just the dot.
    const std::pair<const char*, const char*> extensions[] = {
        {"Progress.sav", ".sav"}, {"a.b.sav", ".sav"}, {"config", ""}, {"name.", "."}, {"", ""}};
    for (const auto& c : extensions)
    {
        EXPECT_EQ(GetExtension(c.first), c.second) << c.first;
    }

    // One trailing slash is skipped, but not two: "/opt/game//" ends in an empty name.
    const std::pair<const char*, const char*> lastDirs[] = {
        {"/opt/game/Resources", "Resources"}, {"/opt/game/Resources/", "Resources"},
        {"Resources/", "Resources"},          {"Resources", "Resources"},
        {"/opt/game//", ""},                  {"/", ""},
        {"", ""},                             {"/Resources", "Resources"}};
    for (const auto& c : lastDirs)
    {
        EXPECT_EQ(GetLastDir(c.first), c.second) << c.first;
    }

    // The result keeps the form of its input: with a trailing slash the parent has one too,
    // without it the parent has none. A path with nothing above it comes back unchanged.
    const std::pair<const char*, const char*> parents[] = {
        {"/opt/game/Resources/", "/opt/game/"}, {"/opt/game/Resources", "/opt/game"},
        {"/opt/", "/"},                         {"/", "/"},
        {"a", "a"},                             {"", ""}};
    for (const auto& c : parents)
    {
        EXPECT_EQ(MoveDirUp(c.first), c.second) << c.first;
    }
}

TEST(RomanTest, NumeralsAndRankNames)
{
    const char* const numerals[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII",
                                    "IX", "X", "XI", "XII", "XIII", "XIV", "XV"};
    for (unsigned int n = 1; n <= 15; ++n)
    {
        EXPECT_STREQ(ToRoman(n), numerals[n - 1]);
        EXPECT_EQ(FromRoman(numerals[n - 1]), n);
    }
    // EXPECT_STREQ tells an empty text from a null pointer, so numbers outside 1 to 15 must still
    // give a usable string.
    EXPECT_STREQ(ToRoman(0), "");
    EXPECT_STREQ(ToRoman(16), "");
    // Only the exact fifteen spellings are read. Lower case, "IIII" and numerals above 15 give 0,
    // which is no valid rank.
    for (const char* other : {"XVI", "iv", "IIII", "", "X V"})
    {
        EXPECT_EQ(FromRoman(other), 0u) << other;
    }

    // Rank 1 shows the bare name, as do ranks outside the table, so a bad rank never leaves empty
    // brackets behind.
    EXPECT_EQ(GetSkillRankName("Parry", 1), "Parry");
    EXPECT_EQ(GetSkillRankName("Parry", 2), "Parry(II)");
    EXPECT_EQ(GetSkillRankName("Parry", 4), "Parry(IV)");
    EXPECT_EQ(GetSkillRankName("Parry", 15), "Parry(XV)");
    EXPECT_EQ(GetSkillRankName("Parry", 16), "Parry");
    EXPECT_EQ(GetSkillRankName("Parry", -3), "Parry");
}

TEST(RandomGeneratorTest, RejectionDrawsFromKnownSequence)
{
    // The default-seeded MT19937 starts 3499211612, 581869302, 3890346734.
    RandomGenerator::generator.seed(5489u);
    // The draws are scaled down, not reduced by a remainder: a tenth of the 32-bit range is about
    // 429496730, and 3499211612 holds it 8 times, 581869302 once and 3890346734 9 times. A
    // remainder would give 2 for the first draw.
    EXPECT_EQ(RandomGenerator::GenerateIntegerFromInterval(0, 9), 8);
    EXPECT_EQ(RandomGenerator::GenerateIntegerFromInterval(0, 9), 1);
    EXPECT_EQ(RandomGenerator::GenerateIntegerFromInterval(0, 9), 9);

    RandomGenerator::generator.seed(5489u);
    // A sixth of the range is about 715827883, which fits 4 times into the first draw; added to
    // the minimum of 1, that makes 5.
    EXPECT_EQ(RandomGenerator::GenerateIntegerFromInterval(1, 6), 5);

    // Half the range plus one: the first draw lies above the limit and is rejected.
    RandomGenerator::generator.seed(5489u);
    EXPECT_EQ(RandomGenerator::GenerateIntegerFromInterval(INT_MIN, 0), INT_MIN + 581869302);

    // The whole 32-bit range takes one draw as it comes.
    RandomGenerator::generator.seed(5489u);
    // The sum is unsigned and wraps: 3499211612 - 2147483648 = 1351727964, so the smallest draw
    // stands for INT_MIN.
    EXPECT_EQ(RandomGenerator::GenerateIntegerFromInterval(INT_MIN, INT_MAX), 3499211612u + INT_MIN);
}

TEST(RandomGeneratorTest, StaysInsideTheInterval)
{
    for (int i = 0; i < 50; ++i)
    {
        EXPECT_EQ(RandomGenerator::GenerateIntegerFromInterval(-7, -7), -7);
    }
    std::set<int> seen;
    // No seed is set here, so the draws continue from wherever the generator stands. With 2000
    // draws over six values, missing one of them is practically impossible, and the set's size
    // shows that both ends can come up.
    for (int i = 0; i < 2000; ++i)
    {
        const int value = RandomGenerator::GenerateIntegerFromInterval(-2, 3);
        ASSERT_GE(value, -2);
        ASSERT_LE(value, 3);
        seen.insert(value);
    }
    EXPECT_EQ(seen.size(), 6u);
}

TEST(FractionTest, RoundsToHundredths)
{
    EXPECT_FLOAT_EQ(GetFractionalValue(75), 0.75f);
    EXPECT_FLOAT_EQ(GetFractionalValue(100), 1.0f);
    EXPECT_FLOAT_EQ(GetFractionalValue(0), 0.0f);
    EXPECT_FLOAT_EQ(GetFractionalValue(33), 0.33f);
    EXPECT_FLOAT_EQ(GetFractionalValue(-5), -0.05f);
}

TEST(CustomDataTest, SkillSounds)
{
    // Pins the table's size, so adding or removing a skill means changing this number too.
    EXPECT_EQ(CustomData::EnemySkillSounds.size(), 109u);
    EXPECT_EQ(CustomData::GetSkillSoundFile("AboriginalHex"), "Hex1.ogg");
    EXPECT_EQ(CustomData::GetSkillSoundFile("WyrmsGaze"), "Hex1.ogg");
    EXPECT_EQ(CustomData::GetSkillSoundFile("Snap"), "WyrmSnap1.ogg");
    EXPECT_EQ(CustomData::GetSkillSoundFile("BreakingThunder"), "thunder2.ogg");
    EXPECT_EQ(CustomData::GetSkillSoundFile("snap"), "");
    // "Bump" is in the table with no sound: it answers like a missing name.
    EXPECT_EQ(CustomData::GetSkillSoundFile("Bump"), "");
    // Compares addresses, not texts: a missing name must answer with a reference to the shared
    // noValue, never with a copy or a temporary.
    EXPECT_EQ(&CustomData::GetSkillSoundFile("NoSuchSkill"), &CustomData::noValue);
}

TEST(TextKeyTest, KeyIsTheBuildSetting)
{
    EXPECT_STREQ(TextTools::TextEncryptionKey, GALDMERE_TEXT_KEY);
    // The length is counted up to the first null character, so a null inside the key would shorten
    // it and fail here.
    EXPECT_EQ(std::string(TextTools::TextEncryptionKey).size(), 40u);
}
