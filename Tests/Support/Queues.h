#pragma once

#include "Events/EventGroups.h"
#include "Events/EventSystem.h"

// Empties and unlocks the game's six event queues, which outlive any one test's game.
inline void ClearEveryQueue()
{
    ClearEveryEventQueue();
}
