#pragma once

#include <string>

#include "Game/ScriptedEvent.h"
#include "Scripting/SaveDataObjectsManager.h"

// The scripted events, one per script; each keeps its saved state in its own chunk inside "ScriptedEvents".
class CScriptedEventsManager : public CSaveDataObjectsManager<CScriptedEvent>
{
public:
    CScriptedEventsManager();

    // Whether the event an "SE_" outcome text names may happen now. The kind prefix is dropped
    // without being compared; a text that names no event is not available.
    bool IsEventAvailable(const std::string& outcome);
};
