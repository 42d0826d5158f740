-- A glasshouse buried under the river hills, where the sphinx of open teachings keeps night-blooming flowers: the
-- story adds it to ring 2 in chapter 6.
BuriedConservatory = Location:New({
	Icon = "BuriedConservatory.png",
	Plot = true,
	BackgroundImage = "BuriedConservatory.png",
	MusicTrack = "InnThemeShort.ogg",
	AmbientSounds = { "[00:00]bird1_corncrake.ogg" },
	PopupText = "LOCATION_BURIED_CONSERVATORY_ITEM",
	Outcome = { "IT_PungentFlower", "IT_HolyTwig", "IT_MysticalTonic" },
})
