-- A bare reliquary where the sphinx of humility keeps the relics of those who asked for nothing: the story adds it to
-- ring 2 in chapter 6.
AustereReliquary = Location:New({
	Icon = "AustereReliquary.png",
	Plot = true,
	BackgroundImage = "AustereReliquary.png",
	MusicTrack = "InnThemeShort.ogg",
	AmbientSounds = { "[00:00]wind3_basic.ogg" },
	PopupText = "LOCATION_AUSTERE_RELIQUARY_ITEM",
	Outcome = { "IT_HolyTwig", "IT_ElixirOfMana" },
})
