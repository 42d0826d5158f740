#include "Game/Achievements/AchievementsManager.h"

#include "Game/Achievements/AchievementStory.h"
#include "Platform/Steam/SteamIntegrationSystem.h"

CAchievementsManager::CAchievementsManager()
    : CSaveDataObjectsManager<CAchievement>("Achievements")
    , _synchronised(false)
    , _plot(nullptr)
{
}

bool CAchievementsManager::IsTutorialActive() const
{
    return _plot != nullptr && _plot->GetChapter() == 0;
}

template <typename TCall>
void CAchievementsManager::ForEachListening(TCall call)
{
    // By index: a callback may not resize the list, but it may change any achievement in it.
    for (size_t index = 0; index < _objects.size(); ++index)
    {
        CAchievement& achievement = _objects[index];
        if (!achievement.GetUnlocked() && !achievement.GetIgnore())
            call(achievement);
    }
}

// The lambda holds copies of the arguments, so a callback that changes what the caller passed by
// reference does not change what the later achievements hear.
#define GALDMERE_DEFINE_ENTRY_POINT(Name, SilentInTutorial, Parameters, Arguments) \
    void CAchievementsManager::Name Parameters                                    \
    {                                                                             \
        if (SilentInTutorial && IsTutorialActive())                               \
            return;                                                               \
        ForEachListening([=](CAchievement& achievement) { achievement.Name Arguments; }); \
    }
GALDMERE_ACHIEVEMENT_ENTRY_POINTS(GALDMERE_DEFINE_ENTRY_POINT)
#undef GALDMERE_DEFINE_ENTRY_POINT

void CAchievementsManager::SyncSteamAchievements()
{
    CSteamIntegrationSystem* steam = CSteamIntegrationSystem::GetInstance();
    if (!CSteamIntegrationSystem::IsStatsInitialized())
        return;
    for (CAchievement& achievement : _objects)
    {
        if (!achievement.GetUnlocked())
            continue;
        const std::string& name = achievement.GetName();
        if (steam && steam->AchievementExists(name.c_str()))
            steam->SetAchievement(name.c_str(), true);
    }
    // The statistics can outlive the integration (they are static), so the store needs both.
    if (steam)
    {
        steam->StoreStats();
        steam->RequestStats();
    }
    _synchronised = true;
}

void CAchievementsManager::OnLoadDataFinished()
{
    CSaveDataObjectsManager<CAchievement>::OnLoadDataFinished();
    SyncSteamAchievements();
}
