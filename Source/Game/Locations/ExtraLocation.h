#pragma once

#include <cstdint>
#include <string>

// A destination that the story added to one ring, whatever the location's own rings and tier.
struct ExtraLocation
{
    std::string LocationName;
    std::int32_t Ring = 0;

    bool operator==(const ExtraLocation& other) const
    {
        return LocationName == other.LocationName && Ring == other.Ring;
    }
    bool operator!=(const ExtraLocation& other) const { return !(*this == other); }
};
