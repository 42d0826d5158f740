/*
 * Answers the skill container interface from the inherited collection, whose entries pair a skill
 * object with a count of copies. An index is the position of an entry, not of a copy, so Size can
 * be smaller than the number of copies held.
 */
#include "Game/Player/CombatSkillContainer.h"

CCombatSkillContainer::CCombatSkillContainer(const std::string& chunkName)
    : CGameObjectCollection<CCombatSkill>(chunkName)
{
}

unsigned int CCombatSkillContainer::Size()
{
    return static_cast<unsigned int>(GetEntryCount());
}

void CCombatSkillContainer::Add(const std::string name)
{
    AddObject(name);
}

void CCombatSkillContainer::Remove(const std::string name)
{
    RemoveObject(name);
}

bool CCombatSkillContainer::GetInfo(unsigned int index, std::string& name, std::string& icon)
{
    const SEntry* entry = GetEntry(index);
    // Without an entry at this index the outputs keep what the caller had in them.
    if (!entry)
        return false;
    name = entry->object->GetName();
    icon = entry->object->GetIcon();
    return true;
}

bool CCombatSkillContainer::GetInfo(unsigned int index, std::string& name, std::string& description,
                                    std::string& icon, unsigned int& amount, std::string& value)
{
    const SEntry* entry = GetEntry(index);
    if (!entry)
        return false;
    name = entry->object->GetName();
    description = entry->object->GetDescription();
    icon = entry->object->GetIcon();
    amount = static_cast<unsigned int>(entry->count);
    // No value text is supplied for combat skills; clearing it keeps a text from an earlier call
    // from showing.
    value.clear();
    return true;
}

std::string CCombatSkillContainer::GetIcon(unsigned int index)
{
    const SEntry* entry = GetEntry(index);
    return entry ? entry->object->GetIcon() : std::string();
}

unsigned int CCombatSkillContainer::GetIndex(const std::string name)
{
    for (unsigned int index = 0; index < Size(); ++index)
    {
        // The index stays below Size, so the entry is used without a null test.
        if (GetEntry(index)->object->GetName() == name)
            return index;
    }
    return NoIndex;
}

unsigned int CCombatSkillContainer::GetAmount(const std::string name)
{
    const SEntry* entry = FindEntry(name);
    return entry ? static_cast<unsigned int>(entry->count) : 0;
}
