/*
 * Checks how the plot follows trades, from items laid on the table to the sale and the hero's
 * leaving. OnTradeCompleted takes the merchant, the goods the hero gives and the goods he gets.
 * Many scenes play only once OnExitMerchantScreen follows, so the tests call the two in that order
 * and look at the queue after each. A table of cases at the end asks WaitsFor whether the story
 * still needs a good.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Base/Director.h"
#include "Events/GameEvents.h"
#include "GUI/Widgets/TextBubbleArrow.h"
#include "StoryHooks/StoryGame.h"

namespace
{

using Events = std::vector<std::string>;

class TradesTest : public StoryHooksTest
{
protected:
    CMerchant* Merchant(const char* name) { return _manager.GetMerchantsManager()->Get(name); }
    CItem* Item(const char* name) { return _manager.GetItemsManager()->Get(name); }
};

TEST_F(TradesTest, TradeLessonRunsWhileBothScreensHoldTheQueue)
{
    At(0, 13);
    // The dialogue screen and the merchant screen each hold one lock.
    GameQueue()->Lock();
    GameQueue()->Lock();
    _plot.OnMerchantScreenOpened();
    // Both locks have to be released, because the lesson's bubble is itself an event on this
    // queue.
    EXPECT_EQ(GameQueue()->GetLockCount(), 0);
    const CShowArrowBubbleEvent* introduction = GameHead<CShowArrowBubbleEvent>();
    ASSERT_NE(introduction, nullptr);
    // The event is read directly here and not through Describe, so the key still has its angle
    // brackets.
    EXPECT_EQ(introduction->Text, "<TUTORIAL_TRADE_2>");
    EXPECT_FALSE(introduction->Modal) << "the story hides it itself";
    // In the room the trade screen leaves for lessons, where it covers no control of the screen.
    EXPECT_EQ(introduction->FirstArrow, ARROW_NONE);
    EXPECT_TRUE(introduction->Lesson);
    // Empties the queue, so that the comparison at the end covers only the closing of the screen.
    DrainGame();

    _plot.OnMerchantScreenClosed();
    _plot.OnExitMerchantScreen(Merchant("WeaponsVendor"));
    // Checked before DrainGame, which releases the locks itself and would leave a count of zero.
    EXPECT_EQ(GameQueue()->GetLockCount(), 2) << "the two released locks are taken back";
    EXPECT_EQ(DrainGame(), Events{"FinishTutorial"});
}

TEST_F(TradesTest, TradeTablePromptsFollowTheRingAndTheMead)
{
    At(0, 13);
    CItem* ring = Item("RubyRing");
    CItem* mead = Item("FlagonOfMead");

    // The first argument is the item being moved, the second what lies on the other side of the
    // table.
    _plot.OnAddPlayerItemToTrade(ring, {});
    EXPECT_EQ(DrainGame(), Events{}) << "nothing new while the innkeeper's side is empty";
    // A null entry on the other side is passed over, and the ring behind it still counts.
    _plot.OnAddMerchantItemToTrade(mead, {nullptr, ring});
    EXPECT_EQ(DrainGame(), Events{"ArrowBubble TUTORIAL_TRADE_3"});
    // Each mead on the innkeeper's side brings a prompt of its own, so two of them give two
    // bubbles.
    _plot.OnAddPlayerItemToTrade(ring, {mead, mead});
    EXPECT_EQ(DrainGame(), (Events{"ArrowBubble TUTORIAL_TRADE_3", "ArrowBubble TUTORIAL_TRADE_3"}));
    // With the mead gone and the ring still on the table, the lesson falls back to its earlier
    // prompt.
    _plot.OnRemoveMerchantItemFromTrade(mead, {ring});
    EXPECT_EQ(DrainGame(), Events{"ArrowBubble TUTORIAL_TRADE_2"});
    _plot.OnRemovePlayerItemFromTrade(mead, {mead});
    EXPECT_EQ(DrainGame(), Events{}) << "the moved item must be the player's ring";

    // The step is the same but the chapter is not, and a pair that fits brings no prompt.
    At(1, 13);
    _plot.OnAddMerchantItemToTrade(mead, {ring});
    EXPECT_EQ(DrainGame(), Events{});
}

TEST_F(TradesTest, InnkeeperTradeTeachesTheTradeWhateverTheItems)
{
    At(0, 13);
    // The hero gives nothing and gets garlic, so neither the ring nor the mead of the prompts is
    // part of this trade.
    _plot.OnTradeCompleted(Merchant("Innkeeper"), {}, {"Garlic"});
    EXPECT_EQ(Saved("TaughtTrade"), "true");
    EXPECT_EQ(DrainGame(), (Events{"LockLocationMusic", "FadeOutMusic"}));
    EXPECT_EQ(DrainGUI(), (Events{"BlockInterface", "GuiBubble TUTORIAL_TRADE_4", "UnblockInterface"}));
}

TEST_F(TradesTest, MarbancsGoodsAddUpOverSeveralTrades)
{
    At(6, 12);
    CMerchant* marbanc = Merchant("MerchantMarbanc");
    // The ring alone counts as the silver. The flag remembers it, so the next trade needs to bring
    // only the root.
    _plot.OnTradeCompleted(marbanc, {"SilverRing"}, {});
    EXPECT_EQ(Saved("SilverTraded"), "true");
    EXPECT_EQ(DrainGame(), Events{});
    // Leaving with half of the goods handed over brings a reminder, and the story stays at its
    // step.
    _plot.OnExitMerchantScreen(marbanc);
    EXPECT_EQ(DrainGame(), (Events{"Bubble PLOT_CHAPTER_6_COMPONENTS_4", "NextLocation"}));

    // The root is found although another item stands before it in the list.
    _plot.OnTradeCompleted(marbanc, {"Garlic", "MandrakeRoot"}, {});
    EXPECT_EQ(Saved("MandrakeTraded"), "true");
    // The music fades as soon as the last good is traded; the quests and the dialogue wait until
    // the hero leaves.
    EXPECT_EQ(DrainGame(), (Events{"FadeOutMusic", "LockLocationMusic"}));
    _plot.OnExitMerchantScreen(marbanc);
    EXPECT_EQ(DrainGame(), (Events{"Completed QuestMandrake", "Dialog C609Conjuration", "Received QuestMemory",
                                   "Received QuestSubject", "RemoveExtra WitchsDen 2", "AddExtra HallOfVows 2",
                                   "AdvancePlotStep", "NextLocation"}));
}

TEST_F(TradesTest, SecondSorcererNeedsAllFourGoods)
{
    At(6, 16);
    CMerchant* marbanc = Merchant("MerchantMarbanc2");
    // Three of the four goods in a single trade are still not enough, so leaving brings only the
    // reminder below.
    _plot.OnTradeCompleted(marbanc, {"BlackDiamond", "LightningWand", "ManaDiadem"}, {});
    _plot.OnExitMerchantScreen(marbanc);
    EXPECT_EQ(DrainGame(), (Events{"Bubble PLOT_CHAPTER_6_COMPONENTS_5", "NextLocation"}));
    _plot.OnTradeCompleted(marbanc, {"AboriginalDreamcatcher"}, {});
    EXPECT_EQ(Saved("DreamcatcherTraded"), "true");
    _plot.OnExitMerchantScreen(marbanc);
    EXPECT_EQ(DrainGame(), (Events{"AdvancePlotStep", "Bubble PLOT_CHAPTER_6_COMPONENTS_3", "RemoveExtra WitchsDen 2",
                                   "AddExtra CabalHideaway 2", "NextLocation"}));
}

TEST_F(TradesTest, PirateJournalAdvancesTheStepAtOnce)
{
    At(4, 8);
    _plot.OnTradeCompleted(Merchant("YoungPirate"), {}, {"PilferedJournal"});
    // The step goes from 8 to 9 inside the hook itself. That is why neither this queue nor the
    // list after leaving holds an AdvancePlotStep.
    EXPECT_EQ(_plot.GetStep(), 9);
    EXPECT_EQ(DrainGame(), Events{});
    _plot.OnExitMerchantScreen(Merchant("YoungPirate"));
    EXPECT_EQ(DrainGame(), (Events{"Completed QuestJournal", "Dialog C407PilferedJournal",
                                   "AddExtra RiverPirateHideout 2", "NextLocation"}));

    // One step earlier the same purchase moves nothing.
    At(4, 7);
    _plot.OnTradeCompleted(Merchant("YoungPirate"), {}, {"PilferedJournal"});
    EXPECT_EQ(_plot.GetStep(), 7);
}

TEST_F(TradesTest, PigeonFliesOffAtOnce)
{
    At(4, 12);
    // The hook is told of a trade but does not hand over its goods, so the pigeon has to be with
    // the hero beforehand. Whatever AddItem queued is cleared before the trade.
    _player.AddItem(std::string("MessengerPigeon"));
    ClearQueues();
    _plot.OnTradeCompleted(Merchant("MerchantStableBoy"), {"Garlic"}, {"MessengerPigeon"});
    EXPECT_FALSE(_player.HasItem("MessengerPigeon"));
    const Events events = DrainGame();
    // front and back need at least one event, so an empty list must stop the test here. Only the
    // first and the last event are fixed, not those between.
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), "FadeOutMusic");
    EXPECT_EQ(events.back(), "NextLocation");
}

TEST_F(TradesTest, OnlyTheScrollsSaleCompletesItsQuest)
{
    At(3, 3);
    _plot.OnTradeCompleted(Merchant("MerchantOlum"), {"PungentFlower"}, {"LuckyBean"});
    EXPECT_EQ(DrainGame(), Events{}) << "a trade without the scroll keeps it, and the hero with Olum";
    // The sale is reported twice and answered twice: nothing silences the second.
    for (int trade = 0; trade < 2; ++trade)
    {
        _plot.OnTradeCompleted(Merchant("MerchantOlum"), {"PungentFlower", "CreationMythScroll"}, {});
        EXPECT_EQ(DrainGame(), Events{"Completed QuestScrollSell"});
    }
}

// The travelling merchant's scene thanks the hero for a sale: it plays only when the hero leaves him
// having sold him something on that same visit.
TEST_F(TradesTest, TheWitchsCoinSceneFollowsASaleToTheTravellingMerchant)
{
    const Events scene = {"Dialog C301Merchant", "AdvancePlotStep", "AddExtra HilltopVillage 1",
                          "AddExtra HilltopVillage 2", "NextLocation"};
    const struct
    {
        const char* what;
        // Null means that no trade is made before the hero leaves.
        const char* soldTo;
        std::vector<std::string> given;
        const char* left;
        bool plays;
    } cases[] = {
        {"a sale, then leaving him", "TravelingMerchant", {"AncientCoin"}, "TravelingMerchant", true},
        {"leaving him without a trade", nullptr, {}, "TravelingMerchant", false},
        {"only buying from him", "TravelingMerchant", {}, "TravelingMerchant", false},
        {"a sale to another merchant", "JewelCollector", {"AncientCoin"}, "JewelCollector", false},
    };
    for (const auto& entry : cases)
    {
        At(3, 0);
        // Each trade also brings in a potion, so the row that only buys is still a real trade,
        // with nothing given.
        if (entry.soldTo != nullptr)
            _plot.OnTradeCompleted(Merchant(entry.soldTo), entry.given, {"HealingPotion"});
        // Drops what the trade itself queued, so that only the leaving is compared.
        ClearQueues();
        _plot.OnExitMerchantScreen(Merchant(entry.left));
        EXPECT_EQ(DrainGame(), entry.plays ? scene : Events{}) << entry.what;
    }
    // A sale counts for its own visit only.
    At(3, 0);
    _plot.OnTradeCompleted(Merchant("TravelingMerchant"), {"AncientCoin"}, {});
    // Leaving another merchant ends the visit and with it the memory of the sale, so leaving the
    // travelling merchant afterwards plays nothing.
    _plot.OnExitMerchantScreen(Merchant("JewelCollector"));
    ClearQueues();
    _plot.OnExitMerchantScreen(Merchant("TravelingMerchant"));
    EXPECT_EQ(DrainGame(), Events{}) << "the sale was on an earlier visit";
}

} // namespace

namespace
{
// A good the story waits for is found at its places; once the merchant has it, or while the hero
// holds one that serves, it is not.
struct SWaitCase
{
    const char* what;
    int chapter;
    int step;
    // Held by the hero before the trade is made, and taken from him again after the check.
    std::vector<std::string> held;
    const char* merchant; // the trade made at the step, if any
    std::vector<std::string> given;
    const char* good;
    bool waits;
};

// Keeps the helpers of TradesTest and adds the parameter; the test body runs once for each entry
// of the table.
class StoryWaitTest : public TradesTest, public ::testing::WithParamInterface<SWaitCase>
{
};

TEST_P(StoryWaitTest, WaitsOnlyForWhatItLacks)
{
    const SWaitCase& c = GetParam();
    SCOPED_TRACE(c.what);
    At(c.chapter, c.step);
    for (const std::string& item : c.held)
        _player.AddItem(item);
    // The given goods are only named to the hook, so the hero need not hold them.
    if (c.merchant != nullptr)
        _plot.OnTradeCompleted(Merchant(c.merchant), c.given, {});
    EXPECT_EQ(_plot.WaitsFor(c.good), c.waits);
    for (const std::string& item : c.held)
        _player.RemoveItem(item);
}

// The rows come in contrasts. The diamond is awaited at steps 13 and 16 but no longer at 17, and
// selling it to another merchant does not count. A silver ring serves at chapter 6, step 12, but
// not for the exorcism at chapter 4, step 29. The cases are named Case0 to Case13 by index,
// because GoogleTest allows no spaces in a name and the descriptions have them.
INSTANTIATE_TEST_SUITE_P(
    Goods, StoryWaitTest,
    ::testing::Values(
        SWaitCase{"the diamond while the sorcerer waits", 6, 13, {}, nullptr, {}, "BlackDiamond", true},
        SWaitCase{"the diamond held", 6, 13, {"BlackDiamond"}, nullptr, {}, "BlackDiamond", false},
        SWaitCase{"the diamond handed over", 6, 16, {}, "MerchantMarbanc2", {"BlackDiamond"}, "BlackDiamond", false},
        SWaitCase{"the wand after the diamond", 6, 16, {}, "MerchantMarbanc2", {"BlackDiamond"}, "LightningWand", true},
        SWaitCase{"the diamond sold to another", 6, 16, {}, "JewelCollector", {"BlackDiamond"}, "BlackDiamond", true},
        SWaitCase{"the diamond after its steps", 6, 17, {}, nullptr, {}, "BlackDiamond", false},
        SWaitCase{"the diamond in another chapter", 5, 13, {}, nullptr, {}, "BlackDiamond", false},
        SWaitCase{"a ring serves for the silver", 6, 12, {"SilverRing"}, nullptr, {}, "SilverChalice", false},
        SWaitCase{"the silver handed over", 6, 12, {}, "MerchantMarbanc", {"SilverRing"}, "SilverChalice", false},
        SWaitCase{"the root after the silver", 6, 12, {}, "MerchantMarbanc", {"SilverRing"}, "MandrakeRoot", true},
        SWaitCase{"the root handed over", 6, 12, {}, "MerchantMarbanc", {"MandrakeRoot"}, "MandrakeRoot", false},
        SWaitCase{"the exorcism's chalice", 4, 29, {}, nullptr, {}, "SilverChalice", true},
        SWaitCase{"a ring is no chalice for the exorcism", 4, 29, {"SilverRing"}, nullptr, {}, "SilverChalice", true},
        SWaitCase{"what the story never asks for", 6, 13, {}, nullptr, {}, "Garlic", false}),
    [](const ::testing::TestParamInfo<SWaitCase>& info) { return "Case" + std::to_string(info.index); });

TEST_F(TradesTest, TheRootHandedOverIsNotFoundAgainAtItsPlace)
{
    At(6, 12);
    _plot.OnTradeCompleted(Merchant("MerchantMarbanc"), {"MandrakeRoot"}, {});
    // Discards what the trade queued, so that the last check sees only the visit to the place.
    DrainGame();
    // With the root handed over, entering its place returns false and queues nothing.
    EXPECT_FALSE(_plot.OnEnterLocation("FeyMounds"));
    EXPECT_EQ(DrainGame(), Events{});
}
} // namespace
