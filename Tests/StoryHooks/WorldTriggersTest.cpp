/*
 * Exercises places through the player instead of calling plot triggers: it travels to a place, or
 * rolls the next destinations, and checks what follows. The first suite sets chapter, step,
 * counter and ring, enters the place and compares the start of the game queue. The second blocks
 * some locations and repeats the roll under fixed seeds. The third gives the hero coins and
 * exhaustions, visits a place and compares purse and effects. In each suite the state must be set
 * before the travel or roll, and the last two take back the blocks or effects they added.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Game/Locations/Location.h"
#include "Game/Locations/LocationsManager.h"
#include "Game/Locations/PlacesManager.h"
#include "StoryHooks/StoryGame.h"

// The game's own location and place scripts, entered as the player enters them, at the chapter and
// step each story scene waits for: the scene must start from the script, and at any other step the
// place must go on with its own outcome instead of leaving the visit without a next step.
namespace
{

using Events = std::vector<std::string>;

// One visit and how its queue must begin. Unlike a full comparison, events beyond the listed ones
// are allowed, so a row needs only enough of them to tell its scene from the others.
struct STravelCase
{
    // Shown on failure through SCOPED_TRACE; without it a failing row would be known only by its
    // index, as the suite has no name generator.
    const char* what;
    const char* place; // a location or a place of the game
    // The same place can act differently by ring: HauntedFord leads up from ring 1 and down from
    // ring 2, CursedMountainPass up from ring 2 and down from ring 3.
    int ring;
    int chapter;
    int step;
    // Used where a scene waits for more than the step. The shepherd's row at 3.8 sets 3, and the
    // two frog king rows set 4 to show that the place resolves its ordinary outcome.
    int counter;
    Events opening; // the first events queued, in order; an entry ending in "*" matches by its start
};

class WorldTriggerTest : public StoryHooksTest, public ::testing::WithParamInterface<STravelCase>
{
};

// Compares one queued event with one table entry, either in full or, when the entry ends in a
// star, by what stands before it. The star is special only as the last character.
bool Matches(const std::string& event, const std::string& expected)
{
    // The empty check comes first because back() on an empty string is undefined. For "Bubble
    // ETCHED_OAK_TEXT_*", 24 characters long, the first 23 are compared, so any text number after
    // the last underscore matches. An event shorter than that does not match, since compare also
    // takes the lengths into account.
    if (!expected.empty() && expected.back() == '*')
        return event.compare(0, expected.size() - 1, expected, 0, expected.size() - 1) == 0;
    return event == expected;
}

// Arrives at the place just as a visit does, so a failure may lie in the place's script as well as
// in the plot trigger behind it.
TEST_P(WorldTriggerTest, TheSceneStartsFromThePlacesScript)
{
    const STravelCase& c = GetParam();
    SCOPED_TRACE(c.what);
    // Story position, ring and tier all have to be set before travelling, because the visit itself
    // queues the events being checked.
    At(c.chapter, c.step, c.counter);
    _player.SetCurrentRing(c.ring);
    // Ring 3 is visited at tier 6 and all other rings at tier 5, the same pairs that the roll
    // cases below use for rings 3 and 2.
    _player.SetLocationsTier(c.ring == 3 ? 6 : 5);

    // The name is looked up among the places first, and if it is not there it is passed to the
    // player as a location name. A name known to neither fails the assertion, so a misspelt row
    // cannot pass unnoticed. The travel call stands inside that assertion, which evaluates it
    // once; removing the check would remove the visit too.
    if (CPlace* place = _manager.GetPlacesManager()->Get(c.place))
        _player.TravelTo(place, false);
    else
        ASSERT_NE(_player.TravelTo(c.place), nullptr) << "no location " << c.place;

    const Events events = DrainGame();
    // Guards the indexing below: with fewer events than listed, the test stops here and prints the
    // whole queue. More events than listed are accepted.
    ASSERT_GE(events.size(), c.opening.size()) << ::testing::PrintToString(events);
    // Position by position from the front, so an event slipped in before or between the listed
    // ones fails the row even if all of them are present. An empty opening would compare nothing,
    // so give each row at least one entry.
    for (size_t i = 0; i < c.opening.size(); ++i)
        EXPECT_TRUE(Matches(events[i], c.opening[i])) << ::testing::PrintToString(events);
}

// The expected start for a place visited at a step without a scene of its own. Without this event
// the visit would have no next step.
const Events Resolve = {"ResolveCurrentLocationOutcome"};

// Many scenes come with a row just beside them where the place must fall back to its ordinary
// outcome. Cairns fights at 2.4 and resolves at 2.5; WitchsDen has scenes at 6.12 and 6.16 and
// resolves at 6.13. When a scene moves to another step, move both kinds of row, or the fallback is
// no longer tested next to the scene.
INSTANTIATE_TEST_SUITE_P(
    Steps, WorldTriggerTest,
    ::testing::Values(
        STravelCase{"tutorial wastes after the skill lesson", "TutorialStoneRing", 0, 0, 10, 0, Resolve},
        STravelCase{"cairns' dead", "Cairns", 1, 2, 4, 0,
                    {"CrossFade TyrfoltsTheme.ogg", "Dialog C205Cairns", "SpecialOutcome on", "Fight AngryDead"}},
        STravelCase{"cairns after their scene", "Cairns", 1, 2, 5, 0, Resolve},
        STravelCase{"crypt's dead", "AboriginalCrypt", 1, 2, 7, 0,
                    {"CrossFade TyrfoltsTheme.ogg", "Dialog C209AboriginalCrypt", "SpecialOutcome on",
                     "Fight RisenSkeleton"}},
        STravelCase{"sepulcher, chapter 2", "BlightedSepulcher", 1, 2, 12, 0,
                    {"LockLocationMusic", "FadeOutMusic", "Dialog C215BlightedSepulcher", "SpecialOutcome on",
                     "Fight SkeletalBrute"}},
        STravelCase{"sepulcher, chapter 4", "BlightedSepulcher", 1, 4, 30, 0,
                    {"LockLocationMusic", "CrossFade CasparosTheme.ogg", "Dialog C429FreeingCasparos"}},
        STravelCase{"sepulcher between its scenes", "BlightedSepulcher", 1, 3, 2, 0, Resolve},
        STravelCase{"inn, end of chapter 2", "Inn", 1, 2, 15, 0,
                    {"FadeOutMusic", "LockLocationMusic", "Completed QuestFindSafety", "Dialog C219MythsAndPie"}},
        STravelCase{"merrow inn, the pigeon", "MerrowInn", 2, 4, 11, 0,
                    {"Dialog C410MessengerPigeon", "AdvancePlotStep", "Merchant MerchantStableBoy"}},
        STravelCase{"merrow inn, the pirate", "MerrowInn", 2, 4, 8, 0, {"Merchant YoungPirate"}},
        STravelCase{"etched oak, the exorcism find", "EtchedOak", 2, 4, 28, 0,
                    {"Bubble TUTORIAL_ETCHED_OAK", "Bubble PLOT_CHAPTER_4_OAK", "Dialog C427ExorcismFind"}},
        STravelCase{"etched oak, a message", "EtchedOak", 1, 1, 3, 0,
                    {"Bubble TUTORIAL_ETCHED_OAK", "Bubble ETCHED_OAK_TEXT_*"}},
        STravelCase{"hilltop village and its places", "HilltopVillage", 1, 3, 1, 0,
                    {"Dialog C302HilltopVillage", "Bubble POPUP_TEXT_PLACES_WOODLAND_FORT", "MultiplePlacesFound",
                     "AdvancePlotStep", "NextLocation"}},
        STravelCase{"witch's den, chapter 3", "WitchsDen", 2, 3, 4, 0,
                    {"CrossFade LocationQuirky.ogg", "Dialog C305WitchsDen"}},
        STravelCase{"witch's den, Marbanc", "WitchsDen", 2, 6, 12, 0,
                    {"Bubble PLOT_CHAPTER_6_COMPONENTS_1", "Merchant MerchantMarbanc"}},
        STravelCase{"witch's den, Marbanc again", "WitchsDen", 2, 6, 16, 0,
                    {"Bubble PLOT_CHAPTER_6_COMPONENTS_2", "Merchant MerchantMarbanc2"}},
        STravelCase{"witch's den between its scenes", "WitchsDen", 2, 6, 13, 0, Resolve},
        STravelCase{"lorn and the mountains", "VillageOfLorn", 2, 3, 5, 0,
                    {"Dialog C306Lorn", "AdvancePlotStep", "Ring 4", "ResetLocations", "NextLocation"}},
        STravelCase{"dark passage, into the mountains", "DarkPassage", 4, 3, 6, 0,
                    {"Bubble PLOT_CHAPTER_3_MOUNTAINS", "AdvancePlotStep", "NextLocation"}},
        STravelCase{"treacherous crags, the spirit not yet", "TreacherousCrags", 4, 3, 7, 0, Resolve},
        STravelCase{"highland fells, the shepherd", "HighlandFells", 4, 3, 8, 3, {"Dialog C308ShepherdsStory"}},
        STravelCase{"sanctuary path", "SanctuaryPath", 2, 3, 9, 0,
                    {"LockLocationMusic", "CrossFade LocationQuirky.ogg", "Dialog C309SanctuaryRoad"}},
        STravelCase{"prehistoric crypt", "PrehistoricCrypt", 1, 3, 15, 0,
                    {"Found AncientUrn modal", "Dialog C315AncientUrn"}},
        STravelCase{"pirate hideout", "RiverPirateHideout", 2, 4, 3, 0,
                    {"CrossFade LocationQuirky.ogg loop", "Bubble PLOT_CHAPTER_4_PIRATE_HIDEOUT"}},
        STravelCase{"pirate hideout, the frog king's head", "RiverPirateHideout", 2, 4, 9, 0,
                    {"Dialog C408FrogKingsHead"}},
        STravelCase{"fen, the frog king not yet", "FloweringFen", 2, 4, 6, 4, Resolve},
        STravelCase{"shallows, the frog king not yet", "SunlitShallows", 2, 4, 7, 4, Resolve},
        STravelCase{"talonpoint", "TalonpointEncampment", 2, 4, 13, 0,
                    {"CrossFade VrasugasTheme.ogg", "Completed QuestTalonpoint", "Dialog C412Talonpoint"}},
        STravelCase{"vault of tithes", "VaultOfTithes", 2, 4, 23, 0,
                    {"CrossFade InnThemeShort.ogg", "Dialog C422TheVaultOfTithes"}},
        STravelCase{"fey mounds, spearheads", "FeyMounds", 2, 4, 29, 0, {"Found FeySpearheads modal", "NextLocation"}},
        STravelCase{"shrine, spring water", "SubterraneanShrine", 2, 4, 29, 0,
                    {"Found ConsecratedSpringWater modal", "NextLocation"}},
        STravelCase{"grove, spring water", "HolyGrove", 2, 4, 29, 0,
                    {"Found ConsecratedSpringWater modal", "NextLocation"}},
        STravelCase{"hill, spring water", "SacredHill", 2, 4, 29, 0,
                    {"Found ConsecratedSpringWater modal", "NextLocation"}},
        STravelCase{"crypt, the tablet", "AboriginalCrypt", 2, 4, 29, 0,
                    {"Found TabletOfPaganLore modal", "NextLocation"}},
        STravelCase{"ruins, the tablet", "MarshlandRuins", 2, 4, 29, 0,
                    {"Found TabletOfPaganLore modal", "NextLocation"}},
        STravelCase{"sanctuary, lifting the curse", "CultSanctuary", 2, 4, 31, 0,
                    {"CrossFade SanctuaryTheme.ogg", "Dialog C430LiftingTheCurse"}},
        STravelCase{"high lake", "HighLake", 2, 4, 34, 0, {"FadeOutMusic", "LockLocationMusic", "Dialog C433HighLake"}},
        STravelCase{"sanctuary besieged", "CultSanctuary", 2, 5, 29, 0,
                    {"SpecialOutcome on", "LockLocationMusic", "CrossFade BattleTheme2.ogg loop", "Fight DarkOne"}},
        STravelCase{"sanctuary, the asylum", "CultSanctuary", 2, 6, 27, 0,
                    {"CrossFade SanctuaryTheme.ogg", "Completed QuestSanctuary2"}},
        STravelCase{"ford up", "HauntedFord", 1, 2, 1, 0, {"ShowTextPrompt", "ResolveRingAscend"}},
        STravelCase{"ford down", "HauntedFord", 2, 4, 29, 0, {"ShowTextPrompt", "ResolveRingDescend"}},
        STravelCase{"pass up, chapter 5", "CursedMountainPass", 2, 5, 9, 0,
                    {"Dialog C505CursedPass", "ShowTextPrompt", "ResolveRingAscend"}},
        STravelCase{"pass down, chapter 5", "CursedMountainPass", 3, 5, 24, 0, {"ShowTextPrompt", "ResolveRingDescend"}},
        STravelCase{"shrine on ring 3, the eye of the world", "SubterraneanShrine", 3, 5, 11, 0,
                    {"Bubble PLOT_CHAPTER_5_EYE_WORLD"}}));

// The draw itself on the rings the story leaves the player on: two destinations, both of the ring.
struct SRollCase
{
    const char* what;
    int ring;
    // Set together with the ring before rolling; the rows pair ring 0 with tier 1, ring 4 with 3,
    // ring 2 with 5 and ring 3 with 6.
    int tier;
    // Location names to block for the duration of the case. None of them may be offered, and an
    // empty list leaves every location open.
    std::vector<std::string> blocked;
};

class WorldRollTest : public StoryHooksTest, public ::testing::WithParamInterface<SRollCase>
{
};

// Rolls repeatedly with the same ring, tier and blocks, changing only the seed.
TEST_P(WorldRollTest, OffersTwoDestinationsOfTheRing)
{
    const SRollCase& c = GetParam();
    SCOPED_TRACE(c.what);
    _player.SetCurrentRing(c.ring);
    _player.SetLocationsTier(c.tier);
    for (const std::string& name : c.blocked)
        _player.BlockLocation(name);
    // A single roll could miss a blocked or foreign location by luck. Twenty fixed seeds give
    // twenty rolls that can be repeated exactly, which makes a failure reproducible.
    for (unsigned int seed = 1; seed <= 20; ++seed)
    {
        std::srand(seed);
        const std::vector<CPlace*> next = _player.RollNextLocations();
        // These are assertions because the lines below index the vector and dereference its
        // entries.
        ASSERT_EQ(next.size(), 2u);
        ASSERT_NE(next[0], nullptr);
        ASSERT_NE(next[1], nullptr);
        // Must come before the cast in the next line: static_cast does not check the type, so a
        // place that is no location would be read as one.
        ASSERT_TRUE(next[0]->IsLocation());
        EXPECT_TRUE(static_cast<CLocation*>(next[0])->IsOnRing(c.ring)) << next[0]->GetName();
        // find returns end() when the name is not in the list, so equality means that the
        // destination is not blocked. With an empty list this holds for any place.
        for (CPlace* place : next)
            EXPECT_EQ(std::find(c.blocked.begin(), c.blocked.end(), place->GetName()), c.blocked.end());
    }
    // Undo exactly the blocks made above, so the case leaves none of them on the player.
    for (const std::string& name : c.blocked)
        _player.UnblockLocation(name);
}

// The river row is the tightest: with fifteen names blocked, the ring must still supply two
// destinations for each of the twenty seeds. Blocking further locations in the story at that point
// should be tried here first.
INSTANTIATE_TEST_SUITE_P(
    Rings, WorldRollTest,
    ::testing::Values(SRollCase{"the tutorial's wastes", 0, 1, {}},
                      SRollCase{"the mountains of chapter 3", 4, 3, {}},
                      SRollCase{"the river country while Talonpoint closes its roads", 2, 5,
                                {"SunlitShallows", "DenOfThieves", "DeadForest", "FloweringFen", "HiddenGrotto",
                                 "MarshlandRuins", "LakesideTown", "SubterraneanShrine", "PrimordialThicket",
                                 "AncientLair", "FeyMounds", "CursedMountainPass", "HauntedFord",
                                 "EnchantedMeadow", "InnLocation"}},
                      SRollCase{"the high wastes while the pass is closed", 3, 6, {"CursedMountainPass"}}));

// The services of the places, as entering them in the game gives them: what the hero pays, which of
// the exhaustions goes, and what the place leaves with the hero.
struct SPlaceCase
{
    // Looked up in the places manager only, so unlike the first suite this one cannot take a
    // location's name.
    const char* place;
    int chapter;
    int tier;
    int coins;      // the hero's purse on arrival
    // The exact amount, which may depend on the purse: the Inn takes 30 from 100 coins in chapter
    // 1, and all 12 from a purse of 12 in chapter 2.
    int paid;       // what the visit takes from it
    std::vector<const char*> cleared; // exhaustions the visit takes away
    // Together with the cleared list this should name all three exhaustions, as the rows do,
    // because an effect in neither list is not checked.
    std::vector<const char*> kept;    // exhaustions it leaves
    std::vector<const char*> gained;  // effects it gives
};

class WorldPlaceTest : public StoryHooksTest, public ::testing::WithParamInterface<SPlaceCase>
{
};

TEST_P(WorldPlaceTest, GivesItsService)
{
    const SPlaceCase& c = GetParam();
    SCOPED_TRACE(c.place);
    // Chapter is the only part of the story position that varies here; the step is 0 in all rows.
    At(c.chapter, 0);
    _player.SetLocationsTier(c.tier);
    _player.SetCurrency(c.coins);
    // Give the hero one stack of each exhaustion first. Otherwise the checks for cleared effects
    // would pass merely because the effect had never been there.
    for (const char* exhaustion : {"FortitudeExhaustion", "DefenseExhaustion", "WillpowerExhaustion"})
        _player.PushEffect(exhaustion, 1);

    _player.TravelTo(_manager.GetPlacesManager()->Get(c.place), false);

    // For the Smithy that is 100 - 20 = 80 coins; for a free place such as Hermitage the purse
    // must be untouched.
    EXPECT_EQ(_player.GetCurrency(), c.coins - c.paid);
    for (const char* effect : c.cleared)
        EXPECT_FALSE(_player.HasEffect(effect)) << effect;
    for (const char* effect : c.kept)
        EXPECT_TRUE(_player.HasEffect(effect)) << effect;
    for (const char* effect : c.gained)
        EXPECT_TRUE(_player.HasEffect(effect)) << effect;
    // Removes the three exhaustions pushed above and the four effects that the rows list as
    // gained. A new row that gives another effect needs it added here, or it stays on the hero
    // after the case.
    for (const char* effect : {"FortitudeExhaustion", "DefenseExhaustion", "WillpowerExhaustion", "Healing",
                               "TemporaryFortitude", "TemporaryDefense", "TemporaryWillpower"})
        _player.RemoveAllEffectStacks(effect);
    // The visit's events are not compared in this suite; they are drained only to leave the queue
    // empty.
    DrainGame();
}

// Serves as the cleared list for Inn and HealersHut and as the kept list for Hermitage. It must
// name the same effects that the test pushes before the visit.
const std::vector<const char*> AllExhaustion = {"FortitudeExhaustion", "DefenseExhaustion", "WillpowerExhaustion"};

// Each row splits the three exhaustions between cleared and kept. The Smithy, for example, takes
// DefenseExhaustion away, leaves the other two and adds TemporaryDefense for 20 coins. Hermitage
// clears nothing and only gives TemporaryWillpower.
INSTANTIATE_TEST_SUITE_P(
    Services, WorldPlaceTest,
    ::testing::Values(
        SPlaceCase{"Inn", 1, 3, 100, 30, AllExhaustion, {}, {}},
        SPlaceCase{"Inn", 2, 3, 12, 12, AllExhaustion, {}, {}},
        SPlaceCase{"HealersHut", 1, 2, 100, 10, AllExhaustion, {}, {"Healing"}},
        SPlaceCase{"Smithy", 1, 2, 100, 20, {"DefenseExhaustion"}, {"FortitudeExhaustion", "WillpowerExhaustion"},
                   {"TemporaryDefense"}},
        SPlaceCase{"HotSprings", 1, 2, 100, 0, {"FortitudeExhaustion"}, {"DefenseExhaustion", "WillpowerExhaustion"},
                   {}},
        SPlaceCase{"AncientHotSprings", 1, 2, 100, 0, {"FortitudeExhaustion", "DefenseExhaustion"},
                   {"WillpowerExhaustion"}, {"TemporaryFortitude"}},
        SPlaceCase{"MeditationStone", 1, 2, 100, 0, {"WillpowerExhaustion"},
                   {"FortitudeExhaustion", "DefenseExhaustion"}, {}},
        SPlaceCase{"Hermitage", 1, 2, 100, 0, {}, AllExhaustion, {"TemporaryWillpower"}}));

} // namespace
