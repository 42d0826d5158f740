#pragma once

#include <string>
#include <vector>

#include "Game/Effect.h"
#include "Scripting/GameObjectsManager.h"

// The effects, one object per script. A name may end in a level written as a roman numeral in
// parentheses: Vengeance(III) is the effect "Vengeance" at level 3.
class CEffectsManager : public CGameObjectsManager<CEffect>
{
public:
    // The definition named by the text without its level suffix, or null; the level (1 without a
    // suffix, 0 for a suffix that is no numeral) goes to `level` in either case.
    CEffect* ResolveName(const std::string& text, unsigned int& level);
    // The name, followed for a level of 2 or more by "(", its roman numeral and ")".
    static void GetName(const std::string& name, int level, std::string& out);

    // The definitions whose "Hidden" equals the flag, in manager order.
    void GetEffects(std::vector<CEffect*>& out, bool hidden);
    // The names of every level of the definitions whose "Hidden" and "Free" equal the flags.
    void GetEffectNames(std::vector<std::string>& out, bool hidden, bool freeSkill);
    // The names of every level of every definition.
    void GetEffectNames(std::vector<std::string>& out);

private:
    // Appends the names of levels 1 to "MaxLevel".
    static void AppendLevelNames(CEffect& effect, std::vector<std::string>& out);
};
