#pragma once

#include <string>

class CEffect;

// One learned passive or free skill: an effect definition at a level, with the text under which
// the screens show it (ArmorMaster, ArmorMaster(II), ...). The level always stays within the
// effect's "MaxLevel" and the numerals that can be written (1 to 15).
class CPassiveSkill
{
public:
    static constexpr unsigned int MinLevel = 1;
    static constexpr unsigned int MaxRomanLevel = 15;

    CPassiveSkill() = default;

    void Set(CEffect* effect, unsigned int level);
    void SetEffect(CEffect* effect);
    void SetLevel(unsigned int level);
    // Back to an empty skill at level 1.
    void Clear();
    // Rebuilds the display text from the effect and the level.
    void UpdateStr();

    bool IsEmpty() const { return _effect == nullptr; }
    CEffect* GetEffect() const { return _effect; }
    unsigned int GetLevel() const { return _level; }
    const std::string& ToString() const { return _text; }

    // The level that `level` becomes on this effect: at least 1, at most its "MaxLevel" (when it
    // reads as one) and never past the last roman numeral.
    static unsigned int ClampLevel(CEffect* effect, unsigned int level);

private:
    CEffect* _effect = nullptr;
    unsigned int _level = MinLevel;
    std::string _text;
};
