#include "Game/Locations/LocationsManager.h"

#include <algorithm>
#include <cstdlib>

#include "Game/Locations/WeightedDraw.h"

CLocation* CLocationsManager::GetRandomLocation(int ring, int tier, const std::vector<std::string>& excluded,
                                                const std::vector<ExtraLocation>& extras)
{
    std::vector<CLocation*> candidates;
    for (CLocation& location : _objects)
    {
        if (location.GetTier() <= tier && location.IsOnRing(ring) && !location.IsOnList(excluded))
            candidates.push_back(&location);
    }
    // The story's additions ignore the location's own tier and rings.
    for (const ExtraLocation& extra : extras)
    {
        CLocation* location = Get(extra.LocationName);
        if (location && !location->IsOnList(excluded) && extra.Ring == ring)
            candidates.push_back(location);
    }
    if (candidates.empty())
        return nullptr;
    return candidates[static_cast<size_t>(rand()) % candidates.size()];
}

void CLocationsManager::GetChoicePlaces(CLocation* location, std::vector<std::string>& result)
{
    result.clear();
    if (!location)
        return;
    std::vector<std::string> places = location->GetPlacesList();
    std::vector<float> weights = location->GetPlacesWeights();
    // A place without a weight (or a weight without a place) is not offered: the walk must stay
    // within both lists.
    const size_t paired = std::min(places.size(), weights.size());
    places.resize(paired);
    weights.resize(paired);

    for (int draw = 0; draw < ChoicePlacesCount && !places.empty(); ++draw)
    {
        const int modulus = WeightedDraw::Modulus(WeightedDraw::Total(weights));
        // Remaining weights too small to spread a draw over take the last entry, as a walk past
        // the end does, instead of dividing by zero.
        size_t taken = places.size() - 1;
        if (modulus > 0)
        {
            const float x = static_cast<float>(rand() % modulus) / 100.0f;
            taken = WeightedDraw::Walk(weights, x, WeightedDraw::ENonPositive::Take);
        }
        result.push_back(places[taken]);
        places.erase(places.begin() + static_cast<std::ptrdiff_t>(taken));
        weights.erase(weights.begin() + static_cast<std::ptrdiff_t>(taken));
    }
}
