#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "Merchants/MerchantScripts.h"
#include "Utils/MiscTools.h"

namespace
{
const LuaData::ScriptRegistry items = {
    {"Axe", "Axe = Item:New({ Type = 'weapon', Price = 100 })"},
    {"Cloak", "Cloak = Item:New({ Type = 'garb', Price = 100 })"},
    {"Amulet", "Amulet = Item:New({ Type = 'accessory', Price = 100 })"},
    {"Ruby", "Ruby = Item:New({ Type = 'valuable', Price = 100 })"},
    {"Rope", "Rope = Item:New({ Type = 'misc', Price = 100 })"},
    {"Oddity", "Oddity = Item:New({ Price = 100 })"},
    {"Charm", "Charm = Item:New({ Type = 'usable', Price = 100 })"},
    {"Dagger", "Dagger = Item:New({ Type = 'weapon', Price = 25 })"},
    {"Pearl", "Pearl = Item:New({ Type = 'valuable', Price = 1000 })"},
    {"Twig", "Twig = Item:New({ Type = 'misc', Price = 3 })"},
    {"Herb", "Herb = Item:New({ Type = 'misc', Price = 60 })"},
    {"Shard", "Shard = Item:New({ Type = 'misc', Price = 2.5 })"},
    {"Hoard", "Hoard = Item:New({ Type = 'valuable', Price = 1000000 })"},
    {"Debt", "Debt = Item:New({ Type = 'misc', Price = -1000000 })"},
};

// Scripts record the calls the program makes in the global table "Calls".
const LuaData::ScriptRegistry merchants = {
    {"Plain", "Plain = MerchantScript:New({ MerchantName = 'Plain' })"},
    {"Dealer", R"(Dealer = MerchantScript:New({
	MerchantName = "Dealer", IconNode = "DealerIcon", GUINode = "DealerNode",
	ItemType = "garb", ItemSubtype = "robe", BuyList = { "Cloak", "Rope" }, AcceptsFree = true,
	WeaponBuyMultiplier = 0.5, GarbBuyMultiplier = 0.25, AccessoryBuyMultiplier = 2,
	ValuableBuyMultiplier = 4, MiscBuyMultiplier = 3,
	WeaponSellMultiplier = 5, GarbSellMultiplier = 6, AccessorySellMultiplier = 7,
	ValuableSellMultiplier = 9, MiscSellMultiplier = 8,
}))"},
    {"Curio", "Curio = MerchantScript:New({ MiscSellMultiplier = 16.665 })"},
    {"Extreme", "Extreme = MerchantScript:New({ ValuableSellMultiplier = 666666, MiscSellMultiplier = 666666, "
                "MiscBuyMultiplier = 0 / 0 })"},
    {"Odd", "Odd = MerchantScript:New({ ItemType = 'nonsense', ItemSubtype = 'sword', Wares = 'not a table' })"},
    {"OneWare", "OneWare = MerchantScript:New({ Wares = { { 100, 'Sword' } } })"},
    {"Shelves", R"(Shelves = MerchantScript:New({ Wares = {
	{ 100, "GoldenPotion" }, { 100, "Elixir" }, { 100, "GoldenPotion" }, { 100, "Tonic" },
	{ 100, "GoldenPotion" }, { 100, "Unseen" } } }))"},
    {"Huge", "Huge = MerchantScript:New({ Wares = { { 1e30, 'Huge' }, { 100, 'Next' } } })"},
    {"Thirds", "Thirds = MerchantScript:New({ Wares = { { 40, 'A' }, { 30, 'B' }, { 30, 'C' } } })"},
    {"Tenth", "Tenth = MerchantScript:New({ Wares = { { 10, 'Ten' } } })"},
    {"Overfull", "Overfull = MerchantScript:New({ Wares = { { 60, 'A' }, { 40.92, 'B' }, { 10, 'Far' } } })"},
    {"Messy", R"(Messy = MerchantScript:New({ Wares = {
	"loose", { "heavy", "NoWeight" }, { 25, 7 }, { "12.5", "Fine" }, { weight = 3 } } }))"},
    {"Broke", "Broke = MerchantScript:New({ NoMoney = true, Currency = 77, Wares = { { 100, 'Crust' } } }) "
              "function Broke:RollCurrency() Calls[#Calls + 1] = 'RollCurrency' end"},
    {"Faulty", "Faulty = MerchantScript:New({ Currency = 42 }) function Faulty:RollCurrency() error('boom') end"},
    {"Banker", "Banker = MerchantScript:New({ Currency = -5 })"},
};

