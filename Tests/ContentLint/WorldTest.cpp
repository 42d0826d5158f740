#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "ContentLint/ContentLint.h"
#include "Events/EventSystem.h"
#include "Events/GameEvents.h"
#include "Game/Locations/OutcomeResolver.h"
#include "Support/LuaProbe.h"
#include "Support/PlotProbe.h"

// The world as the draw and the outcome tables serve it: every ring offers destinations at every step
// of the story, every outcome names what exists at the tier of its ring, every merchant's stock exists
// and is priced, and the story's trades can be made.
namespace
{
using Failures = std::vector<std::string>;

// Every location the story blocks at one time or another: the crypt and the cairns at the start of
// chapter 2, the inn after the sepulcher, the pirates and the vault of chapter 4, Talonpoint's
// fourteen, and the pass in chapters 5 and 6. Taking all of them away at once is harsher than any
// single step of the story, so a ring that passes with them blocked passes at every step.
const std::vector<std::string>& StoryBlocked()
{
    static const std::vector<std::string> names = {
        "AboriginalCrypt", "Cairns", "InnLocation", "SunlitShallows", "DenOfThieves", "DeadForest",
        "FloweringFen", "HiddenGrotto", "MarshlandRuins", "LakesideTown", "SubterraneanShrine", "PrimordialThicket",
        "AncientLair", "FeyMounds", "CursedMountainPass", "HauntedFord", "EnchantedMeadow",
    };
    return names;
}

// A ring and the lowest world tier the player can hold on it.
struct SRingEntry
{
    int ring;
    int lowestTier;
};

// Ring 0 is the tutorial's; ring 1 is entered at tier 1; ring 2 only across the ford, which ring 1
// offers from its own tier on; ring 3 only over the pass, whose climb sets tier 6; ring 4 only from
// Lorn, a story location of ring 2.
std::vector<SRingEntry> RingEntries(CLocationsManager& locations)
{
    CLocation* ford = locations.Get("HauntedFord");
    const int crossing = ford != nullptr ? std::max(1, ford->GetTier()) : 1;
    return {{0, 1}, {1, 1}, {2, crossing}, {3, 6}, {4, crossing}};
}

// Every location the draw can pick on the ring at the tier with those names excluded, found by the
// game's own draw: each drawn location joins the exclusions until the draw finds none.
std::vector<std::string> Pool(CLocationsManager& locations, int ring, int tier, std::vector<std::string> excluded)
{
    std::vector<std::string> pool;
    while (CLocation* drawn = locations.GetRandomLocation(ring, tier, excluded, {}))
    {
        pool.push_back(drawn->GetName());
        excluded.push_back(drawn->GetName());
    }
    return pool;
}

// The player's current location is excluded from the draw as well: three candidates fill both
// destinations wherever the player stands.
Failures PoolFailures(CLocationsManager& locations, const std::vector<SRingEntry>& entries)
{
    Failures failures;
    for (const SRingEntry& entry : entries)
    {
        std::vector<std::string> pool = Pool(locations, entry.ring, entry.lowestTier, StoryBlocked());
        std::sort(pool.begin(), pool.end());
        if (pool.size() < 3)
        {
            std::string names;
            for (const std::string& name : pool)
                names += " " + name;
            failures.push_back("ring " + std::to_string(entry.ring) + " at tier " + std::to_string(entry.lowestTier) +
                               " offers " + std::to_string(pool.size()) + " locations with the story's blocks:" +
                               names);
        }
    }
    return failures;
}

// Whether the registry holds the script finished; the lint holds only finished scripts to its rules.
bool Finished(const LuaData::ScriptRegistry* registry, const std::string& name)
{
    auto found = registry->find(name);
    return found != registry->end() && !ContentLint::IsPlaceholder(found->second);
}

bool OnPlayedRing(CLocation& location)
{
    for (int ring : location.GetRing())
        if (ring >= 1)
            return true;
    return false;
}

// A story location drawn at random would play its scene out of turn; an ordinary location that no
// draw offers can never be explored, and every one counts for the explored-all achievement.
Failures DrawFailures(CLocationsManager& locations, const SScriptRegistries& registries)
{
    Failures failures;
    for (CLocation& location : locations.GetObjects())
    {
        if (!Finished(registries.locations, location.GetName()))
            continue;
        const bool played = OnPlayedRing(location);
        if (location.GetPlot() && played)
            failures.push_back(location.GetName() + ": a story location on a ring of the draw");
        if (!location.GetPlot() && !played)
            failures.push_back(location.GetName() + ": on no ring of the draw, but not a story location");
    }
    return failures;
}

// The tiers of the enemies and items a ring's outcomes may name, by the guide's table of rings.
struct STierRange
{
    int lowest;
    int highest;
};
const std::map<int, STierRange> EnemyTiers = {{0, {1, 1}}, {1, {1, 4}}, {2, {3, 7}}, {3, {5, 8}}, {4, {3, 6}}};
const std::map<int, STierRange> ItemTiers = {{0, {1, 1}}, {1, {1, 3}}, {2, {1, 4}}, {3, {2, 4}}, {4, {1, 3}}};

bool InRange(int tier, int ring, const std::map<int, STierRange>& ranges)
{
    auto found = ranges.find(ring);
    return found == ranges.end() || (tier >= found->second.lowest && tier <= found->second.highest);
}

const std::set<std::string> NegativeEffects = {"Robbed", "Nothing", "Drift", "Wp_Drain", "Fort_Drain",
                                               "Wp_Fort_Drain", "Def_Fort_Drain"};

// What one outcome text is wrong with, at a location on a ring (ring -1: a story location, whose
// tiers are the story's); empty when it is sound.
std::string OutcomeFault(CScriptWorld& world, CLocation* location, int ring, const std::string& text)
{
    if (text.size() < 3 || text[2] != '_')
        return "the text \"" + text + "\" is no outcome";
    const std::string kind = text.substr(0, 2);
    const std::string name = text.substr(3);
    if (kind == "IT")
    {
        CItem* item = world.itemsManager.Get(name);
        if (item == nullptr)
            return "no item " + name;
        if (ring >= 0 && !InRange(item->GetTier(), ring, ItemTiers))
            return "item " + name + " of tier " + std::to_string(item->GetTier()) + " on ring " + std::to_string(ring);
        return "";
    }
    if (kind == "EN")
    {
        CEnemy* enemy = world.enemiesManager.Get(name);
        if (enemy == nullptr)
            return "no enemy " + name;
        if (ring >= 0 && !InRange(enemy->GetTier(), ring, EnemyTiers))
            return "enemy " + name + " of tier " + std::to_string(enemy->GetTier()) + " on ring " + std::to_string(ring);
        return "";
    }
    if (kind == "PL")
        return world.merchantsManager.Get(name) || world.placesManager.Get(name) ? "" : "no place " + name;
    if (kind == "SE")
        return world.scriptedEventsManager.Get(name) ? "" : "no scripted event " + name;
    if (kind == "SK")
        return world.combatSkillsManager.Get(name) || world.effectsManager.Get(name) ? "" : "no skill " + name;
    if (kind == "NE")
        return NegativeEffects.count(name) ? "" : "no negative effect " + name;
    // A choice of places and a treasure are the current location's; a scripted event has none of its own.
    if ((kind == "MP" || kind == "MI") && location == nullptr)
        return "";
    if (kind == "MP")
    {
        const std::vector<std::string> places = location->GetPlacesList();
        if (places.size() < 3 || places.size() != location->GetPlacesWeights().size())
            return "a choice of places needs three places or more, each with its weight";
        for (const std::string& place : places)
        {
            const std::string fault = OutcomeFault(world, location, ring, place);
            if (!fault.empty() || place.compare(0, 3, "PL_") != 0)
                return "the choice of places offers " + place;
        }
        return "";
    }
    if (kind == "MI")
    {
        for (const std::vector<std::string>& list : {location->UsefulItem(), location->ValuableItem()})
        {
            if (list.empty())
                return "a treasure needs both the useful and the valuable list";
            for (const std::string& entry : list)
            {
                const std::string fault = OutcomeFault(world, location, ring, entry);
                if (!fault.empty() || entry.compare(0, 3, "IT_") != 0)
                    return "the treasure holds " + entry + (fault.empty() ? "" : ": " + fault);
            }
        }
        return "";
    }
    return "unknown kind " + kind;
}

// The story states the outcome functions look at, and the rings and tiers each location is met at.
struct SStoryState
{
    int chapter;
    int step;
};
const SStoryState StoryStates[] = {{1, 0}, {3, 1}, {4, 29}, {6, 14}, {8, 0}};

// Reads the location's outcome many times in each state, as the visits of a game would, and answers
// what the texts are wrong with; an empty text is sound only as the call that ends a sequence.
Failures OutcomeFailures(CScriptWorld& world, CLocation& location)
{
    std::set<std::string> faults;
    COutcomeResolver resolver;
    resolver.Init(&world.vm, &world.scriptedEventsManager);
    std::vector<int> rings;
    for (int ring : location.GetRing())
        rings.push_back(ring);
    if (rings.empty())
        rings = {-1};
    const std::vector<SRingEntry> entries = RingEntries(world.locationsManager);
    for (int ring : rings)
    {
        std::vector<int> tiers = {6};
        for (const SRingEntry& entry : entries)
            if (entry.ring == ring)
                tiers.insert(tiers.begin(), std::max(entry.lowestTier, location.GetTier()));
        for (int tier : tiers)
            for (const SStoryState& state : StoryStates)
            {
                world.player.SetCurrentRing(ring < 0 ? 2 : ring);
                world.player.SetLocationsTier(tier);
                world.plot.SetChapter(state.chapter);
                world.plot.SetStep(state.step);
                for (int visit = 0; visit < 80; ++visit)
                {
                    std::srand(static_cast<unsigned int>(visit + 1));
                    srandom(static_cast<unsigned int>(visit + 1));
                    const bool pending = resolver.IsSequenceActive();
                    std::string text;
                    resolver.ReadOutcome(&location, text);
                    if (text.empty() && !pending)
                        faults.insert("yields nothing");
                    else if (!text.empty())
                    {
                        const std::string fault = OutcomeFault(world, &location, ring, text);
                        if (!fault.empty())
                            faults.insert(fault);
                    }
                }
                resolver.Reset();
            }
    }
    Failures failures;
    for (const std::string& fault : faults)
        failures.push_back(location.GetName() + ": " + fault);
    return failures;
}

template <class TEvent>
const TEvent* As(const CEventBase* event)
{
    return event->GetCurrentType() == TEvent::_type ? static_cast<const TEvent*>(event) : nullptr;
}

// Runs each event's "Enter" on every ring of the locations that offer it, with several rolls, and
// checks the outcomes it resolves and the items it takes; every event but the one kept for tests is
// offered by a location.
Failures EventFailures(CScriptWorld& world, const SScriptRegistries& registries)
{
    Failures failures;
    std::map<std::string, std::set<int>> offered;
    for (CLocation& location : world.locationsManager.GetObjects())
    {
        if (!Finished(registries.locations, location.GetName()))
            continue;
        const std::string text = registries.locations->at(location.GetName());
        for (const CScriptedEvent& event : world.scriptedEventsManager.GetObjects())
            if (text.find("\"SE_" + event.GetName() + "\"") != std::string::npos)
            {
                std::set<int>& rings = offered[event.GetName()];
                for (int ring : location.GetRing())
                    rings.insert(ring);
            }
    }
    CEventSystemBase* queue = CEventSystem<CGameEventSystem>::GetInstance();
    for (CScriptedEvent& event : world.scriptedEventsManager.GetObjects())
    {
        if (!Finished(registries.scriptedEvents, event.GetName()))
            continue;
        if (event.GetName() != "ScriptedEventTest0" && offered.count(event.GetName()) == 0)
            failures.push_back(event.GetName() + ": no location offers it");
        std::set<int> rings = offered[event.GetName()];
        if (rings.empty())
            rings = {1};
        std::set<std::string> faults;
        for (int ring : rings)
            for (unsigned int seed = 1; seed <= 12; ++seed)
            {
                world.player.SetCurrentRing(ring);
                std::srand(seed);
                srandom(seed);
                queue->ClearQueue();
                event.Enter();
                event.SetChecked(false);
                int outcomes = 0;
                while (CEventBase* head = queue->Peek())
                {
                    if (auto* resolve = As<CResolveOutcomeEvent>(head))
                    {
                        ++outcomes;
                        const std::string fault = OutcomeFault(world, nullptr, ring, resolve->Outcome);
                        if (!fault.empty())
                            faults.insert(fault);
                    }
                    else if (auto* lost = As<CItemLostEvent>(head))
                    {
                        if (world.itemsManager.Get(lost->ItemName) == nullptr)
                            faults.insert("takes no item " + lost->ItemName);
                    }
                    queue->Dequeue();
                }
                if (outcomes == 0)
                    faults.insert("resolves no outcome");
            }
        for (const std::string& fault : faults)
            failures.push_back(event.GetName() + ": " + fault);
    }
    queue->ClearQueue();
    return failures;
}

// The stock of a merchant: weight and item name per entry, in order.
std::vector<std::pair<double, std::string>> Wares(CScriptWorld& world, const std::string& merchant)
{
    const std::string listed = LuaProbe::Eval(
        world.vm, "(function(w) local s = '' for _, e in ipairs(w) do s = s .. tostring(e[1]) .. ' ' .. "
                  "tostring(e[2]) .. ' ' end return s end)(" + merchant + ".Wares)");
    std::vector<std::pair<double, std::string>> wares;
    std::istringstream words(listed);
    std::string weight, name;
    while (words >> weight >> name)
        wares.emplace_back(std::atof(weight.c_str()), name);
    return wares;
}

// Every ware is an item with a price (a story item, which is never sold for money, costs 0); an
// ordinary stock weighs 100 in all so that all five slots fill, and a story merchant's good weighs 100
// and comes first so that it is always offered.
Failures WareFailures(CScriptWorld& world, const SScriptRegistries& registries)
{
    Failures failures;
    for (CMerchant& merchant : world.merchantsManager.GetObjects())
    {
        if (!Finished(registries.merchants, merchant.GetName()))
            continue;
        const auto wares = Wares(world, merchant.GetName());
        double total = 0.0;
        for (const auto& ware : wares)
        {
            total += ware.first;
            CItem* item = world.itemsManager.Get(ware.second);
            if (item == nullptr)
                failures.push_back(merchant.GetName() + ": sells no item " + ware.second);
            else if (Finished(registries.items, ware.second) &&
                     !(item->GetPrice() > 0 || (item->GetPrice() == 0 && !item->GetDestructible())))
                failures.push_back(merchant.GetName() + ": sells " + ware.second + " without a price");
            if (ware.first <= 0.0)
                failures.push_back(merchant.GetName() + ": " + ware.second + " weighs nothing");
        }
        const bool storyGoodFirst = !wares.empty() && wares.front().first == 100.0;
        if (wares.size() < 5 || (!storyGoodFirst && (total < 99.99 || total > 100.01)))
            failures.push_back(merchant.GetName() + ": a stock of " + std::to_string(wares.size()) +
                               " wares weighing " + std::to_string(total) + " leaves slots empty");
    }
    return failures;
}

// Whether the merchant screen lets the player hand the item over, as it decides: the buy list when
// there is one, else any valuable and the merchant's own type.
bool Accepts(CMerchant& merchant, CItem& item)
{
    const std::vector<std::string> buyList = merchant.GetBuyList();
    if (!buyList.empty())
        return std::find(buyList.begin(), buyList.end(), item.GetName()) != buyList.end();
    if (item.GetType() == ITEM_TYPE_VALUABLE)
        return true;
    return item.GetType() == merchant.GetItemType() &&
           (merchant.GetItemSubtype() == ITEM_SUBTYPE_UNDEFINED || merchant.GetItemSubtype() == item.GetSubtype());
}

// The trades the story waits for.
struct SStoryTrade
{
    const char* merchant;
    std::vector<const char*> sells; // offered at every visit
    std::vector<const char*> buys;  // taken from the player
};
const std::vector<SStoryTrade>& StoryTrades()
{
    static const std::vector<SStoryTrade> trades = {
        {"Innkeeper", {"FlagonOfMead"}, {"RubyRing"}},
        {"MerchantOlum", {}, {"CreationMythScroll"}},
        {"YoungPirate", {"PilferedJournal"}, {}},
        {"MerchantStableBoy", {"MessengerPigeon"}, {}},
        {"MerchantMarbanc", {}, {"SilverChalice", "SilverRing", "MandrakeRoot"}},
        {"MerchantMarbanc2", {}, {"BlackDiamond", "LightningWand", "ManaDiadem", "AboriginalDreamcatcher"}},
    };
    return trades;
}

// A good still a placeholder is left out: its type and price are not yet the item writer's.
Failures TradeFailures(CScriptWorld& world, const SScriptRegistries& registries)
{
    Failures failures;
    for (const SStoryTrade& trade : StoryTrades())
    {
        CMerchant* merchant = world.merchantsManager.Get(trade.merchant);
        if (merchant == nullptr || !Finished(registries.merchants, trade.merchant))
            continue;
        for (const char* good : trade.sells)
            for (int visit = 0; visit < 20; ++visit)
            {
                std::vector<std::string> slots(5);
                merchant->RollWares(slots);
                if (std::find(slots.begin(), slots.end(), good) == slots.end())
                {
                    failures.push_back(std::string(trade.merchant) + ": a visit without " + good);
                    break;
                }
            }
        for (const char* good : trade.buys)
        {
            CItem* item = world.itemsManager.Get(good);
            if (item != nullptr && !Finished(registries.items, good))
                continue;
            if (item == nullptr || !Accepts(*merchant, *item))
                failures.push_back(std::string(trade.merchant) + ": does not take " + good);
            else if (!merchant->GetAcceptsFree() && merchant->ComputeBuyPrice(item) <= 0)
                failures.push_back(std::string(trade.merchant) + ": neither pays for " + good + " nor takes it free");
        }
    }
    return failures;
}

bool IsGood(const CPlot::SStoryWant& need, const std::string& name)
{
    return std::find(need.goods.begin(), need.goods.end(), name) != need.goods.end();
}

// Whether one visit finds a good of the need: the story's row for the location, else the location's
// own entering, whose story scene hands the good out or whose outcome draws it.
bool VisitFinds(CScriptWorld& world, CLocation& location, const CPlot::SStoryWant& need)
{
    CEventSystemBase* queue = CEventSystem<CGameEventSystem>::GetInstance();
    queue->ClearQueue();
    world.player.SetCurrentLocation(&location, true);
    if (!SPlotProbe::EnterLocation(world.plot, location.GetName()))
        location.OnEnter();
    bool found = false;
    while (CEventBase* head = queue->Peek())
    {
        if (auto* item = As<CItemFoundEvent>(head))
            found = found || IsGood(need, item->ItemName);
        else if (As<CResolveCurrentLocationOutcomeEvent>(head) != nullptr)
        {
            COutcomeResolver resolver;
            resolver.Init(&world.vm, &world.scriptedEventsManager);
            std::string text;
            resolver.ReadOutcome(&location, text);
            resolver.Reset();
            found = found || (text.compare(0, 3, "IT_") == 0 && IsGood(need, text.substr(3)));
        }
        queue->Dequeue();
    }
    return found;
}

// The sources that never fail a hero who lacks the good: a location of the ring that finds it at
// every visit (whatever the luck), a merchant who offers it at every visit, or a good the hero
// cannot lose once the story has given it (kept from the devices, no valuable that a richer find
// pushes out of the pouch, and bought by no merchant but the one the story hands it to).
std::vector<std::string> CertainSources(CScriptWorld& world, const SScriptRegistries& registries,
                                        const CPlot::SStoryWant& need, int step)
{
    std::vector<std::string> sources;
    world.plot.SetChapter(need.chapter);
    world.plot.SetStep(step);
    world.player.SetCurrentRing(need.ring);
    world.player.SetLocationsTier(5);
    for (CLocation& location : world.locationsManager.GetObjects())
    {
        const std::vector<int> rings = location.GetRing();
        if (!Finished(registries.locations, location.GetName()) || location.GetPlot() || location.GetTier() > 5 ||
            std::find(rings.begin(), rings.end(), need.ring) == rings.end())
            continue;
        bool always = true;
        for (unsigned int seed = 1; seed <= 8 && always; ++seed)
        {
            std::srand(seed);
            srandom(seed);
            always = VisitFinds(world, location, need);
        }
        if (always)
            sources.push_back(location.GetName());
    }
    for (CMerchant& merchant : world.merchantsManager.GetObjects())
    {
        bool always = true;
        for (int visit = 0; visit < 20 && always; ++visit)
        {
            std::vector<std::string> slots(5);
            merchant.RollWares(slots);
            always = std::any_of(slots.begin(), slots.end(), [&](const std::string& slot) { return IsGood(need, slot); });
        }
        if (always)
            sources.push_back(merchant.GetName());
    }
    for (const std::string& good : need.goods)
    {
        CItem* item = world.itemsManager.Get(good);
        if (item == nullptr || item->GetDestructible() || item->GetType() == ITEM_TYPE_VALUABLE)
            continue;
        bool sold = false;
        for (CMerchant& merchant : world.merchantsManager.GetObjects())
            sold = sold || ((need.takenBy == nullptr || merchant.GetName() != need.takenBy) && Accepts(merchant, *item));
        if (!sold)
            sources.push_back("kept " + good);
    }
    CEventSystem<CGameEventSystem>::GetInstance()->ClearQueue();
    return sources;
}

Failures NeedFailures(CScriptWorld& world, const SScriptRegistries& registries, const std::vector<CPlot::SStoryWant>& needs)
{
    Failures failures;
    world.plot.InitPlayer(&world.player);
    world.player.InitLocationsManager(&world.locationsManager);
    for (const CPlot::SStoryWant& need : needs)
        for (int step = need.firstStep; step <= need.lastStep; ++step)
            if (CertainSources(world, registries, need, step).empty())
            {
                std::string goods;
                for (const std::string& good : need.goods)
                    goods += (goods.empty() ? "" : " or ") + good;
                failures.push_back(goods + " at " + std::to_string(need.chapter) + "." + std::to_string(step) +
                                   ": nothing gives it for certain, and it can be lost");
            }
    return failures;
}

// Each good a location keeps for the story (its StoryGoods) is an item that the story waits for on
// a ring of the location.
Failures KeptGoodFailures(CScriptWorld& world, const std::vector<CPlot::SStoryWant>& wants)
{
    Failures failures;
    for (CLocation& location : world.locationsManager.GetObjects())
    {
        std::istringstream goods(LuaProbe::Eval(
            world.vm, "(function(g) local s = '' for _, e in ipairs(g or { }) do s = s .. tostring(e) .. ' ' end "
                      "return s end)(" + location.GetName() + ".StoryGoods)"));
        const std::vector<int> rings = location.GetRing();
        for (std::string good; goods >> good;)
        {
            const bool waited = std::any_of(wants.begin(), wants.end(), [&](const CPlot::SStoryWant& want) {
                return IsGood(want, good) && std::find(rings.begin(), rings.end(), want.ring) != rings.end();
            });
            if (world.itemsManager.Get(good) == nullptr)
                failures.push_back(location.GetName() + ": keeps no item " + good);
            else if (!waited)
                failures.push_back(location.GetName() + ": keeps " + good + ", which the story never waits for there");
        }
    }
    return failures;
}

class ContentLintWorld : public testing::Test
{
protected:
    void SetUp() override
    {
        testing::internal::CaptureStdout();
        world.Load();
        world.inventory.InitItemsManager(&world.itemsManager);
        testing::internal::GetCapturedStdout();
    }
    SScriptRegistries registries = SScriptRegistries::Compiled();
    CScriptWorld world{registries};
};
} // namespace

