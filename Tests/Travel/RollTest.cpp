/*
 * Tests how the next two places of a journey are rolled: from a ring's pool, from the service
 * places of rings 1 and 2, and by the bands of the player script, together with the tier that
 * exploring raises. Each table row gets its own CTravelWorld, so blocked names, extras and
 * replaced script functions do not leak into the next. Chance is controlled in two ways, by srand
 * for the draws in C++ and by a replaced math.random for the Lua script. A seed has to be set
 * right before its roll, because a rand() call in between would shift the draws.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Travel/TravelWorld.h"

namespace
{
// Everything both slots showed over many rolls from a fixed seed; each roll
// must offer two different places, and a roll must never pass the current place
// or a blocked name.
std::set<std::string> DrawMany(CTravelWorld& world, int rolls)
{
    std::set<std::string> drawn;
    // Seeded once for all rolls, so they run on through one sequence and a failing roll number can
    // be reproduced.
    srand(11);
    for (int roll = 0; roll < rolls; ++roll)
    {
        const std::vector<CPlace*> slots = world.player.RollNextLocations();
        for (CPlace* place : slots)
            drawn.insert(world.NameOf(place));
        // Two empty slots are both null and therefore equal, so the rule is checked just for two
        // real places.
        if (slots[0] && slots[1])
            EXPECT_NE(slots[0], slots[1]) << "roll " << roll;
    }
    return drawn;
}

struct SDrawCase
{
    const char* what;
    int ring;
    int tier;
    const char* current;
    std::vector<std::string> blocked;
    std::vector<ExtraLocation> extras;
    std::set<std::string> expected;
};

TEST(RollTest, DrawsComeFromTheRingUpToTheTierWithoutExcludedNamesAndWithExtras)
{
    // Fjord is absent at tier 1 and present at tier 4. An extra counts for its own ring alone:
    // Grotto, added for ring 3, shows up there, while Ash, added for ring 4, does not. Blocking
    // "Nowhere", which names no candidate, has no effect on the others.
    const SDrawCase cases[] = {
        {"ring 3, tier 1", 3, 1, nullptr, {}, {}, {"Dune", "Eyrie"}},
        {"ring 3, tier 4", 3, 4, nullptr, {}, {}, {"Dune", "Eyrie", "Fjord"}},
        {"the current place is left out", 3, 4, "Dune", {}, {}, {"Eyrie", "Fjord"}},
        {"blocked names are left out", 3, 4, nullptr, {"Fjord", "Nowhere"}, {}, {"Dune", "Eyrie"}},
        {"one candidate leaves slot 1 empty", 3, 4, "Dune", {"Fjord"}, {}, {"Eyrie", "<none>"}},
        {"no candidate at all", 3, 1, "Dune", {"Eyrie"}, {}, {"<none>"}},
        {"an extra of the ring joins off its rings", 3, 1, nullptr, {}, {{"Grotto", 3}, {"Ash", 4}}, {"Dune", "Eyrie", "Grotto"}},
        {"a blocked extra location stays out", 3, 1, nullptr, {"Grotto"}, {{"Grotto", 3}}, {"Dune", "Eyrie"}},
        {"ring 4 has no locations of its own", 4, 6, nullptr, {}, {{"Dune", 3}}, {"<none>"}},
        {"ring 1 without a service place", 1, 1, "Ash", {}, {}, {"Beech", "<none>"}},
        {"ring 1, tier 2", 1, 2, "Ash", {}, {}, {"Beech", "Cliff"}},
    };
    for (const SDrawCase& test : cases)
    {
        SCOPED_TRACE(test.what);
        CTravelWorld world;
        // No service place: rings 1 and 2 fill both slots from the pool.
        world.Run("function Player:GetRing1Place() return '' end");
        CPlayer& player = world.player;
        player.SetCurrentRing(test.ring);
        player.SetLocationsTier(test.tier);
        if (test.current)
            player.SetCurrentLocation(std::string(test.current));
        for (const std::string& name : test.blocked)
            player.BlockLocation(name);
        for (const ExtraLocation& extra : test.extras)
            player.AddExtraLocation(extra.LocationName, extra.Ring);
        // No row has more than three candidates, so 60 rolls give each of them ample chances to
        // appear.
        EXPECT_EQ(DrawMany(world, 60), test.expected);
    }
}

// On rings 0 and 3 and above a roll draws once per slot; on rings 1 and 2 it
// draws once more for the service place (a merchant first, then a place of that
// name).
TEST(RollTest, RingPlaceRollsAtTheirBandEdges)
{
    // The band holds r = rand() % 100 up to 34. The first draw of a roll goes to
    // slot 0.
    auto serviceRoll = [](unsigned int seed)
    {
        // Replays the start of a roll: the skipped value is slot 0's draw, the next one decides on
        // the service place. This reseeds the generator, so it must not be called between srand
        // and the roll under test.
        srand(seed);
        rand();
        return rand() % 100;
    };
    // The first seed giving each service roll of interest: the band's edges and its ends.
    std::map<int, unsigned int> seedFor = {{0, 0}, {34, 0}, {35, 0}, {99, 0}};
    // Stops once all four values have a seed. The test for 0 keeps the first seed and prevents a
    // value that comes up again from being counted twice.
    for (unsigned int seed = 1, found = 0; seed < 100000 && found < seedFor.size(); ++seed)
    {
        auto entry = seedFor.find(serviceRoll(seed));
        if (entry != seedFor.end() && entry->second == 0)
            entry->second = seed, ++found;
    }
    for (const auto& entry : seedFor)
        ASSERT_NE(entry.second, 0u) << "no seed rolls " << entry.first;
    const unsigned int seedAt0 = seedFor[0], seedAt34 = seedFor[34], seedAt35 = seedFor[35], seedAt99 = seedFor[99];

    struct SCase
    {
        int ring;
        unsigned int seed;
        const char* ringPlace;
        const char* slot1; // null: a location of the pool
    };
    // 34 is the last roll inside the band and 35 the first outside it, so slot 1 turns from
    // Hermitage into a pool location between them. NoSuchPlace is rolled inside the band but finds
    // nothing, and slot 1 falls back to the pool. On ring 3 the same roll of 34 has no effect.
    const SCase cases[] = {
        {1, seedAt0, "Hermitage", "Hermitage"},
        {1, seedAt34, "Hermitage", "Hermitage"},
        {1, seedAt35, "Hermitage", nullptr},
        {1, seedAt99, "Hermitage", nullptr},
        {2, seedAt34, "Smithy", "Smithy"},
        {2, seedAt35, "Smithy", nullptr},
        {1, seedAt34, "TravelingMerchant", "TravelingMerchant"},
        {1, seedAt34, "NoSuchPlace", nullptr},
        {3, seedAt34, "Hermitage", nullptr},
    };
    for (const SCase& test : cases)
    {
        SCOPED_TRACE("ring " + std::to_string(test.ring) + ", seed " + std::to_string(test.seed) + ", " +
                     test.ringPlace);
        CTravelWorld world;
        const std::string place = test.ringPlace;
        // The replaced functions log their call, which lets the test see whether the script was
        // asked at all.
        world.Run("function Player:GetRing1Place() Calls[#Calls + 1] = 'ring 1' return '" + place + "' end");
        world.Run("function Player:GetRing2Place() Calls[#Calls + 1] = 'ring 2' return '" + place + "' end");
        CPlayer& player = world.player;
        player.SetCurrentRing(test.ring);
        player.SetLocationsTier(6);
        // Ring 2 has one location, so add pool entries on every ring through
        // extras.
        for (const char* extra : {"Ash", "Beech", "Dune"})
            player.AddExtraLocation(extra, test.ring);
        srand(test.seed);
        const std::vector<CPlace*> slots = player.RollNextLocations();
        ASSERT_NE(slots[0], nullptr);
        EXPECT_TRUE(slots[0]->IsLocation());
        ASSERT_NE(slots[1], nullptr);
        if (test.slot1)
        {
            EXPECT_EQ(slots[1]->GetName(), test.slot1);
            EXPECT_FALSE(slots[1]->IsLocation());
        }
        else
            EXPECT_TRUE(slots[1]->IsLocation()) << slots[1]->GetName();
        const bool serviceRing = test.ring == 1 || test.ring == 2;
        const bool serviceRolled = serviceRoll(test.seed) <= 34;
        // The script is asked only after a roll inside the band on ring 1 or 2, even when the name
        // it returns leads nowhere. A roll of 35 must leave the log empty.
        EXPECT_EQ(world.TakeCalls(), serviceRing && serviceRolled ? "ring " + std::to_string(test.ring) : "");
    }
}

// Ring 3 never draws for a service place: a roll takes exactly one value per
// slot.
TEST(RollTest, OuterRingsDrawOneValuePerSlot)
{
    CTravelWorld world;
    world.player.SetCurrentRing(3);
    srand(5);
    // Skips the two values the roll should use up. If the roll drew one more or one less, the
    // rand() after it would not give the third value of the sequence.
    rand(), rand();
    const int third = rand();
    srand(5);
    world.player.RollNextLocations();
    EXPECT_EQ(rand(), third);
}

// The merchant of a name wins over the place of that name.
TEST(RollTest, AServicePlaceIsAMerchantBeforeAPlace)
{
    CTravelWorld world;
    world.Run("function Player:GetRing1Place() return 'Smithy' end");
    world.player.SetCurrentRing(1);
    // Whether a service place comes up depends on the seed, so seeds are tried until slot 1 holds
    // something other than a location. The checks then run once and the test ends.
    for (unsigned int seed = 1; seed < 200; ++seed)
    {
        srand(seed);
        CPlace* slot1 = world.player.RollNextLocations()[1];
        ASSERT_NE(slot1, nullptr);
        if (!slot1->IsLocation())
        {
            EXPECT_TRUE(slot1->IsMerchant());
            // The roll saves both slots by name.
            EXPECT_EQ(CTravelWorld::SavedString(world.Locations(), "0"),
                      world.NameOf(world.player.GetNextLocations()[0]));
            EXPECT_EQ(CTravelWorld::SavedString(world.Locations(), "1"), "Smithy");
            return;
        }
    }
    FAIL() << "no service place in 200 rolls";
}

// The player script's bands: the first bound the roll does not exceed, with the
// luck roll for the ancient variants and the story's inn and oak rules. Values
// feed math.random in order.
TEST(RollTest, PlayerScriptPlaceBands)
{
    // The values go to math.random from first to last. A second one serves as the luck roll, or as
    // the new roll after a place that is not allowed.
    struct SCase
    {
        int ring;
        const char* values;
        int chapter;
        int step;
        bool innBlocked;
        const char* expected;
    };
    // An edge belongs to the lower band: 0.12 is still Inn, 0.1201 is EtchedOak. After 0.30, a
    // luck roll of 0.29 gives AncientHotSprings and 0.30 the plain one. With the inn blocked, 0.05
    // is dropped and 0.60 gives Smithy; the oak is refused likewise in chapter 6 at step 1, but
    // not at step 2. On ring 2 MerrowInn stands in for Inn in chapter 4 at steps 6 and 12, and no
    // longer at 13.
    const SCase cases[] = {
        {1, "0.0", 0, 0, false, "Inn"},
        {1, "0.12", 0, 0, false, "Inn"},
        {1, "0.1201", 0, 0, false, "EtchedOak"},
        {1, "0.22", 0, 0, false, "EtchedOak"},
        {1, "0.30, 0.29", 0, 0, false, "AncientHotSprings"},
        {1, "0.30, 0.30", 0, 0, false, "HotSprings"},
        {1, "0.40, 0.10", 0, 0, false, "GreatCatIdol"},
        {1, "0.49, 0.99", 0, 0, false, "MeditationStone"},
        {1, "0.5499", 0, 0, false, "TravelingMerchant"},
        {1, "0.5501", 0, 0, false, "JewelCollector"},
        {1, "0.70", 0, 0, false, "Smithy"},
        {1, "0.83", 0, 0, false, "HealersHut"},
        {1, "0.96", 0, 0, false, "Hermitage"},
        {1, "0.98", 0, 0, false, "EldritchCrucible"},
        {1, "0.9999", 0, 0, false, "AmalgamationDevice"},
        {1, "0.05, 0.60", 0, 0, true, "Smithy"},
        {1, "0.20, 0.60", 6, 1, false, "Smithy"},
        {1, "0.20", 6, 2, false, "EtchedOak"},
        {2, "0.52", 0, 0, false, "WeaponsVendor"},
        {2, "0.5499", 0, 0, false, "PotionVendor"},
        {2, "0.58", 0, 0, false, "ArmorVendor"},
        {2, "0.60", 0, 0, false, "TravelingMerchant"},
        {2, "0.64", 0, 0, false, "JewelCollector"},
        {2, "0.74", 0, 0, false, "Smithy"},
        {2, "0.94", 0, 0, false, "Hermitage"},
        {2, "0.97", 0, 0, false, "EldritchCrucible"},
        {2, "0.10", 4, 6, false, "MerrowInn"},
        {2, "0.10", 4, 12, false, "MerrowInn"},
        {2, "0.10", 4, 13, false, "Inn"},
        {2, "0.10, 0.84", 4, 6, true, "HealersHut"},
    };
    for (const SCase& test : cases)
    {
        SCOPED_TRACE(std::string("ring ") + std::to_string(test.ring) + ", values " + test.values);
        CTravelWorld world;
        if (test.innBlocked)
            world.player.BlockLocation("InnLocation");
        // The two inns, as their scripts say.
        world.Run(std::string("Inn = { Rests = true } MerrowInn = { Rests = true } Values = { ") + test.values +
                  " } math.random = function() return table.remove(Values, 1) end " +
                  "function Plot:GetChapter() return " + std::to_string(test.chapter) + " end " +
                  "function Plot:GetStep() return " + std::to_string(test.step) + " end");
        // Values are taken from the front of the list, so a script that rolled more often than its
        // row provides for would get nil instead of a number.
        EXPECT_EQ(world.Eval(test.ring == 1 ? "Player:GetRing1Place()" : "Player:GetRing2Place()"), test.expected);
    }
}

// The count is the one before the call, which adds the place just explored: 4 means that this is
// the fifth.
struct STierCase
{
    int ring;
    int exploredBefore;
    int tierBefore;
    int tierAfter;
};

TEST(RollTest, ExploringRaisesTheTierOneStepAtATime)
{
    // The count after the call decides: on ring 1 a fifth place lifts tier 1 to 2 and a fifteenth
    // lifts 2 to 3. One call climbs one step, so 20 explored at tier 1 gives 2 and not 3, and a
    // tier already higher is not lowered. Ring 2 does the same with tiers 5 and 6, reaching 5
    // straight from 1.
    const STierCase cases[] = {
        {1, 3, 1, 1},  {1, 4, 1, 2}, {1, 4, 3, 3}, {1, 13, 2, 2}, {1, 14, 2, 3}, {1, 20, 1, 2},
        {1, 20, 3, 3}, {2, 4, 1, 5}, {2, 4, 5, 5}, {2, 14, 5, 6}, {2, 30, 4, 5}, {3, 40, 1, 1},
    };
    for (const STierCase& test : cases)
    {
        SCOPED_TRACE("ring " + std::to_string(test.ring) + ", explored " + std::to_string(test.exploredBefore) +
                     ", tier " + std::to_string(test.tierBefore));
        CTravelWorld world;
        CPlayer& player = world.player;
        player.SetCurrentRing(test.ring);
        // Only the counter of the ring under test is filled. On ring 3 both start at 0 and must
        // still be 0 afterwards, and the tier stays as well.
        player.SetRing1LocationsExplored(test.ring == 1 ? test.exploredBefore : 0);
        player.SetRing2LocationsExplored(test.ring == 2 ? test.exploredBefore : 0);
        player.SetLocationsTier(test.tierBefore);
        player.OnLocationExplored();
        EXPECT_EQ(player.GetLocationsTier(), test.tierAfter);
        EXPECT_EQ(player.GetRing1LocationsExplored(), test.ring == 1 ? test.exploredBefore + 1 : 0);
        EXPECT_EQ(player.GetRing2LocationsExplored(), test.ring == 2 ? test.exploredBefore + 1 : 0);
    }
}
} // namespace