class MerchantTest : public ::testing::Test
{
protected:
    void SetUp() override { _scripts.Run("Calls = { }"); }

    // Five empty slots, as the merchant screen hands them in, rolled with a fixed generator state.
    std::vector<std::string> Roll(const std::string& merchant, unsigned int seed,
                                  std::vector<std::string> slots = std::vector<std::string>(5))
    {
        RandomGenerator::generator.seed(seed);
        _scripts.Merchant(merchant).RollWares(slots);
        return slots;
    }

    CMerchantScripts _scripts{items, merchants};
};

using Slots = std::vector<std::string>;

TEST_F(MerchantTest, FieldsComeFromTheScriptAndItsBaseScript)
{
    CMerchant& plain = _scripts.Merchant("Plain");
    EXPECT_EQ(plain.GetMerchantName(), "Plain");
    EXPECT_EQ(plain.GetGUINode(), "");
    EXPECT_EQ(plain.GetIcon(), "merchant.png");
    EXPECT_EQ(plain.GetPopupText(), "POPUP_TEXT_PLACE_GENERIC");
    EXPECT_EQ(plain.GetIconNode(), "");
    EXPECT_EQ(plain.GetCurrency(), 0);
    EXPECT_EQ(plain.GetItemType(), ITEM_TYPE_UNDEFINED);
    EXPECT_EQ(plain.GetItemSubtype(), ITEM_SUBTYPE_UNDEFINED);
    EXPECT_TRUE(plain.GetBuyList().empty());
    EXPECT_FALSE(plain.GetAcceptsFree());
    EXPECT_FALSE(plain.GetNoMoney());
    EXPECT_FALSE(plain.GetSpecialExitCondition());
    EXPECT_FLOAT_EQ(plain.GetValuableBuyMultiplier(), 0.3f);
    EXPECT_FLOAT_EQ(plain.GetMiscSellMultiplier(), 1.0f);
    EXPECT_TRUE(plain.GetWares().empty());

    CMerchant& dealer = _scripts.Merchant("Dealer");
    EXPECT_EQ(dealer.GetIconNode(), "DealerIcon");
    EXPECT_EQ(dealer.GetGUINode(), "DealerNode");
    EXPECT_EQ(dealer.GetItemType(), ITEM_TYPE_GARB);
    EXPECT_EQ(dealer.GetItemSubtype(), ITEM_SUBTYPE_ROBE);
    EXPECT_EQ(dealer.GetBuyList(), (Slots{"Cloak", "Rope"}));
    EXPECT_TRUE(dealer.GetAcceptsFree());

    // A text that names no type reads as "undefined".
    EXPECT_EQ(_scripts.Merchant("Odd").GetItemType(), ITEM_TYPE_UNDEFINED);
    EXPECT_EQ(_scripts.Merchant("Odd").GetItemSubtype(), ITEM_SUBTYPE_SWORD);

    CPlace* asPlace = &dealer;
    EXPECT_TRUE(asPlace->IsMerchant());
    EXPECT_TRUE(asPlace->IsPlace());
    EXPECT_FALSE(asPlace->IsLocation());
    EXPECT_FALSE(_scripts.place.IsMerchant());
    EXPECT_EQ(_scripts.merchantsManager.Get("Nobody"), nullptr);
}

TEST_F(MerchantTest, ScriptsReachTheMerchantThroughItsClass)
{
    std::string expected =
        "function MerchantScript:New(o) o = o or { } setmetatable(o, self) self.__index = self return o end ";
    for (const char* field :
         {"MerchantName", "IconNode", "Currency", "ItemType", "ItemSubtype", "BuyList", "AcceptsFree", "NoMoney",
          "WeaponSellMultiplier", "GarbSellMultiplier", "AccessorySellMultiplier", "MiscSellMultiplier",
          "ValuableSellMultiplier", "WeaponBuyMultiplier", "GarbBuyMultiplier", "AccessoryBuyMultiplier",
          "MiscBuyMultiplier", "ValuableBuyMultiplier", "SpecialExitCondition"})
        expected += std::string("function MerchantScript:Get") + field + "() return self." + field + " end ";
    expected += "function MerchantScript:SetSpecialExitCondition(value) "
                "self:SetSpecialExitConditionNative(self.ObjPtr, value) end ";
    EXPECT_EQ(CMerchant::GeneratedPrototypeText(), expected);

    EXPECT_EQ(_scripts.Eval("Dealer:GetItemType()"), "garb");
    const int top = _scripts.StackTop();
    _scripts.Run("Dealer:SetSpecialExitCondition(true)");
    EXPECT_EQ(_scripts.StackTop(), top);
    EXPECT_TRUE(_scripts.Merchant("Dealer").GetSpecialExitCondition());
    EXPECT_EQ(_scripts.Eval("Dealer.SpecialExitCondition"), "true");
    // Only the merchant that was told changes; the class default stays.
    EXPECT_EQ(_scripts.Eval("MerchantScript.SpecialExitCondition"), "false");

    _scripts.Merchant("Dealer").SetSpecialExitCondition(false);
    EXPECT_EQ(_scripts.Eval("Dealer.SpecialExitCondition"), "false");
    // The place's own setter is reached through the class chain.
    _scripts.Run("Dealer:SetPopupText('POPUP_DEALER')");
    EXPECT_EQ(_scripts.Merchant("Dealer").GetPopupText(), "POPUP_DEALER");
}

