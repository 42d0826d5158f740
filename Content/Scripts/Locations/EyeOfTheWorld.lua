-- The Eye of the World, a round lake of black water on the roof of the high Wastes: the story adds it to ring 3 for
-- the last fight of chapter 7.
EyeOfTheWorld = Location:New({
	Icon = "EyeOfTheWorld.png",
	Plot = true,
	BackgroundImage = "EyeOfTheWorld.png",
	MusicTrack = "LocationWastes.ogg",
	AmbientSounds = { "[00:00]wind3_basic.ogg" },
	PopupText = "LOCATION_EYE_OF_THE_WORLD_ITEM",
	NegativeEffectPopup = "LOCATION_EYE_OF_THE_WORLD_NEGATIVE",
	Outcome = "NE_Wp_Drain",
})
