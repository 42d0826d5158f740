LoadGameObject("Wyrm")

-- The highland wyrm: a wyrm of the high passes with eyes like ice, whose stare numbs the mind of climbers.
HighlandWyrm = Wyrm:New({
	Tier = 4,
	Fortitude = 26,
	Defense = 4,
	Willpower = 18,
	LootDropChance = 45,
	BiteChance = 20,
	GazeChance = 45,
})