TEST_F(MerchantTest, TheStockIsReadOnceAtLoad)
{
    // Entries that are not tables are left out; a weight that is not a number reads 0 and a name
    // that is not a text reads empty.
    const std::vector<CMerchant::Ware>& messy = _scripts.Merchant("Messy").GetWares();
    ASSERT_EQ(messy.size(), 4u);
    const struct
    {
        float weight;
        const char* name;
    } expected[] = {{0.0f, "NoWeight"}, {25.0f, ""}, {12.5f, "Fine"}, {0.0f, ""}};
    for (size_t index = 0; index < 4; ++index)
    {
        EXPECT_FLOAT_EQ(messy[index].weight, expected[index].weight) << index;
        EXPECT_EQ(messy[index].name, expected[index].name) << index;
        EXPECT_FALSE(messy[index].taken) << index;
    }
    EXPECT_TRUE(_scripts.Merchant("Odd").GetWares().empty());

    // Later changes to the script's list are not seen until the stock is rebuilt.
    CMerchant& oneWare = _scripts.Merchant("OneWare");
    _scripts.Run("OneWare.Wares = { { 100, 'Shield' } }");
    EXPECT_EQ(Roll("OneWare", 1), (Slots{"Sword", "", "", "", ""}));
    const int top = _scripts.StackTop();
    oneWare.LoadWares();
    EXPECT_EQ(_scripts.StackTop(), top);
    EXPECT_EQ(Roll("OneWare", 1), (Slots{"Shield", "", "", "", ""}));
    // An empty list leaves the stock as it was.
    _scripts.Run("OneWare.Wares = { }");
    oneWare.LoadWares();
    EXPECT_EQ(Roll("OneWare", 1), (Slots{"Shield", "", "", "", ""}));
}

TEST_F(MerchantTest, StocksThatFillWhateverTheGeneratorYields)
{
    const struct
    {
        const char* merchant;
        Slots slots;
    } cases[] = {
        // After the only ware is taken the range is 0: nothing is drawn and nothing is left.
        {"OneWare", {"Sword", "", "", "", ""}},
        // Full weights fill the slots in list order, one slot per entry, repeats included.
        {"Shelves", {"GoldenPotion", "Elixir", "GoldenPotion", "Tonic", "GoldenPotion"}},
        // A weight past the int range is taken at once; the next ware fills the next slot.
        {"Huge", {"Huge", "Next", "", "", ""}},
    };
    for (const auto& entry : cases)
    {
        for (unsigned int seed : {1u, 2u, 3u, 77u})
        {
            // Twice in a row: every roll starts with the whole stock again.
            EXPECT_EQ(Roll(entry.merchant, seed), entry.slots) << entry.merchant << " seed " << seed;
            EXPECT_EQ(Roll(entry.merchant, seed), entry.slots) << entry.merchant << " seed " << seed;
        }
    }
}

TEST_F(MerchantTest, TakenWaresLeaveTheLaterDraws)
{
    // The draws of each seed, from the shared generator: the first over 0 to 100000, the second
    // over what the first ware left (60000 after A, 70000 after B or C).
    const struct
    {
        unsigned int seed;
        Slots slots;
    } cases[] = {
        {5, {"A", "B", "C", "", ""}},  // 22199 -> A; 3310 of 60000 -> B
        {21, {"A", "C", "B", "", ""}}, // 4872 -> A; 47957 of 60000 -> past B: C
        {2, {"B", "A", "C", "", ""}},  // 43600 -> B; 12956 of 70000 -> A
        {1, {"B", "C", "A", "", ""}},  // 41702 -> B; 69804 of 70000 -> past A, B taken: C
        {4, {"C", "B", "A", "", ""}},  // 96704 -> C; 63045 of 70000 -> past A: B
    };
    for (const auto& entry : cases)
        EXPECT_EQ(Roll("Thirds", entry.seed), entry.slots) << "seed " << entry.seed;
}

