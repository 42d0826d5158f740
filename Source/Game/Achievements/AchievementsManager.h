#pragma once

#include <string>

#include "Game/Achievements/Achievement.h"
#include "Scripting/SaveDataObjectsManager.h"

class IAchievementStory;

// Every game happening that achievements count: the entry point, whether the tutorial (chapter 0)
// silences it, its parameters, and the arguments handed to the achievement callback of that name.
#define GALDMERE_ACHIEVEMENT_ENTRY_POINTS(X)                                                                \
    X(OnItemEquipped, true, (const std::string& itemName), (itemName))                                    \
    X(OnItemGained, true, (const std::string& itemName), (itemName))                                      \
    X(OnPotionUsed, true, (const std::string& potionName, bool hadEffect), (potionName, hadEffect))       \
    X(OnFortDamageTaken, true, (int damage), (damage))                                                    \
    X(OnWillpowerDamageTaken, true, (int damage), (damage))                                               \
    X(OnCombatStarted, true, (), ())                                                                      \
    X(OnCombatFinished, true, (int fizzleCount), (fizzleCount))                                           \
    X(OnCombatLost, true, (), ())                                                                         \
    X(OnCombatWon, true, (), ())                                                                          \
    X(OnCombatSkillFizzled, true, (const std::string& skillName), (skillName))                            \
    X(OnCombatSkillUsed, false, (const std::string& skillName), (skillName))                              \
    X(OnCombatSkillLearned, true, (const std::string& skillName), (skillName))                            \
    X(OnPlayerTurnStarted, true, (), ())                                                                  \
    X(OnPassiveSkillLearned, true, (const std::string& skillName), (skillName))                           \
    X(OnEnemyKilled, true, (const std::string& enemyName), (enemyName))                                   \
    X(OnItemCraftFinished, true, (const std::string& itemName), (itemName))                               \
    X(OnPlaceEnter, true, (const std::string& placeName), (placeName))                                    \
    X(OnMerchantVisited, true, (const std::string& merchantName), (merchantName))                         \
    X(OnLocationExplored, true, (const std::string& locationName), (locationName))                        \
    X(OnQuestCompleted, false, (), ())                                                                    \
    X(OnRingTransitionCompleted, true, (int ring), (ring))                                                \
    X(OnSacrifice, true,                                                                                  \
      (const std::string& slot0, const std::string& slot1, const std::string& slot2,                      \
       const std::string& slot3),                                                                         \
      (slot0, slot1, slot2, slot3))                                                                       \
    X(OnAmalgamate, true, (const std::string& slot0, const std::string& slot1, const std::string& slot2), \
      (slot0, slot1, slot2))

// The achievements, one per script; each keeps its saved state in its own chunk inside
// "Achievements". Every game happening enters here and is passed, in list order, to each
// achievement that is neither unlocked nor ignored. Unlocked achievements reach the platform
// through SyncSteamAchievements.
class CAchievementsManager : public CSaveDataObjectsManager<CAchievement>
{
public:
    CAchievementsManager();
    ~CAchievementsManager() override = default;

    void InitPlot(IAchievementStory* plot) { _plot = plot; }
    bool IsTutorialActive() const;

#define GALDMERE_DECLARE_ENTRY_POINT(Name, SilentInTutorial, Parameters, Arguments) void Name Parameters;
    GALDMERE_ACHIEVEMENT_ENTRY_POINTS(GALDMERE_DECLARE_ENTRY_POINT)
#undef GALDMERE_DECLARE_ENTRY_POINT

    // Sets every unlocked achievement that the platform knows and stores them once; does nothing
    // until the platform has delivered the user's statistics.
    void SyncSteamAchievements();
    // True once a synchronisation has succeeded; never false again.
    bool IsSynchronised() const { return _synchronised; }

    // A loaded save may hold unlocks the platform has not seen yet.
    void OnLoadDataFinished() override;

private:
    // The fan-out: the achievement's state is tested at its turn, so one unlocked earlier in the
    // same pass (by another achievement's callback) is skipped.
    template <typename TCall>
    void ForEachListening(TCall call);

    bool _synchronised;
    IAchievementStory* _plot;
};
