#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>

#include "ContentLint/ContentLint.h"
#include "Game/AmalgamationDevice.h"
#include "Support/LuaProbe.h"
#include "Support/TestSaveBranch.h"

// Items as the economy, the random picks and the crafting devices read them: a price that fits the
// tier a pick draws it at, story items that no pick draws, kinds whose fields agree, and recipes
// whose every ingredient and result exists, can be held as often as the recipe asks and comes out
// of the real device.
namespace
{
struct SRange
{
    int low;
    int high;
};

// The guide's price ranges (section 6) by type and tier 1 to 4; misc covers potions.
const std::map<EItemType, std::array<SRange, 4>>& PriceRanges()
{
    static const std::map<EItemType, std::array<SRange, 4>> ranges = {
        {ITEM_TYPE_WEAPON, {{{40, 80}, {120, 220}, {300, 480}, {700, 1200}}}},
        {ITEM_TYPE_GARB, {{{30, 80}, {110, 200}, {280, 450}, {650, 1100}}}},
        {ITEM_TYPE_ACCESSORY, {{{30, 60}, {100, 180}, {250, 420}, {600, 1000}}}},
        {ITEM_TYPE_MISC, {{{10, 25}, {30, 60}, {70, 120}, {150, 300}}}},
        {ITEM_TYPE_VALUABLE, {{{60, 150}, {180, 350}, {400, 800}, {1000, 2500}}}},
    };
    return ranges;
}

// The subtypes each type may have.
const std::map<EItemType, std::set<EItemSubtype>>& Subtypes()
{
    static const std::map<EItemType, std::set<EItemSubtype>> subtypes = {
        {ITEM_TYPE_WEAPON, {ITEM_SUBTYPE_SWORD, ITEM_SUBTYPE_DAGGER, ITEM_SUBTYPE_MACE, ITEM_SUBTYPE_STAFF}},
        {ITEM_TYPE_GARB, {ITEM_SUBTYPE_ARMOR, ITEM_SUBTYPE_JACKET, ITEM_SUBTYPE_ROBE}},
        {ITEM_TYPE_ACCESSORY, {ITEM_SUBTYPE_JEWELLERY}},
        {ITEM_TYPE_VALUABLE, {ITEM_SUBTYPE_UNDEFINED}},
        {ITEM_TYPE_MISC, {ITEM_SUBTYPE_UNDEFINED, ITEM_SUBTYPE_POTION, ITEM_SUBTYPE_OPENABLE}},
    };
    return subtypes;
}

// The guide's bonus budget (section 6) in tenths of a point, by tier 1 to 4.
constexpr SRange Budgets[] = {{30, 40}, {60, 70}, {90, 100}, {120, 140}};

// What a worn item's bonuses are worth in tenths of a point: 1 Fortitude is 1 point, 1 Willpower
// 1.5, 1 Defense or 1 of a damage stat 3, 1 Luck 2, and 5 less FizzleChance 1.
int BonusTenths(CScriptWorld& world, const std::string& name)
{
    const std::string sum = LuaProbe::Eval(
        world.vm, "(function(i) return 10 * i.Fortitude + 15 * i.Willpower + 30 * (i.Defense + i.FortitudeDamage + "
                  "i.DefenseDamage + i.WillpowerDamage) + 20 * (i.Luck or 0) - 2 * i.FizzleChance end)(" +
                      name + ")");
    return static_cast<int>(std::lround(std::stod(sum)));
}

// "" when a worn item's bonuses fit its tier's budget. A point either way is allowed, since
// Willpower counts in halves; armour may give 2 points more and 3 more per rank, the rank being
// the price of wearing it. An item with a power of its own (a worn effect or skill, its own OnEquip),
// a cursed one and a story gift not for sale may give less, as the power or the story is the rest.
std::string BudgetFault(CScriptWorld& world, CItem& item)
{
    const EItemType type = item.GetType();
    const int tier = item.GetTier();
    if ((type != ITEM_TYPE_WEAPON && type != ITEM_TYPE_GARB && type != ITEM_TYPE_ACCESSORY) || tier < 1 || tier > 4)
        return "";
    const std::string name = item.GetName();
    const SRange budget = Budgets[tier - 1];
    const int armour = item.GetSubtype() == ITEM_SUBTYPE_ARMOR ? 20 + 30 * item.GetRank() : 0;
    const int worth = BonusTenths(world, name);
    auto points = [](int tenths) { return std::to_string(tenths / 10) + (tenths % 10 != 0 ? "." + std::to_string(std::abs(tenths % 10)) : ""); };
    if (worth > budget.high + 10 + armour)
        return "bonuses worth " + points(worth) + " points, above " + points(budget.high + 10 + armour) + " for its tier";
    const bool power = LuaProbe::Eval(world.vm, "(function(i) return i.WornEffect ~= nil or i.WornSkill ~= nil or "
                                                "i.OnEquip ~= Item.OnEquip end)(" + name + ")") == "true";
    if (!power && !item.GetCursed() && item.GetPrice() > 0 && worth < budget.low - 10)
        return "bonuses worth " + points(worth) + " points, below " + points(budget.low - 10) + " for its tier";
    return "";
}

// What one item is wrong with, or "".
std::string ItemFault(CScriptWorld& world, CItem& item)
{
    const std::string name = item.GetName();
    const int tier = item.GetTier();
    const auto subtypes = Subtypes().find(item.GetType());
    if (subtypes == Subtypes().end())
        return "its type is none an item may have";
    if (subtypes->second.count(item.GetSubtype()) == 0)
        return "its subtype does not go with its type";
    if (item.GetRank() != 0 && item.GetSubtype() != ITEM_SUBTYPE_ARMOR)
        return "only armour has a rank";
    if (item.GetType() != ITEM_TYPE_VALUABLE && item.GetStackMax() < 1)
        return "StackMax " + std::to_string(item.GetStackMax()) + " holds no copy";
    if (tier < 0 || tier > 4)
        return "tier " + std::to_string(tier) + " is no item tier";
    // A story item is never drawn, never lost, and one copy is all the story hands out.
    if (tier == 0 && (item.GetDestructible() || item.GetStackMax() != 1))
        return "a story item of tier 0 must not be destructible and stacks once";
    if (item.GetDestructible())
    {
        const SRange range = PriceRanges().at(item.GetType())[static_cast<size_t>(tier - 1)];
        if (item.GetPrice() < range.low || item.GetPrice() > range.high)
            return "price " + std::to_string(item.GetPrice()) + " is outside " + std::to_string(range.low) + "-" +
                   std::to_string(range.high) + " for its tier";
    }
    const std::string budget = BudgetFault(world, item);
    if (!budget.empty())
        return budget;
    if (item.GetUsable() && LuaProbe::Eval(world.vm, name + ".OnUse == Item.OnUse") == "true")
        return "it is usable but does nothing when used";
    if (item.GetSubtype() == ITEM_SUBTYPE_OPENABLE &&
        (!item.GetUsable() || world.itemsManager.Get(item.GetPairedItem()) == nullptr))
        return "an openable must be usable and name the key that opens it";
    return "";
}
} // namespace

