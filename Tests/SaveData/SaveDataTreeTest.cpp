/*
 * Checks the save tree, in which a chunk keeps an ordered list of named elements that may be
 * chunks themselves, and the participants that read and write their own branch of it. The tree
 * tests cover order, duplicate names, values of different kinds and deep copies. The participant
 * tests use a class that logs its hooks. They show that values pass only after registration, that
 * a load visits a parent before its children, and that writes made during a load are dropped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SaveData/SaveData.h"
#include "SaveData/SaveDataInterface.h"

namespace
{
// The cast is unchecked, so the element must exist and hold an int.
int IntOf(const ISaveDataElement* element)
{
    return static_cast<const CSaveDataElement<int>*>(element)->GetValue();
}

// Hands each element back to the chunk to get the one after it. Null as the argument starts at the
// head, and null as the result ends the walk.
std::vector<std::string> NamesOf(const CSaveData& chunk)
{
    std::vector<std::string> names;
    for (const ISaveDataElement* element = chunk.GetNextElement(nullptr); element != nullptr;
         element = chunk.GetNextElement(element))
    {
        names.push_back(element->GetName());
    }
    return names;
}
} // namespace

TEST(SaveDataTest, EmptyChunk)
{
    CSaveData chunk;
    EXPECT_EQ(chunk.GetElementCount(), 0u);
    EXPECT_EQ(chunk.GetNextElement(nullptr), nullptr);
    EXPECT_EQ(chunk.FindElement("Any"), nullptr);
    chunk.RemoveValue("Any");
    EXPECT_EQ(chunk.GetElementCount(), 0u);
}

TEST(SaveDataTest, DuplicatesResolveToTheFirstAndRemovalKeepsTheListWhole)
{
    CSaveData chunk;
    // PushElement appends without looking at the name, so A is held twice, as 1 and as 2, and a
    // lookup gives the first. Nothing here deletes the elements, which are left to the chunk.
    chunk.PushElement(new CSaveDataElement<int>("A", 1));
    chunk.PushElement(new CSaveDataElement<int>("B", 5));
    chunk.PushElement(new CSaveDataElement<int>("A", 2));
    EXPECT_EQ(IntOf(chunk.FindElement("A")), 1);

    // Takes out only the first A. The list is then B and the A that holds 2.
    chunk.RemoveValue("A");
    EXPECT_EQ(IntOf(chunk.FindElement("A")), 2);
    EXPECT_EQ(NamesOf(chunk), (std::vector<std::string>{"B", "A"}));

    // Removing the tail makes the element before it the tail.
    chunk.RemoveValue("A");
    chunk.PushElement(new CSaveDataSimpleElement("C"));
    EXPECT_EQ(NamesOf(chunk), (std::vector<std::string>{"B", "C"}));

    // Taking out the last element one by one, and Clear further down, must both leave a list that
    // can start afresh. Otherwise D or E would be linked behind an element that is gone.
    chunk.RemoveValue("B");
    chunk.RemoveValue("C");
    EXPECT_EQ(chunk.GetNextElement(nullptr), nullptr);
    chunk.PushElement(new CSaveDataSimpleElement("D"));
    EXPECT_EQ(NamesOf(chunk), (std::vector<std::string>{"D"}));

    chunk.Clear();
    chunk.PushElement(new CSaveDataElement<bool>("E", true));
    EXPECT_EQ(NamesOf(chunk), (std::vector<std::string>{"E"}));
}

TEST(SaveDataTest, FindOrCreateNeverChangesAnotherKind)
{
    CSaveData chunk;
    chunk.SetValue("Name", "first");
    chunk.SetValue("Flag", true);
    chunk.SetValue("Name", "second");
    chunk.SetValue("Flag", 7);  // an int under a bool's name changes nothing
    chunk.SetValue("Flag");     // nor does a name-only element
    chunk.SetValue("Bare");
    chunk.SetValue("Bare");

    // Writing Name a second time changed its value in place, so it still stands first, and the
    // repeated Bare added nothing.
    EXPECT_EQ(NamesOf(chunk), (std::vector<std::string>{"Name", "Flag", "Bare"}));
    EXPECT_EQ(static_cast<CSaveDataElement<std::string>*>(chunk.FindElement("Name"))->GetValue(), "second");
    EXPECT_EQ(chunk.FindElement("Flag")->GetType(), SAVE_DATA_TYPE_BOOL);
    EXPECT_EQ(chunk.FindElement("Bare")->GetType(), SAVE_DATA_TYPE_SIMPLE);
}

TEST(SaveDataTest, GetChunkCreatesFindsAndRefusesValueNames)
{
    CSaveData root;
    CSaveData* player = root.GetChunk("Player");
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(root.GetChunk("Player"), player);
    EXPECT_EQ(root.FindElement("Player")->GetType(), SAVE_DATA_TYPE_CHUNK);

    // An element of the chunk kind whose pointer is null. The first GetChunk fills it and keeps
    // the result in the tree, so the second call returns the same chunk.
    root.PushElement(new CSaveDataElement<CSaveData*>("Hollow", nullptr));
    CSaveData* filled = root.GetChunk("Hollow");
    ASSERT_NE(filled, nullptr);
    EXPECT_EQ(root.GetChunk("Hollow"), filled);

    root.SetValue("Gold", 12);
    // Gold is an int, so GetChunk hands back a chunk that is not part of the tree. The caller can
    // write to it without a null check, but what it writes is lost: the next call gives another,
    // empty chunk, and the root keeps its three elements and the 12.
    CSaveData* first = root.GetChunk("Gold");
    first->SetValue("Lost", 1);
    CSaveData* second = root.GetChunk("Gold");
    EXPECT_NE(first, second);
    EXPECT_EQ(second->GetElementCount(), 0u);
    EXPECT_EQ(root.GetElementCount(), 3u);
    EXPECT_EQ(IntOf(root.FindElement("Gold")), 12);
}

TEST(SaveDataTest, CopyIsDeepAndIndependent)
{
    CSaveData original;
    original.GetChunk("Quests")->GetChunk("QuestBrawl")->SetValue("Received", true);
    original.SetValue("Name", "hero");
    original.SetValue("Marker");

    CSaveData copy(original);
    auto* received = static_cast<CSaveDataElement<bool>*>(
        copy.GetChunk("Quests")->GetChunk("QuestBrawl")->FindElement("Received"));
    ASSERT_NE(received, nullptr);
    // Changes a value two chunks down and then adds an entry beside it. A copy that shared any
    // chunk with the original would show either change there.
    received->SetValue(false);
    copy.GetChunk("Quests")->SetValue("QuestNew");

    const auto* kept = static_cast<const CSaveDataElement<bool>*>(
        original.GetChunk("Quests")->GetChunk("QuestBrawl")->FindElement("Received"));
    EXPECT_TRUE(kept->GetValue());
    EXPECT_EQ(original.GetChunk("Quests")->GetElementCount(), 1u);
    // Only the top level is compared, since the copy's Quests already has one entry more.
    EXPECT_EQ(NamesOf(copy), NamesOf(original));
    EXPECT_EQ(copy.FindElement("Marker")->GetType(), SAVE_DATA_TYPE_SIMPLE);
}

namespace
{
// Records the order of the hooks it sees into a shared log.
class CRecordingParticipant : public CSaveDataInterface
{
public:
    CRecordingParticipant(const std::string& name, std::vector<std::string>& log)
        : CSaveDataInterface(name), _log(log)
    {
    }

    // Logs before the base class does its part, so the log also shows how often registration
    // really happens: a repeated call that is refused adds no entry.
    void OnRegisterSaveDataInterface() override
    {
        _log.push_back("register " + _chunkName);
        CSaveDataInterface::OnRegisterSaveDataInterface();
    }

    void OnLoadData() override
    {
        _log.push_back("load " + _chunkName);
        LoadValue("Value", _value);
        // Setters write through SaveValue; while loading that must be a no-op.
        SaveValue("Value", _value + 100);
        // The children have not begun their own load here, so these writes show that the block
        // covers the branch below a loading participant and not just the participant itself. The
        // cast needs each child to be of this class.
        for (CSaveDataInterface* child : _children)
        {
            static_cast<CRecordingParticipant*>(child)->SaveValue("Written", 1);
        }
    }

    void GeneratedOnLoadData() override { _log.push_back("generated " + _chunkName); }
    void OnLoadDataFinished() override { _log.push_back("finished " + _chunkName); }

    // Stays at -1 until a load finds Value in the tree.
    int _value = -1;

private:
    // A reference, so the log must outlive the participant. The tests declare the log first for
    // that reason.
    std::vector<std::string>& _log;
};
} // namespace

TEST(SaveDataInterfaceTest, ValuesNeedRegistrationAndKeepTheirKind)
{
    // Top-level participants stay registered for the whole process, so these live as long.
    static std::vector<std::string> log;
    static CRecordingParticipant parent("TreeParent", log);
    static CRecordingParticipant child("Child", log);

    // The child is not registered yet, so the 3 is dropped and the read below leaves hits at -1.
    child.SaveValue("Hits", 3);
    int hits = -1;
    child.LoadValue("Hits", hits);
    EXPECT_EQ(hits, -1);

    parent.RegisterSaveDataInterface();
    child.RegisterSaveDataInterface(&parent);
    // Registering a child under itself, and the parent a second time, must change nothing. The log
    // keeps its two entries.
    child.RegisterSaveDataInterface(&child);
    parent.RegisterSaveDataInterface();
    EXPECT_EQ(log, (std::vector<std::string>{"register TreeParent", "register Child"}));

    child.SaveValue("Hits", 3);
    child.SaveValue("Hits", 4);
    child.LoadValue("Hits", hits);
    EXPECT_EQ(hits, 4);
    // Both writes of Hits went to one element, the 4 replacing the 3.
    EXPECT_EQ(parent.GetDataChunk()->GetChunk("Child")->GetElementCount(), 1u);

    // Another kind under the same name is neither read nor overwritten.
    child.SaveValue("Hits", true);
    bool flag = false;
    child.LoadValue("Hits", flag);
    EXPECT_FALSE(flag);
    // Starts as true, where flag started as false, so that an unwanted write would show in either
    // case.
    bool missing = true;
    child.LoadValue("Missing", missing);
    EXPECT_TRUE(missing);

    // A literal is a pointer, which C++ would rather convert to bool than to std::string. Reading
    // it back as a string shows that it was stored as text.
    child.SaveValue("Title", "Knight");
    std::string title;
    child.LoadValue("Title", title);
    EXPECT_EQ(title, "Knight");
    EXPECT_EQ(child.GetDataChunk("Sub"), child.GetDataChunk()->GetChunk("Sub"));
}

TEST(SaveDataInterfaceTest, LoadCascadeRunsDepthFirstAndIgnoresWritesWhileLoading)
{
    std::vector<std::string> log;
    CRecordingParticipant top("CascadeTop", log);
    CRecordingParticipant first("First", log);
    CRecordingParticipant grandchild("Grandchild", log);
    CRecordingParticipant second("Second", log);
    CRecordingParticipant unregistered("Unregistered", log);
    // A child may register before its parent; it is reached through the parent either way.
    first.RegisterSaveDataInterface(&top);
    grandchild.RegisterSaveDataInterface(&first);
    second.RegisterSaveDataInterface(&top);
    // Never registered itself: the save manager does not know this branch.
    CRecordingParticipant holder("CascadeHolder", log);
    // Gives top a data chunk through a parent without making it known to the save manager, which
    // outlives these local objects.
    top.RegisterSaveDataInterface(&holder);
    top.GetDataChunk()->SetValue("Value", 5);
    log.clear();

    // Without a registration LoadData runs no hook at all.
    unregistered.LoadData();
    EXPECT_TRUE(log.empty());

    top.LoadData();
    // Each participant runs its own load, then the generated one, and only then its children, so
    // Grandchild comes before Second. LoadData called directly logs no finish.
    EXPECT_EQ(log, (std::vector<std::string>{"load CascadeTop", "generated CascadeTop", "load First",
                                             "generated First", "load Grandchild", "generated Grandchild",
                                             "load Second", "generated Second"}));
    EXPECT_EQ(top._value, 5);
    int stored = 0;
    top.LoadValue("Value", stored);
    // Still 5 and not 105, because the SaveValue inside OnLoadData was ignored.
    EXPECT_EQ(stored, 5);
    EXPECT_FALSE(first.GetDataChunk()->HasValue("Written"));
    EXPECT_FALSE(grandchild.IsLoadingData());

    // The block ends with the load, so the same write that was dropped during it now goes through.
    first.SaveValue("Written", 2);
    EXPECT_TRUE(first.GetDataChunk()->HasValue("Written"));
}