TEST_F(ContentLintWorld, EveryRingOffersDestinationsAtEveryStepOfTheStory)
{
    Failures failures = PoolFailures(world.locationsManager, RingEntries(world.locationsManager));
    for (const std::string& failure : DrawFailures(world.locationsManager, registries))
        failures.push_back(failure);
    EXPECT_TRUE(failures.empty()) << ContentLint::Join(failures);
}

TEST_F(ContentLintWorld, EveryOutcomeNamesWhatExistsAtItsRingsTier)
{
    Failures failures;
    testing::internal::CaptureStdout();
    for (CLocation& location : world.locationsManager.GetObjects())
    {
        if (!Finished(registries.locations, location.GetName()))
            continue;
        for (const std::string& failure : OutcomeFailures(world, location))
            failures.push_back(failure);
    }
    for (const std::string& failure : EventFailures(world, registries))
        failures.push_back(failure);
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(failures.empty()) << ContentLint::Join(failures);
}

TEST_F(ContentLintWorld, EveryMerchantsWaresExistAndArePricedAndTheStorysTradesCanBeMade)
{
    Failures failures = WareFailures(world, registries);
    for (const std::string& failure : TradeFailures(world, registries))
        failures.push_back(failure);
    EXPECT_TRUE(failures.empty()) << ContentLint::Join(failures);
}

