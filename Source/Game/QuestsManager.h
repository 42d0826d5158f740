#pragma once

#include "Game/Quest.h"
#include "Scripting/SaveDataObjectsManager.h"

// The quests, one per script; each keeps its saved state in its own chunk inside "Quests".
class CQuestsManager : public CSaveDataObjectsManager<CQuest>
{
public:
    CQuestsManager();
};
