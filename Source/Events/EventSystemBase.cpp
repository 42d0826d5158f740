/*
 * Chains events through their own next pointers, so queuing allocates nothing. A consumer pass
 * peeks, dispatches and then dequeues, so an event stays linked while its handler runs. Calling
 * Front in between would make Dequeue delete the new event instead of the handled one. Locks act
 * through Peek and IsEmpty, while the pause flag is left for consumers to check.
 */
#include "Events/EventSystemBase.h"

#include "Events/EventBase.h"
#include "Events/EventGroups.h"
#include "Events/EventSystem.h"

CEventSystemBase::Observer CEventSystemBase::_observer = nullptr;

void CEventSystemBase::SetObserver(Observer observer)
{
    _observer = observer;
}

void CEventSystemBase::Enqueue(CEventBase* event)
{
    if (_observer)
        _observer(event);
    if (_head == nullptr)
    {
        event->next = nullptr;
        _head = _tail = event;
        return;
    }
    // The first deferred event behind the head is where later arrivals stop.
    CEventBase* previous = _head;
    // With A, B and a deferred D queued, an undeferred C gives A, B, C, D. The tail stays D, so it
    // needs no update on this path.
    for (CEventBase* current = _head->next; current != nullptr; current = current->next)
    {
        if (current->deferred)
        {
            event->next = current;
            previous->next = event;
            return;
        }
        previous = current;
    }
    event->next = nullptr;
    _tail->next = event;
    _tail = event;
}

void CEventSystemBase::Front(CEventBase* event)
{
    if (_observer)
        _observer(event);
    event->next = _head;
    _head = event;
    if (_tail == nullptr)
        _tail = event;
}

CEventBase* CEventSystemBase::Peek() const
{
    return _lockCount > 0 ? nullptr : _head;
}

void CEventSystemBase::Dequeue()
{
    CEventBase* head = _head;
    if (head == nullptr)
        return;
    _head = head->next;
    // Front takes a null tail to mean an empty queue, so a pointer to the deleted event must not
    // remain.
    if (_head == nullptr)
        _tail = nullptr;
    delete head;
}

void CEventSystemBase::Lock()
{
    ++_lockCount;
}

void CEventSystemBase::Unlock()
{
    if (_lockCount > 0)
        --_lockCount;
}

void CEventSystemBase::Pause()
{
    _paused = true;
}

void CEventSystemBase::Unpause()
{
    _paused = false;
}

bool CEventSystemBase::IsPaused() const
{
    return _paused;
}

bool CEventSystemBase::IsEmpty() const
{
    // A locked queue counts as not empty even with no events in it.
    return _head == nullptr && _lockCount == 0;
}

int CEventSystemBase::GetEventCount() const
{
    int count = 0;
    for (const CEventBase* event = _head; event != nullptr; event = event->next)
        ++count;
    return count;
}

int CEventSystemBase::GetLockCount() const
{
    return _lockCount;
}

void CEventSystemBase::ClearQueue()
{
    // Paused while the events go, so nothing consumes a half-cleared queue.
    _paused = true;
    CEventBase* event = _head;
    _head = _tail = nullptr;
    while (event != nullptr)
    {
        // The link is read first because it dies with its event.
        CEventBase* next = event->next;
        delete event;
        event = next;
    }
    _lockCount = 0;
    _paused = false;
}

// GetInstance creates any queue not used yet, so all six exist afterwards.
void ClearEveryEventQueue()
{
    CEventSystem<CGUIEventSystem>::GetInstance()->ClearQueue();
    CEventSystem<CEncounterEventSystem>::GetInstance()->ClearQueue();
    CEventSystem<CDialogueEventSystem>::GetInstance()->ClearQueue();
    CEventSystem<CLeftTextEventSystem>::GetInstance()->ClearQueue();
    CEventSystem<CRightTextEventSystem>::GetInstance()->ClearQueue();
    CEventSystem<CGameEventSystem>::GetInstance()->ClearQueue();
}
