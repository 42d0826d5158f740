/*
 * Runs an actor's side of a fight: its stats, the effects attached to it, and the log records both
 * leave behind. A blow passes through the dealer's effect hooks, then the taker's, and ends as a
 * negative bonus on the taker's pool stat; fizzle chances travel the same way, from own effects to
 * the opponent's. Effects live in numbered slots that are set to null when freed, so a hook may
 * push or remove effects, its own included, while a pass over the slots is running. Turn and
 * encounter ends run the hooks and then count down lifetimes. During a preview, effects are
 * neither pushed nor removed and the stats widget is left alone.
 */
#include "Game/Actor.h"

#include <algorithm>
#include <cstdlib>

#include "GUI/Widgets/StatsDisplay.h"
#include "Game/EffectInstance.h"
#include "Game/EffectsManager.h"
#include "Game/Encounter/Encounter.h"
#include "Game/Encounter/EncounterLog.h"

GALDMERE_LUA_BINDING_DEFINITIONS(CActor, GALDMERE_ACTOR_BINDING)


namespace
{
// What differs between the three pools, in EPool order.
struct SPool
{
    // Serves as the stat name for ClearStat, the log records and the widget alike.
    const char* name;
    // The effect that RefreshExhaustion looks for when it recomputes this pool.
    const char* exhaustion;
    // Called on the actor striking the blow, while take is called on the one hit; the second
    // argument of take is the most damage that may get through.
    int (CActor::*deal)(int);
    int (CActor::*take)(int, int);
    int (*effectDeal)(CEffect& effect, int damage);
    int (*effectTake)(CEffect& effect, int damage);
};

// Rows are reached by casting an EPool to int, and ShowStatsOnWidget counts 0 to 2 over them, so a
// moved row must move in the enum and in the arrays of PoolStat and DealDamage as well.
const SPool Pools[] = {
    {"Fortitude", "FortitudeExhaustion", &CActor::OnDealFortitudeDamage, &CActor::OnTakeFortitudeDamage,
     [](CEffect& effect, int damage) { return effect.OnDealFortitudeDamage(damage); },
     [](CEffect& effect, int damage) { return effect.OnTakeFortitudeDamage(damage); }},
    {"Defense", "DefenseExhaustion", &CActor::OnDealDefenseDamage, &CActor::OnTakeDefenseDamage,
     [](CEffect& effect, int damage) { return effect.OnDealDefenseDamage(damage); },
     [](CEffect& effect, int damage) { return effect.OnTakeDefenseDamage(damage); }},
    {"Willpower", "WillpowerExhaustion", &CActor::OnDealWillpowerDamage, &CActor::OnTakeWillpowerDamage,
     [](CEffect& effect, int damage) { return effect.OnDealWillpowerDamage(damage); },
     [](CEffect& effect, int damage) { return effect.OnTakeWillpowerDamage(damage); }},
};

const char* const FizzleChanceStat = "FizzleChance";
} // namespace

CActor::CActor()
    : _opponent(nullptr)
    , _encounter(nullptr)
    , _encounterLog(nullptr)
    , _effectsManager(nullptr)
    , _statsWidget(nullptr)
    , _defeated(false)
{
}

CActor::~CActor()
{
    // Frees whatever is still attached without running a hook or adding a record; Destroy is the
    // path that detaches effects properly. Freed slots are null, which delete accepts.
    for (CEffectInstance* instance : _effects)
        delete instance;
}

const std::string& CActor::GetActorName()
{
    // Log records and log queries in this class both identify the actor by this name, so the two
    // must keep using the same one or the queries find nothing.
    return IsInstantiated() ? GetInstanceOfName() : GetName();
}

// ----------------------------------------------------------------------------------------------
// Life cycle, stats and save data

void CActor::OnInit()
{
    CLuaObject::OnInit();
    RegisterStats();
}

void CActor::GeneratedRegisterStats()
{
// The stat is registered under the text of its list entry: an entry Fortitude registers
// _statFortitude as "Fortitude". The names in Pools must match that text for GetStat to find them.
#define GALDMERE_ACTOR_REGISTER_STAT(UNUSED, S) RegisterStat(&_stat##S, #S);
    GALDMERE_ACTOR_STATS(GALDMERE_ACTOR_REGISTER_STAT, )
#undef GALDMERE_ACTOR_REGISTER_STAT
}

