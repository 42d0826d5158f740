#pragma once

#include <climits>
#include <string>
#include <vector>

#include "Game/Stat.h"
#include "Game/StatsOwner.h"
#include "SaveData/SaveDataInterface.h"
#include "Scripting/LuaBinding.h"

class CEffect;
class CEffectInstance;
class CEffectsManager;
class CEncounter;
class CEncounterLog;
class CRecord;
class IStatsDisplay;

// An int argument of the stat and damage operations. Scripts may pass it as any number or numeric
// text: it is read as a float and cut toward zero, so a percent of 12.5 arrives as 12 and a
// missing amount as 0. C++ callers simply pass ints.
struct SScriptAmount
{
    SScriptAmount(int amount = 0) : value(amount) {}
    operator int() const { return value; }

    int value;
};

template <>
struct SLuaValue<SScriptAmount>
{
    static SScriptAmount Default() { return SScriptAmount(0); }
    static bool Read(lua_State* state, int index, SScriptAmount& out)
    {
        float number = 0.0f;
        if (!SLuaValue<float>::Read(state, index, number))
            return false;
        // Out-of-range numbers (and NaN) would make the cut undefined; they saturate instead.
        if (!(number == number))
            number = 0.0f;
        else if (number >= 2147483520.0f)
            number = 2147483520.0f;
        else if (number <= static_cast<float>(INT_MIN))
            number = static_cast<float>(INT_MIN);
        out = SScriptAmount(static_cast<int>(number));
        return true;
    }
    static void Push(lua_State* state, SScriptAmount amount) { lua_pushinteger(state, amount.value); }
};

// The eight stats in registration order (also their save sub-chunk and script field names), and the
// three pools of the alive rule that damage lowers. X(ARG, Name) per entry.
#define GALDMERE_ACTOR_STATS(X, ARG) \
    X(ARG, Fortitude)                \
    X(ARG, Defense)                  \
    X(ARG, Willpower)                \
    X(ARG, FortitudeDamage)          \
    X(ARG, DefenseDamage)            \
    X(ARG, WillpowerDamage)          \
    X(ARG, FizzleChance)             \
    X(ARG, Luck)

#define GALDMERE_ACTOR_POOLS(X, ARG) \
    X(ARG, Fortitude)                \
    X(ARG, Defense)                  \
    X(ARG, Willpower)

