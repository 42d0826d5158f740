/*
 * Keeps an effect, its level and its display text in step. Set stores the effect, clamps the level
 * against it and rebuilds the text; SetEffect and SetLevel go through it with the other value as
 * it stands, so a new effect may lower the level.
 */
#include "Game/Player/PassiveSkill.h"

#include <algorithm>

#include "Game/Effect.h"
#include "Game/EffectsManager.h"

unsigned int CPassiveSkill::ClampLevel(CEffect* effect, unsigned int level)
{
    unsigned int highest = MaxRomanLevel;
    // A "MaxLevel" that is missing or no integer reads as -1 and sets no bound of its own.
    const int maxLevel = effect ? effect->GetMaxLevel() : -1;
    // With a MaxLevel of 3, level 7 becomes 3; with 20 the bound stays 15.
    if (maxLevel >= static_cast<int>(MinLevel))
        highest = std::min(highest, static_cast<unsigned int>(maxLevel));
    return std::clamp(level, MinLevel, highest);
}

void CPassiveSkill::Set(CEffect* effect, unsigned int level)
{
    _effect = effect;
    _level = ClampLevel(effect, level);
    UpdateStr();
}

void CPassiveSkill::SetEffect(CEffect* effect)
{
    Set(effect, _level);
}

void CPassiveSkill::SetLevel(unsigned int level)
{
    Set(_effect, level);
}

void CPassiveSkill::Clear()
{
    _effect = nullptr;
    _level = MinLevel;
    UpdateStr();
}

void CPassiveSkill::UpdateStr()
{
    if (IsEmpty())
    {
        _text.clear();
        return;
    }
    CEffectsManager::GetName(_effect->GetName(), static_cast<int>(_level), _text);
}