void CActor::LoadScriptValues()
{
    // A missing field, or one that is no script integer (20.0 included), reads as -1.
#define GALDMERE_ACTOR_LOAD_STAT(UNUSED, S) _stat##S.SetBaseValue(LuaBinding::ReadField<int>(*this, #S));
    GALDMERE_ACTOR_STATS(GALDMERE_ACTOR_LOAD_STAT, )
#undef GALDMERE_ACTOR_LOAD_STAT
    CLuaObject::LoadScriptValues();
}

void CActor::GeneratedOnRegisterSaveDataInterface()
{
    CSaveDataInterface::GeneratedOnRegisterSaveDataInterface();
    // Only the base values are saved, one sub-chunk per stat.
#define GALDMERE_ACTOR_REGISTER_STAT_SAVE(UNUSED, S) _stat##S.RegisterSaveDataInterface(this);
    GALDMERE_ACTOR_STATS(GALDMERE_ACTOR_REGISTER_STAT_SAVE, )
#undef GALDMERE_ACTOR_REGISTER_STAT_SAVE
}

void CActor::Destroy()
{
    // Comes before the base class teardown because removing effects still runs their
    // OnStackRemoved and OnDetach hooks and adds records. In a preview it removes nothing, and the
    // destructor frees the instances instead.
    ClearEffects();
    CLuaObject::Destroy();
}

CStat& CActor::PoolStat(EPool pool)
{
    static CStat CActor::*const stats[] = {&CActor::_statFortitude, &CActor::_statDefense, &CActor::_statWillpower};
    return this->*stats[static_cast<int>(pool)];
}

void CActor::ClearStat(const char* name)
{
    if (CStat* stat = GetStat(name))
        stat->Clear();
}

void CActor::OnStatBonusPushed(int amount, CStat* stat)
{
    // The sign picks the record and the logged amount is positive: -5 becomes 5 points lost. Zero
    // adds no record but still refreshes the widget.
    if (amount > 0)
        AddRecord(new CStatPointsGained(GetActorName(), stat->GetName(), amount));
    else if (amount < 0)
        AddRecord(new CStatPointsLost(GetActorName(), stat->GetName(), -amount));
    UpdateStatsWidget();
}

void CActor::OnStatValueChanged(int value, CStat* stat)
{
    (void)value, (void)stat;
    UpdateStatsWidget();
}

void CActor::OnStatModified(int percent, CStat* stat)
{
    if (percent != 0)
        AddRecord(new CStatPointsModified(GetActorName(), stat->GetName(), percent));
    UpdateStatsWidget();
}

void CActor::UpdateStatsWidget()
{
    // A preview's changes are put back before anyone could see them.
    if (Previewing() || (_encounterLog && _encounterLog->HoldsStatsDisplays()))
        return;
    ShowStatsOnWidget();
}

void CActor::ShowStatsOnWidget()
{
    // Draws without asking about previews or held displays; UpdateStatsWidget is the entry that
    // respects both.
    if (!_statsWidget)
        return;
    _statsWidget->RefreshFormidable();
    for (int pool = 0; pool < 3; ++pool)
        _statsWidget->SetValue(PoolStat(static_cast<EPool>(pool)).Get(), Pools[pool].name);
}

void CActor::ChangeProtection(EPool pool, bool add)
{
    if (_statsWidget == nullptr || Previewing())
        return;
    // The cast relies on EPool and IStatsDisplay::EStat listing the pools with the same values.
    const auto stat = static_cast<IStatsDisplay::EStat>(pool);
    if (add)
        _statsWidget->AddProtection(stat);
    else
        _statsWidget->RemoveProtection(stat);
}

bool CActor::IsAlive()
{
    // Counts the pools at zero or below, and on the way sets negative ones to 0, so this question
    // can change stats. With pools 0, 4 and 2, down is 1: dead without a helping effect, alive
    // with Formidable.
    int down = 0;
    for (int pool = 0; pool < 3; ++pool)
    {
        CStat& stat = PoolStat(static_cast<EPool>(pool));
        if (stat.Get() < 0)
            stat.Set(0);
        down += stat.Get() <= 0 ? 1 : 0;
    }
    // Tested before the Formidable group because it is the more generous rule: the actor falls
    // only when all three pools are down, even if it holds one of the other effects too.
    if (HasEffect("UndersceptreEffect"))
        return down < 3;
    if (HasEffect("Formidable") || HasEffect("FormidableEffect") || HasEffect("NoWillpowerEffect"))
        return down <= 1;
    return down == 0;
}

