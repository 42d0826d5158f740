LoadGameObject("Gorgon")

-- The belligerent gorgon: a quarrelsome gorgon that would rather stare a foe down than bite; its gaze is heavier than its kin's.
BeligerentGorgon = Gorgon:New({
	Tier = 4,
	Fortitude = 22,
	Defense = 5,
	Willpower = 13,
	WillpowerDamage = 1,
	LootDropChance = 45,
	GazeChance = 80,
})
