// The bot on screens where a player has to look for what he needs: the real game, prepared so that
// the thing to press is out of sight at first.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "GUI/MainScene.h"
#include "GUI/Widgets/ExplorationWidget.h"
#include "GUI/Widgets/Merchant/MerchantWidget.h"
#include "Game/GameManager.h"
#include "Game/Merchants/Merchant.h"
#include "Game/Player/Inventory.h"
#include "Game/Player/Player.h"
#include "Game/Plot/Plot.h"
#include "Support/LuaProbe.h"
#include "Support/PlayBot.h"
#include "Support/Sanitized.h"
#include "Support/ScratchFolder.h"

namespace
{

// The plays into chapter 1 test the bot's own choices, which the plain build checks; under the
// sanitizers, whose builds run many times slower, the roads pass through the same game code.
#define SKIP_PLAY_INTO_CHAPTER_1_WHEN_SANITIZED()                                                      \
    do                                                                                                 \
    {                                                                                                  \
        if (SANITIZED_BUILD)                                                                           \
            GTEST_SKIP() << "a play into chapter 1 is too slow under the sanitizers";                  \
    } while (false)

TEST(BotScreens, ScrollsTheItemListToTheBladeItMustWield)
{
    // Ten weapons held before the tutorial hands over its sword: the sword's tile comes last in the
    // list, far below its visible middle, and the tutorial waits until it is wielded.
    SBotOptions options;
    options.untilChapter = 0;
    options.untilStep = 6;
    options.stallFrames = 600;
    options.stepFrames = 30000;
    options.frameLimit = 60000;
    const SBotResult result = CPlayBot::PlayInChild(options, [](CPlayBot& bot) {
        CGameManager* manager = bot.GetHarness().GetGameManager();
        bot.SetFrameHook([manager]() {
            static bool given = false;
            CPlot* plot = manager->GetPlot();
            if (given || plot->GetChapter() != 0 || plot->GetStep() < 1)
                return;
            given = true;
            for (const char* weapon : {"Longsword", "Shank", "HermitsCane", "BlessedWalkingStick", "Dagger",
                                       "ColdsteelDagger", "BlackDagger", "DaggerOfBackstabbing", "MasterworkStiletto",
                                       "DaggerOfDeftness"})
                manager->GetPlayer()->AddItem(weapon);
        });
    });
    std::printf("%s", result.Summary().c_str());
    EXPECT_EQ(result.outcome, SBotResult::UNTIL_REACHED) << result.Summary();
}

// The shipped road table with rows added, in a file of its own for the run.
std::string RoadTableWith(const std::string& rows)
{
    std::ifstream shipped(CBotRoad::DefaultFile());
    std::ostringstream table;
    table << shipped.rdbuf() << rows;
    const std::string file = ScratchFolder("galdmere-bot-roads") + "/BotRoads.txt";
    std::ofstream(file) << table.str();
    return file;
}

// How many times the line stands in the text.
int Occurrences(const std::string& text, const std::string& line)
{
    int found = 0;
    for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1))
        ++found;
    return found;
}

std::string RoadLines(const SBotResult& result)
{
    std::string road;
    for (const std::string& line : result.road)
        road += line + "\n";
    return road;
}

// Plays to chapter 1 step 5, the hero given what the hook hands him as chapter 1 begins (by default
// a blade better than his); the road's lines.
std::string PlayUntilChapter1Step5(const SBotOptions& given, SBotResult& result,
                                   const std::function<void(CPlayer*)>& handOver = [](CPlayer* player) {
                                       player->AddItem("Longsword");
                                   })
{
    SBotOptions options = given;
    options.untilChapter = 1;
    options.untilStep = 5;
    result = CPlayBot::PlayInChild(options, [handOver](CPlayBot& bot) {
        CGameManager* manager = bot.GetHarness().GetGameManager();
        bot.SetFrameHook([manager, handOver]() {
            static bool given = false;
            if (given || manager->GetPlot()->GetChapter() != 1)
                return;
            given = true;
            handOver(manager->GetPlayer());
        });
    });
    return RoadLines(result);
}

TEST(BotScreens, PutsOnTheBetterWeaponItFinds)
{
    SKIP_PLAY_INTO_CHAPTER_1_WHEN_SANITIZED();
    // Past the tutorial the hero is handed a better blade than the battered one he wields: a player
    // puts it on before he travels on.
    SBotResult result;
    const std::string road = PlayUntilChapter1Step5(SBotOptions(), result);
    ASSERT_EQ(result.outcome, SBotResult::UNTIL_REACHED) << road << result.Summary();
    EXPECT_NE(road.find("\nwear Longsword at 1."), std::string::npos) << road;
}

