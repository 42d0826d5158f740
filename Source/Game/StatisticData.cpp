/*
 * Keeps four lists of counts by name in memory and mirrors them in the nested chunks of a save.
 * OnLoadAllScripts fixes which names exist, so it has to run before counting or loading, because
 * both skip a name that has no entry. Each event handler goes through Count, which raises the
 * number in memory and writes it to the chunk at once. Loading takes the opposite way through
 * LoadCounts, while FindLoadFault walks a save with the same ReadCount test and changes nothing.
 * The All... questions read only the lists in memory.
 */
#include "Game/StatisticData.h"

#include <functional>
#include <vector>

#include "Game/CombatSkillsManager.h"
#include "Game/EffectsManager.h"
#include "Game/ItemsManager.h"
#include "SaveData/SaveDataFile.h"
#include "Game/Locations/LocationsManager.h"

GALDMERE_LUA_BINDING_DEFINITIONS(CStatisticData, GALDMERE_STATISTIC_DATA_BINDING)

namespace
{
// These three never count towards the combat-skill total.
bool IsCountedCombatSkill(const std::string& name)
{
    return name != "MimicShot" && name != "SteadyBlow" && name != "ManaBlast";
}
} // namespace

CStatisticData::CStatisticData()
    : CSaveDataInterface("StatisticData")
    , _gameManager(nullptr)
{
}

void CStatisticData::OnLoadAllScripts()
{
    // Without a game manager the lists stay empty and every later event is ignored, so
    // InitGameManager has to come first.
    if (_gameManager == nullptr)
        return;
    if (CLocationsManager* locations = _gameManager->GetLocationsManager())
    {
        for (CLocation& location : locations->GetObjects())
        {
            // A plot location gets no entry, so exploring it is not counted and
            // AllLocationsExplored does not wait for it.
            if (!location.GetPlot())
                _exploredLocations.emplace(location.GetName(), 0);
        }
    }
    if (CItemsManager* items = _gameManager->GetItemsManager())
    {
        for (CItem& item : items->GetObjects())
        {
            if (item.GetSubtype() == ITEM_SUBTYPE_POTION)
                _usedPotions.emplace(item.GetName(), 0);
        }
    }
    if (CCombatSkillsManager* skills = _gameManager->GetCombatSkillsManager())
    {
        for (CCombatSkill& skill : skills->GetObjects())
        {
            if (IsCountedCombatSkill(skill.GetName()))
                _learnedCombatSkills.emplace(skill.GetName(), 0);
        }
    }
    if (CEffectsManager* effectsManager = _gameManager->GetEffectsManager())
    {
        std::vector<CEffect*> effects;
        effectsManager->GetEffects(effects, false);
        for (CEffect* effect : effects)
            _learnedPassiveSkills.emplace(effect->GetName(), 0);
    }
}

void CStatisticData::OnLocationExplored(const std::string& locationName)
{
    Count(_exploredLocations, locationName, {_locationsChunk, _exploredChunk});
}

void CStatisticData::OnPotionUsed(const std::string& potionName)
{
    Count(_usedPotions, potionName, {_itemsChunk, _potionsChunk, _usedChunk});
}

void CStatisticData::OnCombatSkillLearned(const std::string& skillName)
{
    Count(_learnedCombatSkills, skillName, {_skillsChunk, _combatChunk, _learnedChunk});
}

void CStatisticData::OnPassiveSkillLearned(const std::string& skillName)
{
    Count(_learnedPassiveSkills, skillName, {_skillsChunk, _passiveChunk, _learnedChunk});
}

bool CStatisticData::AllLocationsExplored()
{
    return NoneIsZero(_exploredLocations);
}

bool CStatisticData::AllPotionTypesUsed()
{
    return NoneIsZero(_usedPotions);
}

bool CStatisticData::AllCombatSkillsLearned()
{
    // The total decides: 50 learnings give false and the 51st gives true, even if one skill was
    // learned repeatedly.
    return Sum(_learnedCombatSkills) > 50;
}

// Compares totals, not single skills: two effects with maximum levels 3 and 2 need 5 learnings
// between them, however these are spread.
bool CStatisticData::AllPassiveSkillsLearned()
{
    CEffectsManager* effects = _gameManager ? _gameManager->GetEffectsManager() : nullptr;
    long long levels = 0;
    for (const auto& entry : _learnedPassiveSkills)
    {
        CEffect* effect = effects ? effects->Get(entry.first) : nullptr;
        // A name whose effect is not found adds nothing to the levels required, though its
        // learnings still count in the sum.
        if (effect)
            levels += effect->GetMaxLevel();
    }
    return levels <= Sum(_learnedPassiveSkills);
}

void CStatisticData::OnLoadData()
{
    // The base class loads first; the three loads after it each fill their own lists and do not
    // depend on one another.
    CSaveDataInterface::OnLoadData();
    LoadLocationsData();
    LoadItemsData();
    LoadSkillsData();
}

void CStatisticData::LoadLocationsData()
{
    LoadCounts(_exploredLocations, {_locationsChunk, _exploredChunk});
}

void CStatisticData::LoadItemsData()
{
    LoadCounts(_usedPotions, {_itemsChunk, _potionsChunk, _usedChunk});
}

void CStatisticData::LoadSkillsData()
{
    LoadCounts(_learnedCombatSkills, {_skillsChunk, _combatChunk, _learnedChunk});
    LoadCounts(_learnedPassiveSkills, {_skillsChunk, _passiveChunk, _learnedChunk});
}

