#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Events/EventGroups.h"
#include "Events/EventSystem.h"
#include "Game/GameManager.h"
#include "Support/BootedGame.h"

// What the story queues when it moves on to its next step, as Drain describes it.
inline const std::vector<std::string> MoveOn = {"AdvancePlotStep", "ResetLocations", "NextLocation"};

// The events followed by the tail.
inline std::vector<std::string> With(std::vector<std::string> events, const std::vector<std::string>& tail)
{
    events.insert(events.end(), tail.begin(), tail.end());
    return events;
}

// Each test starts with the six queues empty and unlocked, no fight, and the story at a fresh
// chapter and step of the test's choosing.
class StoryHooksTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A fresh story (every flag and the counter cleared) at that chapter and step.
    void At(int chapter, int step, int counter = 0);

    // The queue's events, described one per line ("Dialog C502FeyHuntsman", "AdvancePlotStep"),
    // taken off the queue in order. A locked queue is read all the same.
    static std::vector<std::string> Drain(CEventSystemBase* queue);
    static std::vector<std::string> DrainGame() { return Drain(GameQueue()); }
    static std::vector<std::string> DrainEncounter() { return Drain(EncounterQueue()); }
    static std::vector<std::string> DrainGUI() { return Drain(GUIQueue()); }
    // The game queue's head, of that class, left queued (null when the head is another event).
    template <class TEvent>
    static const TEvent* GameHead()
    {
        CEventSystemBase* queue = GameQueue();
        const int locks = queue->GetLockCount();
        for (int lock = 0; lock < locks; ++lock)
            queue->Unlock();
        CEventBase* head = queue->Peek();
        for (int lock = 0; lock < locks; ++lock)
            queue->Lock();
        return head != nullptr && head->GetCurrentType() == TEvent::_type ? static_cast<const TEvent*>(head) : nullptr;
    }

    // A seed after which the generator's next draw, reduced modulo 100, is `value`.
    static unsigned int SeedForDraw(int value);
    // Whether the generator's next draw is the first of `seed`: nothing was drawn since seeding.
    static bool NothingDrawnSince(unsigned int seed);

    // The story's own chunk element, or "absent".
    std::string Saved(const char* element);

    static CEventSystemBase* GameQueue() { return CEventSystem<CGameEventSystem>::GetInstance(); }
    static CEventSystemBase* EncounterQueue() { return CEventSystem<CEncounterEventSystem>::GetInstance(); }
    static CEventSystemBase* DialogueQueue() { return CEventSystem<CDialogueEventSystem>::GetInstance(); }
    static CEventSystemBase* GUIQueue() { return CEventSystem<CGUIEventSystem>::GetInstance(); }
    static void ClearQueues();

    CBootedGame& _game = CBootedGame::Get();
    CGameManager& _manager = _game.manager;
    CPlot& _plot = *_manager.GetPlot();
    CPlayer& _player = *_manager.GetPlayer();
};