// Script methods per stat S and the sixteen damage forms per pool P.
#define GALDMERE_ACTOR_STAT_METHODS(METHOD, S) \
    METHOD(Get##S, "")                         \
    METHOD(GetBase##S, "")                     \
    METHOD(Set##S, "value")                    \
    METHOD(Add##S, "value")                    \
    METHOD(Sub##S, "value")                    \
    METHOD(Modify##S, "value")                 \
    METHOD(Apply##S##Bonus, "value")           \
    METHOD(Remove##S##Bonus, "value")          \
    METHOD(Apply##S##Modifier, "value")        \
    METHOD(Remove##S##Modifier, "value")

// The per-pool methods come in families, each family for the three pools in turn.
#define GALDMERE_ACTOR_ADD_PROTECTION(METHOD, P) METHOD(Add##P##Protection, "")
#define GALDMERE_ACTOR_REMOVE_PROTECTION(METHOD, P) METHOD(Remove##P##Protection, "")
#define GALDMERE_ACTOR_LAST_TURN_DAMAGE(METHOD, P) METHOD(GetLastTurn##P##Damage, "")
#define GALDMERE_ACTOR_LAST_TURN_DAMAGE_TAKEN(METHOD, P) METHOD(GetLastTurn##P##DamageTaken, "")
#define GALDMERE_ACTOR_LAST_TURN_LOST(METHOD, P) METHOD(GetLastTurnLost##P, "")
#define GALDMERE_ACTOR_LAST_TURN_GAINED(METHOD, P) METHOD(GetLastTurnGained##P, "")
#define GALDMERE_ACTOR_CLEAR(METHOD, P) METHOD(Clear##P, "")

#define GALDMERE_ACTOR_DAMAGE_METHODS(METHOD, P)                                    \
    METHOD(Deal##P##Damage, "value")                                                \
    METHOD(Deal##P##DamageDirect, "value")                                          \
    METHOD(Deal##P##DamageDirectAtMost, "value, most")                              \
    METHOD(Deal##P##DamageDirectToSelf, "value")                                    \
    METHOD(Deal##P##RandomDamageDirectToSelf, "min, max")                           \
    METHOD(Deal##P##RandomDamageDirectToSelfWithMultiplier, "min, max, multiplier") \
    METHOD(Deal##P##DamageDirectToSelfWithMultiplier, "value, multiplier")          \
    METHOD(Deal##P##RandomDamageDirect, "min, max")                                 \
    METHOD(Deal##P##RandomDamageDirectWithMultiplier, "min, max, multiplier")       \
    METHOD(Deal##P##DamageDirectWithMultiplier, "value, multiplier")                \
    METHOD(Deal##P##DamageToSelf, "value")                                          \
    METHOD(Deal##P##RandomDamageToSelf, "min, max")                                 \
    METHOD(Deal##P##RandomDamageToSelfWithMultiplier, "min, max, multiplier")       \
    METHOD(Deal##P##DamageToSelfWithMultiplier, "value, multiplier")                \
    METHOD(Deal##P##RandomDamage, "min, max")                                       \
    METHOD(Deal##P##RandomDamageWithMultiplier, "min, max, multiplier")             \
    METHOD(Deal##P##DamageWithMultiplier, "value, multiplier")

// The script binding of a combatant shared by the player and the enemies (script class "Actor").
// One line per method, property or called script function; see Scripting/LuaBinding.h for the entry
// forms. The natives live on the "Actor" table; "Player", "Enemy" and their instances reach them
// through their metatables.
#define GALDMERE_ACTOR_BINDING(METHOD, PROPERTY, HOOK)                       \
    METHOD(Defeated, "")                                                     \
    METHOD(HasEffect, "effect")                                              \
    METHOD(GetEffectLevel, "effect")                                         \
    METHOD(GetEffectStackCount, "effect")                                    \
    METHOD(PushEffect, "effect, level")                                      \
    METHOD(RemoveEffect, "effect")                                           \
    METHOD(RemoveAllEffectStacks, "effect")                                  \
    GALDMERE_ACTOR_POOLS(GALDMERE_ACTOR_ADD_PROTECTION, METHOD)              \
    GALDMERE_ACTOR_POOLS(GALDMERE_ACTOR_REMOVE_PROTECTION, METHOD)           \
    METHOD(IsFormidable, "")                                                 \
    METHOD(GetLastTurnDamage, "")                                            \
    METHOD(GetLastTurnDamageTaken, "")                                       \
    METHOD(GetLastOpponentTurnDamageTaken, "")                               \
    METHOD(GetTurnDamageTaken, "turnsBack")                                  \
    METHOD(GetLastTurnAction, "")                                            \
    METHOD(GetLastTurnFizzledAction, "")                                     \
    GALDMERE_ACTOR_POOLS(GALDMERE_ACTOR_LAST_TURN_DAMAGE, METHOD)            \
    GALDMERE_ACTOR_POOLS(GALDMERE_ACTOR_LAST_TURN_DAMAGE_TAKEN, METHOD)      \
    GALDMERE_ACTOR_POOLS(GALDMERE_ACTOR_LAST_TURN_LOST, METHOD)              \
    GALDMERE_ACTOR_POOLS(GALDMERE_ACTOR_LAST_TURN_GAINED, METHOD)            \
    GALDMERE_ACTOR_POOLS(GALDMERE_ACTOR_CLEAR, METHOD)                       \
    METHOD(GetLastDamageTakenInOneAction, "")                                \
    METHOD(RefreshExhaustion, "")                                            \
    METHOD(HasRestorativeItem, "")                                           \
    GALDMERE_ACTOR_STATS(GALDMERE_ACTOR_STAT_METHODS, METHOD)                \
    GALDMERE_ACTOR_POOLS(GALDMERE_ACTOR_DAMAGE_METHODS, METHOD)              \
    HOOK(IsPlayer, bool())

// A combatant: the common base of the player and the enemies. It owns eight stats, carries effect
// instances in slots, runs their hooks around every damage, fizzle roll, turn and fight, and writes
// what happens to it into the combat log of the current fight.
class CActor : public CLuaObject, public CStatsOwner, public CSaveDataInterface
{
    GALDMERE_LUA_BINDING(CActor, CLuaObject, "Actor", GALDMERE_ACTOR_BINDING)

public:
    // A blow's most when it has none.
    static constexpr int NoDamageLimit = -1;

    CActor();
    // Deletes the instances still attached without running their scripts (the state may be gone).
    ~CActor();
    CActor(const CActor&) = delete;
    CActor& operator=(const CActor&) = delete;

    virtual void SetEncounter(CEncounter* encounter) { _encounter = encounter; }
    // The name every record of this actor carries: its template's name for an instance.
    virtual const std::string& GetActorName();
    // May set pools below 0 to 0 first.
    virtual bool IsAlive();
    void ClearStats() override { CStatsOwner::ClearStats(); }
    virtual void SetDefeated(bool defeated) { _defeated = defeated; }
    virtual void OnEncounterStart();
    virtual void OnEncounterStarted();
    virtual void OnEncounterEnd();
    virtual void OnTurnStart();
    virtual void OnTurnEnd();
    virtual void OnOpponentTurnStart();
    virtual void OnOpponentTurnEnd();
    // The skill's own chance in, the final chance out (effects of both fighters, then the stat).
    virtual int CalculateFizzleChance(int skillChance);
    virtual void OnSkillUse(const std::string& skill);
    virtual void OnSkillUsed(const std::string& skill, bool fizzled);
    virtual void InitEffectsManager(CEffectsManager* manager) { _effectsManager = manager; }
    virtual void ClearEffects();
    void OnLoadData() override { CSaveDataInterface::OnLoadData(); }
    virtual bool HasRestorativeItemInternal() { return false; }
    void OnStatBonusPushed(int amount, CStat* stat) override;
    void OnStatValueChanged(int value, CStat* stat) override;
    void OnStatModified(int percent, CStat* stat) override;

    // The dealer and taker hooks of the damage chain: each effect may change the amount.
    virtual int OnDealFortitudeDamage(int damage);
    // A taker's most (NoDamageLimit for none) cuts the amount after its effects have changed it, so
    // that a blow's preview, record and loss agree; it belongs to that one blow only.
    virtual int OnTakeFortitudeDamage(int damage, int most = NoDamageLimit);
    virtual int OnDealDefenseDamage(int damage);
    virtual int OnTakeDefenseDamage(int damage, int most = NoDamageLimit);
    virtual int OnDealWillpowerDamage(int damage);
    virtual int OnTakeWillpowerDamage(int damage, int most = NoDamageLimit);
    virtual int OnGetFizzleChance(int chance);
    virtual int OnOpponentGetFizzleChance(int chance);

    void GeneratedRegisterStats() override;
    void GeneratedOnRegisterSaveDataInterface() override;

    // Reads the stats' base values from the script table before the generated loaders run, so
    // the player's and the enemy's loaders see them too.
    void LoadScriptValues() override;
    void OnInit() override;
    // Removes every effect, then the table.
    void Destroy() override;

    void SetEncounterLog(CEncounterLog* log) { _encounterLog = log; }
    void SetOpponent(CActor* opponent) { _opponent = opponent; }
    CActor* GetOpponent() const { return _opponent; }
    void SetStatsWidget(IStatsDisplay* widget) { _statsWidget = widget; }
    bool Defeated() { return _defeated; }
    bool HasRestorativeItem() { return HasRestorativeItemInternal(); }

    // True while the encounter's preview is open (CFightPreview). The preview runs the skill's real
    // script and puts back what it writes into script tables and stats; what it cannot put back
    // (an effect laid or lifted, a mark on the screen) it refuses, so no script has to tell a
    // preview from a use.
    bool Previewing() const;
    // The eight stats beyond their base values, and putting them back without a record.
    std::vector<CStat::SSaved> SaveStats();
    void RestoreStats(const std::vector<CStat::SSaved>& saved);

    // Stats: GetS, GetBaseS, SetS, AddS, SubS, ModifyS, ApplySBonus, RemoveSBonus, ApplySModifier,
    // RemoveSModifier for each of the eight. Only AddS, SubS and ModifyS leave a record.
#define GALDMERE_ACTOR_STAT_OPERATIONS(UNUSED, S)                                                             \
    int Get##S() { return _stat##S.Get(); }                                                                   \
    int GetBase##S() { return _stat##S.GetIgnoringStack(); }                                                  \
    void Set##S(SScriptAmount value) { _stat##S.Set(value); }                                                 \
    void Add##S(SScriptAmount value) { _stat##S.PushBonus(value); }                                           \
    void Sub##S(SScriptAmount value) { _stat##S.PushBonus(-value.value); }                                    \
    void Modify##S(SScriptAmount value) { _stat##S.PushModifier(static_cast<float>(value.value)); }           \
    void Apply##S##Bonus(SScriptAmount value) { _stat##S.ApplyBonus(value); }                                 \
    void Remove##S##Bonus(SScriptAmount value) { _stat##S.RemoveBonus(value); }                               \
    void Apply##S##Modifier(SScriptAmount value) { _stat##S.ApplyModifier(static_cast<float>(value.value)); } \
    void Remove##S##Modifier(SScriptAmount value) { _stat##S.RemoveModifier(static_cast<float>(value.value)); }
    GALDMERE_ACTOR_STATS(GALDMERE_ACTOR_STAT_OPERATIONS, )
#undef GALDMERE_ACTOR_STAT_OPERATIONS

    // The sixteen damage forms per pool. Forms without "Direct" add the actor's own damage stat,
    // "Random" forms draw min + a draw % (max - min), "WithMultiplier" forms scale the amount by a
    // percent on top, and forms without "ToSelf" hit the opponent. Each returns the amount taken.
#define GALDMERE_ACTOR_DAMAGE_OPERATIONS(UNUSED, P)                                                               \
    int Deal##P##Damage(SScriptAmount value) { return DealDamage(EPool::P, value, true, 0, false); }              \
    int Deal##P##DamageDirect(SScriptAmount value) { return DealDamage(EPool::P, value, false, 0, false); }       \
    int Deal##P##DamageDirectAtMost(SScriptAmount value, SScriptAmount most)                                      \
    {                                                                                                             \
        return DealDamage(EPool::P, value, false, 0, false, most.value < 0 ? 0 : most.value);                     \
    }                                                                                                             \
    int Deal##P##DamageDirectToSelf(SScriptAmount value) { return DealDamage(EPool::P, value, false, 0, true); }  \
    int Deal##P##DamageToSelf(SScriptAmount value) { return DealDamage(EPool::P, value, true, 0, true); }         \
    int Deal##P##DamageWithMultiplier(SScriptAmount value, SScriptAmount multiplier)                              \
    {                                                                                                             \
        return DealDamage(EPool::P, value, true, multiplier, false);                                              \
    }                                                                                                             \
    int Deal##P##DamageDirectWithMultiplier(SScriptAmount value, SScriptAmount multiplier)                        \
    {                                                                                                             \
        return DealDamage(EPool::P, value, false, multiplier, false);                                             \
    }                                                                                                             \
    int Deal##P##DamageToSelfWithMultiplier(SScriptAmount value, SScriptAmount multiplier)                        \
    {                                                                                                             \
        return DealDamage(EPool::P, value, true, multiplier, true);                                               \
    }                                                                                                             \
    int Deal##P##DamageDirectToSelfWithMultiplier(SScriptAmount value, SScriptAmount multiplier)                  \
    {                                                                                                             \
        return DealDamage(EPool::P, value, false, multiplier, true);                                              \
    }                                                                                                             \
    int Deal##P##RandomDamage(SScriptAmount min, SScriptAmount max)                                               \
    {                                                                                                             \
        return DealDamage(EPool::P, DrawAmount(min, max), true, 0, false);                                        \
    }                                                                                                             \
    int Deal##P##RandomDamageDirect(SScriptAmount min, SScriptAmount max)                                         \
    {                                                                                                             \
        return DealDamage(EPool::P, DrawAmount(min, max), false, 0, false);                                       \
    }                                                                                                             \
    int Deal##P##RandomDamageToSelf(SScriptAmount min, SScriptAmount max)                                         \
    {                                                                                                             \
        return DealDamage(EPool::P, DrawAmount(min, max), true, 0, true);                                         \
    }                                                                                                             \
    int Deal##P##RandomDamageDirectToSelf(SScriptAmount min, SScriptAmount max)                                   \
    {                                                                                                             \
        return DealDamage(EPool::P, DrawAmount(min, max), false, 0, true);                                        \
    }                                                                                                             \
    int Deal##P##RandomDamageWithMultiplier(SScriptAmount min, SScriptAmount max, SScriptAmount multiplier)       \
    {                                                                                                             \
        return DealDamage(EPool::P, DrawAmount(min, max), true, multiplier, false);                               \
    }                                                                                                             \
    int Deal##P##RandomDamageDirectWithMultiplier(SScriptAmount min, SScriptAmount max, SScriptAmount multiplier) \
    {                                                                                                             \
        return DealDamage(EPool::P, DrawAmount(min, max), false, multiplier, false);                              \
    }                                                                                                             \
    int Deal##P##RandomDamageToSelfWithMultiplier(SScriptAmount min, SScriptAmount max, SScriptAmount multiplier) \
    {                                                                                                             \
        return DealDamage(EPool::P, DrawAmount(min, max), true, multiplier, true);                                \
    }                                                                                                             \
    int Deal##P##RandomDamageDirectToSelfWithMultiplier(SScriptAmount min, SScriptAmount max,                     \
                                                        SScriptAmount multiplier)                                 \
    {                                                                                                             \
        return DealDamage(EPool::P, DrawAmount(min, max), false, multiplier, true);                               \
    }

    // Per pool: the protection marks of the stats display, the log queries of one stat and the
    // stack clear.
#define GALDMERE_ACTOR_POOL_OPERATIONS(UNUSED, P)                                      \
    void Add##P##Protection() { ChangeProtection(EPool::P, true); }                    \
    void Remove##P##Protection() { ChangeProtection(EPool::P, false); }                \
    int GetLastTurn##P##Damage() { return QueryLastTurnDamage(#P); }                   \
    int GetLastTurn##P##DamageTaken() { return QueryLastOpponentTurnDamageTaken(#P); } \
    int GetLastTurnLost##P() { return QueryLastTurnStatChange(#P, false); }            \
    int GetLastTurnGained##P() { return QueryLastTurnStatChange(#P, true); }           \
    void Clear##P() { ClearStat(#P); }

    GALDMERE_ACTOR_POOLS(GALDMERE_ACTOR_DAMAGE_OPERATIONS, )
    GALDMERE_ACTOR_POOLS(GALDMERE_ACTOR_POOL_OPERATIONS, )
#undef GALDMERE_ACTOR_DAMAGE_OPERATIONS
#undef GALDMERE_ACTOR_POOL_OPERATIONS

    // Effects. The script forms take an exact name; the level of PushEffect is clamped by the
    // instance. A push of an attached effect stacks onto it.
    void PushEffect(const std::string& effect, int level);
    void PushEffectDefinition(CEffect* definition, unsigned int level);
    // A name that may end in a roman level in parentheses, such as Vengeance(III).
    void PushEffectFullName(const std::string& fullName);
    // One stack of the first effect of that name, or of the effect in that slot.
    void RemoveEffect(const std::string& effect);
    void RemoveEffectAt(unsigned int slot);
    // Every stack of every effect of that name, or of the effect in that slot.
    void RemoveAllEffectStacks(const std::string& effect);
    void RemoveAllEffectStacksAt(unsigned int slot);
    // "Formidable" counts as absent while "FormidableLock" is attached; the other look-ups find it.
    bool HasEffect(const std::string& effect);
    bool IsFormidable() { return HasEffect("Formidable"); }
    CEffect* GetEffect(const std::string& effect);
    int GetEffectLevel(const std::string& effect);
    int GetEffectStackCount(const std::string& effect);
    // Re-applies the penalty of each exhaustion effect attached, on a cleared stat stack.
    void RefreshExhaustion();
    void AddEffectRecord(CEffect* effect);
    // The slots in order; a null entry is a free slot.
    const std::vector<CEffectInstance*>& GetEffects() const { return _effects; }

    // Combat-log queries about this actor's recent turns.
    int GetLastTurnDamage() { return QueryLastTurnDamage(""); }
    int GetLastTurnDamageTaken() { return QueryDamageTaken("", 1); }
    int GetTurnDamageTaken(int turnsBack);
    int GetLastOpponentTurnDamageTaken() { return QueryLastOpponentTurnDamageTaken(""); }
    std::string GetLastTurnAction();
    std::string GetLastTurnFizzledAction();
    int GetLastDamageTakenInOneAction();

    // Shows the stats on the display, unless a fight's log holds the display until its turn is told.
    void UpdateStatsWidget();
    // Shows them whatever the log holds: the log's turn is told.
    void ShowStatsOnWidget();

protected:
    enum class EPool
    {
        Fortitude,
        Defense,
        Willpower,
    };

    // What a damage form passes on: the amount, plus the own damage stat when asked, scaled by the
    // percent multiplier (0 leaves it as it is), to the opponent or to the actor itself.
    int DealDamage(EPool pool, int amount, bool addOwnDamage, int multiplier, bool toSelf,
                   int most = NoDamageLimit);
    int DealDamageDirect(EPool pool, int amount, int most);
    int DealDamageDirectToSelf(EPool pool, int amount);
    // min + a draw % (max - min), from the fight's draws; the minimum itself when the range is empty.
    int DrawAmount(int min, int max);
    // The dealer (taker) hooks of one pool with their records.
    int RunDamageHooks(EPool pool, bool taker, int damage, int most);
    int RunFizzleHooks(bool opponentHooks, int chance);

    void ChangeProtection(EPool pool, bool add);
    void ClearStat(const char* name);
    CStat& PoolStat(EPool pool);

    int QueryLastTurnDamage(const std::string& stat);
    int QueryDamageTaken(const std::string& turnOwner, int turnsBack);
    int QueryLastOpponentTurnDamageTaken(const std::string& stat);
    int QueryLastTurnStatChange(const std::string& stat, bool gained);

    // Adds a record to the log; a record the log cannot keep is deleted there.
    void AddRecord(CRecord* record);
    // Adds an open container; true while the log keeps it (else it was deleted and stays unopened).
    bool AddContainerRecord(CRecord* record);
    void LockRecord();

    int FindEffectSlot(const std::string& effect) const;
    // Runs one effect hook on the instance in `slot` between an effect record and its closing,
    // and tells whether the instance is still attached afterwards (a hook may remove it).
    template <typename THook>
    bool RunEffectHook(unsigned int slot, THook hook);
    // Runs `hook` on every attached effect, visiting slots that hooks add during the pass, and
    // applies `step` (a lifetime step, or null) to each instance that survived its hook.
    template <typename THook>
    void ForEachEffect(THook hook, void (CActor::*step)(unsigned int));
    // The same hook call without a record; false when the instance was removed meanwhile.
    template <typename THook>
    bool CallInstanceHook(CEffectInstance* instance, THook hook);
    void StepTurnsLifetime(unsigned int slot);
    void StepOpponentTurnsLifetime(unsigned int slot);
    void StepEncountersLifetime(unsigned int slot);
    unsigned int TakeFreeSlot();
    void DeleteInstance(unsigned int slot);

#define GALDMERE_ACTOR_STAT_MEMBER(UNUSED, S) CStat _stat##S;
    GALDMERE_ACTOR_STATS(GALDMERE_ACTOR_STAT_MEMBER, )
#undef GALDMERE_ACTOR_STAT_MEMBER
    CActor* _opponent;
    CEncounter* _encounter;
    CEncounterLog* _encounterLog;
    CEffectsManager* _effectsManager;
    std::vector<CEffectInstance*> _effects;
    IStatsDisplay* _statsWidget;
    bool _defeated;
    // -1 for none.
    // The instances whose hooks are running, innermost last; an entry becomes null when its
    // instance is deleted, so the caller knows not to touch it again.
    std::vector<CEffectInstance*> _runningHooks;

};
