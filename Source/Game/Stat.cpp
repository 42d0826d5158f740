#include "Game/Stat.h"

#include <cmath>
#include <string>

#include "Game/StatsOwner.h"

namespace
{
const char* const BaseValueKey = "BaseValue";

// Every scaling of a stat rounds the single-precision product to the nearest integer, halves away
// from zero, so that -1.5 becomes -2 exactly as 1.5 becomes 2.
int Scale(int value, float percent)
{
    return static_cast<int>(std::lround(static_cast<float>(value) * (percent / 100.0f)));
}
}

CStat::StatModifier::StatModifier(float value) : _value(value), _next(nullptr)
{
}

void CStat::StatModifier::Apply(int& value)
{
    value = Scale(value, _value);
}

CStat::StatModifier* CStat::StatModifier::GetNext()
{
    return _next;
}

void CStat::StatModifier::SetNext(StatModifier* next)
{
    _next = next;
}

CStat::StatBonus::StatBonus(int amount) : StatModifier(static_cast<float>(amount))
{
}

void CStat::StatBonus::Apply(int& value)
{
    value += static_cast<int>(_value);
}

CStat::CStat()
    : _baseValue(0), _bonusSum(0), _multiplier(100.0f), _name(""), _stackHead(nullptr), _stackTail(nullptr),
      _owner(nullptr)
{
}

CStat::~CStat()
{
    Clear();
}

void CStat::PushModifier(StatModifier* entry)
{
    if (_stackTail == nullptr)
    {
        _stackHead = entry;
    }
    else
    {
        _stackTail->SetNext(entry);
    }
    _stackTail = entry;
}

size_t CStat::GetStackSize() const
{
    size_t size = 0;
    for (StatModifier* entry = _stackHead; entry != nullptr; entry = entry->GetNext())
        ++size;
    return size;
}

void CStat::Apply(int& value)
{
    for (StatModifier* entry = _stackHead; entry != nullptr; entry = entry->GetNext())
    {
        entry->Apply(value);
    }
}

void CStat::OnLoadData()
{
    int value = _baseValue;
    if (_leastBase == INT_MIN)
        LoadValue(BaseValueKey, value);
    else
        LoadValue<int>(
            BaseValueKey, value,
            [least = _leastBase](const int& base, const CSaveData&) {
                return base < least ? "is " + std::to_string(base) + ", less than the hero can have" : std::string();
            },
            true);
    SetBaseValue(value);
}

void CStat::SetName(const char* name)
{
    if (name == nullptr)
    {
        return;
    }
    _name = name;
    SetChunkName(name);
}

void CStat::SetBaseValue(int value)
{
    _baseValue = value;
    // Find-or-create of an int element; an element of another type is left alone, and nothing is
    // written while unregistered or loading.
    SaveValue(BaseValueKey, value);
}

void CStat::PushBonus(int amount)
{
    // A zero entry changes nothing, but every read walks the stack: a preview's blows of 0 would
    // grow it without end over a long fight.
    if (amount != 0)
        PushModifier(static_cast<StatModifier*>(new StatBonus(amount)));
    if (_owner != nullptr)
    {
        _owner->OnStatBonusPushed(amount, this);
    }
}

void CStat::PushModifier(float percent)
{
    PushModifier(new StatModifier(percent));
    if (_owner != nullptr)
    {
        _owner->OnStatModified(static_cast<int>(percent), this);
    }
}

void CStat::Set(int value)
{
    // The two entries are bookkeeping, not combat: the owner must not log them as points lost or
    // gained, so it is detached while they are pushed.
    CStatsOwner* owner = _owner;
    _owner = nullptr;
    PushBonus(-Get());
    PushBonus(value);
    _owner = owner;
    if (_owner != nullptr)
    {
        _owner->OnStatValueChanged(Get(), this);
    }
}

int CStat::GetIgnoringStack() const
{
    return Scale(_baseValue + _bonusSum, _multiplier);
}

int CStat::Get()
{
    int value = GetIgnoringStack();
    Apply(value);
    return value;
}

void CStat::Clear()
{
    StatModifier* entry = _stackHead;
    while (entry != nullptr)
    {
        StatModifier* next = entry->GetNext();
        delete entry;
        entry = next;
    }
    _stackHead = nullptr;
    _stackTail = nullptr;
}

CStat::SSaved CStat::Save() const
{
    SSaved saved;
    saved.bonusSum = _bonusSum;
    saved.multiplier = _multiplier;
    for (StatModifier* entry = _stackHead; entry != nullptr; entry = entry->GetNext())
        saved.stack.emplace_back(entry->IsBonus(), entry->GetValue());
    return saved;
}

void CStat::Restore(const SSaved& saved)
{
    _bonusSum = saved.bonusSum;
    _multiplier = saved.multiplier;
    if (Save().stack == saved.stack)
        return;
    Clear();
    for (const auto& entry : saved.stack)
        PushModifier(entry.first ? static_cast<StatModifier*>(new StatBonus(static_cast<int>(entry.second)))
                                 : new StatModifier(entry.second));
}
