#include "Game/Achievements/Achievement.h"

#include <cstdint>
#include <limits>

#include "Events/EventSystem.h"
#include "Events/GameEvents.h"
#include "Game/Achievements/AchievementStory.h"

GALDMERE_LUA_SAVED_BINDING_DEFINITIONS(CAchievement, GALDMERE_ACHIEVEMENT_BINDING)

IAchievementStory* CAchievement::_plot = nullptr;

namespace
{
// Both achievement events carry only the achievement's name and go on the game queue, in order.
template <typename TEvent>
void QueueAchievementEvent(const std::string& name)
{
    TEvent* event = new TEvent;
    event->AchievementName = name;
    CEventSystem<CGameEventSystem>::GetInstance()->Enqueue(event);
}

// The sum of two counters, capped at the goal; held within int32 so a script's huge value cannot
// overflow it.
int CappedSum(int counter, int value, int goal)
{
    std::int64_t sum = static_cast<std::int64_t>(counter) + value;
    if (sum > goal)
        sum = goal;
    if (sum < std::numeric_limits<int>::min())
        sum = std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}
} // namespace

void CAchievement::Unlock()
{
    if (GetUnlocked())
        return;
    const int goal = GetProgressGoal();
    if (goal != GetProgressCounter())
        SetProgressCounter(goal);
    // An achievement with incremental popups has queued its progress popup in the advance already.
    if (!GetIncrementalPopups())
        QueueAchievementEvent<CAchievementProgressedEvent>(GetName());
    SetUnlocked(true);
    QueueAchievementEvent<CAchievementUnlockedEvent>(GetName());
    if (GetSecret())
        SetSecret(false);
    if (_plot)
        _plot->OnAchievementUnlocked();
    OnUnlock();
}

void CAchievement::AdvanceProgressInternal(int value)
{
    if (!GetActive())
        return;
    // The cached values are the ones the last getter or setter saw; the script load fills them.
    SetProgressCounter(CappedSum(_generatedProgressCounter, value, _generatedProgressGoal));
    const int counter = GetProgressCounter();
    const int goal = GetProgressGoal();
    if (GetIncrementalPopups())
        QueueAchievementEvent<CAchievementProgressedEvent>(GetName());
    if (counter == goal)
        Unlock();
    OnProgressAdvance();
}

void CAchievement::ResetProgress()
{
    if (GetActive() && !GetUnlocked())
        SetProgressCounter(0);
}