bool CActor::Previewing() const
{
    // Without an encounter there is no preview, so effects can be pushed and removed outside a
    // fight.
    return _encounter && _encounter->Preview().Refuses();
}

std::vector<CStat::SSaved> CActor::SaveStats()
{
    std::vector<CStat::SSaved> saved;
#define GALDMERE_ACTOR_SAVE_STAT(UNUSED, S) saved.push_back(_stat##S.Save());
    GALDMERE_ACTOR_STATS(GALDMERE_ACTOR_SAVE_STAT, )
#undef GALDMERE_ACTOR_SAVE_STAT
    return saved;
}

void CActor::RestoreStats(const std::vector<CStat::SSaved>& saved)
{
    // Values are matched by position only. SaveStats walks the same stat list, so entry n belongs
    // to the same stat in both; a shorter vector leaves the remaining stats as they are.
    std::size_t next = 0;
#define GALDMERE_ACTOR_RESTORE_STAT(UNUSED, S)                                                              \
    if (next < saved.size())                                                                                \
        _stat##S.Restore(saved[next++]);
    GALDMERE_ACTOR_STATS(GALDMERE_ACTOR_RESTORE_STAT, )
#undef GALDMERE_ACTOR_RESTORE_STAT
}

// ----------------------------------------------------------------------------------------------
// The combat log

void CActor::AddRecord(CRecord* record)
{
    // Takes ownership in either case: the record goes to the log or is deleted here. Callers must
    // not touch it afterwards unless AddContainerRecord told them it was kept.
    if (_encounterLog)
        _encounterLog->Add(record);
    else
        delete record;
}

// True means the record is open and the caller owes a LockRecord once its contents are added; on
// false the caller must neither lock nor keep the pointer.
bool CActor::AddContainerRecord(CRecord* record)
{
    // The log deletes what it cannot place: outside a dry run, a record added before the first
    // turn of any fight (a potion drunk while exploring). A pointer to it must not be kept then.
    const bool kept = _encounterLog && (_encounterLog->IsChecking() || _encounterLog->GetLastTurn(0u) != nullptr);
    AddRecord(record);
    return kept;
}

void CActor::LockRecord()
{
    if (_encounterLog)
        _encounterLog->LockRecord();
}

void CActor::AddEffectRecord(CEffect* effect)
{
    // Locked at once, since no hook runs under this record.
    if (effect && AddContainerRecord(new CEffectRecord(GetActorName(), effect->GetName())))
        LockRecord();
}

// Like the other log queries below, this answers 0 or an empty text when there is no log, so
// callers need not test for one.
int CActor::QueryLastTurnDamage(const std::string& stat)
{
    return _encounterLog ? _encounterLog->GetLastTurnDamage(GetActorName(), stat) : 0;
}

int CActor::QueryDamageTaken(const std::string& turnOwner, int turnsBack)
{
    // A negative count (a script passing a float reads as -1) has no turn to look at.
    if (!_encounterLog || turnsBack < 0)
        return 0;
    return _encounterLog->GetLastTurnDamageTaken(turnOwner, GetActorName(), "", static_cast<uint32_t>(turnsBack));
}

int CActor::GetTurnDamageTaken(int turnsBack)
{
    return QueryDamageTaken("", turnsBack);
}

int CActor::QueryLastOpponentTurnDamageTaken(const std::string& stat)
{
    if (!_encounterLog || !_opponent)
        return 0;
    // The opponent is passed as the owner of the turn and this actor as the one who was hit.
    return _encounterLog->GetLastTurnDamageTaken(_opponent->GetActorName(), GetActorName(), stat, 0);
}

int CActor::QueryLastTurnStatChange(const std::string& stat, bool gained)
{
    if (!_encounterLog)
        return 0;
    const std::string& name = GetActorName();
    return gained ? _encounterLog->GetLastTurnStatGained(name, name, stat, 0)
                  : _encounterLog->GetLastTurnStatLost(name, name, stat, 0);
}

std::string CActor::GetLastTurnAction()
{
    return _encounterLog ? _encounterLog->GetLastTurnAction(GetActorName()) : std::string();
}

