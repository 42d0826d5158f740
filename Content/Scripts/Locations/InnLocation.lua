-- The inn as a location: where the story puts the hero when they rest, for its background and music. A story
-- location, on no ring; reached by travel it is the inn itself.
InnLocation = Location:New({
	Icon = "InnLocation.png",
	Plot = true,
	BackgroundImage = "InnLocation.png",
	MusicTrack = "InnThemeLong.ogg",
	AmbientSounds = { },
	PopupText = "LOCATION_INN_LOCATION_ITEM",
	Outcome = "PL_Inn",
	Rests = true,
})
