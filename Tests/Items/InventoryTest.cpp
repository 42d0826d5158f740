/*
 * Runs an inventory against items from a scripted test world: adds up to the stack and valuable
 * limits, removals, queries, script calls, saving and loading. The fixture wires one inventory to
 * an items manager, an achievements manager, a recording listener and a save branch, so an action
 * can be checked by its return code, the held count, the saved element and the calls it caused.
 * The listener log and the world's call log are both emptied when read, so tests read them once
 * after their setup and then see only what the step under test adds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/ItemsManager.h"
#include "Game/Player/Inventory.h"
#include "ItemsWorld.h"

namespace
{
// Records what the inventory tells it, with the count the slot had at that moment.
class CRecordingListener : public IInventoryListener
{
public:
    // The slot is looked up from inside the callback and used without a null check, so the
    // inventory must create the slot before it tells its listeners. The tests expect 0 here, which
    // fixes the other half of the order: the count is raised after the call.
    void OnItemAdded(CInventory* inventory, CItem* item) override
    {
        calls.push_back("added " + item->GetName() + " " + std::to_string(inventory->FindItemSlot(item)->GetCount()));
    }
    void OnItemRemoved(CInventory*, CItem* item) override { calls.push_back("removed " + item->GetName()); }

    // Swapping leaves the log empty, so each call returns only what was heard since the one
    // before.
    std::vector<std::string> Take()
    {
        std::vector<std::string> taken;
        taken.swap(calls);
        return taken;
    }

    std::vector<std::string> calls;
};

using Strings = std::vector<std::string>;

class InventoryTest : public ::testing::Test
{
protected:
    InventoryTest()
        : _branch("ItemsTestBranch")
    {
        _inventory.InitItemsManager(&_world.world->itemsManager);
        _inventory.InitAchievementsManager(&_world.world->achievementsManager);
        _inventory.RegisterListener(&_listener);
        _inventory.RegisterSaveDataInterface(&_branch);
    }

    int Add(const std::string& name) { return _inventory.AddItem(&_world.Item(name)); }
    // Drops the result of each add, so a refused copy passes silently. Asking for 3 Potions leaves
    // 2 held and no failure here.
    void Add(const std::string& name, int copies)
    {
        for (int copy = 0; copy < copies; ++copy)
            Add(name);
    }
    // Gives 0 both for no slot and for a slot with no copies. A test that must tell them apart
    // asks FindItemSlot itself.
    int Count(const std::string& name)
    {
        CInventory::CItemSlot* slot = _inventory.FindItemSlot(&_world.Item(name));
        return slot ? slot->GetCount() : 0;
    }
    // The saved count of an item in the nested chunk of its type, or -1 when there is none.
    int Saved(const std::string& type, const std::string& name)
    {
        // The type is checked before the cast because static_cast checks nothing at run time, and
        // a chunk may hold an element of another type under an item's name, as the loading test
        // does with Tonic. Such an element also reads as -1.
        const ISaveDataElement* element = _inventory.GetDataChunk(type)->FindElement(name);
        if (!element || element->GetType() != SAVE_DATA_TYPE_INT)
            return -1;
        return static_cast<const CSaveDataElement<int>*>(element)->GetValue();
    }
    static Strings Names(const std::vector<CItem*>& items)
    {
        Strings names;
        for (CItem* item : items)
            names.push_back(item->GetName());
        return names;
    }

    // Members are built in this order and destroyed in reverse. The inventory holds pointers into
    // the world and to the branch, so both must stand before it.
    CItemsWorld _world;
    CTestSaveBranch _branch;
    CInventory _inventory;
    CRecordingListener _listener;
};

TEST_F(InventoryTest, StackMaxRefusesTheCopyTooManyAndKeepsTheSavedCount)
{
    EXPECT_EQ(Add("Potion"), CInventory::ADD_RESULT_ADDED);
    EXPECT_EQ(Add("Potion"), CInventory::ADD_RESULT_ADDED);
    // Potion stacks to 2: the first two adds bring the count to 1 and 2, and the third would make
    // 3. The refusal must leave both the held and the saved count at 2.
    EXPECT_EQ(Add("Potion"), CInventory::ADD_RESULT_REFUSED);
    EXPECT_EQ(Count("Potion"), 2);
    EXPECT_EQ(Saved("misc", "Potion"), 2);
    // The listener heard of the new kind once, while its count was still 0.
    EXPECT_EQ(_listener.Take(), Strings{"added Potion 0"});

    // A "StackMax" of -1, also what a non-integer reads as, compares as the largest count.
    for (const char* unlimited : {"Feather", "Quill"})
    {
        // Six is well past Potion's limit of two. Compared as a signed number, -1 would refuse
        // even the first copy.
        Add(unlimited, 6);
        EXPECT_EQ(Count(unlimited), 6) << unlimited;
    }
}

// What a trade may hand over is judged as AddItem would judge it, after the player's side has
// gone: a copy the inventory would refuse makes the whole trade impossible.
TEST_F(InventoryTest, CanTakeAnswersAsTheAddsWouldAfterTheGivenItemsHaveGone)
{
    // Starts at the edge of both limits: one Potion of a possible two, and five valuables, the
    // most that may be held. The cases share this state, which works only because CanTake changes
    // nothing.
    Add("Potion");
    for (const char* name : {"Coin10", "Gem20a", "Gem20b", "Gem30", "Gem40"})
        Add(name);
    struct SCase
    {
        const char* what;
        Strings received;
        Strings given;
        bool takes;
    };
    // Given items leave first, then the received ones are judged one by one, each against what the
    // earlier ones left. With two Gem15, the first pushes out Coin10 and leaves 15, 20, 20, 30,
    // 40; the second is no dearer than 15, so the answer is no. Giving two Potions while holding
    // one frees one place, so at most two can come in and the third is refused.
    const SCase cases[] = {
        {"one potion more fills the stack of two", {"Potion"}, {}, true},
        {"two more overflow it", {"Potion", "Potion"}, {}, false},
        {"two more with one given fit", {"Potion", "Potion"}, {"Potion"}, true},
        {"giving more copies than are held makes no more room", {"Potion", "Potion", "Potion"}, {"Potion", "Potion"},
         false},
        {"an unlimited stack takes any number", {"Feather", "Feather", "Feather"}, {}, true},
        {"a sixth valuable no dearer than the cheapest", {"Gem10"}, {}, false},
        {"a dearer one displaces the cheapest", {"Gem15"}, {}, true},
        {"the second one then meets a dearer cheapest", {"Gem15", "Gem15"}, {}, false},
        {"room made by a valuable given", {"Gem10"}, {"Gem40"}, true},
        {"nothing at all", {}, {}, true},
    };
    for (const SCase& c : cases)
    {
        // Copies are expressed by repeating the pointer: the same name twice gives the same item
        // twice.
        std::vector<CItem*> received;
        std::vector<CItem*> given;
        for (const std::string& name : c.received)
            received.push_back(&_world.Item(name));
        for (const std::string& name : c.given)
            given.push_back(&_world.Item(name));
        EXPECT_EQ(_inventory.CanTake(received, given), c.takes) << c.what;
    }
    // Asking changes nothing.
    EXPECT_EQ(Count("Potion"), 1);
    EXPECT_EQ(_inventory.CountItems(ITEM_TYPE_VALUABLE), 5);
}

TEST_F(InventoryTest, FiveValuablesInAllAndABetterOneDisplacesTheCheapest)
{
    // Prices 10, 20, 20, 30, 40.
    for (const char* name : {"Coin10", "Gem20a", "Gem20b", "Gem30", "Gem40"})
        ASSERT_EQ(Add(name), CInventory::ADD_RESULT_ADDED);
    // Discards the gains of the five setup items, so the checks below see only the later adds.
    _world.TakeCalls();

    // A marker value, to show that a refusal leaves the output text alone.
    std::string displaced = "untouched";
    // No better than the cheapest: refused, nothing changes.
    EXPECT_EQ(_inventory.AddItem(&_world.Item("Gem10"), displaced), CInventory::ADD_RESULT_REFUSED);
    EXPECT_EQ(displaced, "untouched");
    EXPECT_EQ(Count("Gem10"), 0);
    EXPECT_EQ(_world.TakeCalls(), "");

    // Gem15 is dearer than Coin10 at 10, so it takes its place and the total stays at five. Coin10
    // had a single copy, so its slot and its saved element go too.
    EXPECT_EQ(_inventory.AddItem(&_world.Item("Gem15"), displaced), CInventory::ADD_RESULT_DISPLACED);
    EXPECT_EQ(displaced, "Coin10");
    EXPECT_EQ(Count("Coin10"), 0);
    EXPECT_EQ(Saved("valuable", "Coin10"), -1);
    EXPECT_EQ(_inventory.CountItems(ITEM_TYPE_VALUABLE), 5);
    // Only the gain is reported to the achievements; the loss of Coin10 leaves no entry.
    EXPECT_EQ(_world.TakeCalls(), "gained Gem15");

    // "OverrideCheapestItem" displaces even a dearer cheapest one.
    EXPECT_EQ(_inventory.AddItem(&_world.Item("Shard5"), displaced), CInventory::ADD_RESULT_DISPLACED);
    // After the first exchange the prices held are 15, 20, 20, 30 and 40, so Gem15 is now the
    // cheapest and the one to go.
    EXPECT_EQ(displaced, "Gem15");
    EXPECT_EQ(_inventory.CountItems(ITEM_TYPE_VALUABLE), 5);
}

TEST_F(InventoryTest, ADisplacedValuableOfSeveralCopiesKeepsItsSlotWithOneLess)
{
    // Two copies of Coin10 and three other gems make five: the limit counts copies, not kinds.
    Add("Coin10", 2);
    for (const char* name : {"Gem20a", "Gem30", "Gem40"})
        Add(name);
    _listener.Take();
    std::string displaced;
    EXPECT_EQ(_inventory.AddItem(&_world.Item("Gem15"), displaced), CInventory::ADD_RESULT_DISPLACED);
    EXPECT_EQ(displaced, "Coin10");
    EXPECT_EQ(Count("Coin10"), 1);
    EXPECT_EQ(Saved("valuable", "Coin10"), 1);
    // No "removed Coin10" is heard, because one copy is left and its slot remains.
    EXPECT_EQ(_listener.Take(), Strings{"added Gem15 0"});
    // Valuables have no stack limit of their own.
    _inventory.ClearItems();
    // After the clearing, five copies of one gem exactly fill the limit for all valuables, so none
    // is refused.
    Add("Gem40", 5);
    EXPECT_EQ(Count("Gem40"), 5);
}

TEST_F(InventoryTest, RemovingTheLastCopyTellsTheListenerAndDropsTheElement)
{
    Add("Potion", 2);
    _listener.Take();
    // Takes one copy, not the whole stack. The slot stays, so the listener hears nothing, but the
    // saved count must follow from 2 to 1.
    _inventory.RemoveItem(&_world.Item("Potion"));
    EXPECT_EQ(Count("Potion"), 1);
    EXPECT_EQ(Saved("misc", "Potion"), 1);
    EXPECT_TRUE(_listener.Take().empty());

    // Uses the overload that takes a name. This is the last copy, so the slot, the saved element
    // and the listener's silence all end together.
    _inventory.RemoveItem(std::string("Potion"));
    EXPECT_EQ(_inventory.FindItemSlot(&_world.Item("Potion")), nullptr);
    EXPECT_EQ(Saved("misc", "Potion"), -1);
    EXPECT_EQ(_listener.Take(), Strings{"removed Potion"});

    // Not held, or no such item: nothing happens.
    _inventory.RemoveItem(&_world.Item("Potion"));
    _inventory.RemoveItem(std::string("NoSuchItem"));
    EXPECT_TRUE(_listener.Take().empty());
}

TEST_F(InventoryTest, QueriesWalkTheListsInArrivalOrder)
{
    Add("Sword", 2);
    Add("Robe");
    Add("Oddity");
    Add("Potion");
    Add("Tonic");
    Add("Gem20b");
    Add("Gem20a");
    // Starts with a stale null entry to prove that a query replaces the list's contents. If it
    // only appended, Names would dereference the null.
    std::vector<CItem*> items = {nullptr};

    _inventory.GetUniqueItems(ITEM_TYPE_USABLE, items);
    // Despite its name, GetUniqueItems returns one entry per copy, so two Swords appear twice,
    // while GetItems below returns one per slot. Both take ITEM_TYPE_USABLE to cover equipment of
    // any kind.
    EXPECT_EQ(Names(items), (Strings{"Sword", "Sword", "Robe"}));
    _inventory.GetItems(ITEM_TYPE_USABLE, items);
    EXPECT_EQ(Names(items), (Strings{"Sword", "Robe"}));
    _inventory.GetItems(ITEM_TYPE_MISC, ITEM_SUBTYPE_POTION, items);
    EXPECT_EQ(Names(items), (Strings{"Potion", "Tonic"}));
    // "undefined" is a list of its own here, and GetAllItems leaves it out.
    _inventory.GetItems(ITEM_TYPE_UNDEFINED, items);
    EXPECT_EQ(Names(items), Strings{"Oddity"});
    _inventory.GetAllItems(items);
    // Arrival order holds only within a kind. The kinds come in a fixed order, so the gems stand
    // before Potion and Tonic although they were added later.
    EXPECT_EQ(Names(items), (Strings{"Sword", "Robe", "Gem20b", "Gem20a", "Potion", "Tonic"}));

    // Both gems cost 20, so the tie goes to the one that arrived first, Gem20b.
    EXPECT_EQ(_inventory.GetCheapestItem(ITEM_TYPE_VALUABLE)->GetName(), "Gem20b");
    EXPECT_EQ(_inventory.GetCheapestItem(ITEM_TYPE_ACCESSORY), nullptr);
    EXPECT_EQ(_inventory.CountItems(ITEM_TYPE_WEAPON), 2);
    // CountItems counts copies and takes the type literally. No item is listed under "usable", so
    // this is 0 although GetItems finds Sword and Robe for the same type.
    EXPECT_EQ(_inventory.CountItems(ITEM_TYPE_USABLE), 0);
    // 2 x 100 + 7 + 3 + 20 + 20.
    EXPECT_EQ(_inventory.GetCurrency(), 250);
    EXPECT_TRUE(_inventory.HasItem("Robe"));
    EXPECT_FALSE(_inventory.HasItem("Ring"));
    EXPECT_FALSE(_inventory.HasItem("NoSuchItem"));
}

TEST_F(InventoryTest, AchievementsHearOfEveryCopyGainedButNotOfRefusals)
{
    Add("Potion", 3);
    // The third copy exceeds the stack of two, so three adds give two gains.
    EXPECT_EQ(_world.TakeCalls(), "gained Potion; gained Potion");
}

TEST_F(InventoryTest, ListenersReuseTheFirstEmptyEntry)
{
    CRecordingListener second;
    _inventory.RegisterListener(&second);
    // Empties the first entry while the second stays in use. The add that follows must pass over
    // the gap and still reach the second listener.
    _inventory.UnregisterListener(&_listener);
    Add("Robe");
    EXPECT_TRUE(_listener.Take().empty());
    EXPECT_EQ(second.Take(), Strings{"added Robe 0"});
    _inventory.RegisterListener(&_listener);
    _inventory.ClearItems();
    EXPECT_EQ(_listener.Take(), Strings{"removed Robe"});
    EXPECT_EQ(second.Take(), Strings{"removed Robe"});
}

TEST_F(InventoryTest, ScriptsAskAndRemoveByName)
{
    // Scripts see the world's own inventory as "Inventory", not the fixture's, so it needs an
    // items manager of its own before names can be looked up.
    CInventory& scripted = _world.world->inventory;
    scripted.InitItemsManager(&_world.world->itemsManager);
    scripted.AddItem(&_world.Item("Robe"));
    EXPECT_EQ(_world.Eval("Inventory:HasItem('Robe')"), "true");
    EXPECT_EQ(_world.Eval("Inventory:HasItem('NoSuchItem')"), "false");
    _world.Run("Inventory:RemoveItem('Robe') Inventory:RemoveItem('NoSuchItem')");
    EXPECT_EQ(_world.Eval("Inventory:HasItem('Robe')"), "false");
}

TEST_F(InventoryTest, LoadingUsesTheSavedCountsAndSkipsWhatItCannotRead)
{
    // Elements are pushed straight into the chunks to make a save that AddItem would not write: an
    // unknown name, a text where a number belongs, an item under the wrong kind and a count of 0.
    CSaveData* misc = _inventory.GetDataChunk("misc");
    misc->PushElement(new CSaveDataElement<int>("Potion", 2));
    misc->PushElement(new CSaveDataElement<int>("NoSuchItem", 1));
    misc->PushElement(new CSaveDataElement<std::string>("Tonic", "1"));
    // No game writes an item into another kind's list, nor more than its stack holds.
    _inventory.GetDataChunk("weapon")->PushElement(new CSaveDataElement<int>("Robe", 1));
    _inventory.GetDataChunk("garb")->PushElement(new CSaveDataElement<int>("Robe", 0));
    // Taken after the elements are in place, so the last check proves that loading leaves even the
    // skipped ones in the save.
    const std::string saved = _branch.Text();

    _branch.Load(*_branch.Snapshot());
    EXPECT_EQ(Count("Potion"), 2);
    EXPECT_EQ(Count("Tonic"), 0);
    std::vector<CItem*> items;
    _inventory.GetItems(ITEM_TYPE_GARB, items);
    EXPECT_EQ(Names(items), Strings{});
    EXPECT_EQ(_branch.Text(), saved);
}

TEST_F(InventoryTest, SaveResetAndLoadGiveBackTheSameChunkAndState)
{
    Add("Sword");
    Add("Potion", 2);
    for (const char* name : {"Gem20a", "Gem30", "Gem40", "Gem40", "Coin10"})
        Add(name);
    std::string displaced;
    // The valuables are full at 20, 30, 40, 40 and 10, so Gem15 displaces Coin10. The save thus
    // holds a list shaped by an exchange, not only by plain adds.
    _inventory.AddItem(&_world.Item("Gem15"), displaced);
    const std::unique_ptr<CSaveData> save = _branch.Snapshot();
    const std::string savedText = _branch.Text();
    std::vector<CItem*> before;
    // One entry per copy, so the later comparison covers both the order and the second Gem40.
    _inventory.GetUniqueItems(ITEM_TYPE_VALUABLE, before);

    // Play on after the save point: the lists differ from the save in every way.
    _inventory.RemoveItem(&_world.Item("Sword"));
    Add("Ring");
    Add("Robe");
    _listener.Take();

    // Loading first clears every old list, kind by kind, and only then adds the saved items. Each
    // slot is heard once whatever its count, and Sword has no removal because it had already gone.
    _branch.Load(*save);
    // The removals of the old lists are heard, and the save reads back untouched.
    EXPECT_EQ(_listener.Take(), (Strings{"removed Robe", "removed Ring", "removed Gem20a", "removed Gem30",
                                         "removed Gem40", "removed Gem15", "removed Potion", "added Sword 0",
                                         "added Gem20a 0", "added Gem30 0", "added Gem40 0", "added Gem15 0",
                                         "added Potion 0"}));
    // The removals made during a load must not reach the save data, or they would erase the very
    // elements about to be read.
    EXPECT_EQ(_branch.Text(), savedText);
    std::vector<CItem*> after;
    _inventory.GetUniqueItems(ITEM_TYPE_VALUABLE, after);
    EXPECT_EQ(Names(after), Names(before));
    EXPECT_EQ(Count("Sword"), 1);
    EXPECT_EQ(Count("Potion"), 2);
    EXPECT_EQ(Count("Ring"), 0);

    // After the load the inventory writes again.
    Add("Ring");
    EXPECT_EQ(Saved("accessory", "Ring"), 1);
}
} // namespace