TEST_F(ContentLintWorld, EveryGoodTheStoryWaitsForHasASourceThatCannotFail)
{
    testing::internal::CaptureStdout();
    Failures failures = NeedFailures(world, registries, CPlot::StoryWants());
    for (const std::string& failure : KeptGoodFailures(world, CPlot::StoryWants()))
        failures.push_back(failure);
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(failures.empty()) << ContentLint::Join(failures);
}

// The checks themselves, on a small world that breaks each rule once.
namespace
{
const LuaData::ScriptRegistry& FaultyLocations()
{
    static const LuaData::ScriptRegistry locations = {
        {"HauntedFord", "HauntedFord = Location:New({ Ring = { 1, 2 }, Tier = 1, Outcome = 'NE_Nothing' })"},
        {"Moor", "Moor = Location:New({ Ring = { 1 }, Tier = 1, Outcome = { "
                 "{ chance = 50, values = function(self) return 'EN_Mooncalf' end }, "
                 "{ chance = 50, sequence = { 'EN_LintBrute', 'IT_LintTrinket' } } } })"},
        {"Heath", "Heath = Location:New({ Ring = { 1 }, Tier = 1, Outcome = 'MP_', PlacesList = { 'PL_Hut' }, "
                  "PlacesWeights = { 1 } })"},
        {"Shrine", "Shrine = Location:New({ Ring = { 2 }, Plot = true, Outcome = 'MI_' })"},
        {"Lost", "Lost = Location:New({ Outcome = 'XX_Lost' })"},
    };
    return locations;
}

const LuaData::ScriptRegistry& FaultyEnemies()
{
    static const LuaData::ScriptRegistry enemies = {{"LintBrute", "LintBrute = Enemy:New({ Tier = 7 })"}};
    return enemies;
}

const LuaData::ScriptRegistry& FaultyItems()
{
    static const LuaData::ScriptRegistry items = {
        {"LintTrinket", "LintTrinket = Item:New({ Tier = 1, Price = 30 })"},
        {"LintFreebie", "LintFreebie = Item:New({ Tier = 1, Price = 0 })"},
    };
    return items;
}

const LuaData::ScriptRegistry& FaultyMerchants()
{
    static const LuaData::ScriptRegistry merchants = {
        {"Innkeeper", "Innkeeper = MerchantScript:New({ Wares = { { 60, 'LintTrinket' }, { 20, 'LintFreebie' }, "
                      "{ 10, 'LintBauble' } }, BuyList = { 'LintTrinket' } })"},
    };
    return merchants;
}

class ContentLintWorldChecks : public testing::Test
{
protected:
    void SetUp() override
    {
        registries.locations = &FaultyLocations();
        registries.enemies = &FaultyEnemies();
        registries.items = &FaultyItems();
        registries.merchants = &FaultyMerchants();
        world = std::make_unique<CScriptWorld>(registries);
        testing::internal::CaptureStdout();
        world->Load();
        testing::internal::GetCapturedStdout();
    }
    SScriptRegistries registries = SScriptRegistries::Compiled();
    std::unique_ptr<CScriptWorld> world;
};
} // namespace

