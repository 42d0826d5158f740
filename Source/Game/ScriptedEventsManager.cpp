#include "Game/ScriptedEventsManager.h"

CScriptedEventsManager::CScriptedEventsManager()
    : CSaveDataObjectsManager<CScriptedEvent>("ScriptedEvents")
{
}
