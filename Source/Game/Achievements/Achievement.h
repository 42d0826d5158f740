#pragma once

#include <string>

#include "Scripting/LuaSaveDataObject.h"
#include "Utils/MiscTools.h"

class IAchievementStory;

// The script binding of an achievement, saved under its script name (script class "Achievement").
// One line per method, property or called script function; see Scripting/LuaBinding.h for the entry
// forms. The property order is the order in which the script values are first read.
#define GALDMERE_ACHIEVEMENT_BINDING(METHOD, PROPERTY, HOOK)                   \
    METHOD(Unlock, "")                                                         \
    METHOD(AdvanceProgress, "")                                                \
    METHOD(AdvanceProgressByValue, "value")                                    \
    METHOD(ResetProgress, "")                                                  \
    PROPERTY(Title, std::string, ReadOnly, Plain)                              \
    PROPERTY(Description, std::string, ReadOnly, Plain)                        \
    PROPERTY(IncrementalPopups, bool, ReadOnly, Plain)                         \
    PROPERTY(Internal, bool, ReadOnly, Plain)                                  \
    PROPERTY(AwardIcon, std::string, ReadOnly, Plain)                          \
    PROPERTY(AwardValue, std::string, ReadOnly, Plain)                         \
    PROPERTY(AwardType, EAwardType, ReadOnly, Plain)                           \
    PROPERTY(ProgressGoal, int, ReadOnly, Plain)                               \
    PROPERTY(ProgressCounter, int, Saved, Plain)                               \
    PROPERTY(Active, bool, Saved, Plain)                                       \
    PROPERTY(Secret, bool, Saved, Plain)                                       \
    PROPERTY(Unlocked, bool, Saved, Plain)                                     \
    HOOK(OnPlaceEnter, void(std::string))                                      \
    HOOK(OnMerchantVisited, void(std::string))                                 \
    HOOK(OnItemEquipped, void(std::string))                                    \
    HOOK(OnItemGained, void(std::string))                                      \
    HOOK(OnPotionUsed, void(std::string, bool))                                \
    HOOK(OnFortDamageTaken, void(int))                                         \
    HOOK(OnWillpowerDamageTaken, void(int))                                    \
    HOOK(OnCombatStarted, void())                                              \
    HOOK(OnCombatFinished, void(int))                                          \
    HOOK(OnCombatLost, void())                                                 \
    HOOK(OnCombatWon, void())                                                  \
    HOOK(OnCombatSkillFizzled, void(std::string))                              \
    HOOK(OnCombatSkillUsed, void(std::string))                                 \
    HOOK(OnCombatSkillLearned, void(std::string))                              \
    HOOK(OnPassiveSkillLearned, void(std::string))                             \
    HOOK(OnPlayerTurnStarted, void())                                          \
    HOOK(OnEnemyKilled, void(std::string))                                     \
    HOOK(OnSacrifice, void(std::string, std::string, std::string, std::string)) \
    HOOK(OnAmalgamate, void(std::string, std::string, std::string))            \
    HOOK(OnItemCraftFinished, void(std::string))                               \
    HOOK(OnLocationExplored, void(std::string))                                \
    HOOK(OnQuestCompleted, void())                                             \
    HOOK(OnRingTransitionCompleted, void(int))                                 \
    HOOK(OnProgressAdvance, void())                                            \
    HOOK(OnUnlock, void())

// Progress towards a goal, counted only while active and never past the goal; reaching the goal
// unlocks the achievement once, which the game hears of through two game-queue events.
class CAchievement : public CLuaSaveDataObject
{
    GALDMERE_LUA_SAVED_BINDING(CAchievement, CLuaSaveDataObject, "Achievement", GALDMERE_ACHIEVEMENT_BINDING)

public:
    CAchievement() = default;
    ~CAchievement() override = default;

    // The story object shared by every achievement; set once after all scripts are loaded.
    static void InitPlot(IAchievementStory* plot) { _plot = plot; }

    void Unlock();
    void AdvanceProgress() { AdvanceProgressInternal(1); }
    void AdvanceProgressByValue(int value) { AdvanceProgressInternal(value); }
    void AdvanceProgressInternal(int value);
    void ResetProgress();

private:
    static IAchievementStory* _plot;
};
