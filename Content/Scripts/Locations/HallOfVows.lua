-- The hall where the sphinx of pledges hears the vows of pilgrims, cut with every vow ever kept: the story adds it to
-- ring 2 in chapter 6.
HallOfVows = Location:New({
	Icon = "HallOfVows.png",
	Plot = true,
	BackgroundImage = "HallOfVows.png",
	MusicTrack = "InnThemeShort.ogg",
	AmbientSounds = { "[00:00]wind3_basic.ogg" },
	PopupText = "LOCATION_HALL_OF_VOWS_ITEM",
	NegativeEffectPopup = "LOCATION_HALL_OF_VOWS_NEGATIVE",
	Outcome = "NE_Nothing",
})
