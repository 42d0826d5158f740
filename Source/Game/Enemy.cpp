#include "Game/Enemy.h"

#include <cstdlib>
#include <tuple>

#include "Events/EncounterEvents.h"
#include "Events/EventSystem.h"
#include "Game/Encounter/Encounter.h"
#include "Game/Encounter/EncounterLog.h"
#include "Game/Encounter/Records.h"

GALDMERE_LUA_BINDING_DEFINITIONS(CEnemy, GALDMERE_ENEMY_BINDING)


namespace
{
// The sound of an enemy attack that the skill-sound table does not name.
const char* const DefaultAttackSound = "furor.ogg";

void QueueSkillAnimation(const std::string& node, const std::string& sound)
{
    auto* set = new CSetSkillAnimEvent();
    set->AnimName = node;
    set->SoundEffect = sound;
    set->EnemySkill = true;
    CEventSystemBase* queue = CEventSystem<CEncounterEventSystem>::GetInstance();
    queue->Enqueue(set);
    queue->Enqueue(new CShowSkillAnimEvent());
}
} // namespace

bool CEnemy::IsType(EEnemyType type)
{
    for (const std::string& text : _generatedTypes)
    {
        EEnemyType listed = static_cast<EEnemyType>(0);
        TypeConverter::FromString(listed, text);
        if (listed == type)
            return true;
    }
    return false;
}

void CEnemy::GetPassiveSkills(std::vector<std::string>& skills)
{
    skills = LuaBinding::ReadField<std::vector<std::string>>(*this, "PassiveSkills");
}

void CEnemy::ReadAttack(const std::string& function, std::string& skill, int& fizzleChance)
{
    // Only a script string names a skill and only a script integer is a chance; anything else
    // reads as "" and -1, and a chance below 0 means none.
    std::tie(skill, fizzleChance) =
        LuaBinding::CallScriptFunction<std::tuple<std::string, int>()>(*this, function.c_str());
    if (fizzleChance < 0)
        fizzleChance = 0;
}

void CEnemy::PerformAction(const std::string& function)
{
    std::string skill;
    int fizzleChance = 0;
    ReadAttack(function, skill, fizzleChance);
    PerformAttack(skill, fizzleChance);
}

void CEnemy::PerformAttack(const std::string& skill, int fizzleChance)
{
    // The empty name is how a script says "no attack this turn": nothing is drawn or written.
    if (skill.empty())
        return;
    // Drawn before anything else so that the effects run below cannot shift the roll.
    const int roll = std::rand();
    const int chance = CalculateFizzleChance(fizzleChance);
    const bool fizzled = roll % 100 < chance;

    // The action stays open and collects the records of everything the attack causes.
    const bool open = AddContainerRecord(new CAction(GetActorName(), skill));
    OnSkillUse(skill);
    if (fizzled)
    {
        OnSkillUsed(skill, true);
        AddRecord(new CActionFizzled(GetActorName(), skill));
        if (open)
            LockRecord();
        QueueSkillAnimation("FizzleAnim", "fizzle.ogg");
        return;
    }

    std::string node;
    GetAttackAnimNode(skill, node);
    const std::string& sound = CustomData::GetSkillSoundFile(skill);
    QueueSkillAnimation(node, sound.empty() ? std::string(DefaultAttackSound) : sound);
    LuaBinding::CallScriptFunction<void()>(*this, skill.c_str());
    OnSkillUsed(skill, false);
    if (open)
        LockRecord();
}

void CEnemy::CallTurnHook(const char* name)
{
    LuaBinding::CallScriptFunction<void()>(*this, name);
}

void CEnemy::OnEncounterStart()
{
    CActor::OnEncounterStart();
    PerformAction("EncounterStartAction");
}

void CEnemy::OnTurnStart()
{
    CallTurnHook("OnTurnStart");
    CActor::OnTurnStart();
}

void CEnemy::OnTurnEnd()
{
    CallTurnHook("OnTurnEnd");
    CActor::OnTurnEnd();
}

void CEnemy::OnOpponentTurnStart()
{
    CallTurnHook("OnOpponentTurnStart");
    CActor::OnOpponentTurnStart();
}

void CEnemy::OnOpponentTurnEnd()
{
    CallTurnHook("OnOpponentTurnEnd");
    CActor::OnOpponentTurnEnd();
}

void CEnemy::GetAttackAnimNode(const std::string& skill, std::string& node)
{
    node = "Enemy" + skill + "SkillAnim";
}

bool CEnemy::IsEncounterActive()
{
    return _encounter && _encounter->IsActive();
}

void CEnemy::PlaySpecialAnimation(const std::string& animName)
{
    if (!IsEncounterActive())
        return;
    auto* event = new CEnemySpecialAnimationEvent();
    event->AnimName = animName;
    CEventSystem<CEncounterEventSystem>::GetInstance()->Enqueue(event);
}

bool CEnemy::GetLootDrop(std::vector<std::string>& items)
{
    const int roll = std::rand();
    // Read now rather than from the cache: the script may have changed its chance during the fight.
    const int chance = GetLootDropChance();
    if (roll % 100 >= chance)
        return false;
    std::string first, second, third;
    std::tie(first, second, third) =
        LuaBinding::CallScriptFunction<std::tuple<std::string, std::string, std::string>()>(*this, "GetLootDrop");
    for (const std::string* name : {&third, &second, &first})
    {
        if (!name->empty())
            items.push_back(*name);
    }
    return true;
}