std::string CActor::GetLastTurnFizzledAction()
{
    return _encounterLog ? _encounterLog->GetLastTurnFizzledAction(GetActorName()) : std::string();
}

int CActor::GetLastDamageTakenInOneAction()
{
    return _encounterLog ? _encounterLog->GetLastDamageTakenInOneAction(GetActorName(), "") : 0;
}

// ----------------------------------------------------------------------------------------------
// Running effect hooks

template <typename THook>
bool CActor::CallInstanceHook(CEffectInstance* instance, THook hook)
{
    // The entry is found again by index, not by reference, because a nested hook pushes to the
    // same vector and may reallocate it. Nested calls pop what they push, so the index still fits
    // when the hook returns. DeleteInstance nulls the entry if the effect was deleted meanwhile;
    // the result is then false and the caller must not touch the instance again.
    const size_t depth = _runningHooks.size();
    _runningHooks.push_back(instance);
    hook(*instance);
    const bool attached = _runningHooks[depth] != nullptr;
    _runningHooks.pop_back();
    return attached;
}

// The slot must be occupied. The record is opened before the hook so that what the hook logs falls
// between opening and lock, and it is locked even if the effect is gone by then, because the lock
// concerns the log and not the instance.
template <typename THook>
bool CActor::RunEffectHook(unsigned int slot, THook hook)
{
    CEffectInstance* instance = _effects[slot];
    const bool open = AddContainerRecord(new CEffectRecord(GetActorName(), instance->GetName()));
    const bool attached = CallInstanceHook(instance, hook);
    if (open)
        LockRecord();
    return attached;
}

template <typename THook>
void CActor::ForEachEffect(THook hook, void (CActor::*step)(unsigned int))
{
    // The size is read again after every hook: effects that a hook pushes are visited in the same
    // pass, and slots that a hook frees are skipped.
    for (unsigned int slot = 0; slot < _effects.size(); ++slot)
    {
        // The order of the tests matters: an empty slot is skipped, then the hook runs, and the
        // step follows only if that same instance is still attached. If the hook freed the slot
        // and something else moved in, the newcomer's lifetime is not counted down.
        if (_effects[slot] && RunEffectHook(slot, hook) && step)
            (this->*step)(slot);
    }
}

// ----------------------------------------------------------------------------------------------
// Damage and fizzle chance

int CActor::DrawAmount(int min, int max)
{
    // A range with nothing to choose from would divide by zero; it yields the minimum and leaves
    // the draws alone.
    if (max == min)
        return min;
    // A blow in a fight draws from the fight's own source, which its preview draws from too.
    const int draw = _encounter ? _encounter->Draws().Next() : std::rand();
    // With max above min and a non-negative draw, the result runs from min to max - 1: min 5, max
    // 8 and a draw of 10 give 5 + 10 % 3 = 6.
    return min + draw % (max - min);
}

int CActor::DealDamage(EPool pool, int amount, bool addOwnDamage, int multiplier, bool toSelf, int most)
{
    static CStat CActor::*const damageStats[] = {&CActor::_statFortitudeDamage, &CActor::_statDefenseDamage,
                                                 &CActor::_statWillpowerDamage};
    // Amount 10 with own damage 5 and multiplier 50 makes 15, then adds 7.5 cut to 7, for 22. The
    // multiplier is thus an extra percentage, and the fraction is dropped.
    if (addOwnDamage)
        amount += (this->*damageStats[static_cast<int>(pool)]).Get();
    // The percent scales the own damage too; 0 leaves the amount as it is.
    amount += static_cast<int>(static_cast<float>(multiplier) / 100.0f * static_cast<float>(amount));
    // The limit applies only to a blow at the opponent; damage to self goes without one.
    return toSelf ? DealDamageDirectToSelf(pool, amount) : DealDamageDirect(pool, amount, most);
}

int CActor::DealDamageDirect(EPool pool, int amount, int most)
{
    // With no opponent no hook runs and no stat changes; the amount is handed back as it came.
    if (!_opponent)
        return amount;
    const SPool& info = Pools[static_cast<int>(pool)];
    // The taker's hooks work on what the dealer's hooks made of the amount. If 10 is raised to 12
    // by the dealer, halved to 6 by the taker and most is 4, the opponent's pool gets a bonus of
    // -4 and 4 is returned.
    const int dealt = (this->*info.deal)(amount);
    const int taken = (_opponent->*info.take)(dealt, most);
    _opponent->PoolStat(pool).PushBonus(-taken);
    return taken;
}

