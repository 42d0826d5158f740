-- The stone seat of the immortal warrior in the high Wastes, where his memories wait: the story adds it to ring 3 in
-- chapter 7 and forces the hero there in chapter 5.
SeatImmortalWarrior = Location:New({
	Icon = "SeatImmortalWarrior.png",
	Plot = true,
	BackgroundImage = "SeatImmortalWarrior.png",
	MusicTrack = "LocationWastes.ogg",
	AmbientSounds = { "[00:00]wind3_basic.ogg", "[00:12]wind3_basic.ogg" },
	PopupText = "LOCATION_SEAT_IMMORTAL_WARRIOR_ITEM",
	Outcome = { "EN_AwokenChampion", "EN_GiantSovereign" },
})
