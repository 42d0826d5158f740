-- The field before the ramparts where Casparos makes his stand in chapter 6; the story brings the hero to it.
RampartsBattlefield = Location:New({
	Icon = "RampartsBattlefield.png",
	Plot = true,
	BackgroundImage = "RampartsBattlefield.png",
	MusicTrack = "CasparosTheme.ogg",
	AmbientSounds = { "[00:00]wind3_basic.ogg" },
	PopupText = "LOCATION_RAMPARTS_BATTLEFIELD_ITEM",
	Outcome = { "EN_DiscipleOfTheNether", "EN_VolatileHorror" },
})
