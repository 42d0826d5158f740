#include "Game/Achievements/AchievementsManager.h"

CAchievementsManager::CAchievementsManager()
    : CSaveDataObjectsManager<CAchievement>("Achievements")
{
}
