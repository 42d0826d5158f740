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

// What the statistics read of the game manager (CGameManager): the four managers whose objects
// they count. The tests' script world offers the same four.
class IStatisticSources
{
public:
    virtual CLocationsManager* GetLocationsManager() = 0;
    virtual CItemsManager* GetItemsManager() = 0;
    virtual CCombatSkillsManager* GetCombatSkillsManager() = 0;
    virtual CEffectsManager* GetEffectsManager() = 0;

protected:
    ~IStatisticSources() = default;
};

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

    void InitGameManager(IStatisticSources* gameManager) { _gameManager = gameManager; }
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
    // What of a save's statistics a load would not take: a chunk outside the four lists' paths, a
    // name a list does not count, a count below 0 (see ReadCount).
    std::string FindLoadFault(const CSaveData& chunk, const CSaveData& tree) const override;
    void LoadLocationsData();
    void LoadItemsData();
    void LoadSkillsData();
    // Writes every location's count, dropping the old elements when the chunk holds more of them.
    void SaveAllLocationsData();

protected:
    // Its lists' chunks are checked whole by FindLoadFault.
    bool ReadsEveryName() const override { return true; }

private:
    using Counts = std::map<std::string, int>;
    using ChunkPath = std::initializer_list<const char*>;

    // A count of a list as a game writes it: a name the list counts and a number of at least 0.
    // Why not, or empty.
    static std::string ReadCount(const Counts& counts, const ISaveDataElement* element, const std::string& path,
                                 int& count);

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

    IStatisticSources* _gameManager;

    Counts _exploredLocations;
    Counts _usedPotions;
    Counts _learnedCombatSkills;
    Counts _learnedPassiveSkills;
};