void CStatisticData::SaveAllLocationsData()
{
    CSaveData* chunk = FindChunk({_locationsChunk, _exploredChunk});
    // More elements than known locations means that some names are not in the list; writing alone
    // would leave those behind.
    if (chunk->GetElementCount() > _exploredLocations.size())
        chunk->Clear();
    for (const auto& entry : _exploredLocations)
        chunk->SetValue(entry.first, entry.second);
}

CSaveData* CStatisticData::FindChunk(ChunkPath path)
{
    CSaveData* chunk = GetDataChunk();
    // Goes one level down per name, so Skills, Combat, Learned ends in the third nested chunk.
    for (const char* name : path)
        chunk = chunk->GetChunk(name);
    return chunk;
}

void CStatisticData::Count(Counts& counts, const std::string& name, ChunkPath path)
{
    const auto entry = counts.find(name);
    if (entry == counts.end())
        return;
    // Memory is raised first and its new value is then stored, so the save receives the total and
    // not a step of one.
    ++entry->second;
    // Find-or-create; an element of another type under that name is left alone.
    FindChunk(path)->SetValue(name, entry->second);
}

std::string CStatisticData::ReadCount(const Counts& counts, const ISaveDataElement* element, const std::string& path,
                                      int& count)
{
    if (counts.find(element->GetName()) == counts.end())
        return CSaveDataFile::Quote(path) + " holds " + CSaveDataFile::Quote(element->GetName()) +
               ", which it does not count";
    // The type has to be tested before the cast below, which does no check of its own.
    if (element->GetType() != SAVE_DATA_TYPE_INT)
        return CSaveDataFile::Quote(path + "/" + element->GetName()) + " is not a count";
    // The count is handed out before its sign is tested, so a caller may use it only when the
    // returned text is empty.
    count = static_cast<const CSaveDataElement<int>*>(element)->GetValue();
    if (count < 0)
        return CSaveDataFile::Quote(path + "/" + element->GetName()) + " counts below 0";
    return std::string();
}

void CStatisticData::LoadCounts(Counts& counts, ChunkPath path)
{
    const CSaveData* chunk = FindChunk(path);
    // A name the save lacks must end at 0 and not keep the count of the game played before.
    for (auto& entry : counts)
        entry.second = 0;
    for (const ISaveDataElement* element = chunk->GetNextElement(nullptr); element; element = element->GetNext())
    {
        int count = 0;
        // Only the emptiness of the message matters here, hence the empty path. A refused element
        // is skipped and its count stays 0; an accepted name is already in the list, so the index
        // adds no entry.
        if (ReadCount(counts, element, std::string(), count).empty())
            counts[element->GetName()] = count;
    }
}

std::string CStatisticData::FindLoadFault(const CSaveData& chunk, const CSaveData&) const
{
    // Each list's chunk by its path below the statistics, as the load finds it.
    const auto join = [](ChunkPath path) {
        // Locations and Explored become "/Locations/Explored", the form in which the walk below
        // builds its own paths.
        std::string text;
        for (const char* name : path)
            text += std::string("/") + name;
        return text;
    };
    const std::pair<const Counts*, std::string> lists[] = {
        {&_exploredLocations, join({_locationsChunk, _exploredChunk})},
        {&_usedPotions, join({_itemsChunk, _potionsChunk, _usedChunk})},
        {&_learnedCombatSkills, join({_skillsChunk, _combatChunk, _learnedChunk})},
        {&_learnedPassiveSkills, join({_skillsChunk, _passiveChunk, _learnedChunk})},
    };
    // A std::function because the check calls itself for nested chunks, which a lambda held in an
    // auto variable could not do by name.
    const std::function<std::string(const CSaveData&, const std::string&)> check =
        [&](const CSaveData& at, const std::string& path) -> std::string {
        const Counts* counts = nullptr;
        // Stays null unless the path is exactly that of a list; chunks on the way there, such as
        // "/Skills", hold further chunks and no counts.
        for (const auto& list : lists)
            counts = list.second == path ? list.first : counts;
        for (const ISaveDataElement* element = at.GetNextElement(nullptr); element; element = element->GetNext())
        {
            std::string fault;
            int count = 0;
            const std::string inner = path + "/" + element->GetName();
            bool onAPath = false;
            // The slash added to both sides makes whole names match: "/Skills/" begins
            // "/Skills/Combat/Learned/", but "/Skill/" does not.
            for (const auto& list : lists)
                onAPath = onAPath || (list.second + "/").rfind(inner + "/", 0) == 0;
            if (counts != nullptr)
                fault = ReadCount(*counts, element, GetChunkName() + path, count);
            else if (!onAPath || element->GetType() != SAVE_DATA_TYPE_CHUNK)
                fault = CSaveDataFile::Quote(GetChunkName() + path) + " holds " +
                        CSaveDataFile::Quote(element->GetName()) + ", which the game does not have";
            else
                fault = check(*static_cast<const CSaveDataElement<CSaveData*>*>(element)->GetValue(), inner);
            // The first fault ends the walk and is passed up unchanged through every level.
            if (!fault.empty())
                return fault;
        }
        return std::string();
    };
    return check(chunk, std::string());
}

bool CStatisticData::NoneIsZero(const Counts& counts)
{
    // One name at 0 is enough for false; an empty list gives true.
    for (const auto& entry : counts)
    {
        if (entry.second == 0)
            return false;
    }
    return true;
}

long long CStatisticData::Sum(const Counts& counts)
{
    // Added up in a long long, as several int counts together could exceed the range of int.
    long long sum = 0;
    for (const auto& entry : counts)
        sum += entry.second;
    return sum;
}
