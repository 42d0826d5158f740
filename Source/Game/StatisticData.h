#pragma once

#include <initializer_list>
#include <map>
#include <string>

#include "SaveData/SaveDataInterface.h"
#include "Scripting/LuaBinding.h"

class CCombatSkillsManager;
class CEffectsManager;
class CItemsManager;
class CLocationsManager;

// The script binding of the play statistics (script class "StatisticData"). One line per method,
// property or called script function; see Scripting/LuaBinding.h for the entry forms.
#define GALDMERE_STATISTIC_DATA_BINDING(METHOD, PROPERTY, HOOK) \
    METHOD(AllLocationsExplored, "")                            \
    METHOD(AllPotionTypesUsed, "")                              \
    METHOD(AllCombatSkillsLearned, "")                          \
    METHOD(AllPassiveSkillsLearned, "")

// Counts by name of the ordinary locations explored, the potions used and the combat and passive
// skills learned, kept in the chunk "StatisticData" for the achievements that ask about them. The
// names that can be counted are fixed once every script is loaded; any other name is ignored.
class CStatisticData : public CLuaObject, public CSaveDataInterface
{
    GALDMERE_LUA_BINDING(CStatisticData, CLuaObject, "StatisticData", GALDMERE_STATISTIC_DATA_BINDING)

public:
    CStatisticData();

    // INTERIM: stands in for InitGameManager until the game manager exists; the statistics reach
    // the four managers through its accessors once it does.
    void InitManagers(CLocationsManager* locations, CItemsManager* items, CCombatSkillsManager* combatSkills,
                      CEffectsManager* effects);
    // Every countable name starts at 0; a name already counted keeps its count.
    void OnLoadAllScripts();

    void OnLocationExplored(const std::string& locationName);
    void OnPotionUsed(const std::string& potionName);
    void OnCombatSkillLearned(const std::string& skillName);
    void OnPassiveSkillLearned(const std::string& skillName);

    bool AllLocationsExplored();
    bool AllPotionTypesUsed();
    // More than 50 learnings in all, whichever skills they were.
    bool AllCombatSkillsLearned();
    // As many learnings as the non-hidden effects have levels in all.
    bool AllPassiveSkillsLearned();

    void OnLoadData() override;
    void LoadLocationsData();
    void LoadItemsData();
    void LoadSkillsData();
    // Writes every location's count, dropping the old elements when the chunk holds more of them.
    void SaveAllLocationsData();

private:
    using Counts = std::map<std::string, int>;
    using ChunkPath = std::initializer_list<const char*>;

    // The nested chunk at the path below this participant's chunk, created where missing.
    CSaveData* FindChunk(ChunkPath path);
    void Count(Counts& counts, const std::string& name, ChunkPath path);
    void LoadCounts(Counts& counts, ChunkPath path);
    static bool NoneIsZero(const Counts& counts);
    static long long Sum(const Counts& counts);

    const char* const _locationsChunk = "Locations";
    const char* const _exploredChunk = "Explored";
    const char* const _itemsChunk = "Items";
    const char* const _potionsChunk = "Potions";
    const char* const _usedChunk = "Used";
    const char* const _skillsChunk = "Skills";
    const char* const _combatChunk = "Combat";
    const char* const _passiveChunk = "Passive";
    const char* const _learnedChunk = "Learned";

    CLocationsManager* _locationsManager;
    CItemsManager* _itemsManager;
    CCombatSkillsManager* _combatSkillsManager;
    CEffectsManager* _effectsManager;

    Counts _exploredLocations;
    Counts _usedPotions;
    Counts _learnedCombatSkills;
    Counts _learnedPassiveSkills;
};