TEST_F(ContentLintWorldChecks, CatchEachFault)
{
    EXPECT_EQ(PoolFailures(world->locationsManager, {{1, 1}}),
              Failures{"ring 1 at tier 1 offers 2 locations with the story's blocks: Heath Moor"});
    EXPECT_EQ(DrawFailures(world->locationsManager, registries),
              (Failures{"Lost: on no ring of the draw, but not a story location",
                        "Shrine: a story location on a ring of the draw"}));

    testing::internal::CaptureStdout();
    Failures outcomes;
    for (const char* name : {"Moor", "Heath", "Shrine", "Lost"})
        for (const std::string& failure : OutcomeFailures(*world, *world->locationsManager.Get(name)))
            outcomes.push_back(failure);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(outcomes, (Failures{"Moor: enemy LintBrute of tier 7 on ring 1", "Moor: no enemy Mooncalf",
                                  "Heath: a choice of places needs three places or more, each with its weight",
                                  "Shrine: a treasure needs both the useful and the valuable list",
                                  "Lost: unknown kind XX"}));

    // The fixture's innkeeper sells what does not exist, weighs 90 in all, and stocks the tutorial's
    // mead and ruby ring not at all.
    Failures wares = WareFailures(*world, registries);
    EXPECT_NE(std::find(wares.begin(), wares.end(), "Innkeeper: sells no item LintBauble"), wares.end());
    EXPECT_NE(std::find(wares.begin(), wares.end(), "Innkeeper: sells LintFreebie without a price"), wares.end());
    EXPECT_NE(std::find(wares.begin(), wares.end(),
                        "Innkeeper: a stock of 3 wares weighing 90.000000 leaves slots empty"),
              wares.end());
    EXPECT_EQ(TradeFailures(*world, registries),
              (Failures{"Innkeeper: a visit without FlagonOfMead", "Innkeeper: does not take RubyRing"}));
}

