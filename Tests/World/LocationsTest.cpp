/*
 * Checks how locations and places defined in Lua scripts are read, called and drawn at random by
 * the program. The fixture loads the two script tables below into a Lua world, and the tests reach
 * the objects through its managers or run Lua text against the same state. The tests of random
 * choice seed rand() and compare both the result and the next number, so they also fix how many
 * numbers a draw consumes. The last test checks the weighted walk alone, without scripts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "Game/Locations/WeightedDraw.h"
#include "World/WorldScripts.h"

namespace
{
// OnEnter stores whether self is the Inn table, so InnEntered is true only if the program passed
// the object's own table.
const LuaData::ScriptRegistry places = {
    {"Inn", "Inn = Place:New({ SoundEffect = 'Door.ogg' }) function Inn:OnEnter() InnEntered = self == Inn end"},
};

// In manager (name) order: Alder, Birch, Cedar, Dogwood, Elm, then the choice locations.
const LuaData::ScriptRegistry locations = {
    {"Alder", "Alder = Location:New({ Ring = { 1 }, Tier = 1 })"},
    {"Birch", "Birch = Location:New({ Ring = { 2, 3 }, Tier = 1 })"},
    {"Cedar", "Cedar = Location:New({ Ring = { 1 }, Tier = 6 })"},
    {"Dogwood", "Dogwood = Location:New({ Tier = 1 })"},
    {"Elm", "Elm = Location:New({ Ring = { 1 }, Tier = 2, Plot = true, BackgroundImage = 'Elm.png' })"},
    {"Fen", R"(Fen = Location:New({
	PlacesList = { "PL_Inn", "PL_Smithy", "PL_Healer", "PL_Merchant", "PL_Spring", "PL_Shrine" },
	PlacesWeights = { 20, 10, 5, 15, 25, 25 },
})
function Fen:UsefulItem() self:SetPopupText("POPUP_TEXT_FEN_USEFUL") return { "IT_Dagger", "IT_Sword" } end
function Fen:ValuableItem() error("no valuables here") end)"},
    {"Glen", "Glen = Location:New({ PlacesList = { 'PL_Inn', 'PL_Smithy' }, PlacesWeights = { 1, 2, 3 } })"},
    {"Heath", "Heath = Location:New({ PlacesList = { 'PL_Inn', 'PL_Smithy', 'PL_Healer' }, PlacesWeights = { 0, 0, 0 } })"},
};

// GoogleTest builds a new fixture for each test, so popup texts and globals changed by one test do
// not reach the next.
class LocationsTest : public ::testing::Test
{
protected:
    // A missing name is reported here, but null is still returned.
    CLocation* Location(const std::string& name)
    {
        CLocation* location = _world.locationsManager.Get(name);
        EXPECT_NE(location, nullptr) << name;
        return location;
    }

    CWorldScripts _world{{&places, &locations, nullptr, nullptr}};
};

// Inn sets only SoundEffect and Elm only a few fields; the other values expected here are defaults
// they did not set themselves.
TEST_F(LocationsTest, FieldsComeFromTheScriptsAndTheirBaseScripts)
{
    CPlace* inn = _world.placesManager.Get("Inn");
    ASSERT_NE(inn, nullptr);
    EXPECT_EQ(inn->GetGUINode(), "DefaultNode");
    EXPECT_EQ(inn->GetIcon(), "mystery_skill.png");
    EXPECT_EQ(inn->GetSoundEffect(), "Door.ogg");
    EXPECT_EQ(inn->GetPopupText(), "POPUP_TEXT_PLACE_GENERIC");
    EXPECT_TRUE(inn->IsPlace());
    EXPECT_FALSE(inn->IsLocation());
    EXPECT_FALSE(inn->IsMerchant());

    CLocation* elm = Location("Elm");
    ASSERT_NE(elm, nullptr);
    // Asked through a CPlace pointer, so the answers must come from the object and not from the
    // type of the pointer.
    CPlace* asPlace = elm;
    EXPECT_TRUE(asPlace->IsLocation());
    EXPECT_TRUE(asPlace->IsPlace());
    EXPECT_FALSE(asPlace->IsMerchant());
    EXPECT_EQ(elm->GetIcon(), "");
    EXPECT_EQ(elm->GetPopupText(), "POPUP_TEXT_LOCATION_GENERIC");
    EXPECT_EQ(elm->GetBackgroundImage(), "Elm.png");
    EXPECT_EQ(elm->GetTier(), 2);
    EXPECT_TRUE(elm->GetPlot());
    EXPECT_EQ(elm->GetRing(), std::vector<int>{1});
    EXPECT_EQ(elm->GetMusicTrack(), "Placeholder_Music.ogg");
    // A fatal check, since the next line indexes into the list.
    ASSERT_EQ(elm->GetAmbientSounds().size(), 5u);
    EXPECT_EQ(elm->GetAmbientSounds()[1], "[00:05]bird4_grey_hawk.ogg");
    EXPECT_EQ(elm->GetPlacesTextPopup(), "POPUP_TEXT_PLACES_GENERIC");
    EXPECT_EQ(elm->GetTreasureTextPopup(), "POPUP_TEXT_TREASURE_GENERIC");
    EXPECT_EQ(elm->GetNegativeEffectPopup(), "POPUP_TEXT_NEGATIVE_GENERIC");
    EXPECT_TRUE(elm->GetPlacesList().empty());
    // Absent fields read as the empty value of their type.
    EXPECT_EQ(Location("Dogwood")->GetRing(), std::vector<int>{});
    EXPECT_FALSE(Location("Dogwood")->IsOnRing(1));
    EXPECT_EQ(Location("Fen")->GetTier(), -1);
}

// Both sides work on one value: what Lua sets the program reads, and the reverse. The change stays
// with Alder, so other locations keep the default.
TEST_F(LocationsTest, ScriptsAndTheProgramShareThePopupText)
{
    CLocation* alder = Location("Alder");
    ASSERT_TRUE(_world.Run("Alder:SetPopupText('POPUP_TEXT_ALDER')"));
    EXPECT_EQ(alder->GetPopupText(), "POPUP_TEXT_ALDER");
    alder->SetPopupText("POPUP_TEXT_ALDER_2");
    EXPECT_EQ(_world.Evaluate("Alder:GetPopupText()"), "POPUP_TEXT_ALDER_2");
    // The class's value is untouched.
    EXPECT_EQ(_world.Evaluate("Location.PopupText"), "POPUP_TEXT_LOCATION_GENERIC");
}

TEST_F(LocationsTest, ScriptFunctionsRunWithTheObjectsTable)
{
    _world.placesManager.Get("Inn")->OnEnter();
    EXPECT_EQ(_world.Evaluate("InnEntered"), "true");

    CLocation* fen = Location("Fen");
    // Compared at the end of the test, so that neither the calls that return items nor the failing
    // one leaves values on the Lua stack.
    const int top = _world.StackTop();
    EXPECT_EQ(fen->UsefulItem(), (std::vector<std::string>{"IT_Dagger", "IT_Sword"}));
    EXPECT_EQ(fen->GetPopupText(), "POPUP_TEXT_FEN_USEFUL");
    // The base script's empty text reads as no items; a failing function too, after its line.
    EXPECT_TRUE(Location("Alder")->UsefulItem().empty());
    testing::internal::CaptureStdout();
    EXPECT_TRUE(fen->ValuableItem().empty());
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_NE(printed.find("LuaVM error:"), std::string::npos) << printed;
    EXPECT_EQ(_world.StackTop(), top);
}

// A location enters the pool if it lies on the asked ring, its tier is not above the asked one and
// it is not excluded. An extra location skips the tier check and needs no ring of its own, but
// counts only when its own number equals the asked ring, and exclusion still beats it.
TEST_F(LocationsTest, RandomLocationsComeFromTheRingTierAndExtraLocations)
{
    struct SCase
    {
        const char* what;
        int ring;
        int tier;
        std::vector<std::string> excluded;
        std::vector<ExtraLocation> extras;
        // The names in pool order, extras last. The order matters because the draw picks by index:
        // a first number of 7 with the pool Alder, Cedar, Elm gives 7 % 3 = 1, Cedar.
        std::vector<std::string> pool;
    };
    const SCase cases[] = {
        {"lowest tier", 1, 1, {}, {}, {"Alder"}},
        {"tiers up to the player's", 1, 6, {}, {}, {"Alder", "Cedar", "Elm"}},
        {"above every tier", 1, 9, {}, {}, {"Alder", "Cedar", "Elm"}},
        {"one of two rings", 3, 1, {}, {}, {"Birch"}},
        {"the other ring", 2, 1, {}, {}, {"Birch"}},
        {"excluded", 1, 6, {"Cedar", "Nowhere"}, {}, {"Alder", "Elm"}},
        {"extra above its tier", 1, 1, {}, {{"Cedar", 1}}, {"Alder", "Cedar"}},
        {"extra without rings", 1, 1, {}, {{"Dogwood", 1}}, {"Alder", "Dogwood"}},
        {"extra twice in the pool", 1, 1, {}, {{"Alder", 1}}, {"Alder", "Alder"}},
        {"extra of another ring", 1, 1, {}, {{"Elm", 2}}, {"Alder"}},
        {"extra naming nothing", 1, 1, {}, {{"Nowhere", 1}}, {"Alder"}},
        {"excluded extra", 1, 1, {"Cedar"}, {{"Cedar", 1}}, {"Alder"}},
        {"empty pool", 4, 6, {}, {}, {}},
    };
    for (const SCase& c : cases)
    {
        for (unsigned int seed = 1; seed <= 6; ++seed)
        {
            // Fetched before srand, so that the call under test starts at the first number of the
            // seed's sequence.
            const int draw = WorldTest::SeededDraw(seed, 0);
            srand(seed);
            CLocation* drawn = _world.locationsManager.GetRandomLocation(c.ring, c.tier, c.excluded, c.extras);
            // Shows how many numbers the call used: the first of the sequence is still to come
            // after no draw, the second after one.
            const int next = rand();
            if (c.pool.empty())
            {
                EXPECT_EQ(drawn, nullptr) << c.what;
                EXPECT_EQ(next, draw) << c.what << ": an empty pool draws nothing";
                continue;
            }
            ASSERT_NE(drawn, nullptr) << c.what;
            EXPECT_EQ(drawn->GetName(), c.pool[static_cast<size_t>(draw) % c.pool.size()]) << c.what << " seed " << seed;
            // One draw, even from a pool of one.
            EXPECT_EQ(next, WorldTest::SeededDraw(seed, 1)) << c.what;
        }
    }
}

TEST_F(LocationsTest, ChoicePlacesAreDrawnByWeightWithoutRepetition)
{
    // The old entry must not survive the call, which replaces the content of the vector.
    std::vector<std::string> result = {"stale"};
    CLocation* fen = Location("Fen");
    // Seed 8: 7896 of 10000 falls on the last place; then 744 of 7500 and 742 of 5500 on the first
    // of what remains, so the second and third draws are spread over the remaining weights only.
    srand(8);
    // The first draw stands for 78.96 of a total of 100. The first five weights add up to 75, so
    // it passes them and lands on PL_Shrine. Without that weight 75 remain, and 7.44 lies within
    // PL_Inn's 20; then 55 remain, and 7.42 lies within PL_Smithy's 10.
    _world.locationsManager.GetChoicePlaces(fen, result);
    EXPECT_EQ(result, (std::vector<std::string>{"PL_Shrine", "PL_Inn", "PL_Smithy"}));

    const std::vector<std::string> listed = fen->GetPlacesList();
    for (unsigned int seed = 1; seed <= 30; ++seed)
    {
        srand(seed);
        _world.locationsManager.GetChoicePlaces(fen, result);
        ASSERT_EQ(result.size(), 3u);
        // A set drops duplicates, so a size of 3 means three different places.
        EXPECT_EQ(std::set<std::string>(result.begin(), result.end()).size(), 3u) << "seed " << seed;
        for (const std::string& text : result)
            EXPECT_NE(std::find(listed.begin(), listed.end(), text), listed.end()) << text;
    }
}

TEST_F(LocationsTest, ChoicePlacesStayWithinShortListsAndNeverDivideByZero)
{
    std::vector<std::string> result;
    // Two weighted places: both, in some order; the third weight has no place.
    srand(8);
    _world.locationsManager.GetChoicePlaces(Location("Glen"), result);
    // Compared as sets, since the order depends on the draw.
    EXPECT_EQ(std::set<std::string>(result.begin(), result.end()), (std::set<std::string>{"PL_Inn", "PL_Smithy"}));

    // All weights 0: each draw takes the last remaining place and consumes no number.
    srand(8);
    // The total of 0 gives a modulus of 0, which rand() must not be divided by. Taking the last
    // place each time lists them backwards.
    _world.locationsManager.GetChoicePlaces(Location("Heath"), result);
    const int next = rand();
    EXPECT_EQ(result, (std::vector<std::string>{"PL_Healer", "PL_Smithy", "PL_Inn"}));
    EXPECT_EQ(next, WorldTest::SeededDraw(8, 0));

    // Without a location the result is emptied, here of the three places left by the call before.
    _world.locationsManager.GetChoicePlaces(nullptr, result);
    EXPECT_TRUE(result.empty());
}

TEST(WeightedDrawTest, TheWalkTakesThePositionThePointFallsOn)
{
    using WeightedDraw::ENonPositive;
    // One walk: x is reduced by the weights in turn until it falls within one, and nonPositive
    // says whether a weight of zero may be taken or is passed over.
    struct SCase
    {
        std::vector<float> weights;
        float x;
        ENonPositive nonPositive;
        size_t position;
    };
    // A point on the border belongs to the position that ends there: 33.0 less 11 and 11 leaves
    // 11, just the third weight, so position 2 is taken.
    const SCase cases[] = {
        // 33.5 passes three weights of 11 and falls on the fourth with 0.5 left.
        {{11, 11, 11, 50, 10, 7}, 33.5f, ENonPositive::Take, 3},
        {{11, 11, 11, 50, 10, 7}, 33.5f, ENonPositive::Skip, 3},
        {{11, 11, 11, 50, 10, 7}, 33.0f, ENonPositive::Skip, 2},
        // Outcome tables pass over a weight of zero; the choice of places takes it.
        {{0, 5}, 0.0f, ENonPositive::Skip, 1},
        {{0, 5}, 0.0f, ENonPositive::Take, 0},
        // Past the end: the last position, whatever its weight.
        {{5, 0}, 7.0f, ENonPositive::Skip, 1},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(WeightedDraw::Walk(c.weights, c.x, c.nonPositive), c.position) << c.x;
    // The modulus counts hundredths of the total: 100 gives 10000, while 0.009 gives 0.9, cut to
    // 0, which means there is nothing to draw from.
    EXPECT_EQ(WeightedDraw::Modulus(WeightedDraw::Total({20, 10, 5, 15, 25, 25})), 10000);
    EXPECT_EQ(WeightedDraw::Modulus(0.009f), 0);
}
} // namespace
