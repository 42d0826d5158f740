#pragma once

#include <climits>
#include <utility>
#include <vector>

// One named integer stat of a combatant. Its value is the saved base value plus the running bonus
// sum, scaled by the running percent multiplier, and then run through an ordered stack of transient
// entries that combat pushes (damage, healing, skills). The stack lives for one fight; only the
// base value is saved, as "BaseValue" in the stat's own chunk.

#include "SaveData/SaveDataInterface.h"

class CStatsOwner;

class CStat : public CSaveDataInterface
{
public:
    // A stack entry that scales the running value by a percent (100 leaves it unchanged).
    class StatModifier
    {
    public:
        explicit StatModifier(float value);

        virtual void Apply(int& value);
        virtual bool IsBonus() const { return false; }
        float GetValue() const { return _value; }
        virtual StatModifier* GetNext();
        virtual void SetNext(StatModifier* next);
        // Entries are deleted through this base by the stat, whatever their class.
        virtual ~StatModifier() = default;

    protected:
        float _value;
        StatModifier* _next;
    };

    // A stack entry that adds an integer; the amount is kept in the inherited float, which holds
    // every amount below 2^24 exactly.
    class StatBonus : public StatModifier
    {
    public:
        explicit StatBonus(int amount);

        void Apply(int& value) override;
        bool IsBonus() const override { return true; }
    };

    // What the stat holds beyond its base value, to be put back later as it was.
    struct SSaved
    {
        int bonusSum = 0;
        float multiplier = 100.0f;
        // The stack, oldest first: whether each entry is a bonus, and its amount or percent.
        std::vector<std::pair<bool, float>> stack;
        bool operator==(const SSaved& other) const
        {
            return bonusSum == other.bonusSum && multiplier == other.multiplier && stack == other.stack;
        }
    };

    CStat();
    ~CStat();
    // The stat owns its stack entries; a copy would delete them twice.
    CStat(const CStat&) = delete;
    CStat& operator=(const CStat&) = delete;

    // Appends an entry at the tail without telling the owner.
    virtual void PushModifier(StatModifier* entry);
    // Applies every stack entry to the value, oldest first.
    virtual void Apply(int& value);
    size_t GetStackSize() const;

    void OnLoadData() override;

    // Keeps the pointer, which must outlive the stat (owners pass literals), and names the chunk.
    void SetName(const char* name);
    const char* GetName() const { return _name; }
    void SetOwner(CStatsOwner* owner) { _owner = owner; }
    CStatsOwner* GetOwner() const { return _owner; }

    int GetBaseValue() const { return _baseValue; }
    // Makes the stat a pool the hero cannot be without: a save must hold its base value, and at
    // least `least`.
    void SetLeastBase(int least) { _leastBase = least; }
    // Also written to the save chunk while the stat is registered and not loading.
    void SetBaseValue(int value);

    // Equipment and effects raise and later lower these by the same amount; no owner callback.
    void ApplyBonus(int amount) { _bonusSum += amount; }
    void RemoveBonus(int amount) { _bonusSum -= amount; }
    void ApplyModifier(float percent) { _multiplier += percent; }
    void RemoveModifier(float percent) { _multiplier -= percent; }

    // Stack pushes that the owner hears of (it writes the combat log from them).
    void PushBonus(int amount);
    void PushModifier(float percent);
    // Makes the current value equal `value` with two silent bonus entries, then tells the owner.
    void Set(int value);

    int GetIgnoringStack() const;
    int Get();

    // Empties the stack; base value, bonus sum and multiplier stay.
    void Clear();
    // Neither tells the owner.
    SSaved Save() const;
    void Restore(const SSaved& saved);

    void DebugDraw() {}

private:
    int _baseValue;
    // Below this a pool's save is refused; INT_MIN for a stat with no such bound.
    int _leastBase = INT_MIN;
    int _bonusSum;
    float _multiplier;
    const char* _name;
    StatModifier* _stackHead;
    StatModifier* _stackTail;
    CStatsOwner* _owner;
};
