/*
 * Answers two membership questions about a location: whether its script's rings include a number,
 * and whether a list holds its name.
 */
#include "Game/Locations/Location.h"

#include <algorithm>

GALDMERE_LUA_BINDING_DEFINITIONS(CLocation, GALDMERE_LOCATION_BINDING)

bool CLocation::IsOnRing(int ring)
{
    const std::vector<int> rings = GetRing();
    return std::find(rings.begin(), rings.end(), ring) != rings.end();
}

bool CLocation::IsOnList(const std::vector<std::string>& names) const
{
    return std::find(names.begin(), names.end(), GetName()) != names.end();
}
