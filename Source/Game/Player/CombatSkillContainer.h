#pragma once

#include <string>

#include "Game/CombatSkill.h"
#include "Game/Player/SkillContainer.h"
#include "Scripting/GameObjectCollection.h"

// The combat skills the player has learned but not slotted. The same skill can be learned more
// than once, and each copy fills one combat-skill slot, so this container counts copies.
class CCombatSkillContainer : public CGameObjectCollection<CCombatSkill>, public ISkillContainer
{
public:
    explicit CCombatSkillContainer(const std::string& chunkName);

    unsigned int Size() override;
    void Add(const std::string name) override;
    void Remove(const std::string name) override;
    bool GetInfo(unsigned int index, std::string& name, std::string& icon) override;
    bool GetInfo(unsigned int index, std::string& name, std::string& description, std::string& icon,
                 unsigned int& amount, std::string& value) override;
    std::string GetIcon(unsigned int index) override;
    unsigned int GetIndex(const std::string name) override;
    unsigned int GetAmount(const std::string name) override;
};