int CActor::DealDamageDirectToSelf(EPool pool, int amount)
{
    const SPool& info = Pools[static_cast<int>(pool)];
    // The actor plays both parts, so its effects are asked twice: first as dealer, then as taker.
    const int dealt = (this->*info.deal)(amount);
    const int taken = (this->*info.take)(dealt, NoDamageLimit);
    PoolStat(pool).PushBonus(-taken);
    return taken;
}

int CActor::RunDamageHooks(EPool pool, bool taker, int damage, int most)
{
    const SPool& info = Pools[static_cast<int>(pool)];
    // The total is logged with a placeholder 0 before the hooks run, so that their records come
    // after its opening; the real value is filled in at the end. The pointer stays null when the
    // log did not keep the record.
    CValueRecordGeneric* total = nullptr;
    if (taker)
    {
        CStatDamageTaken* record = new CStatDamageTaken(GetActorName(), info.name, 0);
        total = AddContainerRecord(record) ? record : nullptr;
    }
    else
    {
        CStatDamage* record = new CStatDamage(GetActorName(), info.name, 0);
        total = AddContainerRecord(record) ? record : nullptr;
    }
    int (*effectHook)(CEffect&, int) = taker ? info.effectTake : info.effectDeal;
    ForEachEffect(
        [this, &damage, &info, effectHook](CEffectInstance& instance) {
            // Copied first: the hook may remove its own effect.
            const std::string effect = instance.GetName();
            // Each effect gets the result of the one before it, in slot order: 10 may become 15 in
            // one and 12 in the next. An effect that changes nothing leaves no modification
            // record.
            const int changed = effectHook(instance, damage);
            if (changed != damage)
                AddRecord(new CEffectStatModification(GetActorName(), effect, info.name, changed, damage));
            damage = changed;
        },
        nullptr);
    // Applied after all hooks, so that no effect can raise the damage above the limit again.
    if (taker && most != NoDamageLimit)
        damage = std::min(damage, most);
    if (total)
    {
        // The value must be set before the lock closes the record, and it is the damage after
        // hooks and limit.
        total->SetValue(damage);
        LockRecord();
    }
    return damage;
}

// This and the five methods after it are the targets of the Pools table; each merely fixes the
// pool and the side. Dealers pass no limit, as it belongs to the taker.
int CActor::OnDealFortitudeDamage(int damage)
{
    return RunDamageHooks(EPool::Fortitude, false, damage, NoDamageLimit);
}

int CActor::OnTakeFortitudeDamage(int damage, int most)
{
    return RunDamageHooks(EPool::Fortitude, true, damage, most);
}

int CActor::OnDealDefenseDamage(int damage)
{
    return RunDamageHooks(EPool::Defense, false, damage, NoDamageLimit);
}

int CActor::OnTakeDefenseDamage(int damage, int most)
{
    return RunDamageHooks(EPool::Defense, true, damage, most);
}

int CActor::OnDealWillpowerDamage(int damage)
{
    return RunDamageHooks(EPool::Willpower, false, damage, NoDamageLimit);
}

int CActor::OnTakeWillpowerDamage(int damage, int most)
{
    return RunDamageHooks(EPool::Willpower, true, damage, most);
}

int CActor::CalculateFizzleChance(int skillChance)
{
    // The actor's own fizzle chance is part of what the effect hooks are given.
    return OnGetFizzleChance(skillChance + GetFizzleChance());
}

int CActor::RunFizzleHooks(bool opponentHooks, int chance)
{
    ForEachEffect(
        [this, &chance, opponentHooks](CEffectInstance& instance) {
            // Copied before the hook, which may remove its own effect. With opponentHooks the
            // chance is the opponent's, but the record names this actor, who holds the effect.
            const std::string effect = instance.GetName();
            const int changed =
                opponentHooks ? instance.OnOpponentGetFizzleChance(chance) : instance.OnGetFizzleChance(chance);
            if (changed != chance)
                AddRecord(new CEffectStatModification(GetActorName(), effect, FizzleChanceStat, changed, chance));
            chance = changed;
        },
        nullptr);
    return chance;
}

