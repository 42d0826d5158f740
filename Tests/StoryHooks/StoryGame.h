#pragma once

#include <string>
#include <vector>

#include "Support/BootedGameFixture.h"

// What the story queues when it moves on to its next step, as Drain describes it.
inline const std::vector<std::string> MoveOn = {"AdvancePlotStep", "ResetLocations", "NextLocation"};

// The events followed by the tail.
inline std::vector<std::string> With(std::vector<std::string> events, const std::vector<std::string>& tail)
{
    events.insert(events.end(), tail.begin(), tail.end());
    return events;
}

// The booted game with the story at a fresh chapter and step of the test's choosing.
class StoryHooksTest : public BootedGameFixture
{
protected:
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
        const CEventBase* head = GameQueue()->GetHead();
        return head != nullptr && head->GetCurrentType() == TEvent::_type ? static_cast<const TEvent*>(head) : nullptr;
    }

    // A seed after which the generator's next draw, reduced modulo 100, is `value`.
    static unsigned int SeedForDraw(int value);
    // Whether the generator's next draw is the first of `seed`: nothing was drawn since seeding.
    static bool NothingDrawnSince(unsigned int seed);

    // The story's own chunk element, or "absent".
    std::string Saved(const char* element);

    CPlot& _plot = *_manager.GetPlot();
    CPlayer& _player = *_manager.GetPlayer();
};
