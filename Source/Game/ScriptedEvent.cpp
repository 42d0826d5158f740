#include "Game/ScriptedEvent.h"

#include "Events/EventSystem.h"
#include "Events/GameEvents.h"

GALDMERE_LUA_SAVED_BINDING_DEFINITIONS(CScriptedEvent, GALDMERE_SCRIPTED_EVENT_BINDING)

void CScriptedEvent::ShowTextPrompt(const std::string& text)
{
    auto* event = new CShowTextPromptEvent();
    event->Text = text;
    event->CloseOnTouch = true;
    CEventSystem<CGameEventSystem>::GetInstance()->Enqueue(event);
}

void CScriptedEvent::ResolveOutcome(const std::string& outcome)
{
    // The event's own outcome shows no location popup: the prompt has told the player already.
    auto* event = new CResolveOutcomeEvent();
    event->Outcome = outcome;
    event->NoPopup = true;
    CEventSystem<CGameEventSystem>::GetInstance()->Enqueue(event);
}