TEST(BotScreens, TakesOffTheArmourThatTheAccessoryItPutOnNoLongerAllows)
{
    SKIP_PLAY_INTO_CHAPTER_1_WHEN_SANITIZED();
    // The visor lets the hero wear his rank-2 plate; the diadem he finds is the better accessory,
    // and once it replaces the visor the plate may not stay on: the screen will not close (its
    // warning shows instead) until he puts on a coat he may wear, as a player who reads it does.
    SBotOptions options;
    options.stepFrames = 60000;
    SBotResult result;
    const std::string road = PlayUntilChapter1Step5(options, result, [](CPlayer* player) {
        for (const char* item : {"GloryVisor", "InscribedPlate", "OgrehideCoat", "ManaDiadem"})
            player->AddItem(item);
        player->SetAccessory("GloryVisor");
        player->SetGarb("InscribedPlate");
    });
    ASSERT_EQ(result.outcome, SBotResult::UNTIL_REACHED) << road << result.Summary();
    EXPECT_NE(road.find("\nwear ManaDiadem at 1."), std::string::npos) << road;
    EXPECT_NE(road.find("\nwear OgrehideCoat at 1."), std::string::npos) << road;
}

TEST(BotScreens, KeepsOffItsBackWhatALaterTradeHandsOver)
{
    SKIP_PLAY_INTO_CHAPTER_1_WHEN_SANITIZED();
    // The same blade, asked for by a trade later in the chapter: worn, it would not show on the
    // trade table, so the hero leaves it in his pack.
    SBotOptions options;
    options.roadFile = RoadTableWith("any 1.9 trade give=Longsword\n");
    SBotResult result;
    const std::string road = PlayUntilChapter1Step5(options, result);
    ASSERT_EQ(result.outcome, SBotResult::UNTIL_REACHED) << road << result.Summary();
    EXPECT_EQ(road.find("wear Longsword"), std::string::npos) << road;
}

TEST(BotScreens, BuildsItsDeckFromTheBlowsItHasLearned)
{
    SKIP_PLAY_INTO_CHAPTER_1_WHEN_SANITIZED();
    // Past the tutorial the hero has learned many skills: the wards and tricks first, so that the
    // skill list holds the blows far below its visible middle. A player puts the strongest blows
    // into his deck (one copy of a blow used once a fight) and leaves the rest in the list.
    SBotResult result;
    const std::string road = PlayUntilChapter1Step5(SBotOptions(), result, [](CPlayer* player) {
        for (const char* skill : {"Bulwark", "Soulshield", "Energize", "Insight", "Concentration", "ProtectiveSphere",
                                  "UncannyDefense", "Emberguard", "Feint", "CalledShot", "ChipShot", "Bleed",
                                  "InnerChill", "ExploitWeakness", "PrimalSpirit", "GreaterFuror", "GreaterFuror",
                                  "Spellbomb", "Spellbomb"})
            player->GetAvailableCombatSkills().Add(skill);
    });
    ASSERT_EQ(result.outcome, SBotResult::UNTIL_REACHED) << road << result.Summary();
    EXPECT_EQ(Occurrences(road, "put GreaterFuror in the deck at 1."), 1) << road;
    EXPECT_EQ(Occurrences(road, "put Spellbomb in the deck at 1."), 2) << road;
    EXPECT_EQ(Occurrences(road, "put Furor in the deck at 1."), 2) << road;
    for (const char* ward : {"Bulwark", "ProtectiveSphere", "PrimalSpirit"})
        EXPECT_EQ(Occurrences(road, std::string("put ") + ward + " in the deck"), 0) << road;
}

