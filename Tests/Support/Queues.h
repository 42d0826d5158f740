#pragma once

#include "Events/EventGroups.h"
#include "Events/EventSystem.h"

// The six queues by name, for a fixture to take in as its own. They outlive any one test's game.
struct SEventQueues
{
    static void ClearQueues() { ClearEveryEventQueue(); }

    static int Locks(CEventSystemBase* queue) { return queue->GetLockCount(); }
    static CEventSystemBase* GameQueue() { return CEventSystem<CGameEventSystem>::GetInstance(); }
    static CEventSystemBase* EncounterQueue() { return CEventSystem<CEncounterEventSystem>::GetInstance(); }
    static CEventSystemBase* DialogueQueue() { return CEventSystem<CDialogueEventSystem>::GetInstance(); }
    static CEventSystemBase* GUIQueue() { return CEventSystem<CGUIEventSystem>::GetInstance(); }
    static CEventSystemBase* LeftNumberQueue() { return CEventSystem<CLeftTextEventSystem>::GetInstance(); }
    static CEventSystemBase* RightNumberQueue() { return CEventSystem<CRightTextEventSystem>::GetInstance(); }
};
