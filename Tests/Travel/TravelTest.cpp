#include <gtest/gtest.h>

#include <string>

#include "Travel/TravelWorld.h"

namespace
{
class TravelTest : public ::testing::Test
{
protected:
    CPlayer& Player() { return _world.player; }

    // gtest builds a new fixture for each test, so players and saves don't carry over. The event
    // queue is one shared instance, which the world clears when it is built and again when it is
    // destroyed.
    CTravelWorld _world;
};

TEST_F(TravelTest, TravelRunsTheHooksInOrderAndSavesWhereThePlayerWent)
{
    Player().TravelTo(_world.Place("Ash"), false);
    EXPECT_EQ(_world.NameOf(Player().GetCurrentLocation()), "Ash");
    EXPECT_EQ(_world.TakeStoryCalls(), "story enter Ash");
    EXPECT_EQ(_world.TakeCalls(), "enter Ash");
    // The travel itself writes the position; no SaveLocations call is needed.
    EXPECT_EQ(CTravelWorld::SavedString(_world.Locations(), "CurrentLocation"), "Ash");
    // A location's outcome sets the last outcome later, not its entry.
    EXPECT_EQ(Player().GetLastOutcome(), "None");

    // Again to the same place: the hooks run again.
    Player().TravelTo(_world.Place("Ash"), false);
    EXPECT_EQ(_world.TakeStoryCalls(), "story enter Ash");
    EXPECT_EQ(_world.TakeCalls(), "enter Ash");

    // Skipped hooks still move the player.
    Player().TravelTo(_world.Place("Beech"), true);
    EXPECT_EQ(_world.TakeStoryCalls(), "");
    EXPECT_EQ(_world.TakeCalls(), "");
    EXPECT_EQ(CTravelWorld::SavedString(_world.Locations(), "CurrentLocation"), "Beech");
}

TEST_F(TravelTest, EnteringAPlaceOrMerchantNotesItAsTheLastOutcome)
{
    Player().TravelTo(_world.Place("Hermitage"), false);
    // A place is announced to the story by two calls, the place first and then the general entry.
    // A location such as Ash causes the second one alone.
    EXPECT_EQ(_world.TakeStoryCalls(), "story place Hermitage; story enter Hermitage");
    EXPECT_EQ(_world.TakeCalls(), "enter Hermitage");
    EXPECT_EQ(Player().GetLastOutcome(), "PL_Hermitage");
    EXPECT_EQ(CTravelWorld::SavedString(_world.Locations(), "LastOutcome"), "PL_Hermitage");

    // Smithy exists both as a merchant and as a place. The world's lookup tries locations, then
    // merchants, then places, so this is the merchant, and its outcome still gets the PL_ prefix.
    Player().TravelTo(_world.Place("Smithy"), false);
    EXPECT_EQ(_world.TakeCalls(), "enter merchant Smithy");
    EXPECT_EQ(Player().GetLastOutcome(), "PL_Smithy");
}

TEST_F(TravelTest, TheStoryTakingOverSkipsThePlacesScript)
{
    // The story notes the call before it returns this flag, so the entry still appears in its
    // record while the script's OnEnter doesn't run.
    _world.story.takesOver = true;
    Player().TravelTo(_world.Place("Ash"), false);
    EXPECT_EQ(_world.TakeStoryCalls(), "story enter Ash");
    EXPECT_EQ(_world.TakeCalls(), "");
    EXPECT_TRUE(CTravelWorld::Queue()->IsEmpty());
}

TEST_F(TravelTest, AnInvisiblePlayerPassesLocationsButEntersMerchants)
{
    // The ring has to be 1 here because the count checked below is the one for ring 1.
    Player().SetCurrentRing(1);
    Player().PushEffect("Invisibility", 1);
    ASSERT_TRUE(Player().HasEffect("Invisibility"));

    Player().TravelTo(_world.Place("Ash"), false);
    // The hooks were not skipped by the caller; the effect alone keeps Ash's script from running.
    // The visit still counts as explored.
    EXPECT_EQ(_world.TakeCalls(), "");
    EXPECT_EQ(Player().GetRing1LocationsExplored(), 1);
    CEventSystemBase* queue = CTravelWorld::Queue();
    // An assertion that ends the test, since the lines below dereference what Peek returns.
    ASSERT_EQ(queue->GetEventCount(), 2);
    const CEventBase* bubble = queue->Peek();
    ASSERT_TRUE(bubble->Is(EEvent::CShowTextBubbleEvent));
    // The cast relies on the event type asserted just before it.
    EXPECT_FALSE(static_cast<const CShowTextBubbleEvent*>(bubble)->Text.empty());
    EXPECT_FALSE(bubble->deferred);
    queue->Dequeue();
    EXPECT_TRUE(queue->Peek()->Is(EEvent::CNextLocationEvent));
    EXPECT_FALSE(queue->Peek()->deferred);
    // Drops the remaining event, so that the empty queue checked after the merchant says something
    // about the merchant's visit.
    queue->ClearQueue();

    Player().TravelTo(_world.Place("TravelingMerchant"), false);
    EXPECT_EQ(_world.TakeCalls(), "enter TravelingMerchant");
    EXPECT_TRUE(queue->IsEmpty());
}

TEST_F(TravelTest, NamesThatNothingHasLeaveThePlayerAndSlotsEmpty)
{
    Player().TravelTo(_world.Place("Ash"), false);
    // Travel by name returns where the player stands afterwards, so a failed lookup gives back Ash
    // and not null.
    EXPECT_EQ(_world.NameOf(Player().TravelTo("Nowhere")), "Ash");
    // Travel by name and the story's placement reach locations only.
    EXPECT_EQ(_world.NameOf(Player().TravelTo("Hermitage")), "Ash");
    // Slot 1 has not been filled in this test, so there is nowhere to go and the player stays.
    EXPECT_EQ(_world.NameOf(Player().TravelTo(1u, false)), "Ash");

    // Unlike a travel to an unknown name, placing the player by an unknown name clears his
    // location.
    Player().SetCurrentLocation(std::string("Nowhere"));
    EXPECT_EQ(Player().GetCurrentLocation(), nullptr);
    Player().SetNextLocation(std::string("Beech"), 0);
    // Hermitage is a place and not a location, so the lookup by name finds nothing and the slot is
    // left null.
    Player().SetNextLocation(std::string("Hermitage"), 1);
    EXPECT_EQ(_world.NameOf(Player().GetNextLocations()[0]), "Beech");
    EXPECT_EQ(Player().GetNextLocations()[1], nullptr);

    // A slot beyond the two is ignored.
    Player().SetNextLocation(_world.Place("Ash"), 2);
    EXPECT_EQ(Player().GetNextLocations().size(), 2u);
}

TEST_F(TravelTest, TheStorysPlacementDoesNotMoveTheSavedPosition)
{
    Player().SetNextLocation(std::string("Beech"), 0);
    EXPECT_EQ(_world.NameOf(Player().TravelTo(0u, false)), "Beech");
    // Drops the note of Beech's entry, so the later check shows that placing the player in Ash
    // runs no script.
    _world.TakeCalls();
    Player().SetCurrentLocation(std::string("Ash"));
    EXPECT_EQ(_world.NameOf(Player().GetCurrentLocation()), "Ash");
    EXPECT_EQ(_world.TakeCalls(), "");
    EXPECT_EQ(CTravelWorld::SavedString(_world.Locations(), "CurrentLocation"), "Beech");
    // Writes the slots but leaves the saved position alone: the player stands in Ash, yet the load
    // below returns him to Beech.
    Player().SaveLocations();
    // An empty slot is saved as the empty text.
    EXPECT_EQ(CTravelWorld::SavedString(_world.Locations(), "1"), "");

    // The travel to Beech also told the story. That record must go before the load, or the check
    // for silence would fail.
    _world.TakeStoryCalls();
    _world.Load(*_world.Snapshot());
    EXPECT_EQ(_world.NameOf(Player().GetCurrentLocation()), "Beech");
    // A load sets the place without entering it; the empty slot stays empty.
    EXPECT_EQ(_world.TakeCalls(), "");
    EXPECT_EQ(_world.TakeStoryCalls(), "");
    EXPECT_EQ(_world.NameOf(Player().GetNextLocations()[0]), "Beech");
    EXPECT_EQ(Player().GetNextLocations()[1], nullptr);

    // A save without a slot's name offers the hermitage there.
    _world.Locations()->RemoveValue("0");
    // A missing entry and an empty one differ. Slot 0 has lost its entry and gets the Hermitage,
    // while slot 1 holds the empty text and stays null.
    _world.Load(*_world.Snapshot());
    EXPECT_EQ(_world.NameOf(Player().GetNextLocations()[0]), "Hermitage");
    EXPECT_EQ(Player().GetNextLocations()[1], nullptr);
}

// The rings' service places are merchants: one offered next is there again after a load, as the
// one stood at is (the offered one was dropped, and the save played without it).
TEST_F(TravelTest, AMerchantOfferedNextOrStoodAtIsThereAgainAfterALoad)
{
    Player().TravelTo(_world.Place("Smithy"), true);
    // This overload takes the place itself, so a merchant can fill a slot. The load then has only
    // the saved name and must find it among the merchants again.
    Player().SetNextLocation(_world.Place("TravelingMerchant"), 1);
    Player().SaveLocations();
    _world.Load(*_world.Snapshot());
    EXPECT_EQ(_world.NameOf(Player().GetCurrentLocation()), "Smithy");
    EXPECT_EQ(_world.NameOf(Player().GetNextLocations()[1]), "TravelingMerchant");
}

TEST_F(TravelTest, BlockedAndExtraListsKeepTheirSaveInStep)
{
    Player().BlockLocation("Ash");
    Player().BlockLocation("InnLocation");
    // Blocking a name twice keeps one entry at its first position, so a single unblock is enough
    // to free it.
    Player().BlockLocation("Ash");
    EXPECT_EQ(Player().GetBlockedLocations(), (std::vector<std::string>{"Ash", "InnLocation"}));
    EXPECT_TRUE(Player().InnBlocked());
    Player().UnblockLocation("Ash");
    Player().UnblockLocation("Beech");
    EXPECT_EQ(Player().GetBlockedLocations(), std::vector<std::string>{"InnLocation"});

    // An extra location is identified by its name together with its number. Removing Grotto 3
    // leaves Grotto 1, the repeated add leaves no second copy behind, and removing Dune 5 doesn't
    // touch Dune 2.
    Player().AddExtraLocation("Grotto", 3);
    Player().AddExtraLocation("Grotto", 1);
    Player().AddExtraLocation("Grotto", 3);
    Player().AddExtraLocation("Dune", 2);
    Player().RemoveExtraLocation("Grotto", 3);
    Player().RemoveExtraLocation("Dune", 5);
    EXPECT_EQ(Player().GetExtraLocations(), (std::vector<ExtraLocation>{{"Grotto", 1}, {"Dune", 2}}));

    // Shorter lists leave no stale entries behind.
    EXPECT_EQ(_world.Text(), "BlockedLocations = \n{\n  0 = \"InnLocation\"\n},\nExtraLocations = "
                             "\n{\n"
                             "  0 = \n  {\n    Grotto = 1\n  },\n  1 = \n  {\n    Dune = 2\n  }\n}");

    // A load brings both lists back; an entry that is not a chunk holding an int
    // is dropped.
    Player().UnblockLocation("InnLocation");
    // Becomes entry 2, after Grotto and Dune, so the entries written by hand start at 3.
    Player().AddExtraLocation("Ash", 1);
    CSaveData* extras = _world.Locations()->GetChunk("ExtraLocations");
    extras->SetValue("3", std::string("Fjord"));
    // The type decides and not the digits: a text "3" is dropped. Entry 5 shows that reading goes
    // on after the bad entries.
    extras->GetChunk("4")->SetValue("Eyrie", std::string("3"));
    extras->GetChunk("5")->SetValue("Fjord", 3);
    _world.Load(*_world.Snapshot());
    EXPECT_TRUE(Player().GetBlockedLocations().empty());
    EXPECT_EQ(Player().GetExtraLocations(),
              (std::vector<ExtraLocation>{{"Grotto", 1}, {"Dune", 2}, {"Ash", 1}, {"Fjord", 3}}));
}

TEST_F(TravelTest, ALoadRefillsTheBlockedListByIndex)
{
    // Writes the chunk behind the player's back, so the list can only come from the load.
    CSaveData* blocked = _world.Locations()->GetChunk("BlockedLocations");
    blocked->SetValue("0", std::string("Ash"));
    blocked->SetValue("1", std::string(""));
    blocked->SetValue("2", std::string("InnLocation"));
    _world.Load(*_world.Snapshot());
    // The empty name is kept, so InnLocation stays at index 2.
    EXPECT_EQ(Player().GetBlockedLocations(), (std::vector<std::string>{"Ash", "", "InnLocation"}));
    EXPECT_TRUE(Player().InnBlocked());
}
} // namespace
