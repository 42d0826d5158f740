LoadGameObject("Wyrm")

-- The cave wyrm: a pale wyrm of the caves that waits coiled in the dark and strikes with its whole length.
CaveWyrm = Wyrm:New({
	Tier = 4,
	Fortitude = 24,
	Defense = 4,
	Willpower = 18,
	FizzleChance = 5,
	LootDropChance = 45,
	CoilEvery = 3,
})
