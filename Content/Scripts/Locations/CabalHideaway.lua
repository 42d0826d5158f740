-- The hideaway of Casparos's cabal in a ruined mill: the story adds it to ring 2 in chapter 6.
CabalHideaway = Location:New({
	Icon = "CabalHideaway.png",
	Plot = true,
	BackgroundImage = "CabalHideaway.png",
	MusicTrack = "CasparosTheme.ogg",
	AmbientSounds = { "[00:00]bats1.ogg", "[00:09]bird5_eagle_owl.ogg" },
	PopupText = "LOCATION_CABAL_HIDEAWAY_ITEM",
	Outcome = { "EN_DiscipleOfTheNether", "EN_DarkAdherent" },
})
