#pragma once

#include <string>
#include <vector>

#include "Game/Locations/Place.h"

// The script binding of a location with a scripted outcome (script class "Location"). One line per
// method, property or called script function; see Scripting/LuaBinding.h for the entry forms.
// "Outcome" has no getter: only the outcome resolver reads it, straight from the Lua state.
#define GALDMERE_LOCATION_BINDING(METHOD, PROPERTY, HOOK)                \
    PROPERTY(BackgroundImage, std::string, ReadOnly, Plain)              \
    PROPERTY(Ring, std::vector<int>, ReadOnly, Plain)                    \
    PROPERTY(Tier, int, ReadOnly, Plain)                                 \
    PROPERTY(Plot, bool, ReadOnly, Plain)                                \
    PROPERTY(MusicTrack, std::string, ReadOnly, Plain)                   \
    PROPERTY(AmbientSounds, std::vector<std::string>, ReadOnly, Plain)   \
    PROPERTY(PlacesTextPopup, std::string, ReadOnly, Plain)              \
    PROPERTY(PlacesList, std::vector<std::string>, ReadOnly, Plain)      \
    PROPERTY(PlacesWeights, std::vector<float>, ReadOnly, Plain)         \
    PROPERTY(TreasureTextPopup, std::string, ReadOnly, Plain)            \
    PROPERTY(NegativeEffectPopup, std::string, ReadOnly, Plain)          \
    HOOK(UsefulItem, std::vector<std::string>())                         \
    HOOK(ValuableItem, std::vector<std::string>())

// An explorable location: it belongs to rings, has a tier, and its "Outcome" says what happens
// when the player explores it.
class CLocation : public CPlace
{
    GALDMERE_LUA_BINDING(CLocation, CPlace, "Location", GALDMERE_LOCATION_BINDING)

public:
    bool IsLocation() const override { return true; }

    // Reads "Ring" afresh: the story may move a location between rings while playing.
    bool IsOnRing(int ring);
    // Exact, case-sensitive comparison with the script name.
    bool IsOnList(const std::vector<std::string>& names) const;
};
