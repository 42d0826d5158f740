#pragma once

#include <string>

// What an actor keeps current on the display of its three combat stats: the stats widget
// (CStatsWidget) in the game; the actor tests stand in for it.
class IStatsDisplay
{
public:
    enum EStat : int
    {
        STAT_FORTITUDE = 0,
        STAT_DEFENSE = 1,
        STAT_WILLPOWER = 2,
    };

    // Negative values show as 0; names other than the three stats are ignored.
    virtual void SetValue(int value, const std::string& stat) = 0;
    virtual void RefreshFormidable() = 0;
    virtual void AddProtection(EStat stat) = 0;
    virtual void RemoveProtection(EStat stat) = 0;

protected:
    ~IStatsDisplay() = default;
};
