/*
 * Checks the event queue on its own: where Enqueue and Front put an event, how locks and the pause
 * flag act, and what clearing resets. Operations are written as short strings of labels; Apply
 * turns them into events and Order reads the linked list back as a string to compare. A global
 * counter of destroyed events shows that the queue deletes what it holds exactly once. The last
 * test checks that each tag has a queue of its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Events/EventSystem.h"
#include "Events/Events.h"

namespace {

// Shared by all tests in this file, so each check sets it to 0 just before the deletions it
// counts.
int g_destroyed = 0;

// A real game event with a label, counting its destruction.
class CLabelledEvent : public CEmptyEvent
{
public:
    explicit CLabelledEvent(std::string label) : _label(std::move(label))
    {
        // The label alone decides: "D1" is deferred, "N1" is not, and an empty label is not.
        deferred = !_label.empty() && _label[0] == 'D';
    }
    ~CLabelledEvent() override { ++g_destroyed; }
    std::string _label;
};

// The space added to the text flushes the last word. Repeated spaces give no empty words, and an
// empty text gives an empty list, so its size can serve as an event count.
std::vector<std::string> Split(const std::string& text)
{
    std::vector<std::string> words;
    std::string word;
    for (char c : text + " ")
    {
        if (c != ' ')
            word += c;
        else if (!word.empty())
            words.push_back(word), word.clear();
    }
    return words;
}

// The labels from the head along `next` (read while unlocked).
std::string Order(const CEventSystemBase& queue)
{
    // The cast holds only for queues filled through Apply. A locked queue reads as empty, because
    // Peek returns null.
    std::string order;
    for (const CEventBase* event = queue.Peek(); event != nullptr; event = event->next)
        order += (order.empty() ? "" : " ") + static_cast<const CLabelledEvent*>(event)->_label;
    return order;
}

// Labels starting with "D" are deferred; "^X" puts X at the head, any other word enqueues it.
void Apply(CEventSystemBase& queue, const std::string& operations)
{
    for (const std::string& word : Split(operations))
    {
        // The caret is cut off before the label is made, so "^F" becomes "F".
        if (word[0] == '^')
            queue.Front(new CLabelledEvent(word.substr(1)));
        else
            queue.Enqueue(new CLabelledEvent(word));
    }
}

struct SInsertionCase
{
    const char* name;
    const char* queued;     // built by Enqueue in this order
    const char* operations; // then applied
    const char* expected;
};

// Enqueue puts an event before the first deferred one behind the head, or at the tail if there is
// none. From "H D1": N1 gives H N1 D1, D2 gives H N1 D2 D1, and N2 gives H N1 N2 D2 D1. Front
// ignores the flag.
const SInsertionCase kInsertionCases[] = {
    {"empty queue takes the event as head", "", "N", "N"},
    {"one event: appended", "H", "N", "H N"},
    {"one deferred event: still appended", "DH", "N", "DH N"},
    {"one event: a deferred one is appended too", "H", "D", "H D"},
    {"undeferred go before the deferred, deferred newest first", "H D1", "N1 D2 N2", "H N1 N2 D2 D1"},
    {"a deferred head is never passed", "DH D1", "N", "DH N D1"},
    {"no deferred behind the head: append", "H N1 N2", "D N3", "H N1 N2 N3 D"},
    {"undeferred behind a deferred head keep order", "DH N1", "N2", "DH N1 N2"},
    {"front goes before the head", "H N", "^F", "F H N"},
    {"front on an empty queue is head and tail", "", "^F N", "F N"},
    {"front then enqueue respects deferred events", "H D1", "^F N", "F H N D1"},
};

} // namespace

TEST(EventQueue, InsertionRule)
{
    for (const SInsertionCase& c : kInsertionCases)
    {
        SCOPED_TRACE(c.name);
        CEventSystemBase queue;
        g_destroyed = 0;
        Apply(queue, c.queued);
        Apply(queue, c.operations);
        EXPECT_EQ(Order(queue), c.expected);
        // Nothing is removed by the operations, so the expected text also gives the number of
        // events to drain.
        const int count = static_cast<int>(Split(c.expected).size());
        EXPECT_EQ(queue.GetEventCount(), count);

        // Draining from the head deletes each event once and ends empty.
        for (int i = 0; i < count; ++i)
            queue.Dequeue();
        EXPECT_EQ(g_destroyed, count);
        EXPECT_TRUE(queue.IsEmpty());
        EXPECT_EQ(queue.Peek(), nullptr);
        queue.Dequeue(); // harmless on an empty queue
        EXPECT_EQ(g_destroyed, count);

        // The emptied queue links a new event as head and tail again.
        Apply(queue, "A B");
        // A tail pointer left over from the drained events would show here, as B would not follow
        // A.
        EXPECT_EQ(Order(queue), "A B");
        queue.ClearQueue();
    }
}

TEST(EventQueue, LockCounterHoldsPeekAndNeverGoesNegative)
{
    CEventSystemBase queue;
    EXPECT_TRUE(queue.IsEmpty());
    queue.Lock();
    // IsEmpty asks whether there is nothing to wait for, so a lock alone makes it false.
    EXPECT_FALSE(queue.IsEmpty()); // empty but locked

    Apply(queue, "H N");
    queue.Lock();
    EXPECT_EQ(queue.GetLockCount(), 2);
    EXPECT_EQ(queue.Peek(), nullptr);
    queue.Unlock();
    // One of the two locks is still held.
    EXPECT_EQ(queue.Peek(), nullptr);
    queue.Unlock();
    ASSERT_NE(queue.Peek(), nullptr);
    queue.Unlock();
    queue.Unlock();
    // The two surplus unlocks stop at 0; a negative count would swallow the next Lock.
    EXPECT_EQ(queue.GetLockCount(), 0);
    queue.Lock(); // one lock after surplus unlocks holds the queue again
    EXPECT_EQ(queue.Peek(), nullptr);

    // Dequeue works whatever the lock: the consumer removes the event it has just handled.
    queue.Dequeue();
    EXPECT_EQ(queue.GetEventCount(), 1);
    queue.Unlock();
    EXPECT_EQ(Order(queue), "N");
    queue.ClearQueue();
}

TEST(EventQueue, PauseIsAFlagThatPeekIgnores)
{
    CEventSystemBase queue;
    Apply(queue, "H");
    queue.Pause();
    EXPECT_TRUE(queue.IsPaused());
    // Honouring the pause is up to the consumer; the queue only stores the flag.
    EXPECT_NE(queue.Peek(), nullptr);
    queue.Unpause();
    EXPECT_FALSE(queue.IsPaused());
    queue.ClearQueue();
}

TEST(EventQueue, ClearQueueDeletesEverythingAndResets)
{
    struct SClearCase
    {
        const char* queued;
        int locks;
        bool paused;
    };
    const SClearCase cases[] = {
        {"", 0, false}, {"", 3, true}, {"H", 2, false}, {"H D1 N1 D2", 1, true}, {"A B C D E F", 0, false},
    };
    for (const SClearCase& c : cases)
    {
        SCOPED_TRACE(c.queued);
        CEventSystemBase queue;
        Apply(queue, c.queued);
        for (int i = 0; i < c.locks; ++i)
            queue.Lock();
        if (c.paused)
            queue.Pause();
        // Building events does not change the counter, so after this it counts only what
        // ClearQueue deletes.
        g_destroyed = 0;
        queue.ClearQueue();
        EXPECT_EQ(g_destroyed, static_cast<int>(Split(c.queued).size()));
        EXPECT_EQ(queue.GetEventCount(), 0);
        EXPECT_EQ(queue.GetLockCount(), 0);
        EXPECT_FALSE(queue.IsPaused());
        EXPECT_TRUE(queue.IsEmpty());
        Apply(queue, "N");
        // Also shows that no lock survived, since Peek would then return null and the text would
        // be empty.
        EXPECT_EQ(Order(queue), "N");
        queue.ClearQueue();
    }
}

namespace {

// The braces expand the pack in order, so index i in the result belongs to the i-th tag.
template <class... TTags>
std::vector<CEventSystemBase*> Instances()
{
    return {CEventSystem<TTags>::GetInstance()...};
}

} // namespace

TEST(EventQueue, OneQueuePerTag)
{
    const auto first = Instances<CGUIEventSystem, CEncounterEventSystem, CDialogueEventSystem,
                                 CLeftTextEventSystem, CRightTextEventSystem, CGameEventSystem>();
    const auto again = Instances<CGUIEventSystem, CEncounterEventSystem, CDialogueEventSystem,
                                 CLeftTextEventSystem, CRightTextEventSystem, CGameEventSystem>();
    // A second request for each tag must return the same pointer.
    EXPECT_EQ(first, again);
    for (size_t i = 0; i < first.size(); ++i)
    {
        ASSERT_NE(first[i], nullptr);
        // Starting at i + 1 compares each pair once: 15 pairs for the six tags.
        for (size_t j = i + 1; j < first.size(); ++j)
            EXPECT_NE(first[i], first[j]) << "tags " << i << " and " << j << " share a queue";
    }
}
