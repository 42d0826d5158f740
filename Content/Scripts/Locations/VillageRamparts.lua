-- The ramparts of the sanctuary village, manned against the cabal in chapter 6; the story brings the hero to them.
VillageRamparts = Location:New({
	Icon = "VillageRamparts.png",
	Plot = true,
	BackgroundImage = "VillageRamparts.png",
	MusicTrack = "BattleTheme2.ogg",
	AmbientSounds = { "[00:00]wind3_basic.ogg" },
	PopupText = "LOCATION_VILLAGE_RAMPARTS_ITEM",
	Outcome = { "EN_DiscipleOfTheNether", "EN_UnholyZealot" },
})
