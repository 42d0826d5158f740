/*
 * Keeps a list of learned skills and mirrors what is added and removed into a save chunk with one
 * int element per skill. Adding or removing by name resolves the name through the effects manager,
 * so it does nothing until Init has supplied one. A load empties the list and adds each element
 * that ReadSkill accepts, and FindLoadFault runs the same check over a save to report the first
 * one it rejects.
 */
#include "Game/Player/PassiveSkillContainer.h"

#include "Game/Effect.h"
#include "Game/EffectsManager.h"
#include "SaveData/SaveDataFile.h"

CPassiveSkillContainer::CPassiveSkillContainer(const std::string& chunkName)
    : CSaveDataInterface(chunkName)
{
}

CPassiveSkill* CPassiveSkillContainer::Find(CEffect* effect)
{
    for (const std::unique_ptr<CPassiveSkill>& skill : _skills)
    {
        if (skill->GetEffect() == effect)
            return skill.get();
    }
    return nullptr;
}

CPassiveSkill* CPassiveSkillContainer::Find(const std::string& name)
{
    if (!_effectsManager)
        return nullptr;
    unsigned int level = 0;
    // ResolveName also reports the level in the name's suffix. It is dropped here because the list
    // holds an effect once, whatever its level.
    CEffect* effect = _effectsManager->ResolveName(name, level);
    return effect ? Find(effect) : nullptr;
}

void CPassiveSkillContainer::Add(CEffect* effect, int level)
{
    if (!effect)
        return;
    // Below the first level is the first level; the skill clamps the rest.
    const unsigned int wanted = level < static_cast<int>(CPassiveSkill::MinLevel) ? CPassiveSkill::MinLevel
                                                                                  : static_cast<unsigned int>(level);
    // Looking the effect up first is what keeps it in the list once. A known skill changes its
    // level in place and so keeps its index.
    CPassiveSkill* skill = Find(effect);
    if (skill)
    {
        skill->SetLevel(wanted);
    }
    else
    {
        _skills.push_back(std::make_unique<CPassiveSkill>());
        skill = _skills.back().get();
        skill->Set(effect, wanted);
    }
    // The level is read back from the skill so that the chunk gets the clamped one: with a
    // MaxLevel of 3, a wanted 5 is saved as 3.
    SaveValue(effect->GetName(), static_cast<int>(skill->GetLevel()));
}

void CPassiveSkillContainer::Add(const std::string name)
{
    if (!_effectsManager)
        return;
    unsigned int level = 0;
    CEffect* effect = _effectsManager->ResolveName(name, level);
    if (effect)
        Add(effect, static_cast<int>(level));
}

void CPassiveSkillContainer::Remove(const std::string name)
{
    CPassiveSkill* skill = Find(name);
    if (!skill)
        return;
    // The chunk's element has to go first, because the erase below destroys the skill whose effect
    // gives the name.
    if (IsRegistered() && !IsLoadingData())
        GetDataChunk()->RemoveValue(skill->GetEffect()->GetName());
    for (auto entry = _skills.begin(); entry != _skills.end(); ++entry)
    {
        if (entry->get() == skill)
        {
            _skills.erase(entry);
            return;
        }
    }
}

CPassiveSkill* CPassiveSkillContainer::GetAt(unsigned int index)
{
    return index < _skills.size() ? _skills[index].get() : nullptr;
}

void CPassiveSkillContainer::Clear()
{
    _skills.clear();
}

unsigned int CPassiveSkillContainer::Size()
{
    return static_cast<unsigned int>(_skills.size());
}

bool CPassiveSkillContainer::GetInfo(unsigned int index, std::string& name, std::string& icon)
{
    CPassiveSkill* skill = GetAt(index);
    if (!skill)
        return false;
    name = skill->ToString();
    icon = skill->GetEffect()->GetIcon();
    return true;
}

bool CPassiveSkillContainer::GetInfo(unsigned int index, std::string& name, std::string& description,
                                     std::string& icon, unsigned int& amount, std::string& value)
{
    CPassiveSkill* skill = GetAt(index);
    if (!skill)
        return false;
    CEffect* effect = skill->GetEffect();
    name = skill->ToString();
    description = effect->GetName() + "_DESC";
    icon = effect->GetIcon();
    // A skill is held once, so the amount is 1; its level shows in the name and in the value.
    amount = 1;
    value = effect->GetPassiveEffectValue(static_cast<int>(skill->GetLevel()));
    return true;
}

std::string CPassiveSkillContainer::GetIcon(unsigned int index)
{
    CPassiveSkill* skill = GetAt(index);
    return skill ? skill->GetEffect()->GetIcon() : std::string();
}

unsigned int CPassiveSkillContainer::GetIndex(const std::string name)
{
    for (unsigned int index = 0; index < Size(); ++index)
    {
        if (_skills[index]->ToString() == name)
            return index;
    }
    return NoIndex;
}

unsigned int CPassiveSkillContainer::GetAmount(const std::string name)
{
    return GetIndex(name) != NoIndex ? 1 : 0;
}

std::string CPassiveSkillContainer::ReadSkill(const ISaveDataElement* element, CEffect*& effect, int& level) const
{
    // The element names are bare effect names; no level suffix is parsed here.
    effect = _effectsManager ? _effectsManager->Get(element->GetName()) : nullptr;
    if (!effect)
        return CSaveDataFile::Quote(GetChunkName()) + " holds " + CSaveDataFile::Quote(element->GetName()) +
               ", which is no skill of the game";
    if (element->GetType() != SAVE_DATA_TYPE_INT)
        return CSaveDataFile::Quote(GetChunkName() + "/" + element->GetName()) + " is not a level";
    // The type check above is what makes this cast valid.
    level = static_cast<const CSaveDataElement<int>*>(element)->GetValue();
    // A level is taken only when clamping leaves it alone: 4 on a skill with a MaxLevel of 3 would
    // become 3, so it is refused, as is 0 or less.
    if (level < static_cast<int>(CPassiveSkill::MinLevel) ||
        CPassiveSkill::ClampLevel(effect, static_cast<unsigned int>(level)) != static_cast<unsigned int>(level))
        return CSaveDataFile::Quote(GetChunkName() + "/" + element->GetName()) + " is at level " +
               std::to_string(level) + ", which the skill does not have";
    return std::string();
}

void CPassiveSkillContainer::OnLoadData()
{
    // Clearing comes before the manager check, so the skills of an earlier game are gone even when
    // nothing can be read.
    Clear();
    if (!_effectsManager)
        return;
    const CSaveData* chunk = GetDataChunk();
    for (const ISaveDataElement* element = chunk->GetNextElement(nullptr); element;
         element = chunk->GetNextElement(element))
    {
        CEffect* effect = nullptr;
        int level = 0;
        // An element with a fault is passed over and the rest still load.
        if (ReadSkill(element, effect, level).empty())
            Add(effect, level);
    }
}

std::string CPassiveSkillContainer::FindLoadFault(const CSaveData& chunk, const CSaveData&) const
{
    return FindFirstFault(chunk, [this](const ISaveDataElement* element) {
        CEffect* effect = nullptr;
        int level = 0;
        return ReadSkill(element, effect, level);
    });
}
