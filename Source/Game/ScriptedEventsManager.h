#pragma once

#include "Game/ScriptedEvent.h"
#include "Scripting/SaveDataObjectsManager.h"

// The scripted events, one per script; each keeps its saved state in its own chunk inside "ScriptedEvents".
class CScriptedEventsManager : public CSaveDataObjectsManager<CScriptedEvent>
{
public:
    CScriptedEventsManager();
};
