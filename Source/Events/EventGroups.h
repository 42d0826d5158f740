#pragma once

#include "Events/Event.h"

// Tags naming the six queues (see CEventSystem).
class CGUIEventSystem {};
class CEncounterEventSystem {};
class CDialogueEventSystem {};
class CLeftTextEventSystem {};
class CRightTextEventSystem {};
class CGameEventSystem {};

// Empties and unlocks the six queues.
void ClearEveryEventQueue();

// Group bases: every concrete event derives from exactly one and goes only on its queue.
class CGUIEvent : public CEvent<CGUIEvent, CGUIEventSystem> {};
class CEncounterEvent : public CEvent<CEncounterEvent, CEncounterEventSystem> {};
class CDialogueEvent : public CEvent<CDialogueEvent, CDialogueEventSystem> {};
class CLeftFloatingTextEvent : public CEvent<CLeftFloatingTextEvent, CLeftTextEventSystem> {};
class CRightFloatingTextEvent : public CEvent<CRightFloatingTextEvent, CRightTextEventSystem> {};
class CGameEvent : public CEvent<CGameEvent, CGameEventSystem> {};
