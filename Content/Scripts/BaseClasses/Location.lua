-- Ring, Tier and Outcome have no default: every location names its own.
Location = Place:New({
	BackgroundImage = "",
	Ring = nil,
	Tier = nil,
	Outcome = nil,
	Plot = false,
	Icon = "",
	LocationName = "",
	PopupText = "POPUP_TEXT_LOCATION_GENERIC",
	MusicTrack = "Placeholder_Music.ogg",
	AmbientSounds = {
		"[00:00]bird3_mallard.ogg",
		"[00:05]bird4_grey_hawk.ogg",
		"[00:10]bird1_corncrake.ogg",
		"[00:15]bird3_mallard.ogg",
		"[00:20]bird4_grey_hawk.ogg",
	},
	PlacesTextPopup = "POPUP_TEXT_PLACES_GENERIC",
	PlacesList = { },
	PlacesWeights = { },
	TreasureTextPopup = "POPUP_TEXT_TREASURE_GENERIC",
	NegativeEffectPopup = "POPUP_TEXT_NEGATIVE_GENERIC",
})

function Location:OnEnter()
	Game:ResolveCurrentLocationOutcome()
end

-- Both are read as lists of "IT_" outcome texts; the empty text reads as an empty list.
function Location:UsefulItem()
	return ""
end

function Location:ValuableItem()
	return ""
end
