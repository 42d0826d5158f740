#pragma once

#include <string>
#include <vector>

#include "Game/Actor.h"
#include "Utils/MiscTools.h"

class CEncounter;

// The script binding of an enemy definition, one per enemy script (script class "Enemy"). One line
// per method or property; see Scripting/LuaBinding.h for the entry forms. The script functions the
// enemy calls (the attacks, the turn hooks, "GetLootDrop") are named at run time or share their
// names with the actor's operations, so they are called by name in Enemy.cpp.
#define GALDMERE_ENEMY_BINDING(METHOD, PROPERTY, HOOK)            \
    METHOD(IsType, "type")                                        \
    METHOD(GetEntityName, "")                                     \
    METHOD(PlaySpecialAnimation, "animName")                      \
    PROPERTY(Ambusher, bool, ReadOnly, Plain)                     \
    PROPERTY(Tier, int, ReadOnly, Plain)                          \
    PROPERTY(LootDropChance, int, ReadOnly, Plain)                \
    PROPERTY(GUINode, std::string, ReadOnly, Plain)               \
    PROPERTY(Types, std::vector<std::string>, ReadOnly, Plain)

// The actor the player fights. Its script chooses an attack each turn with a fizzle chance and
// defines each attack as a function of the enemy; this side rolls the fizzle, writes the action
// into the combat log, asks for the attack's animation and runs the attack.
class CEnemy : public CActor
{
    GALDMERE_LUA_BINDING(CEnemy, CActor, "Enemy", GALDMERE_ENEMY_BINDING)

public:
    // Records name an enemy after its template: "CurrentEnemy" logs as the enemy it was made from.
    const std::string& GetActorName() override { return GetInstanceOfName(); }
    std::string GetEntityName() { return GetInstanceOfName(); }
    bool IsType(EEnemyType type);
    virtual void GetPassiveSkills(std::vector<std::string>& skills);

    // Calls the script function `function` for a skill name and a fizzle chance (never negative).
    void ReadAttack(const std::string& function, std::string& skill, int& fizzleChance);
    void PerformAction(const std::string& function);
    void PerformAttack(const std::string& skill, int fizzleChance);
    void Action() { PerformAction("AttackAction"); }

    void OnEncounterStart() override;
    void OnTurnStart() override;
    void OnTurnEnd() override;
    void OnOpponentTurnStart() override;
    void OnOpponentTurnEnd() override;

    void GetAttackAnimNode(const std::string& skill, std::string& node);
    void PlaySpecialAnimation(const std::string& animName);
    // The loot roll: true when it succeeded, with the dropped item names appended to `items`.
    bool GetLootDrop(std::vector<std::string>& items);

private:
    // Runs the script turn hook `name` (self only, no result).
    void CallTurnHook(const char* name);
    bool IsEncounterActive();

};