// Early in chapter 1, with the exploration screen up, the jewel collector's screen opens at each of
// the given visits (counted from 0), her one ware the chalice the road asks for (96 coins) unless
// another is named; the hook prepares each visit. The road's lines.
std::string VisitTheJewelCollector(int visits, const std::function<void(CGameManager*, int)>& prepare,
                                   SBotResult& result, const std::string& ware = "SilverChalice",
                                   const std::string& moreRows = "")
{
    std::string rows = moreRows;
    for (int step = 0; step <= 4; ++step)
        rows += "any 1." + std::to_string(step) + " trade take=SilverChalice at=JewelCollector\n";
    SBotOptions options;
    options.roadFile = RoadTableWith(rows);
    options.untilChapter = 1;
    options.untilStep = 5;
    result = CPlayBot::PlayInChild(options, [visits, prepare, ware](CPlayBot& bot) {
        CGameManager* manager = bot.GetHarness().GetGameManager();
        bot.SetFrameHook([manager, visits, prepare, ware]() {
            static int shown = 0;
            CMainScene* scene = manager->GetGuiMainScene();
            if (shown >= visits || manager->GetPlot()->GetChapter() != 1 ||
                !scene->GetExplorationWidget()->IsVisible() || scene->GetMerchantWidget()->IsVisible())
                return;
            CMerchant* collector = manager->GetMerchantsManager()->Get("JewelCollector");
            LuaProbe::Run(*collector->GetLuaVM(), "JewelCollector.Wares = { { 100, \"" + ware + "\" } }");
            collector->LoadWares();
            prepare(manager, shown++);
            manager->ShowMerchant("JewelCollector");
        });
    });
    return RoadLines(result);
}

// A visit's preparation: the hero without a coin, holding these valuables.
std::function<void(CGameManager*, int)> PennilessWith(const std::vector<std::string>& valuables)
{
    return [valuables](CGameManager* manager, int) {
        manager->GetPlayer()->SetCurrency(0);
        for (const std::string& valuable : valuables)
            manager->GetPlayer()->AddItem(valuable);
    };
}

TEST(BotScreens, SellsTheValuableThatCoversThePriceOfWhatTheRoadAsksItToBuy)
{
    SKIP_PLAY_INTO_CHAPTER_1_WHEN_SANITIZED();
    // A penniless hero with three valuables (she pays 45, 105 and 225) sells the cheapest that
    // covers the price and keeps the other two.
    SBotResult result;
    const std::string road =
        VisitTheJewelCollector(1, PennilessWith({"AncientCoin", "MoonstoneComb", "TortoiseShellCenser"}), result);
    ASSERT_EQ(result.outcome, SBotResult::UNTIL_REACHED) << road << result.Summary();
    EXPECT_NE(road.find(": handed over nothing asked; received SilverChalice; sold MoonstoneComb\n"),
              std::string::npos)
        << road;
}

TEST(BotScreens, KeepsRoomInItsPouchWhileItLooksForAValuable)
{
    SKIP_PLAY_INTO_CHAPTER_1_WHEN_SANITIZED();
    // She has no chalice to sell, and the hero's five combs would leave no room for one he finds:
    // he sells to her until three are left, though the road asks for a comb later (it keeps one).
    SBotResult result;
    const std::string road = VisitTheJewelCollector(1, PennilessWith(std::vector<std::string>(5, "MoonstoneComb")),
                                                    result, "PlainRing",
                                                    "any 6.20 trade give=MoonstoneComb at=MerchantMarbanc\n");
    ASSERT_EQ(result.outcome, SBotResult::UNTIL_REACHED) << road << result.Summary();
    EXPECT_GE(Occurrences(road, "sold MoonstoneComb"), 2) << road;
}

TEST(BotScreens, BuysAgainWhatTheRoadAsksForOnceItIsLost)
{
    SKIP_PLAY_INTO_CHAPTER_1_WHEN_SANITIZED();
    // The chalice bought, a dearer valuable found in a full pack pushes it out; the story still
    // waits for it, so at her next screen the hero buys another.
    SBotResult result;
    const std::string road = VisitTheJewelCollector(
        2,
        [](CGameManager* manager, int visit) {
            CPlayer* player = manager->GetPlayer();
            player->SetCurrency(500);
            if (visit == 0)
                return;
            // Beside the chalice (120) four dearer valuables fill the pack; the censer (450) comes fifth.
            std::vector<CItem*> held;
            player->GetInventory()->GetUniqueItems(ITEM_TYPE_VALUABLE, held);
            for (CItem* item : held)
            {
                if (item->GetName() != "SilverChalice")
                    player->RemoveItem(item);
            }
            for (const char* valuable : {"MoonstoneComb", "RubyRing", "BlackConch", "BlackConch"})
                player->AddItem(valuable);
            player->AddItem("TortoiseShellCenser");
        },
        result);
    ASSERT_EQ(result.outcome, SBotResult::UNTIL_REACHED) << road << result.Summary();
    const std::string bought = "trade with JewelCollector at 1.2: handed over nothing asked; received SilverChalice";
    const size_t first = road.find(bought);
    ASSERT_NE(first, std::string::npos) << road;
    EXPECT_NE(road.find(bought, first + 1), std::string::npos) << road;
}

} // namespace
