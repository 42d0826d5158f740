#pragma once

#include <string>

#include "Scripting/LuaBinding.h"

// The script binding of an effect definition, one per effect script (script class "Effect"). One
// line per method, property or called script function; see Scripting/LuaBinding.h for the entry
// forms. A lifetime of -1 is unlimited; 0 or more counts down in the owner's turn, encounter and
// exploration handling. Every hook gets the effect's table first (for an attached effect, its entry
// of the owner's "Effects" table), then the listed arguments.
#define GALDMERE_EFFECT_BINDING(METHOD, PROPERTY, HOOK)          \
    PROPERTY(Hidden, bool, ReadOnly, Plain)                      \
    PROPERTY(MaxLevel, int, ReadOnly, Plain)                     \
    PROPERTY(TurnsLifetime, int, Settable, Plain)                \
    PROPERTY(OpponentTurnsLifetime, int, Settable, Plain)        \
    PROPERTY(EncountersLifetime, int, Settable, Plain)           \
    PROPERTY(LocationsLifetime, int, Settable, Plain)            \
    PROPERTY(Silent, bool, ReadOnly, Plain)                      \
    PROPERTY(Icon, std::string, ReadOnly, Plain)                 \
    PROPERTY(Free, bool, ReadOnly, Plain)                        \
    HOOK(OnCreate, void())                                       \
    HOOK(OnAttach, void())                                       \
    HOOK(OnDetach, void())                                       \
    HOOK(OnStackAdded, void())                                   \
    HOOK(OnStackRemoved, void())                                 \
    HOOK(OnEncounterStart, void())                               \
    HOOK(OnEncounterStarted, void())                             \
    HOOK(OnEncounterEnd, void())                                 \
    HOOK(OnTurnStart, void())                                    \
    HOOK(OnTurnEnd, void())                                      \
    HOOK(OnOpponentTurnStart, void())                            \
    HOOK(OnOpponentTurnEnd, void())                              \
    HOOK(OnDamageCheckStart, void(std::string))                  \
    HOOK(OnDamageCheckEnd, void())                               \
    HOOK(OnDealFortitudeDamage, int(int))                        \
    HOOK(OnTakeFortitudeDamage, int(int))                        \
    HOOK(OnDealDefenseDamage, int(int))                          \
    HOOK(OnTakeDefenseDamage, int(int))                          \
    HOOK(OnDealWillpowerDamage, int(int))                        \
    HOOK(OnTakeWillpowerDamage, int(int))                        \
    HOOK(OnGetFizzleChance, int(int))                            \
    HOOK(OnOpponentGetFizzleChance, int(int))                    \
    HOOK(OnSkillUse, void(std::string))                          \
    HOOK(OnSkillUsed, void(std::string, bool))                   \
    HOOK(OnItemEquipped, void(std::string))                      \
    HOOK(OnItemUnequipped, void(std::string))                    \
    HOOK(OnSkillSlotted, void(std::string))                      \
    HOOK(OnSkillUnslotted, void(std::string))                    \
    HOOK(GetPassiveEffectValue, std::string(int))

// An effect definition: buff, debuff, passive or free skill, item power or story mark. The
// definitions live in CEffectsManager; an attached effect is a CEffectInstance.
class CEffect : public CLuaObject
{
    GALDMERE_LUA_BINDING(CEffect, CLuaObject, "Effect", GALDMERE_EFFECT_BINDING)
};