int CActor::OnGetFizzleChance(int chance)
{
    chance = RunFizzleHooks(false, chance);
    // The opponent's effects have the last word, working on the chance that this actor's own
    // effects have already changed.
    return _opponent ? _opponent->OnOpponentGetFizzleChance(chance) : chance;
}

int CActor::OnOpponentGetFizzleChance(int chance)
{
    return RunFizzleHooks(true, chance);
}

// ----------------------------------------------------------------------------------------------
// Effect slots

int CActor::FindEffectSlot(const std::string& effect) const
{
    for (size_t slot = 0; slot < _effects.size(); ++slot)
    {
        if (_effects[slot] && _effects[slot]->GetName() == effect)
            return static_cast<int>(slot);
    }
    return -1;
}

unsigned int CActor::TakeFreeSlot()
{
    // Slots are never shifted, so a slot number stays good while its effect is attached. The
    // lowest free one is reused first: if the hook in slot 3 pushes an effect into a free slot 1,
    // the pass under way has gone by it and the new effect is first reached in the next pass.
    for (size_t slot = 0; slot < _effects.size(); ++slot)
    {
        if (!_effects[slot])
            return static_cast<unsigned int>(slot);
    }
    _effects.push_back(nullptr);
    return static_cast<unsigned int>(_effects.size() - 1);
}

void CActor::DeleteInstance(unsigned int slot)
{
    CEffectInstance* instance = _effects[slot];
    // Emptied before Destroy, so that a lookup made during the teardown no longer finds the dying
    // instance.
    _effects[slot] = nullptr;
    // Goes through the whole stack because one effect can be in several nested hooks at once, and
    // each of those calls must learn that it is gone.
    for (CEffectInstance*& running : _runningHooks)
    {
        if (running == instance)
            running = nullptr;
    }
    instance->Destroy();
    delete instance;
}

void CActor::PushEffectDefinition(CEffect* definition, unsigned int level)
{
    // A preview's effects go nowhere: the use attaches them.
    if (!definition || Previewing())
        return;
    // Copied because the hooks below run before the name is last used.
    const std::string name = definition->GetName();
    const int requested = static_cast<int>(level);
    const int found = FindEffectSlot(name);
    if (found >= 0)
    {
        // A push renews three lifetimes; the opponent-turns count keeps running.
        CEffectInstance* instance = _effects[static_cast<unsigned int>(found)];
        instance->SetTurnsLifetime(definition->GetTurnsLifetime());
        instance->SetEncountersLifetime(definition->GetEncountersLifetime());
        instance->SetLocationsLifetime(definition->GetLocationsLifetime());
        instance->AddStack();
        if (!CallInstanceHook(instance, [](CEffectInstance& effect) { effect.OnStackAdded(); }))
            return;
        // The same level needs no new attach; the push has added a stack and renewed lifetimes,
        // and that is all.
        if (instance->GetLevel() == requested)
            return;
        // A different level, higher or lower, replaces the old one. Detaching comes before
        // SetLevel so that the hook undoes the old level's work: an effect at level 1 pushed at 3
        // detaches as 1 and attaches as 3.
        if (!CallInstanceHook(instance, [](CEffectInstance& effect) { effect.OnDetach(); }))
            return;
        instance->SetLevel(requested);
        CallInstanceHook(instance, [](CEffectInstance& effect) { effect.OnAttach(); });
        return;
    }

    // The instance holds its slot before any hook runs, so what a hook pushes goes elsewhere.
    const unsigned int slot = TakeFreeSlot();
    CEffectInstance* instance = new CEffectInstance();
    _effects[slot] = instance;
    instance->Init(GetName(), slot, GetLuaVM());
    instance->Instantiate(name);
    instance->AddStack();
    if (!CallInstanceHook(instance, [](CEffectInstance& effect) { effect.OnStackAdded(); }))
        return;
    // Set between the two hooks: OnAttach finds the requested level, whereas OnStackAdded has run
    // before it.
    instance->SetLevel(requested);
    if (!CallInstanceHook(instance, [](CEffectInstance& effect) { effect.OnAttach(); }))
        return;
    // Reached only if the effect survived both hooks. A further stack on an attached effect adds
    // no such record.
    if (!instance->GetSilent())
        AddRecord(new CEffectGained(GetActorName(), name));
}

