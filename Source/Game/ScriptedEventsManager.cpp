/*
 * Answers whether the event named in an outcome text can happen: the text is split, the name
 * looked up and the event's script asked.
 */
#include "Game/ScriptedEventsManager.h"

#include "Game/Locations/OutcomeText.h"

CScriptedEventsManager::CScriptedEventsManager()
    : CSaveDataObjectsManager<CScriptedEvent>("ScriptedEvents")
{
}

bool CScriptedEventsManager::IsEventAvailable(const std::string& outcome)
{
    std::string kind;
    std::string name;
    if (!OutcomeText::Split(outcome, kind, name))
        return false;
    CScriptedEvent* event = Get(name);
    return event != nullptr && event->IsAvailable();
}
