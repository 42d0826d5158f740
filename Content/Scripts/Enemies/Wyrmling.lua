LoadGameObject("Wyrm")

-- The wyrmling: a young wyrm no longer than a man, all snap and no patience; it has not learned to coil.
Wyrmling = Wyrm:New({
	Tier = 1,
	Fortitude = 20,
	Defense = 2,
	Willpower = 12,
	LootDropChance = 30,
	CoilEvery = 0,
	BiteChance = 25,
	GazeChance = 20,
})