void CActor::PushEffect(const std::string& effect, int level)
{
    if (_effectsManager)
        PushEffectDefinition(_effectsManager->Get(effect), static_cast<unsigned int>(level));
}

void CActor::PushEffectFullName(const std::string& fullName)
{
    if (!_effectsManager)
        return;
    // Level 1 stands unless ResolveName puts another in its place. An unresolved name that yields
    // null is ignored by PushEffectDefinition.
    unsigned int level = 1;
    CEffect* definition = _effectsManager->ResolveName(fullName, level);
    PushEffectDefinition(definition, level);
}

void CActor::RemoveEffectAt(unsigned int slot)
{
    if (slot >= _effects.size() || !_effects[slot] || Previewing())
        return;
    CEffectInstance* instance = _effects[slot];
    // The count drops before the hook runs. Going from 3 stacks to 2 ends after OnStackRemoved;
    // going from 1 to 0 goes on to OnDetach, the loss record and the freeing of the slot.
    instance->RemoveStack();
    if (!CallInstanceHook(instance, [](CEffectInstance& effect) { effect.OnStackRemoved(); }))
        return;
    if (instance->GetStacks() > 0)
        return;
    const std::string name = instance->GetName();
    if (!CallInstanceHook(instance, [](CEffectInstance& effect) { effect.OnDetach(); }))
        return;
    // Asked before DeleteInstance, while the instance still exists; silent effects leave no
    // record, just as when they were gained.
    if (!instance->GetSilent())
        AddRecord(new CEffectLost(GetActorName(), name));
    DeleteInstance(slot);
}

void CActor::RemoveAllEffectStacksAt(unsigned int slot)
{
    // Needed for the loop to end: RemoveEffectAt refuses to work in a preview, so the stack count
    // would never fall.
    if (Previewing())
        return;
    while (slot < _effects.size() && _effects[slot] && _effects[slot]->GetStacks() > 0)
        RemoveEffectAt(slot);
}

void CActor::RemoveEffect(const std::string& effect)
{
    const int slot = FindEffectSlot(effect);
    if (slot >= 0)
        RemoveEffectAt(static_cast<unsigned int>(slot));
}

void CActor::RemoveAllEffectStacks(const std::string& effect)
{
    for (unsigned int slot = 0; slot < _effects.size(); ++slot)
    {
        if (_effects[slot] && _effects[slot]->GetName() == effect)
            RemoveAllEffectStacksAt(slot);
    }
}

void CActor::ClearEffects()
{
    // The size is read again each round, so an effect that a detach hook pushes into a later slot
    // is cleared as well.
    for (unsigned int slot = 0; slot < _effects.size(); ++slot)
        RemoveAllEffectStacksAt(slot);
}

bool CActor::HasEffect(const std::string& effect)
{
    // FormidableLock mutes the answer for this one name only. The effect stays attached, and
    // GetEffect, GetEffectLevel and GetEffectStackCount still find it.
    if (effect == "Formidable" && FindEffectSlot("FormidableLock") >= 0)
        return false;
    return FindEffectSlot(effect) >= 0;
}

CEffect* CActor::GetEffect(const std::string& effect)
{
    // The slot keeps ownership; the pointer is good only until the effect loses its last stack or
    // the actor is cleared.
    const int slot = FindEffectSlot(effect);
    return slot >= 0 ? _effects[static_cast<unsigned int>(slot)] : nullptr;
}

int CActor::GetEffectLevel(const std::string& effect)
{
    const int slot = FindEffectSlot(effect);
    return slot >= 0 ? _effects[static_cast<unsigned int>(slot)]->GetLevel() : 0;
}

int CActor::GetEffectStackCount(const std::string& effect)
{
    const int slot = FindEffectSlot(effect);
    return slot >= 0 ? _effects[static_cast<unsigned int>(slot)]->GetStacks() : 0;
}

void CActor::RefreshExhaustion()
{
    for (const SPool& pool : Pools)
    {
        // Looked up afresh for each pool, because the hook called for the previous one may have
        // changed the slots. Calling the hook directly, not through ForEachEffect, opens no effect
        // record and counts down no lifetime.
        const int slot = FindEffectSlot(pool.exhaustion);
        if (slot < 0)
            continue;
        ClearStat(pool.name);
        // The effect's encounter-end script recomputes its penalty on the cleared stack.
        CallInstanceHook(_effects[static_cast<unsigned int>(slot)],
                         [](CEffectInstance& effect) { effect.OnEncounterEnd(); });
    }
}

