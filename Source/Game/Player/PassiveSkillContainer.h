#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Game/Player/PassiveSkill.h"
#include "Game/Player/SkillContainer.h"
#include "SaveData/SaveDataInterface.h"

class CEffect;
class CEffectsManager;

// The passive (or free) skills the player has learned but not slotted: each effect once, with a
// level, in the order each was first learned. Saved as one int element per skill, named by the
// effect's bare name and holding the level.
class CPassiveSkillContainer : public CSaveDataInterface, public ISkillContainer
{
public:
    explicit CPassiveSkillContainer(const std::string& chunkName);

    void Init(CEffectsManager* effectsManager) { _effectsManager = effectsManager; }

    CPassiveSkill* Find(CEffect* effect);
    // The name may carry a level suffix, which is ignored.
    CPassiveSkill* Find(const std::string& name);
    // Learns the effect at that level, or sets a known one to it (also to a lower level).
    void Add(CEffect* effect, int level);
    // The level comes from the name's suffix, 1 without one.
    void Add(const std::string name) override;
    void Remove(const std::string name) override;
    // Null past the end.
    CPassiveSkill* GetAt(unsigned int index);
    // Forgets every skill; the chunk keeps its elements.
    void Clear();

    unsigned int Size() override;
    bool GetInfo(unsigned int index, std::string& name, std::string& icon) override;
    bool GetInfo(unsigned int index, std::string& name, std::string& description, std::string& icon,
                 unsigned int& amount, std::string& value) override;
    std::string GetIcon(unsigned int index) override;
    // Compares the display text, so a level-2 skill is found only under its suffixed name.
    unsigned int GetIndex(const std::string name) override;
    unsigned int GetAmount(const std::string name) override;

    void OnLoadData() override;
    // The first element of a save's chunk that ReadSkill does not take, and why.
    std::string FindLoadFault(const CSaveData& chunk, const CSaveData& tree) const override;

protected:
    bool ReadsEveryName() const override { return true; }

private:
    // The effect an element names and its level, as a game writes them: an effect's bare name and
    // a level the skill can hold. Why not, or empty.
    std::string ReadSkill(const ISaveDataElement* element, CEffect*& effect, int& level) const;

    std::vector<std::unique_ptr<CPassiveSkill>> _skills;
    CEffectsManager* _effectsManager = nullptr;
};
