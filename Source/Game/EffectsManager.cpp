/*
 * Converts between an effect's full name, as in Vengeance(III), and its definition plus level, and
 * lists definitions or the names of their levels. ResolveName and GetName are the two directions
 * of one format, and both name lists are built with GetName through AppendLevelNames. The list
 * methods replace what the caller's vector held.
 */
#include "Game/EffectsManager.h"

#include "Utils/MiscTools.h"

CEffect* CEffectsManager::ResolveName(const std::string& text, unsigned int& level)
{
    // The cut is at the last "("; the suffix runs from there to the ")" that follows it. A ")" with
    // no "(" before it forms no suffix: measuring it from a "(" that is not there would read
    // outside the text.
    size_t cut = text.size();
    // For "Vengeance(III)" the scan ends with cut 9, suffixStart 10 and suffixLength 3.
    size_t suffixStart = 0;
    size_t suffixLength = 0;
    bool opened = false;
    for (size_t position = 0; position < text.size(); ++position)
    {
        if (text[position] == '(')
        {
            cut = position;
            suffixStart = position + 1;
            opened = true;
        }
        else if (text[position] == ')' && opened)
        {
            suffixLength = position - suffixStart;
        }
    }

    // Empty or unclosed parentheses leave the length at 0, which means level 1, yet the name is
    // still cut: "Vengeance(" is looked up as "Vengeance".
    level = suffixLength != 0 ? FromRoman(text.substr(suffixStart, suffixLength)) : 1;
    return Get(text.substr(0, cut));
}

void CEffectsManager::GetName(const std::string& name, int level, std::string& out)
{
    out = name;
    if (level >= 2)
        out = out + "(" + ToRoman(static_cast<unsigned int>(level)) + ")";
}

void CEffectsManager::GetEffects(std::vector<CEffect*>& out, bool hidden)
{
    out.clear();
    for (CEffect& effect : _objects)
    {
        if (effect.GetHidden() == hidden)
            out.push_back(&effect);
    }
}

void CEffectsManager::GetEffectNames(std::vector<std::string>& out, bool hidden, bool freeSkill)
{
    out.clear();
    for (CEffect& effect : _objects)
    {
        if (effect.GetHidden() == hidden && effect.GetFree() == freeSkill)
            AppendLevelNames(effect, out);
    }
}

void CEffectsManager::GetEffectNames(std::vector<std::string>& out)
{
    out.clear();
    for (CEffect& effect : _objects)
        AppendLevelNames(effect, out);
}

void CEffectsManager::AppendLevelNames(CEffect& effect, std::vector<std::string>& out)
{
    // A "MaxLevel" below 1 adds no name.
    const int maxLevel = effect.GetMaxLevel();
    std::string name;
    for (int level = 1; level <= maxLevel; ++level)
    {
        GetName(effect.GetName(), level, name);
        out.push_back(name);
    }
}
