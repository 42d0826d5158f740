#pragma once

#include "Game/Achievements/Achievement.h"
#include "Scripting/SaveDataObjectsManager.h"

// The achievements, one per script; each keeps its saved state in its own chunk inside "Achievements".
class CAchievementsManager : public CSaveDataObjectsManager<CAchievement>
{
public:
    CAchievementsManager();
};