TEST(ContentLintItems, EveryItemFitsItsKindItsTierAndItsPrice)
{
    CScriptWorld world(SScriptRegistries::Compiled());
    world.Load();
    const std::vector<std::string> failures = ContentLint::Collect(LuaData::_items, [&](const std::string& key, const char*) {
        CItem* item = world.itemsManager.Get(key);
        return item ? ItemFault(world, *item) : std::string("not loaded");
    });
    EXPECT_TRUE(failures.empty()) << ContentLint::Join(failures);
}

// The rules on made-up items: each fault is named, a sound item and a story item pass.
TEST(ContentLintItems, TheRulesTellEachFault)
{
    const LuaData::ScriptRegistry items = {
        {"LintSword", "LintSword = Item:New({ Type = 'weapon', Subtype = 'sword', Tier = 2, Price = 150, StackMax = 1, FortitudeDamage = 2 })"},
        {"LintStory", "LintStory = Item:New({ Type = 'misc', Tier = 0, StackMax = 1, Destructible = false })"},
        {"LintCheap", "LintCheap = Item:New({ Type = 'weapon', Subtype = 'sword', Tier = 3, Price = 150, StackMax = 1 })"},
        {"LintDrawn", "LintDrawn = Item:New({ Type = 'misc', Tier = 0, StackMax = 1 })"},
        {"LintRobe", "LintRobe = Item:New({ Type = 'garb', Subtype = 'sword', Tier = 1, Price = 50 })"},
        {"LintRanked", "LintRanked = Item:New({ Type = 'garb', Subtype = 'jacket', Rank = 1, Tier = 1, Price = 50 })"},
        {"LintDud", "LintDud = Item:New({ Type = 'misc', Tier = 1, Price = 10, Usable = true })"},
        {"LintBox", "LintBox = Item:New({ Type = 'misc', Subtype = 'openable', Tier = 1, Price = 10, Usable = true }) "
                    "function LintBox:OnUse() return true end"},
        {"LintRich", "LintRich = Item:New({ Type = 'weapon', Subtype = 'sword', Tier = 1, Price = 50, StackMax = 1, "
                     "FortitudeDamage = 1, Willpower = 2 })"},
        {"LintThin", "LintThin = Item:New({ Type = 'accessory', Subtype = 'jewellery', Tier = 3, Price = 300, StackMax = 1, "
                     "Willpower = 3, Luck = 1 })"},
        {"LintHexed", "LintHexed = Item:New({ Type = 'accessory', Subtype = 'jewellery', Tier = 3, Price = 300, StackMax = 1, "
                      "Fortitude = 8, FizzleChance = 10, Cursed = true })"},
        {"LintCharm", "LintCharm = Item:New({ Type = 'accessory', Subtype = 'jewellery', Tier = 2, Price = 120, StackMax = 1, "
                      "WornEffect = 'Tenacity' })"},
        {"LintMail", "LintMail = Item:New({ Type = 'garb', Subtype = 'armor', Tier = 1, Price = 80, StackMax = 1, Rank = 1, Defense = 3 })"},
        {"LintPlate", "LintPlate = Item:New({ Type = 'garb', Subtype = 'armor', Tier = 1, Price = 80, StackMax = 1, Rank = 1, Defense = 4 })"},
    };
    SScriptRegistries registries = SScriptRegistries::Compiled();
    registries.items = &items;
    CScriptWorld world(registries);
    world.Load();
    const struct
    {
        const char* item;
        const char* fault;
    } cases[] = {
        {"LintSword", ""},
        {"LintStory", ""},
        {"LintCheap", "price 150 is outside 300-480 for its tier"},
        {"LintDrawn", "a story item of tier 0 must not be destructible and stacks once"},
        {"LintRobe", "its subtype does not go with its type"},
        {"LintRanked", "only armour has a rank"},
        {"LintDud", "it is usable but does nothing when used"},
        {"LintBox", "an openable must be usable and name the key that opens it"},
        {"LintRich", "bonuses worth 6 points, above 5 for its tier"},
        {"LintThin", "bonuses worth 6.5 points, below 8 for its tier"},
        {"LintHexed", ""},
        {"LintCharm", ""},
        {"LintMail", ""},
        {"LintPlate", "bonuses worth 12 points, above 10 for its tier"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ItemFault(world, *world.itemsManager.Get(c.item)), c.fault) << c.item;
}

namespace
{
class ContentLintCrafting : public testing::Test
{
protected:
    void SetUp() override
    {
        world.Load();
        world.WirePlayer(branch);
    }

    // Gives the hero the ingredients one by one and puts them into the device; the faults of the
    // ingredients (missing, not to be crafted, more than a stack holds), else what came out.
    std::string Amalgamate(const std::vector<std::string>& ingredients)
    {
        world.inventory.ClearItems();
        CAmalgamationDevice device;
        device.InitPlayer(&world.player);
        device.InitItemsManager(&world.itemsManager);
        device.InitAchievementsManager(&world.achievementsManager);
        for (const std::string& name : ingredients)
        {
            CItem* item = world.itemsManager.Get(name);
            if (item == nullptr)
                return "no item " + name;
            if (!item->GetDestructible())
                return name + " cannot be put into the device";
            if (world.inventory.AddItem(item) == 2)
                return "the hero cannot hold another " + name;
            device.PushItem(item);
        }
        device.Amalgamate();
        std::string made;
        for (unsigned int slot = 0; slot < CAmalgamationDevice::SlotCount; ++slot)
        {
            CItem* item = device.GetItem(slot);
            const bool ingredient = item && std::find(ingredients.begin(), ingredients.end(), item->GetName()) != ingredients.end();
            if (item && !ingredient && world.inventory.HasItem(item->GetName()))
                made = item->GetName();
        }
        return made.empty() ? "nothing came out" : made;
    }

    CScriptWorld world{SScriptRegistries::Compiled()};
    CTestSaveBranch branch{"ContentLintCrafting"};
};
} // namespace

// Every recipe of the device, as the guide's items make it.
TEST_F(ContentLintCrafting, EveryRecipeMakesItsItemFromItemsTheHeroCanHold)
{
    const struct
    {
        std::vector<std::string> ingredients;
        const char* result;
    } recipes[] = {
        {{"UnearthlySlag", "UnearthlySlag", "UnearthlySlag"}, "SlagbornCrown"},
        {{"TourmalineSwanWard", "HematiteSwanWard"}, "TwinSwansWard"},
        {{"Brigandine", "LightningInABottle"}, "GalvanizedBrigandine"},
        {{"OldBrigandine", "LightningInABottle"}, "GalvanizedBrigandine"},
        {{"LeatherBraces", "LightningInABottle"}, "GalvanizedBracers"},
        {{"PotionOfMind", "PotionOfHardiness", "GoldenPotion"}, "WindfallCrystal"},
        {{"VoraciousBrand", "DaggerOfBackstabbing", "Sulfur"}, "Vengeant"},
        {{"FailureTalisman", "WardingScepter"}, "TheUndersceptre"},
        {{"PotionOfHardiness", "PotionOfHardiness", "Mace"}, "Intrepid"},
        {{"Dagger", "LightningWand"}, "DaggerOfDeftness"},
        {{"DruidicMantle", "RangerLeathers", "GoldenPotion"}, "ArmorOfEquilibrium"},
        {{"WardingScepter", "MysticalTonic", "HolyTwig"}, "MasterStaffOfInhibition"},
        {{"NurturingArmour", "HealingPotion"}, "HealingArmor"},
        {{"GoldenPotion", "GoldenPotion", "GoldenPotion"}, "ElixirOfFortune"},
        {{"PotionOfHardiness", "PotionOfHardiness", "PotionOfHardiness"}, "ElixirOfVim"},
        {{"PotionOfMind", "PotionOfMind", "PotionOfMind"}, "ElixirOfMana"},
        {{"PotionOfFirebreath", "CursedChalice"}, "HexfireLamp"},
        {{"Longsword", "DragonBlood"}, "DragonbloodSword"},
        {{"MysticalTonic", "Sulfur"}, "LightningInABottle"},
        {{"ArmorOil", "Sulfur"}, "PotionOfFirebreath"},
        {{"TheCrookedCat", "CurseEater", "CurseEater"}, "UnearthlySlag"},
    };
    for (const auto& recipe : recipes)
        EXPECT_EQ(Amalgamate(recipe.ingredients), recipe.result) << recipe.result;
}

// The curse eater eats every cursed item the hero can put into the device.
TEST_F(ContentLintCrafting, TheCurseEaterEatsEveryCursedItem)
{
    for (CItem& item : world.itemsManager.GetObjects())
    {
        const std::string name = item.GetName();
        if (!item.GetCursed() || !item.GetDestructible() || name == "CurseEater" || name == "TheCrookedCat")
            continue;
        EXPECT_EQ(Amalgamate({name, "CurseEater"}), "UnearthlySlag") << name;
    }
}

// Three items of one subtype ask for an item of that subtype one tier above the first, up to 4 (3
// for maces): for every item that can stand first, that tier holds one, so three items are never
// melted for nothing.
TEST_F(ContentLintCrafting, TheSubtypeUpgradeFindsAnItemAtEveryTierItCanAskFor)
{
    const struct
    {
        EItemSubtype subtype;
        int cap;
    } upgrades[] = {{ITEM_SUBTYPE_ARMOR, 4}, {ITEM_SUBTYPE_JACKET, 4}, {ITEM_SUBTYPE_ROBE, 4},
                    {ITEM_SUBTYPE_DAGGER, 4}, {ITEM_SUBTYPE_MACE, 3},   {ITEM_SUBTYPE_STAFF, 4},
                    {ITEM_SUBTYPE_SWORD, 4}, {ITEM_SUBTYPE_POTION, 4}};
    for (const auto& upgrade : upgrades)
        for (CItem& item : world.itemsManager.GetObjects())
        {
            if (item.GetSubtype() != upgrade.subtype || !item.GetDestructible() || item.GetTier() < 1)
                continue;
            const int tier = std::min(item.GetTier() + 1, upgrade.cap);
            EXPECT_NE(world.itemsManager.GetRandomItem(tier, upgrade.subtype), nullptr)
                << "nothing of " << item.GetName() << "'s subtype at tier " << tier;
        }
}

// What the crucible, the two vessels and the enemies' loot ask the items manager for by name and
// by tier exists, with the type the device gives it out as.
TEST_F(ContentLintCrafting, ThePrizesOfTheCrucibleTheVesselsAndTheLootExist)
{
    const struct
    {
        const char* name;
        EItemType type;
    } named[] = {{"ArcaneVessel", ITEM_TYPE_MISC},      {"HealingPotion", ITEM_TYPE_MISC},
                 {"BlackDiamond", ITEM_TYPE_VALUABLE},  {"PotionOfNoEffect", ITEM_TYPE_MISC},
                 {"Sulfur", ITEM_TYPE_MISC},            {"GreaterArcaneKey", ITEM_TYPE_MISC},
                 {"GoldenChalice", ITEM_TYPE_VALUABLE}, {"SmallDiamond", ITEM_TYPE_VALUABLE},
                 {"GreaterArcaneVessel", ITEM_TYPE_MISC}, {"SilverChalice", ITEM_TYPE_VALUABLE}};
    for (const auto& prize : named)
    {
        CItem* item = world.itemsManager.Get(prize.name);
        ASSERT_NE(item, nullptr) << prize.name;
        EXPECT_EQ(item->GetType(), prize.type) << prize.name;
    }
    // The crucible's three keys to its refusals must be things the hero can put in.
    for (const char* name : {"TheCrookedCat", "CurseEater", "PotionOfFirebreath"})
        EXPECT_TRUE(world.itemsManager.Get(name)->GetDestructible()) << name;
    for (int tier = 1; tier <= 4; ++tier)
        for (EItemType type : {ITEM_TYPE_UNDEFINED, ITEM_TYPE_USABLE, ITEM_TYPE_VALUABLE})
            EXPECT_NE(world.itemsManager.GetRandomItem(tier, type), nullptr) << "type " << type << ", tier " << tier;
}
