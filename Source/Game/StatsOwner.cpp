/*
 * Keeps a list of stat pointers, filled by RegisterStat and walked in that order by ClearStats and
 * GetStat. RegisterStats only forwards to the virtual GeneratedRegisterStats, and the three
 * callbacks do nothing unless overridden.
 */
#include "Game/StatsOwner.h"

#include <cstring>

#include "Game/Stat.h"

void CStatsOwner::ClearStats()
{
    for (CStat* stat : _stats)
    {
        stat->Clear();
    }
}

void CStatsOwner::OnStatBonusPushed(int, CStat*)
{
}

void CStatsOwner::OnStatValueChanged(int, CStat*)
{
}

void CStatsOwner::OnStatModified(int, CStat*)
{
}

void CStatsOwner::RegisterStats()
{
    GeneratedRegisterStats();
}

void CStatsOwner::GeneratedRegisterStats()
{
}

void CStatsOwner::RegisterStat(CStat* stat, const char* name)
{
    stat->SetName(name);
    stat->SetOwner(this);
    _stats.push_back(stat);
}

CStat* CStatsOwner::GetStat(const char* name) const
{
    // Tested first because strcmp must not be given a null pointer.
    if (name == nullptr)
    {
        return nullptr;
    }
    for (CStat* stat : _stats)
    {
        if (std::strcmp(stat->GetName(), name) == 0)
        {
            return stat;
        }
    }
    return nullptr;
}