// ----------------------------------------------------------------------------------------------
// Fight and turn hooks

void CActor::StepTurnsLifetime(unsigned int slot)
{
    // Found at 0 it ends, one own turn after reaching it.
    CEffectInstance* instance = _effects[slot];
    // A lifetime of 2 goes to 1, then 0, and the effect is removed at the third own turn end. A
    // negative value means no limit in own turns.
    const int turns = instance->GetTurnsLifetime();
    if (turns > 0)
        instance->SetTurnsLifetime(turns - 1);
    else if (turns == 0)
        RemoveAllEffectStacksAt(slot);
}

void CActor::StepOpponentTurnsLifetime(unsigned int slot)
{
    CEffectInstance* instance = _effects[slot];
    // Unlike own turns, this count ends on finding 1: a lifetime of 2 is removed at the opponent's
    // second turn end. Zero or less is never counted down here.
    const int turns = instance->GetOpponentTurnsLifetime();
    if (turns > 1)
        instance->SetOpponentTurnsLifetime(turns - 1);
    else if (turns == 1)
        RemoveAllEffectStacksAt(slot);
}

void CActor::StepEncountersLifetime(unsigned int slot)
{
    CEffectInstance* instance = _effects[slot];
    // A count of 2 drops to 1 at the first encounter end and the effect goes at the second. The
    // turn lifetimes are looked at only when there is no encounter count left to run, that is at 0
    // or below.
    const int encounters = instance->GetEncountersLifetime();
    if (encounters > 1)
        instance->SetEncountersLifetime(encounters - 1);
    else if (encounters == 1)
        RemoveAllEffectStacksAt(slot);
    // A turn-limited effect never outlives its fight.
    else if (instance->GetTurnsLifetime() >= 0 || instance->GetOpponentTurnsLifetime() >= 0)
        RemoveAllEffectStacksAt(slot);
}

void CActor::OnEncounterStart()
{
    _defeated = false;
    ForEachEffect([](CEffectInstance& effect) { effect.OnEncounterStart(); }, nullptr);
}

void CActor::OnEncounterStarted()
{
    ForEachEffect([](CEffectInstance& effect) { effect.OnEncounterStarted(); }, nullptr);
}

void CActor::OnEncounterEnd()
{
    // The step follows each effect's own hook, so an effect in its last encounter still hears the
    // end before it is removed.
    ForEachEffect([](CEffectInstance& effect) { effect.OnEncounterEnd(); }, &CActor::StepEncountersLifetime);
}

void CActor::OnTurnStart()
{
    // The log's turn is started first, so that what the hooks record belongs to the new turn.
    if (_encounterLog)
        _encounterLog->TurnStart(GetActorName());
    ForEachEffect([](CEffectInstance& effect) { effect.OnTurnStart(); }, nullptr);
    if (_opponent)
        _opponent->OnOpponentTurnStart();
}

void CActor::OnTurnEnd()
{
    // Own effects finish and count down before the opponent's effects hear of the turn's end and
    // count down their opponent-turn lifetimes.
    ForEachEffect([](CEffectInstance& effect) { effect.OnTurnEnd(); }, &CActor::StepTurnsLifetime);
    if (_opponent)
        _opponent->OnOpponentTurnEnd();
    // Last, so that records from the opponent's hooks are in before the lock.
    LockRecord();
}

void CActor::OnOpponentTurnStart()
{
    ForEachEffect([](CEffectInstance& effect) { effect.OnOpponentTurnStart(); }, nullptr);
}

void CActor::OnOpponentTurnEnd()
{
    ForEachEffect([](CEffectInstance& effect) { effect.OnOpponentTurnEnd(); }, &CActor::StepOpponentTurnsLifetime);
}

void CActor::OnSkillUse(const std::string& skill)
{
    // No step is passed, so using a skill runs the hooks without counting down a lifetime.
    ForEachEffect([&skill](CEffectInstance& effect) { effect.OnSkillUse(skill); }, nullptr);
}

void CActor::OnSkillUsed(const std::string& skill, bool fizzled)
{
    ForEachEffect([&skill, fizzled](CEffectInstance& effect) { effect.OnSkillUsed(skill, fizzled); }, nullptr);
}
