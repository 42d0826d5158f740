#pragma once

class CEventBase;

// One event queue: a singly linked chain of heap events it owns, a lock counter that holds its
// consumer back while something the player must see first runs, and a pause flag.
class CEventSystemBase
{
public:
    // Takes ownership. Never passes the head: behind it, undeferred events keep arrival order
    // in front of the deferred ones, so a deferred event acts as a barrier for later arrivals.
    void Enqueue(CEventBase* event);
    // Takes ownership and makes the event the head; only for use outside a consumer pass.
    void Front(CEventBase* event);
    // The head, or null when the queue is empty or locked.
    CEventBase* Peek() const;
    // The head whatever the lock count, for those who only look (reports, tests); null when empty.
    const CEventBase* GetHead() const { return _head; }
    // Unlinks and deletes the head, whatever the lock count.
    void Dequeue();

    void Lock();
    // Never takes the count below zero, so a surplus unlock is harmless.
    void Unlock();
    void Pause();
    void Unpause();
    bool IsPaused() const;

    // No event queued and not locked.
    bool IsEmpty() const;
    int GetEventCount() const;
    int GetLockCount() const;

    // Deletes every event and leaves the queue empty, unlocked and unpaused.
    void ClearQueue();

    // Told of every event any queue takes in, before it is linked; none in the game. The test
    // support's screen inspector follows with it the lessons asked until they reach the bubble.
    using Observer = void (*)(const CEventBase* event);
    static void SetObserver(Observer observer);

private:
    static Observer _observer;

    bool _paused = false;
    CEventBase* _head = nullptr;
    CEventBase* _tail = nullptr;
    int _lockCount = 0;
};