// The check of the story's needs on a small world: a gem found or sold only by luck, a scroll a
// pedlar buys as well as the sage, a diadem the mine gives at every visit (but only while the story
// waits for it), a relic only the sage takes; a quarry that keeps goods the story never waits for
// there.
namespace
{
const LuaData::ScriptRegistry& NeedLocations()
{
    static const LuaData::ScriptRegistry locations = {
        {"Quarry", "Quarry = Location:New({ Ring = { 2 }, Tier = 1, Outcome = function(self) "
                   "if Roll(50) then return 'IT_LintGem' end return 'NE_Nothing' end })"},
        {"Mine", "Mine = Location:New({ Ring = { 2 }, Tier = 1, StoryGoods = { 'ManaDiadem' }, "
                 "Outcome = Location.StoryGoodsFirst({ { chance = 60, values = 'NE_Nothing' }, "
                 "{ chance = 40, values = { 'IT_LintGem' } } }) })"},
        {"Pit", "Pit = Location:New({ Ring = { 1 }, Tier = 1, StoryGoods = { 'ManaDiadem', 'LintGem', 'LintOre' }, "
                "Outcome = Location.StoryGoodsFirst('NE_Nothing') })"},
    };
    return locations;
}

const LuaData::ScriptRegistry& NeedItems()
{
    static const LuaData::ScriptRegistry items = {
        {"LintGem", "LintGem = Item:New({ Type = 'valuable', Tier = 1, Price = 100 })"},
        {"ManaDiadem", "ManaDiadem = Item:New({ Type = 'valuable', Tier = 1, Price = 80 })"},
        {"LintScroll", "LintScroll = Item:New({ Type = 'misc', Tier = 0, Price = 30, Destructible = false })"},
        {"LintRelic", "LintRelic = Item:New({ Type = 'misc', Tier = 0, Price = 0, Destructible = false })"},
    };
    return items;
}

const LuaData::ScriptRegistry& NeedMerchants()
{
    static const LuaData::ScriptRegistry merchants = {
        {"Pedlar", "Pedlar = MerchantScript:New({ MerchantName = 'Pedlar', BuyList = { 'LintScroll' }, "
                   "Wares = { { 10, 'LintGem' } } })"},
        {"Sage", "Sage = MerchantScript:New({ MerchantName = 'Sage', BuyList = { 'LintScroll', 'LintRelic' } })"},
    };
    return merchants;
}
} // namespace

