#pragma once

#include "Events/EventGroups.h"
#include "Events/EventSystem.h"

// Empties and unlocks the game's six event queues, which outlive any one test's game.
inline void ClearEveryQueue()
{
    CEventSystem<CGUIEventSystem>::GetInstance()->ClearQueue();
    CEventSystem<CEncounterEventSystem>::GetInstance()->ClearQueue();
    CEventSystem<CDialogueEventSystem>::GetInstance()->ClearQueue();
    CEventSystem<CLeftTextEventSystem>::GetInstance()->ClearQueue();
    CEventSystem<CRightTextEventSystem>::GetInstance()->ClearQueue();
    CEventSystem<CGameEventSystem>::GetInstance()->ClearQueue();
}
