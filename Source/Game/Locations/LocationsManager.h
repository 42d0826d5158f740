#pragma once

#include <string>
#include <vector>

#include "Game/Locations/ExtraLocation.h"
#include "Game/Locations/Location.h"
#include "Scripting/GameObjectsManager.h"

// The locations, one object per script, and the two draws made over them.
class CLocationsManager : public CGameObjectsManager<CLocation>
{
public:
    // One location drawn uniformly from the ring's pool: the ring's locations up to the tier, then
    // the story's extra locations of that ring (a location in both counts twice); excluded names
    // are left out of both. Null when the pool is empty; a pool of one still draws a number.
    CLocation* GetRandomLocation(int ring, int tier, const std::vector<std::string>& excluded,
                                 const std::vector<ExtraLocation>& extras);

    // Three different "PL_" texts of the location's "PlacesList", drawn by "PlacesWeights" without
    // repetition, in the order drawn. Fewer when fewer places are weighted.
    void GetChoicePlaces(CLocation* location, std::vector<std::string>& result);

private:
    static constexpr int ChoicePlacesCount = 3;
};