TEST_F(MerchantTest, WeightsAwayFromAHundredPercent)
{
    // Under 100 percent a draw can fall past every ware; the slot keeps what it held.
    EXPECT_EQ(Roll("Tenth", 9, {"keep"}), Slots{"Ten"});  // 1037
    EXPECT_EQ(Roll("Tenth", 1, {"keep"}), Slots{"keep"}); // 41702

    // Over 100 percent, a ware that lies wholly beyond it is never the first slot's.
    bool sawSecond = false;
    for (unsigned int seed = 1; seed <= 200; ++seed)
    {
        const Slots first = Roll("Overfull", seed, Slots(1));
        EXPECT_NE(first[0], "Far") << "seed " << seed;
        sawSecond = sawSecond || first[0] == "B";
    }
    EXPECT_TRUE(sawSecond);
}

TEST_F(MerchantTest, CoinsAreRolledUnlessTheMerchantHasNoMoney)
{
    Slots slots(5);
    EXPECT_EQ(_scripts.Merchant("Broke").RollWares(slots), 77);
    EXPECT_EQ(slots, (Slots{"Crust", "", "", "", ""}));
    EXPECT_EQ(_scripts.Eval("#Calls"), "0");

    // A failing roll is reported and the coins stay as they were.
    const int top = _scripts.StackTop();
    testing::internal::CaptureStdout();
    const int coins = _scripts.Merchant("Faulty").RollWares(slots);
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_EQ(coins, 42);
    EXPECT_NE(output.find("LuaVM error: "), std::string::npos) << output;
    EXPECT_EQ(_scripts.StackTop(), top);
}

TEST_F(MerchantTest, TheBaseScriptRollsCoinsByBands)
{
    // math.random stands in: without arguments it yields the case's fraction, with a range it
    // yields the range's upper end, so the band shows in the result.
    const struct
    {
        const char* fraction;
        int coins;
    } cases[] = {
        {"0.01", 500}, {"0.0101", 400}, {"0.04", 400}, {"0.09", 350}, {"0.19", 290},
        {"0.5", 250},  {"0.56", 200},   {"0.90", 200}, {"0.9001", 100}, {"0.999", 100},
    };
    for (const auto& entry : cases)
    {
        _scripts.Run(std::string("math.random = function(a, b) if a then return b end return ") + entry.fraction +
                     " end");
        Slots slots(5);
        EXPECT_EQ(_scripts.Merchant("Banker").RollWares(slots), entry.coins) << entry.fraction;
        EXPECT_EQ(_scripts.Merchant("Banker").GetCurrency(), entry.coins) << entry.fraction;
    }
}

TEST_F(MerchantTest, PricesFollowTheMultiplierOfTheItemsType)
{
    const struct
    {
        const char* merchant;
        const char* item;
        int buy;
        int sell;
    } cases[] = {
        // Defaults: 25 x 0.1 = 2.5 is cut to 2; 3 x 0.1 to 0.
        {"Plain", "Dagger", 2, 25},
        {"Plain", "Pearl", 300, 1000},
        {"Plain", "Twig", 0, 3},
        // Each type has its own pair; the other types trade at the plain price.
        {"Dealer", "Axe", 50, 500},
        {"Dealer", "Cloak", 25, 600},
        {"Dealer", "Amulet", 200, 700},
        {"Dealer", "Ruby", 400, 900},
        {"Dealer", "Rope", 300, 800},
        {"Dealer", "Oddity", 100, 100},
        {"Dealer", "Charm", 100, 100},
        // 60 x 16.665 in single precision is 999.9.
        {"Curio", "Herb", 6, 999},
        // A price that is not an integer reads -1: -0.1 is cut to 0 toward zero.
        {"Plain", "Shard", 0, -1},
        // Past the int range the price stops at its ends; a multiplier that is not a number
        // prices at nothing.
        {"Extreme", "Hoard", 300000, INT_MAX},
        {"Extreme", "Debt", 0, INT_MIN},
    };
    for (const auto& entry : cases)
    {
        CMerchant& merchant = _scripts.Merchant(entry.merchant);
        CItem* item = _scripts.Item(entry.item);
        EXPECT_EQ(merchant.ComputeBuyPrice(item), entry.buy) << entry.merchant << " buys " << entry.item;
        EXPECT_EQ(merchant.ComputeSellPrice(item), entry.sell) << entry.merchant << " sells " << entry.item;
    }
    EXPECT_EQ(_scripts.Merchant("Plain").ComputeSellPrice(nullptr), 0);
}
} // namespace
