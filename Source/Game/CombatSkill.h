#pragma once

#include <string>

#include "Scripting/LuaBinding.h"

class CEncounter;

// The script binding of a combat-skill definition, one per skill script (script class
// "CombatSkill"). One line per method, property or called script function; see
// Scripting/LuaBinding.h for the entry forms. The script fields "Displaceable" and "FizzleChance"
// are reached only through the script's own IsDisplaceable and GetFizzleChance.
#define GALDMERE_COMBAT_SKILL_BINDING(METHOD, PROPERTY, HOOK) \
    METHOD(Displace, "")                                      \
    METHOD(DisplaceWith, "target")                            \
    PROPERTY(CanFizzle, bool, ReadOnly, Plain)                \
    PROPERTY(AlwaysOnStart, bool, ReadOnly, Plain)            \
    PROPERTY(OncePerCombat, bool, ReadOnly, Plain)            \
    PROPERTY(Hidden, bool, ReadOnly, Plain)                   \
    PROPERTY(Silent, bool, ReadOnly, Plain)                   \
    PROPERTY(DealsDamage, bool, ReadOnly, Plain)              \
    PROPERTY(SoundEffect, std::string, ReadOnly, Plain)       \
    PROPERTY(Icon, std::string, ReadOnly, Plain)              \
    PROPERTY(AnimNode, std::string, ReadOnly, Plain)          \
    HOOK(IsDisplaceable, bool())                              \
    HOOK(GetFizzleChance, float())                            \
    HOOK(OnFizzle, void())                                    \
    HOOK(OnSuccess, void())                                   \
    HOOK(Action, void())                                      \
    HOOK(Check, void())

// A combat skill: a definition in CCombatSkillsManager, or one of the encounter's three offered
// slots ("CombatSkill0" to "CombatSkill2"), a live instance of a definition. Only a slot object
// knows its encounter and slot, so only it can displace itself.
class CCombatSkill : public CLuaObject
{
    GALDMERE_LUA_BINDING(CCombatSkill, CLuaObject, "CombatSkill", GALDMERE_COMBAT_SKILL_BINDING)

public:
    static constexpr unsigned int NoSlot = static_cast<unsigned int>(-1);

    CCombatSkill() = default;

    // The description's localisation key: the shown skill's name followed by "_DESC".
    std::string GetDescription() const;

    void InitEncounter(CEncounter* encounter) { _encounter = encounter; }
    void SetSlot(unsigned int slot) { _slot = slot; }
    unsigned int GetSlot() const { return _slot; }

    // Replace this offered slot with a fresh draw, or with the named skill; nothing for a
    // definition or a slot object without a slot.
    void Displace();
    void DisplaceWith(std::string target);

private:
    bool HasOfferedSlot() const { return _encounter != nullptr && _slot != NoSlot; }

    CEncounter* _encounter = nullptr;
    unsigned int _slot = NoSlot;
};
