LoadGameObject("Gorgon")

-- The belligerent gorgon: a quarrelsome gorgon that would rather stare a foe down than bite.
BeligerentGorgon = Gorgon:New({
	Tier = 4,
	Fortitude = 27,
	Defense = 3,
	Willpower = 16,
	LootDropChance = 45,
	GazeChance = 55,
})
