// The road table of the play-through bot: what its rows mean and which rows it refuses.

#include <gtest/gtest.h>

#include <string>

#include "Support/BotRoad.h"

namespace
{

TEST(BotRoad, ReadsEachKindOfNeed)
{
    CBotRoad road;
    std::string error;
    ASSERT_TRUE(road.Parse("# a comment line\n"
                           "any 0.5 equip EmpyrealSword   # and a comment after a row\n"
                           "\n"
                           "ordinary 1.9 fight lose\n"
                           "alternate 1.9 fight win\n"
                           "any 4.29 travel FeyMounds SacredHill\n"
                           "any 6.12 trade give=SilverChalice,MandrakeRoot take=Wand\n"
                           "any 3.3 trade give=CreationMythScroll at=MerchantOlum\n"
                           "any 0.8 slot-skills\n"
                           "any 3.2 answer no\n",
                           &error))
        << error;
    // Ten lines give eight needs: the comment line and the blank one yield none.
    ASSERT_EQ(road.GetNeeds().size(), 8u);

    // A row written for "any" answers a search for "ordinary" too, and its trailing comment is not
    // among the values.
    const SBotNeed* equip = road.Find("ordinary", 0, 5, SBotNeed::EQUIP);
    ASSERT_NE(equip, nullptr);
    EXPECT_EQ(equip->values, (std::vector<std::string>{"EmpyrealSword"}));
    EXPECT_EQ(equip->line, 2);

    // CHAPTER.STEP is a pair of whole numbers, not a decimal: 4.29 is chapter 4, step 29.
    const SBotNeed* travel = road.Find("alternate", 4, 29, SBotNeed::TRAVEL);
    ASSERT_NE(travel, nullptr);
    EXPECT_EQ(travel->values, (std::vector<std::string>{"FeyMounds", "SacredHill"}));

    // The lists of give= and take= are split at commas with their order kept; without at= the
    // merchant stays empty.
    const SBotNeed* trade = road.Find("any", 6, 12, SBotNeed::TRADE);
    ASSERT_NE(trade, nullptr);
    EXPECT_EQ(trade->give, (std::vector<std::string>{"SilverChalice", "MandrakeRoot"}));
    EXPECT_EQ(trade->take, (std::vector<std::string>{"Wand"}));
    EXPECT_EQ(trade->merchant, "");
    const SBotNeed* olum = road.Find("any", 3, 3, SBotNeed::TRADE);
    ASSERT_NE(olum, nullptr);
    EXPECT_EQ(olum->give, (std::vector<std::string>{"CreationMythScroll"}));
    EXPECT_EQ(olum->merchant, "MerchantOlum");

    EXPECT_NE(road.Find("ordinary", 0, 8, SBotNeed::SLOT_SKILLS), nullptr);
    ASSERT_NE(road.Find("ordinary", 3, 2, SBotNeed::ANSWER), nullptr);
    EXPECT_EQ(road.Find("ordinary", 3, 2, SBotNeed::ANSWER)->values[0], "no");

    // A need belongs to its step and kind only.
    EXPECT_EQ(road.Find("ordinary", 0, 6, SBotNeed::EQUIP), nullptr);
    EXPECT_EQ(road.Find("ordinary", 0, 5, SBotNeed::TRAVEL), nullptr);
}

// The exact road counts for more than the order of the table: the "any" row stands first, yet
// "ordinary" gets "lose", while "alternate", with no row of its own, falls back to "win". Rows for
// the same step and kind are not repeats when their roads differ.
TEST(BotRoad, ARowOfTheRoadItselfComesBeforeOneOfAny)
{
    CBotRoad road;
    std::string error;
    ASSERT_TRUE(road.Parse("any 1.9 fight win\nordinary 1.9 fight lose\n", &error)) << error;
    EXPECT_EQ(road.Find("ordinary", 1, 9, SBotNeed::FIGHT)->values[0], "lose");
    EXPECT_EQ(road.Find("alternate", 1, 9, SBotNeed::FIGHT)->values[0], "win");
}

TEST(BotRoad, AStepHasATradeRowForEachMerchantAndOneForTheOthers)
{
    CBotRoad road;
    std::string error;
    ASSERT_TRUE(road.Parse("any 6.12 trade take=SilverRing\n"
                           "any 6.12 trade give=SilverRing at=MerchantMarbanc\n"
                           "ordinary 6.12 trade take=SilverChalice\n",
                           &error))
        << error;
    // The merchant counts for more than the road: the "any" row naming MerchantMarbanc beats the
    // "ordinary" row that names nobody.
    EXPECT_EQ(road.FindTrade("ordinary", 6, 12, "MerchantMarbanc")->give[0], "SilverRing");
    // No row names JewelCollector, so the rows without a merchant apply and the road decides
    // between them: SilverChalice from the ordinary row, SilverRing from the "any" row for the
    // alternate road.
    EXPECT_EQ(road.FindTrade("ordinary", 6, 12, "JewelCollector")->take[0], "SilverChalice");
    EXPECT_EQ(road.FindTrade("alternate", 6, 12, "JewelCollector")->take[0], "SilverRing");
    EXPECT_EQ(road.FindTrade("alternate", 6, 13, "JewelCollector"), nullptr);

    // The same road, step, kind and merchant make a repeat even though the items differ. The two
    // "any" trade rows at 6.12 above pass because only one of them names a merchant.
    EXPECT_FALSE(road.Parse("any 6.12 trade take=A at=X\nany 6.12 trade take=B at=X\n", &error));
    EXPECT_NE(error.find("line 2: repeats the need of line 1"), std::string::npos) << error;
}

TEST(BotRoad, RefusesABadRowWithItsLine)
{
    struct SCase
    {
        const char* text;
        const char* message;
    };
    const SCase cases[] = {
        {"any 0.5\n", "line 1: expected ROAD CHAPTER.STEP NEED"},
        {"\nsideways 0.5 equip Sword\n", "line 2: unknown road \"sideways\""},
        {"any 5 equip Sword\n", "\"5\" is not CHAPTER.STEP"},
        {"any 1.x equip Sword\n", "\"1.x\" is not CHAPTER.STEP"},
        {"any -1.2 equip Sword\n", "\"-1.2\" is not CHAPTER.STEP"},
        {"any .2 equip Sword\n", "\".2\" is not CHAPTER.STEP"},
        {"any 1.2 dance\n", "unknown need \"dance\""},
        {"any 1.2 travel\n", "travel needs at least one location"},
        {"any 1.2 fight\n", "fight needs exactly one value"},
        {"any 1.2 equip Sword Shield\n", "equip needs exactly one value"},
        {"any 1.2 answer maybe\n", "answer is yes or no"},
        {"any 1.2 slot-skills now\n", "slot-skills takes no value"},
        {"any 1.2 trade Sword\n", "trade takes give=ITEM,..., take=ITEM,... and at=MERCHANT"},
        {"any 1.2 trade give=\n", "trade needs something to give or to take"},
        {"any 1.2 trade at=Olum\n", "trade needs something to give or to take"},
        {"any 1.2 trade give=Scroll at=\n", "trade takes give=ITEM,..., take=ITEM,... and at=MERCHANT"},
        {"any 1.2 fight win\nany 1.2 fight lose\n", "line 2: repeats the need of line 1"},
    };
    for (const SCase& c : cases)
    {
        CBotRoad road;
        // One good row is read first, so that the count after the refusal can show whether it
        // survived. Its error pointer is null, which Parse accepts for a table it can read.
        ASSERT_TRUE(road.Parse("any 0.1 fight win\n", nullptr));
        std::string error;
        EXPECT_FALSE(road.Parse(c.text, &error)) << c.text;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.text << " gave: " << error;
        // A refused table leaves the one read before in place.
        EXPECT_EQ(road.GetNeeds().size(), 1u) << c.text;
    }
}

// Reads the road file in use, so moving the fight at 1.9 or changing its outcomes there calls for
// a change here too.
TEST(BotRoad, TheShippedTableReads)
{
    CBotRoad road;
    std::string error;
    ASSERT_TRUE(road.Load(CBotRoad::DefaultFile(), &error)) << error;
    // The two roads part at the fight against the lady of the welkin.
    EXPECT_EQ(road.Find("ordinary", 1, 9, SBotNeed::FIGHT)->values[0], "lose");
    EXPECT_EQ(road.Find("alternate", 1, 9, SBotNeed::FIGHT)->values[0], "win");
    EXPECT_FALSE(road.Load("/nonexistent/Roads.txt", &error));
    EXPECT_NE(error.find("cannot read"), std::string::npos) << error;
}

} // namespace
