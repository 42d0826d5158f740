#pragma once

// The holder of a combatant's stats: registers them by name, finds them by name, wipes their
// stacks after a fight, and is called back on every pushed stack entry and every Set, which is
// where the actor logs the change and refreshes its display.

#include <vector>

class CStat;

class CStatsOwner
{
public:
    CStatsOwner() = default;

    // Clear on every registered stat, in registration order.
    virtual void ClearStats();
    virtual void OnStatBonusPushed(int amount, CStat* stat);
    virtual void OnStatValueChanged(int value, CStat* stat);
    // `percent` is the pushed factor truncated toward zero.
    virtual void OnStatModified(int percent, CStat* stat);
    virtual void RegisterStats();
    // Overridden by an owner to register its stats.
    virtual void GeneratedRegisterStats();
    // Names the stat (and so its save chunk), becomes its owner and appends it; `name` must
    // outlive the stat. No duplicate check.
    virtual void RegisterStat(CStat* stat, const char* name);

    // The first registered stat of exactly that name (case-sensitive), null when none.
    CStat* GetStat(const char* name) const;
    const std::vector<CStat*>& GetStats() const { return _stats; }

protected:
    // Owners are game objects and are never destroyed through this base.
    ~CStatsOwner() = default;

    // Members of the owning object, not owned here.
    std::vector<CStat*> _stats;
};