TEST(ContentLintStoryNeeds, FailWhereOnlyLuckOrAnItemThatCanBeSoldStandsBetweenTheHeroAndTheStory)
{
    SScriptRegistries registries = SScriptRegistries::Compiled();
    registries.locations = &NeedLocations();
    registries.items = &NeedItems();
    registries.merchants = &NeedMerchants();
    CScriptWorld world(registries);
    testing::internal::CaptureStdout();
    world.Load();
    world.inventory.InitItemsManager(&world.itemsManager);
    // The mine's diadem is one the story waits for from 6.12 to 6.16.
    const Failures failures = NeedFailures(world, registries,
                                           {{{"LintGem"}, 6, 12, 12, 2, nullptr, nullptr, nullptr},
                                            {{"LintScroll"}, 3, 3, 3, 2, "Sage", nullptr, nullptr},
                                            {{"ManaDiadem"}, 6, 16, 17, 2, nullptr, nullptr, nullptr},
                                            {{"LintRelic"}, 6, 12, 12, 2, "Sage", nullptr, nullptr},
                                            {{"LintGem", "ManaDiadem"}, 6, 12, 12, 2, nullptr, nullptr, nullptr}});
    const Failures kept = KeptGoodFailures(world, CPlot::StoryWants());
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(failures, (Failures{"LintGem at 6.12: nothing gives it for certain, and it can be lost",
                                  "LintScroll at 3.3: nothing gives it for certain, and it can be lost",
                                  "ManaDiadem at 6.17: nothing gives it for certain, and it can be lost"}));
    EXPECT_EQ(kept, (Failures{"Pit: keeps ManaDiadem, which the story never waits for there",
                              "Pit: keeps LintGem, which the story never waits for there", "Pit: keeps no item LintOre"}));
}
